#include "drill/fichiersexercice.h"

#include <algorithm>

#include "text/chemins.h"
#include "text/echappement.h"

namespace fs = std::filesystem;

fs::path DossierExercices(const fs::path& dossierPersonnel) {
    if (dossierPersonnel.empty()) return {};
    const fs::path documents = dossierPersonnel / "Documents";
    std::error_code erreur;
    if (fs::is_directory(documents, erreur)) return documents / "";
    return {};
}

fs::path DossierExercices() { return DossierExercices(platform::HomeFolder()); }

namespace {

struct NomConfirme {
    std::string base, extension;
};

// Only the file-name part counts; its extension is from its last dot on, unless that dot is
// its first character.
NomConfirme Decomposer(std::string_view cheminConfirme) {
    const auto barre = cheminConfirme.find_last_of('/');
    const std::string nom(barre == std::string_view::npos ? cheminConfirme
                                                          : cheminConfirme.substr(barre + 1));
    const auto point = nom.rfind('.');
    std::string extension;
    if (point != std::string::npos && point > 0) extension = nom.substr(point);
    return {nom.substr(0, nom.size() - extension.size()), extension};
}

}  // namespace

NomsFichiersExercice NommerFichiersExercice(const fs::path& dossier,
                                            std::string_view cheminConfirme) {
    auto [base, extension] = Decomposer(cheminConfirme);
    if (extension.empty()) extension = ".txt";
    return {dossier / CheminUtf8(base + " (Questions)" + extension),
            dossier / CheminUtf8(base + " (Réponses)" + extension)};
}

fs::path NommerFeuilleExercice(const fs::path& dossier, std::string_view cheminConfirme) {
    return dossier / CheminUtf8(Decomposer(cheminConfirme).base + ".pdf");
}

fs::path NomFichierDictee(const NomsFichiersExercice& noms) {
    const std::string nom = noms.questions.filename().string();
    const std::size_t fin = nom.rfind(" (Questions)");
    const std::string base =
        fin == std::string::npos ? noms.questions.stem().string() : nom.substr(0, fin);
    return noms.questions.parent_path() / CheminUtf8(base + " (Dictée).wav");
}

namespace {

std::string NomAffiche(const fs::path& chemin) { return Echapper(chemin.string()); }

}  // namespace

EcritureFichiersExercice::EcritureFichiersExercice(fs::path questions, fs::path reponses,
                                                   std::optional<fs::path> document) {
    questions_.Preparer(questions);
    reponses_.Preparer(reponses);
    if (document) document_.emplace().Preparer(*document);
    verrous_ = ecriture::Verrouiller(Cibles());
    std::vector<fs::path> nettoyes;
    for (const ecriture::Cible* c : Cibles()) {
        const fs::path dossier = c->DossierModifie();
        if (dossier.empty() ||
            std::find(nettoyes.begin(), nettoyes.end(), dossier) != nettoyes.end())
            continue;
        ecriture::NettoyerRestes(dossier);
        nettoyes.push_back(dossier);
    }
    // Another writer may have replaced the files before the lock was taken.
    questions_.Preparer(std::move(questions));
    reponses_.Preparer(std::move(reponses));
    if (document) document_->Preparer(std::move(*document));
    VerifierDistincts();
    VerifierDocumentDistinct();
    questions_.Ouvrir();
    try {
        reponses_.Ouvrir();
    } catch (...) {
        Abandonner();
        throw;
    }
}

std::vector<const ecriture::Cible*> EcritureFichiersExercice::Cibles() const {
    std::vector<const ecriture::Cible*> cibles{&questions_, &reponses_};
    if (document_) cibles.push_back(&*document_);
    return cibles;
}

EcritureFichiersExercice::~EcritureFichiersExercice() {
    if (!termine_) Abandonner();
}

void EcritureFichiersExercice::VerifierDistincts() {
    const ecriture::Cible& q = questions_;
    const ecriture::Cible& r = reponses_;
    if (!ecriture::MemeFichier(q, r)) return;
    if ((q.Standard() && r.Standard()) || q.Ancien().kind == platform::FileKind::Other) {
        reponses_.Retenir();
        return;
    }
    const std::string noms = q.Nom() == r.Nom()
                                 ? "le même fichier \"" + NomAffiche(q.Nom()) + "\""
                                 : "un seul fichier : \"" + NomAffiche(q.Nom()) + "\" et \"" +
                                       NomAffiche(r.Nom()) + "\" sont le même fichier";
    throw ErreurEcriture("Les questions et les réponses ne peuvent pas aller dans " + noms + ".",
                         q.Nom());
}

void EcritureFichiersExercice::VerifierDocumentDistinct() const {
    if (!document_) return;
    for (const ecriture::Cible* autre : {&questions_, &reponses_})
        if (autre->Nom() == document_->Nom() || ecriture::MemeFichier(*document_, *autre))
            ecriture::ErreurMemeFichier(document_->Nom(), autre->Nom());
}

void EcritureFichiersExercice::VerifierPlace(std::uint64_t octetsQuestions,
                                             std::uint64_t octetsReponses) const {
    struct Besoin {
        const ecriture::Cible* cible;
        std::uint64_t octets;
    };
    const Besoin besoins[] = {{&questions_, octetsQuestions}, {&reponses_, octetsReponses}};
    for (const Besoin& b : besoins) {
        const fs::path dossier = b.cible->DossierModifie();
        if (dossier.empty()) continue;
        std::uint64_t total = 0;
        // Both files on one file system share its free space.
        std::error_code erreur;
        const platform::FileState ici = platform::StateOf(dossier, erreur);
        for (const Besoin& autre : besoins) {
            const fs::path la = autre.cible->DossierModifie();
            if (la.empty()) continue;
            if (platform::StateOf(la, erreur).device == ici.device) total += autre.octets;
        }
        const auto libre = platform::FreeSpace(dossier);
        if (libre && *libre < total)
            ecriture::ErreurEcritureFichier(b.cible->Nom(),
                                            std::make_error_code(std::errc::no_space_on_device));
    }
}

void EcritureFichiersExercice::Ajouter(std::string_view question, std::string_view reponse) {
    ++lignes_;
    const std::string numero = numeros_ ? std::to_string(lignes_) + ". " : std::string();
    std::string ligne = numero + std::string(question) + "\r\n";
    questions_.Ecrire(ligne);
    ligne = numero + LigneReponse(question, reponse) + "\r\n";
    reponses_.Ecrire(ligne);
}

void EcritureFichiersExercice::EcrireDocument(std::string_view contenu) {
    try {
        document_->Ouvrir();
        document_->Ecrire(contenu);
    } catch (...) {
        Abandonner();
        throw;
    }
}

void EcritureFichiersExercice::Terminer() {
    try {
        questions_.Achever();
        reponses_.Achever();
        if (document_) document_->Achever();
        if (reponses_.Retenue()) reponses_.CopierVers(questions_);
        // From the record to the last rename, the steps are not cut by a signal.
        const platform::TerminationDeferred attente;
        journal_ = ecriture::NoterRemplacement(Cibles());
        questions_.Remplacer();
        reponses_.Remplacer();
        if (document_) document_->Remplacer();
        if (!journal_.empty()) {
            std::error_code erreur;
            fs::remove(journal_, erreur);
            platform::SyncFolder(journal_.parent_path());
            journal_.clear();
        }
    } catch (...) {
        Abandonner();
        throw;
    }
    termine_ = true;
}

void EcritureFichiersExercice::Abandonner() {
    questions_.Abandonner();
    reponses_.Abandonner();
    if (document_) document_->Abandonner();
    if (!journal_.empty()) {
        std::error_code erreur;
        fs::remove(journal_, erreur);
        journal_.clear();
    }
    termine_ = true;
}
