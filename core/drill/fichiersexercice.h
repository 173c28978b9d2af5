// The two files of a written drill: their names, their lines and their safe writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "writing/ecrituresure.h"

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

// The worksheet's PDF that goes with the pair: base + ".pdf" in `dossier`.
std::filesystem::path NommerFeuilleExercice(const std::filesystem::path& dossier,
                                            std::string_view cheminConfirme);

// The audio dictation written with the pair, beside it: "devoir (Dictée).wav" for
// "devoir (Questions).txt".
std::filesystem::path NomFichierDictee(const NomsFichiersExercice& noms);

inline std::string LigneReponse(std::string_view question, std::string_view reponse) {
    return std::string(question) + ": " + std::string(reponse);
}

// The most questions a drill file holds: the command line and the window take 1 to this.
constexpr std::int32_t MaxQuestionsExercice = 1000000;

// The least room `nombre` questions take in each file: no line is shorter than these (a verb of
// three letters and the shortest tense), so a folder with less free space cannot hold them.
constexpr std::uint64_t TailleMinimaleQuestions(std::int32_t nombre) {
    return static_cast<std::uint64_t>(nombre) * 20;
}
constexpr std::uint64_t TailleMinimaleReponses(std::int32_t nombre) {
    return static_cast<std::uint64_t>(nombre) * 26;
}

// Writes the questions file and the answers file line by line, each line ending in CR LF, UTF-8
// without byte-order mark. The path "-" means the standard output; when both files are the
// standard output, the answers follow the questions (kept aside on the disk until then).
//
// Everything is checked before anything is written: a name that is a folder, a folder missing or
// read-only, a name too long, a loop of links, a file the user may not write, the closed standard
// output, and both files naming one file (one name twice, a link, a hard link, "..", also for
// files that do not exist yet), refused unless that file is a pipe, device or terminal: the
// answers then follow the questions, as on the standard output.
//
// The pair is replaced as one: the writers of one folder take turns (an advisory lock), both new
// files are complete and on the disk before either replaces its target, and the renaming of the
// two is recorded first, so that a writer killed between the two renames is finished by the next
// writer of the pair. A failure, an abandon or an interrupt, termination or hang-up signal leaves
// the old pair and no temporary file; a killed writer's temporary files are removed by the next.
//
// Each file is replaced as ecriture::Cible says: a symbolic link is followed and stays a link, a
// file keeps its permissions, owner, group, hard links and extended attributes (copied in place
// when renaming would change them), a pipe, device or terminal is written as it is, a pipe
// nobody reads within two seconds is refused.
//
// A document (the worksheet's PDF) named with the pair is written with it: checked and locked
// with the pair, complete with it, recorded and renamed with it, so that the three files always
// come from one run; naming one of the pair's files is refused before anything is written.
class EcritureFichiersExercice {
  public:
    EcritureFichiersExercice(std::filesystem::path questions, std::filesystem::path reponses,
                             std::optional<std::filesystem::path> document = {});
    ~EcritureFichiersExercice();
    EcritureFichiersExercice(const EcritureFichiersExercice&) = delete;
    EcritureFichiersExercice& operator=(const EcritureFichiersExercice&) = delete;

    // Refuses (std::errc::no_space_on_device) when the folders hold less free space than the
    // given sizes; nothing is known, nothing is refused.
    void VerifierPlace(std::uint64_t octetsQuestions, std::uint64_t octetsReponses) const;
    // From then on, each line begins with the question's number, "12. ", as on the worksheet.
    void Numeroter() { numeros_ = true; }
    void Ajouter(std::string_view question, std::string_view reponse);
    // The whole content of the document named at construction.
    void EcrireDocument(std::string_view contenu);
    void Terminer();
    void Abandonner();

  private:
    void VerifierDistincts();
    void VerifierDocumentDistinct() const;
    std::vector<const ecriture::Cible*> Cibles() const;

    std::vector<platform::FolderLock> verrous_;
    ecriture::Cible questions_;
    ecriture::Cible reponses_;
    std::optional<ecriture::Cible> document_;
    std::filesystem::path journal_;
    bool termine_ = false;
    bool numeros_ = false;
    std::size_t lignes_ = 0;
};
