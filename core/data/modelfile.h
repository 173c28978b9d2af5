// Model conjugation files (INI form) and the choice of the model file of a verb.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/verbe.h"

// A read-only model file, read once when opened. A missing file, section or key reads as "".
class TIniFile {
  public:
    static std::shared_ptr<const TIniFile> Ouvrir(const std::filesystem::path& fichier);
    static std::shared_ptr<const TIniFile> DepuisTexte(std::string_view contenu);
    static const TIniFile& Vide();

    TIniFile() = default;
    // A copy indexes its own sections.
    TIniFile(const TIniFile& autre);
    TIniFile& operator=(const TIniFile& autre);
    TIniFile(TIniFile&&) = default;
    TIniFile& operator=(TIniFile&&) = default;

    std::string_view ReadString(std::string_view section, std::string_view cle,
                                std::string_view defaut = "") const;

    // Fast path for the sections and keys the engine asks for: mood 1..5, simple tense 1..5,
    // key index 0 for "P00", 1..3 for "P11".."P13", 4..6 for "P21".."P23".
    // Returns "" when the form is absent.
    std::string_view Valeur(int mode, int temps, int cle) const;

    bool Existe() const { return existe_; }

  private:
    void indexer();
    bool existe_ = false;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> sections_;
    std::array<std::array<std::array<const std::string*, 7>, 5>, 5> index_{};
};

using LecteurModele = std::shared_ptr<const TIniFile>;

// The three readers of the running program and the cache of the current model file.
// A replaced model reader lives on for whoever still holds a copy of the pointer.
class FichiersModeles {
  public:
    // Opens "avoir.txt" and "être.txt" in `dossier`; model files are opened from there too.
    explicit FichiersModeles(std::filesystem::path dossier = {});

    void ChoisirFichierModele(const TVerbe& verbe, const TVerbe& modele);

    const std::filesystem::path& Dossier() const { return dossier_; }
    const LecteurModele& IniAvoir() const { return iniAvoir_; }
    const LecteurModele& IniEtre() const { return iniEtre_; }
    // Null until the first model file is chosen.
    const LecteurModele& IniModele() const { return iniModele_; }
    const std::string& FichierModele() const { return fichierModele_; }
    // Number of model files opened so far (not counting avoir and être).
    int Ouvertures() const { return ouvertures_; }

  private:
    std::filesystem::path dossier_;
    LecteurModele iniAvoir_;
    LecteurModele iniEtre_;
    LecteurModele iniModele_;
    std::string fichierModele_;
    int ouvertures_ = 0;
};

// Base name of the model file of a verb, without ".txt" ("" for avoir and être, which are
// always open).
std::string NomFichierModele(const TVerbe& verbe, const TVerbe& modele);

// Section of a mood and simple tense: mood, "_", tense with its first blank made "-".
std::string NomSection(std::string_view mode, std::string_view temps);
// Key of a number code and person code: "P" followed by both digits.
std::string NomCle(int codeNombre, int codePersonne);
