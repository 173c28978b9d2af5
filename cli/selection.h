// The options that choose a drill's questions (kinds of verbs, type code, categories), shared by
// the commands that draw questions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "drill/selection.h"

// The selection asked for on the command line; the settings start as the main window's.
struct DemandeSelection {
    std::optional<std::string> type;  // a valid code, read with the kinds of --verbes
    std::optional<VerbKinds> sortes;
    ReglagesExercice reglages;
    bool masquerIndicatif = true;

    // The verbs of --type, else those of the kinds of --verbes, with the categories.
    SelectionExercice Selection() const;
};

// --type, --verbes, --voix, --modes, --temps, --genres, --formes, --afficher-indicatif.
void AjouterOptionsSelection(std::vector<OptionLigne>& options, DemandeSelection& d);

// The value of --graine: a non-negative integer.
std::uint64_t Graine(std::string_view valeur);
