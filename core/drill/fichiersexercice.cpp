#include "drill/fichiersexercice.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

fs::path DossierExercices(const fs::path& dossierPersonnel) {
    if (dossierPersonnel.empty()) return {};
    const fs::path documents = dossierPersonnel / "Documents";
    std::error_code erreur;
    if (fs::is_directory(documents, erreur)) return documents / "";
    return {};
}

fs::path DossierExercices() { return DossierExercices(platform::HomeFolder()); }

NomsFichiersExercice NommerFichiersExercice(const fs::path& dossier,
                                            std::string_view cheminConfirme) {
    const auto barre = cheminConfirme.find_last_of('/');
    const std::string nom(barre == std::string_view::npos ? cheminConfirme
                                                          : cheminConfirme.substr(barre + 1));
    const auto point = nom.rfind('.');
    std::string extension;
    if (point != std::string::npos && point > 0) extension = nom.substr(point);
    const std::string base = nom.substr(0, nom.size() - extension.size());
    if (extension.empty()) extension = ".txt";
    return {dossier / (base + " (Questions)" + extension),
            dossier / (base + " (Réponses)" + extension)};
}

namespace {

constexpr std::size_t TailleTampon = 1 << 16;
constexpr int MaxLiens = 40;  // as the system follows them

std::string NomAffiche(const fs::path& chemin) { return chemin.string(); }

[[noreturn]] void ErreurCreation(const fs::path& cible, std::error_code cause = {}) {
    throw ErreurEcriture("Impossible de créer le fichier \"" + NomAffiche(cible) + "\".", cible,
                         cause);
}

[[noreturn]] void ErreurEcritureFichier(const fs::path& cible, std::error_code cause) {
    throw ErreurEcriture("Impossible d'écrire le fichier \"" + NomAffiche(cible) + "\".", cible,
                         cause);
}

// The end of the chain of symbolic links that starts at `chemin` (`chemin` itself when it is no
// link); it may not exist. A relative link counts from the folder of the link.
fs::path SuivreLiens(const fs::path& chemin) {
    fs::path courant = chemin;
    for (int n = 0; n <= MaxLiens; ++n) {
        std::error_code erreur;
        const fs::file_status etat = fs::symlink_status(courant, erreur);
        if (!fs::is_symlink(etat)) {
            if (erreur && erreur != std::errc::no_such_file_or_directory)
                ErreurCreation(chemin, erreur);
            return courant;
        }
        const fs::path lien = fs::read_symlink(courant, erreur);
        if (erreur) ErreurCreation(chemin, erreur);
        fs::path suivant = lien.is_absolute() ? lien : courant.parent_path() / lien;
        // A link whose text names nothing and that the system still follows (the links of
        // /proc/self/fd to pipes, for instance) is the name of its file.
        if (!fs::exists(fs::symlink_status(suivant, erreur)) && fs::exists(courant, erreur))
            return courant;
        courant = std::move(suivant);
    }
    ErreurCreation(chemin, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

fs::path NomTemporaire(const fs::path& fichier) {
    static std::atomic<unsigned> compteur{0};
    std::string nom = ".";
    nom.append(fichier.filename().string())
        .append(".tmp-")
        .append(std::to_string(platform::ProcessId()))
        .append("-")
        .append(std::to_string(compteur++));
    return fichier.parent_path() / nom;
}

// Two names of files that do not exist yet lead to the same place.
bool MemePlace(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea), cb = fs::weakly_canonical(b, eb);
    if (ea || eb)
        return fs::absolute(a, ea).lexically_normal() == fs::absolute(b, eb).lexically_normal();
    return ca == cb;
}

}  // namespace

EcritureFichiersExercice::EcritureFichiersExercice(fs::path questions, fs::path reponses) {
    Preparer(questions_, std::move(questions));
    Preparer(reponses_, std::move(reponses));
    VerifierDistincts();
    Ouvrir(questions_);
    try {
        Ouvrir(reponses_);
    } catch (...) {
        Abandonner();
        throw;
    }
}

EcritureFichiersExercice::~EcritureFichiersExercice() {
    if (!termine_) Abandonner();
}

void EcritureFichiersExercice::Preparer(Sortie& s, fs::path cible) {
    s.cible = std::move(cible);
    if (s.cible == "-") {
        s.standard = true;
        s.ancien = platform::StandardOutputState();
        return;
    }
    s.fichier = SuivreLiens(s.cible);
    std::error_code erreur;
    s.ancien = platform::StateOf(s.fichier, erreur);
    if (erreur) ErreurCreation(s.cible, erreur);
}

void EcritureFichiersExercice::VerifierDistincts() {
    const Sortie& q = questions_;
    const Sortie& r = reponses_;
    bool meme = q.ancien.SameFileAs(r.ancien);
    if (!q.standard && !r.standard && q.ancien.kind == platform::FileKind::Missing &&
        r.ancien.kind == platform::FileKind::Missing)
        meme = MemePlace(q.fichier, r.fichier);
    if (q.standard && r.standard) meme = true;
    if (!meme) return;
    if ((q.standard && r.standard) || q.ancien.kind == platform::FileKind::Other) {
        reponses_.retenue = true;
        return;
    }
    const std::string noms = q.cible == r.cible
                                 ? "le même fichier \"" + NomAffiche(q.cible) + "\""
                                 : "un seul fichier : \"" + NomAffiche(q.cible) + "\" et \"" +
                                       NomAffiche(r.cible) + "\" sont le même fichier";
    throw ErreurEcriture("Les questions et les réponses ne peuvent pas aller dans " + noms + ".",
                         q.cible);
}

void EcritureFichiersExercice::Ouvrir(Sortie& s) {
    if (s.standard) return;
    if (s.ancien.kind == platform::FileKind::Other) {
        // A reader that goes away must give an error to report, not end the program.
        platform::ReportBrokenPipeAsError();
        if (const auto erreur = s.sortie.OpenExisting(s.fichier, s.ancien))
            ErreurCreation(s.cible, erreur);
        return;
    }
    // Until it gets the old file's permissions, the new content is for its owner alone.
    const bool proprietaireSeul = s.ancien.kind == platform::FileKind::Regular;
    std::error_code erreur;
    for (int essai = 0; essai < 100; ++essai) {
        s.temporaire = NomTemporaire(s.fichier);
        erreur = s.sortie.CreateNew(s.temporaire, proprietaireSeul);
        if (erreur != std::errc::file_exists) break;
    }
    if (erreur) {
        s.temporaire.clear();
        ErreurCreation(s.cible, erreur);
    }
}

void EcritureFichiersExercice::Ecrire(Sortie& s, std::string_view texte) {
    s.tampon += texte;
    if (!s.retenue && s.tampon.size() >= TailleTampon) Vider(s);
}

void EcritureFichiersExercice::Vider(Sortie& s) {
    std::error_code erreur;
    if (s.standard) {
        errno = 0;
        if (std::fwrite(s.tampon.data(), 1, s.tampon.size(), stdout) != s.tampon.size() ||
            std::fflush(stdout) != 0)
            erreur = {errno != 0 ? errno : EIO, std::generic_category()};
    } else {
        erreur = s.sortie.Write(s.tampon);
    }
    s.tampon.clear();
    if (erreur) ErreurEcritureFichier(s.cible, erreur);
}

void EcritureFichiersExercice::Ajouter(std::string_view question, std::string_view reponse) {
    std::string ligne(question);
    ligne += "\r\n";
    Ecrire(questions_, ligne);
    ligne = LigneReponse(question, reponse) + "\r\n";
    Ecrire(reponses_, ligne);
}

// Closes a complete file; a temporary one first gets the old file's attributes and goes to disk.
void EcritureFichiersExercice::Achever(Sortie& s) {
    if (s.standard) return;
    std::error_code erreur;
    if (!s.temporaire.empty()) {
        if (s.ancien.kind == platform::FileKind::Regular)
            erreur = s.sortie.CopyAttributes(s.ancien);
        if (!erreur) erreur = s.sortie.SyncToDisk();
    }
    if (!erreur) erreur = s.sortie.Close();
    if (erreur) ErreurEcritureFichier(s.cible, erreur);
}

void EcritureFichiersExercice::Remplacer(Sortie& s) {
    if (s.temporaire.empty()) return;
    std::error_code erreur;
    fs::rename(s.temporaire, s.fichier, erreur);
    if (erreur) ErreurCreation(s.cible, erreur);
    s.temporaire.clear();
    platform::SyncFolder(s.fichier.parent_path());
}

void EcritureFichiersExercice::Terminer() {
    try {
        Vider(questions_);
        Vider(reponses_);
        Achever(questions_);
        Achever(reponses_);
        Remplacer(questions_);
        Remplacer(reponses_);
    } catch (...) {
        Abandonner();
        throw;
    }
    termine_ = true;
}

void EcritureFichiersExercice::Abandonner() {
    for (Sortie* s : {&questions_, &reponses_}) {
        s->sortie = {};
        s->tampon.clear();
        if (!s->temporaire.empty()) {
            std::error_code erreur;
            fs::remove(s->temporaire, erreur);
            s->temporaire.clear();
        }
    }
    termine_ = true;
}
