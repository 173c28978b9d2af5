// The two files of a written drill: their names, their lines and their safe writing.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/system.h"

// A drill file could not be written; the message names the file, for the user.
class ErreurEcriture : public std::runtime_error {
  public:
    ErreurEcriture(const std::string& message, std::filesystem::path fichier,
                   std::error_code cause = {})
        : std::runtime_error(message), fichier_(std::move(fichier)), cause_(cause) {}
    // The file as it was named ("-" for the standard output).
    const std::filesystem::path& Fichier() const { return fichier_; }
    // The system's reason, when there is one (std::errc::broken_pipe: the reader has gone).
    std::error_code Cause() const { return cause_; }

  private:
    std::filesystem::path fichier_;
    std::error_code cause_;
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
// without byte-order mark. The path "-" means the standard output; when both files are the
// standard output, the answers follow the questions.
//
// A file is replaced as a whole: the lines go to a temporary file beside it, put on the disk and
// renamed over it only when Terminer has both files complete; a failure or an abandon leaves no
// temporary file and the old files as they were. A symbolic link is followed and stays a link:
// the file at the end of its chain is the one replaced (created when missing). A file that
// exists keeps its permission bits, and its owner and group where the process may set them. A
// pipe, device or terminal that exists is written to as it is, without temporary file.
//
// Both files naming one file (one name twice, or two names that lead to one file) is refused
// before anything is written, unless that file is a pipe, device or terminal: the answers then
// follow the questions, as on the standard output.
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
        std::filesystem::path cible;       // as named, for the messages
        std::filesystem::path fichier;     // the file replaced: the end of the links of `cible`
        std::filesystem::path temporaire;  // beside `fichier`; empty when written as it is
        platform::FileState ancien;        // what `fichier` was before
        platform::OutputFile sortie;
        bool standard = false;
        bool retenue = false;  // the same stream as the questions: written after them
        std::string tampon;
    };
    static void Preparer(Sortie& s, std::filesystem::path cible);
    void VerifierDistincts();
    static void Ouvrir(Sortie& s);
    static void Ecrire(Sortie& s, std::string_view texte);
    static void Vider(Sortie& s);
    static void Achever(Sortie& s);
    static void Remplacer(Sortie& s);

    Sortie questions_;
    Sortie reponses_;
    bool termine_ = false;
};
