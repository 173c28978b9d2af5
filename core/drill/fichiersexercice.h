// The two files of a written drill: their names, their lines and their safe writing.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A drill file could not be written; the message names the file, for the user.
class ErreurEcriture : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The "Documents" folder of the home folder when it exists, else empty (the working directory).
std::filesystem::path DossierExercices();
std::filesystem::path DossierExercices(const std::filesystem::path& dossierPersonnel);

struct NomsFichiersExercice {
    std::filesystem::path questions;
    std::filesystem::path reponses;
};

// Only the file-name part of the confirmed path counts; the files go to `dossier`.
NomsFichiersExercice NommerFichiersExercice(const std::filesystem::path& dossier,
                                            std::string_view cheminConfirme);

inline std::string LigneReponse(std::string_view question, std::string_view reponse) {
    return std::string(question) + ": " + std::string(reponse);
}

// Writes the questions file and the answers file line by line, each line ending in CR LF, UTF-8
// without byte-order mark. The lines go to temporary files beside their targets, which replace
// the targets only when Terminer succeeds: a failure or an abandon leaves no partial file and
// leaves files of the same names as they were. The path "-" means the standard output.
class EcritureFichiersExercice {
  public:
    EcritureFichiersExercice(std::filesystem::path questions, std::filesystem::path reponses);
    ~EcritureFichiersExercice();
    EcritureFichiersExercice(const EcritureFichiersExercice&) = delete;
    EcritureFichiersExercice& operator=(const EcritureFichiersExercice&) = delete;

    void Ajouter(std::string_view question, std::string_view reponse);
    void Terminer();
    void Abandonner();

  private:
    struct Sortie {
        std::filesystem::path cible;
        std::filesystem::path temporaire;
        std::FILE* flux = nullptr;
        bool standard = false;
        std::string enAttente;  // answers held back while the questions use the standard output
    };
    void Ouvrir(Sortie& s, std::filesystem::path cible);
    void Ecrire(Sortie& s, std::string_view texte);
    void Fermer(Sortie& s);

    Sortie questions_;
    Sortie reponses_;
    bool termine_ = false;
};
