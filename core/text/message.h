// A message for the user, shown by the windows as a modal box with a single OK button and by the
// command-line tool on standard error.
#pragma once

#include <string>

enum class TypeMessage { Erreur, Avertissement, Information };

struct Message {
    TypeMessage type = TypeMessage::Information;
    std::string titre;
    std::string texte;

    bool operator==(const Message&) const = default;
};
