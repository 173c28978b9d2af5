#include "writing/ecrituresure.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <tuple>

#include "text/causes.h"
#include "text/chemins.h"
#include "text/echappement.h"

namespace fs = std::filesystem;

namespace ecriture {

namespace {

constexpr std::size_t TailleTampon = 1 << 16;
constexpr int MaxLiens = 40;            // as the system follows them
constexpr int AttenteLecteurMs = 2000;  // for the reader of a pipe to open it
// The longest end of a temporary name: ".tmp-", a process number, "-" and a counter or "paire".
constexpr std::size_t LongueurFinTemporaire = 32;
constexpr std::string_view EnteteJournal = "conjer-remplacement\n";
constexpr std::string_view FinJournal = "paire";

std::string NomAffiche(const fs::path& chemin) { return Echapper(TexteUtf8(chemin)); }

std::string AvecCause(std::error_code cause) {
    return cause ? " : " + CauseEnFrancais(cause) + "." : ".";
}

// The end of the chain of symbolic links that starts at `chemin` (`chemin` itself when it is no
// link); it may not exist. A relative link counts from the folder of the link.
fs::path SuivreLiens(const fs::path& chemin, std::error_code& erreur) {
    erreur.clear();
    fs::path courant = chemin;
    for (int n = 0; n <= MaxLiens; ++n) {
        const fs::file_status etat = fs::symlink_status(courant, erreur);
        if (!fs::is_symlink(etat)) {
            if (erreur == std::errc::no_such_file_or_directory) erreur.clear();
            return courant;
        }
        // As the system protects them: another user's link in a shared sticky folder (/tmp)
        // is not followed, even when it leads nowhere yet.
        if (!platform::LinkFollowAllowed(courant)) {
            erreur = std::make_error_code(std::errc::permission_denied);
            return courant;
        }
        const fs::path lien = fs::read_symlink(courant, erreur);
        if (erreur) return courant;
        fs::path suivant = lien.is_absolute() ? lien : courant.parent_path() / lien;
        // A link whose text names nothing and that the system still follows (the links of
        // /proc/self/fd to pipes, for instance) is the name of its file.
        std::error_code ignoree;
        if (!fs::exists(fs::symlink_status(suivant, ignoree)) && fs::exists(courant, ignoree))
            return courant;
        courant = std::move(suivant);
    }
    erreur = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return courant;
}

// Two names of files that do not exist yet lead to the same place.
bool MemePlace(const fs::path& a, const fs::path& b) {
    std::error_code ea, eb;
    const fs::path aa = fs::absolute(a, ea).lexically_normal(),
                   ab = fs::absolute(b, eb).lexically_normal();
    if (ea || eb) return a.lexically_normal() == b.lexically_normal();
    // The folders may be reached through links: their real paths are compared.
    const fs::path ca = fs::weakly_canonical(aa, ea), cb = fs::weakly_canonical(ab, eb);
    if (ea || eb) return aa == ab;
    return ca == cb;
}

// The part of a file's name that its temporary files start with.
std::string DebutTemporaire(const fs::path& fichier) {
    std::string nom = TexteUtf8(fichier.filename());
    const std::size_t limite = platform::MaxNameLength(fichier.parent_path());
    const std::size_t place =
        limite > LongueurFinTemporaire + 1 ? limite - LongueurFinTemporaire - 1 : 1;
    if (nom.size() > place) nom.resize(place);
    return "." + nom + ".tmp-";
}

// Finishes the replacement a killed writer recorded in `journal`: every temporary file still
// there replaces its target. Only a temporary file of its target's folder is renamed.
void Reprendre(const fs::path& journal) {
    std::ifstream f(journal, std::ios::binary);
    std::string texte(std::istreambuf_iterator<char>(f), {});
    if (texte.starts_with(EnteteJournal)) {
        texte.erase(0, EnteteJournal.size());
        std::vector<std::string> champs;
        for (std::size_t debut = 0, fin; (fin = texte.find('\0', debut)) != std::string::npos;
             debut = fin + 1)
            champs.push_back(texte.substr(debut, fin - debut));
        for (std::size_t i = 0; i + 1 < champs.size(); i += 2) {
            const fs::path temporaire = CheminUtf8(champs[i]), cible = CheminUtf8(champs[i + 1]);
            if (temporaire.parent_path() != cible.parent_path() ||
                !TexteUtf8(temporaire.filename()).starts_with(DebutTemporaire(cible)))
                continue;
            std::error_code erreur;
            if (!fs::is_regular_file(fs::symlink_status(temporaire, erreur))) continue;
            erreur = platform::RenameReplacing(temporaire, cible);
            platform::SyncFolder(cible.parent_path());
        }
    }
    std::error_code erreur;
    fs::remove(journal, erreur);
}

}  // namespace

void ErreurCreation(const fs::path& cible, std::error_code cause) {
    throw ErreurEcriture(
        "Impossible de créer le fichier \"" + NomAffiche(cible) + "\"" + AvecCause(cause), cible,
        cause);
}

void ErreurMemeFichier(const fs::path& cible, const fs::path& autre) {
    throw ErreurEcriture("Impossible de créer le fichier \"" + NomAffiche(cible) +
                             "\" : la même commande écrit déjà ce fichier sous le nom \"" +
                             NomAffiche(autre) + "\".",
                         cible);
}

void ErreurEcritureFichier(const fs::path& cible, std::error_code cause) {
    throw ErreurEcriture(
        "Impossible d'écrire le fichier \"" + NomAffiche(cible) + "\"" + AvecCause(cause), cible,
        cause);
}

fs::path NomTemporaire(const fs::path& fichier, std::string_view fin) {
    std::string nom = DebutTemporaire(fichier);
    nom.append(std::to_string(platform::ProcessId())).append("-").append(fin);
    return fichier.parent_path() / CheminUtf8(nom);
}

void Cible::Preparer(fs::path cible) {
    Abandonner();
    cible_ = std::move(cible);
    fichier_.clear();
    ancien_ = {};
    standard_ = retenue_ = enPlace_ = anonyme_ = false;
    if (cible_.empty()) ErreurCreation(cible_, std::make_error_code(std::errc::invalid_argument));
    if (cible_ == "-") {
        standard_ = true;
        if (platform::StandardOutputWasClosed())
            ErreurCreation(cible_, std::make_error_code(std::errc::bad_file_descriptor));
        ancien_ = platform::StandardOutputState();
        return;
    }
    std::error_code erreur;
    fichier_ = SuivreLiens(cible_, erreur);
    if (erreur) ErreurCreation(cible_, erreur);
    ancien_ = platform::StateOf(fichier_, erreur);
    if (erreur) ErreurCreation(cible_, erreur);
    const fs::path dossier = fichier_.parent_path();
    switch (ancien_.kind) {
        case platform::FileKind::Directory:
            ErreurCreation(cible_, std::make_error_code(std::errc::is_a_directory));
        case platform::FileKind::Other:
            return;
        case platform::FileKind::Regular:
            if ((erreur = platform::CheckWritable(fichier_))) ErreurCreation(cible_, erreur);
            break;
        case platform::FileKind::Missing:
            if (fichier_.filename().empty())
                ErreurCreation(cible_, std::make_error_code(std::errc::is_a_directory));
            if (fichier_.filename().native().size() > platform::MaxNameLength(dossier))
                ErreurCreation(cible_, std::make_error_code(std::errc::filename_too_long));
            break;
    }
    // The new content is made beside the file.
    if ((erreur = platform::CheckWritable(dossier))) ErreurCreation(cible_, erreur);
}

fs::path Cible::DossierModifie() const {
    if (standard_ || retenue_ || ancien_.kind == platform::FileKind::Other) return {};
    const fs::path dossier = fichier_.parent_path();
    return dossier.empty() ? fs::path(".") : dossier;
}

void Cible::Ouvrir() {
    if (retenue_) {
        if (const auto erreur = enAttente_.CreateAnonymous()) ErreurCreation(cible_, erreur);
        anonyme_ = true;
        return;
    }
    if (standard_) return;
    if (ancien_.kind == platform::FileKind::Other) {
        // A reader that goes away must give an error to report, not end the program.
        platform::ReportBrokenPipeAsError();
        if (const auto erreur = sortie_.OpenExisting(fichier_, ancien_, AttenteLecteurMs))
            ErreurCreation(cible_, erreur);
        return;
    }
    OuvrirTemporaire();
}

void Cible::OuvrirTemporaire() {
    static std::atomic<unsigned> compteur{0};
    // Until it gets the old file's permissions, the new content is for its owner alone.
    const bool proprietaireSeul = ancien_.kind == platform::FileKind::Regular;
    std::error_code erreur;
    for (int essai = 0; essai < 100; ++essai) {
        temporaire_ = NomTemporaire(fichier_, std::to_string(compteur++));
        erreur = sortie_.CreateNew(temporaire_, proprietaireSeul);
        if (!erreur) {
            platform::RemoveOnTermination(temporaire_);
            return;
        }
        if (erreur != std::errc::file_exists) break;
    }
    temporaire_.clear();
    ErreurCreation(cible_, erreur);
}

void Cible::Vider() {
    if (tampon_.empty()) return;
    std::error_code erreur;
    if (retenue_) {
        erreur = enAttente_.Write(tampon_);
    } else if (standard_) {
        errno = 0;
        if (std::fwrite(tampon_.data(), 1, tampon_.size(), stdout) != tampon_.size() ||
            std::fflush(stdout) != 0)
            erreur = {errno != 0 ? errno : EIO, std::generic_category()};
    } else {
        erreur = sortie_.Write(tampon_);
    }
    tampon_.clear();
    if (erreur) ErreurEcritureFichier(cible_, erreur);
}

void Cible::Ecrire(std::string_view texte) {
    if (texte.size() >= TailleTampon) {
        // A large block goes as it is, without a copy.
        Vider();
        tampon_.assign(texte);
        Vider();
        return;
    }
    tampon_ += texte;
    if (tampon_.size() >= TailleTampon) Vider();
}

// The content is complete: a temporary file gets the old file's attributes and goes to disk.
void Cible::Achever() {
    Vider();
    if (temporaire_.empty()) return;
    std::error_code erreur;
    if (ancien_.kind == platform::FileKind::Regular) {
        erreur = sortie_.CopyAttributes(ancien_);
        const platform::FileState nouveau = sortie_.State();
        // Renaming would give the file another owner, group or permissions (the user may not
        // set them), detach its other names, or drop its extended attributes.
        enPlace_ = nouveau.owner != ancien_.owner || nouveau.group != ancien_.group ||
                   nouveau.permissions != ancien_.permissions || ancien_.links > 1 ||
                   platform::HasExtendedAttributes(fichier_);
        if (enPlace_) erreur.clear();
    }
    if (!erreur) erreur = sortie_.SyncToDisk();
    if (erreur) ErreurEcritureFichier(cible_, erreur);
    if (enPlace_)
        enAttente_ = std::move(sortie_);
    else if ((erreur = sortie_.Close()))
        ErreurEcritureFichier(cible_, erreur);
}

void Cible::Remplacer() {
    std::error_code erreur;
    if (standard_ || retenue_) return;
    if (temporaire_.empty()) {
        // A pipe, device or terminal.
        if (sortie_.IsOpen() && (erreur = sortie_.Close())) ErreurEcritureFichier(cible_, erreur);
        return;
    }
    if (enPlace_) {
        platform::OutputFile fichier;
        erreur = fichier.OpenInPlace(fichier_, ancien_);
        if (!erreur) erreur = enAttente_.CopyContentTo(fichier, true);
        if (!erreur) erreur = fichier.SyncToDisk();
        if (!erreur) erreur = fichier.Close();
        if (erreur) ErreurEcritureFichier(cible_, erreur);
        enAttente_ = {};
        fs::remove(temporaire_, erreur);
    } else {
        erreur = platform::RenameReplacing(temporaire_, fichier_);
        if (erreur) ErreurCreation(cible_, erreur);
    }
    platform::KeepOnTermination(temporaire_);
    temporaire_.clear();
    platform::SyncFolder(fichier_.parent_path());
}

void Cible::CopierVers(Cible& autre) {
    std::error_code erreur;
    if (autre.standard_) {
        errno = 0;
        if (std::fflush(stdout) != 0) erreur = {errno != 0 ? errno : EIO, std::generic_category()};
        if (!erreur) erreur = enAttente_.CopyContentToStandardOutput();
    } else {
        erreur = enAttente_.CopyContentTo(autre.sortie_, false);
    }
    enAttente_ = {};
    if (erreur) ErreurEcritureFichier(autre.cible_, erreur);
}

void Cible::Abandonner() {
    sortie_ = {};
    enAttente_ = {};
    tampon_.clear();
    if (!temporaire_.empty()) {
        std::error_code erreur;
        fs::remove(temporaire_, erreur);
        platform::KeepOnTermination(temporaire_);
        temporaire_.clear();
    }
}

bool MemeFichier(const Cible& a, const Cible& b) {
    if (a.Standard() && b.Standard()) return true;
    if (a.Ancien().SameFileAs(b.Ancien())) return true;
    if (!a.Standard() && !b.Standard() && a.Ancien().kind == platform::FileKind::Missing &&
        b.Ancien().kind == platform::FileKind::Missing)
        return MemePlace(a.Fichier(), b.Fichier());
    return false;
}

std::vector<platform::FolderLock> Verrouiller(const std::vector<const Cible*>& cibles) {
    std::vector<std::tuple<std::uint64_t, std::uint64_t, const Cible*>> dossiers;
    for (const Cible* c : cibles) {
        const fs::path dossier = c->DossierModifie();
        if (dossier.empty()) continue;
        std::error_code erreur;
        const platform::FileState etat = platform::StateOf(dossier, erreur);
        if (erreur) ErreurCreation(c->Nom(), erreur);
        dossiers.emplace_back(etat.device, etat.node, c);
    }
    // One order for every writer, so that two of them never wait for each other.
    std::sort(dossiers.begin(), dossiers.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<platform::FolderLock> verrous;
    for (std::size_t i = 0; i < dossiers.size(); ++i) {
        if (i > 0 && std::get<0>(dossiers[i]) == std::get<0>(dossiers[i - 1]) &&
            std::get<1>(dossiers[i]) == std::get<1>(dossiers[i - 1]))
            continue;
        const Cible* c = std::get<2>(dossiers[i]);
        platform::FolderLock verrou;
        const auto erreur = verrou.Lock(c->DossierModifie());
        // A folder the user may write but not read cannot be locked: it is written all the same.
        if (erreur && erreur != std::errc::permission_denied) ErreurCreation(c->Nom(), erreur);
        if (!erreur) verrous.push_back(std::move(verrou));
    }
    return verrous;
}

namespace {

// The process of a temporary file's name ".NAME.tmp-PID-END"; nothing for another name.
std::optional<unsigned long> ProcessusDuTemporaire(std::string_view nom, bool& journal) {
    if (!nom.starts_with('.')) return std::nullopt;
    const std::size_t marque = nom.rfind(".tmp-");
    if (marque == std::string_view::npos || marque < 2) return std::nullopt;
    const std::string_view reste = nom.substr(marque + 5);
    const std::size_t tiret = reste.find('-');
    if (tiret == 0 || tiret == std::string_view::npos || tiret > 10) return std::nullopt;
    const std::string_view processus = reste.substr(0, tiret);
    if (!std::all_of(processus.begin(), processus.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    journal = reste.substr(tiret + 1) == FinJournal;
    return std::stoul(std::string(processus));
}

}  // namespace

void NettoyerRestes(const fs::path& dossier) {
    std::vector<fs::path> journaux, temporaires;
    // In a folder shared by every user (/tmp), only the user's own files: the others are not
    // this writer's to remove.
    const bool partage = platform::SharedStickyFolder(dossier);
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        bool journal = false;
        const auto id = ProcessusDuTemporaire(TexteUtf8(it->path().filename()), journal);
        if (!id || *id == platform::ProcessId() || platform::ProcessAlive(*id)) continue;
        std::error_code ignoree;
        const platform::FileState etat = platform::StateOf(it->path(), ignoree);
        if (ignoree || !fs::is_regular_file(fs::symlink_status(it->path(), ignoree)) ||
            (partage && etat.owner != platform::EffectiveUser()))
            continue;
        (journal ? journaux : temporaires).push_back(it->path());
    }
    for (const fs::path& journal : journaux) Reprendre(journal);
    for (const fs::path& temporaire : temporaires) fs::remove(temporaire, erreur);
    if (!journaux.empty() || !temporaires.empty()) platform::SyncFolder(dossier);
}

fs::path NoterRemplacement(const std::vector<const Cible*>& cibles) {
    std::vector<const Cible*> renommees;
    for (const Cible* c : cibles)
        if (c->ParRenommage()) renommees.push_back(c);
    if (renommees.size() < 2) return {};
    std::string texte(EnteteJournal);
    for (const Cible* c : renommees) {
        std::error_code erreur;
        texte += TexteUtf8(fs::absolute(c->Temporaire(), erreur));
        texte += '\0';
        texte += TexteUtf8(fs::absolute(c->Fichier(), erreur));
        texte += '\0';
    }
    const fs::path journal = NomTemporaire(renommees.front()->Fichier(), FinJournal);
    platform::OutputFile f;
    std::error_code erreur = f.CreateNew(journal, true);
    if (!erreur) erreur = f.Write(texte);
    if (!erreur) erreur = f.SyncToDisk();
    if (!erreur) erreur = f.Close();
    if (erreur) {
        std::error_code ignoree;
        fs::remove(journal, ignoree);
        ErreurCreation(renommees.front()->Nom(), erreur);
    }
    platform::SyncFolder(journal.parent_path());
    return journal;
}

}  // namespace ecriture
