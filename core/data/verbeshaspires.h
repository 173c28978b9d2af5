// The verbs in -er whose initial h is aspirated: no elision before them (je hurle, je me hâte,
// il ne hurle pas), whereas a mute h takes it (j'habite). The list is the file
// verbesHAspires.txt of the data folder, one infinitive a line, without pronoun.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/verbe.h"

inline constexpr const char* NomFichierHAspires = "verbesHAspires.txt";

class ListeHAspires {
  public:
    // Reads the file. A file that cannot be read gives an empty list that says so (Lue() false).
    static std::shared_ptr<const ListeHAspires> Lire(const std::filesystem::path& fichier);
    // One infinitive a line; blanks around it and empty lines are ignored. Only the first
    // 256 KiB are read, and lines too long to be a verb are skipped.
    static std::shared_ptr<const ListeHAspires> DepuisTexte(std::string_view contenu);
    // The empty list, for whoever reads none.
    static const std::shared_ptr<const ListeHAspires>& Aucune();

    // Whether the infinitive (without "se " or "s'") is in the list.
    bool Contient(std::string_view infinitif) const;
    std::size_t Taille() const { return verbes_.size(); }
    bool Lue() const { return lue_; }

  private:
    static std::shared_ptr<const ListeHAspires> Lire(std::istream& flux);

    std::vector<std::string> verbes_;  // sorted
    bool lue_ = false;
};

// Whether the h that begins the verb is aspirated: a typed verb says so itself, a listed one
// by the list.
bool HAspire(const TVerbe& verbe, const ListeHAspires& liste);
