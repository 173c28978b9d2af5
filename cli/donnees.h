// The data files of the command-line tool: the verb list, the model verb and the model files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"

// A data file that is missing or cannot be read. The message is in French and names the file
// and its folder.
class ErreurDonnees : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DonneesConjugaison {
  public:
    // Reads the verb list and opens avoir.txt and être.txt in `dossier`.
    explicit DonneesConjugaison(std::filesystem::path dossier);

    const std::filesystem::path& Dossier() const { return fichiers_.Dossier(); }
    const TVerbes& Liste() const { return liste_; }
    // Lines of the verb list that were skipped and other oddities, in French.
    const std::vector<std::string>& Problemes() const { return problemes_; }
    const TVerbe& Modele() const { return modele_; }
    const TIniFile& IniAvoir() const { return *fichiers_.IniAvoir(); }
    const TIniFile& IniEtre() const { return *fichiers_.IniEtre(); }

    // Chooses the model file of the verb and returns its reader (an empty one for avoir and
    // être, which need none).
    const LecteurModele& ModeleDe(const TVerbe& verbe);
    // The three readers for the verb, as the table window holds them.
    LecteurModele RefIniAvoir() const { return fichiers_.IniAvoir(); }
    LecteurModele RefIniEtre() const { return fichiers_.IniEtre(); }

  private:
    TVerbes liste_;
    std::vector<std::string> problemes_;
    TVerbe modele_;
    FichiersModeles fichiers_;
    LecteurModele vide_;
};

std::string MessageFichierIllisible(const std::string& fichier,
                                    const std::filesystem::path& dossier);
