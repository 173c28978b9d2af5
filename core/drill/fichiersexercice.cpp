#include "fichiersexercice.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace fs = std::filesystem;

fs::path DossierExercices(const fs::path& dossierPersonnel) {
    if (dossierPersonnel.empty()) return {};
    const fs::path documents = dossierPersonnel / "Documents";
    std::error_code erreur;
    if (fs::is_directory(documents, erreur)) return documents / "";
    return {};
}

fs::path DossierExercices() {
    const char* home = std::getenv("HOME");
    return DossierExercices(home ? fs::path(home) : fs::path());
}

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

std::string NomAffiche(const fs::path& chemin) { return chemin.string(); }

fs::path NomTemporaire(const fs::path& cible) {
    static std::atomic<unsigned> compteur{0};
    std::string nom = ".";
    nom.append(cible.filename().string())
        .append(".tmp-")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(compteur++));
    return cible.parent_path() / nom;
}

}  // namespace

EcritureFichiersExercice::EcritureFichiersExercice(fs::path questions, fs::path reponses) {
    Ouvrir(questions_, std::move(questions));
    try {
        Ouvrir(reponses_, std::move(reponses));
    } catch (...) {
        Abandonner();
        throw;
    }
}

EcritureFichiersExercice::~EcritureFichiersExercice() {
    if (!termine_) Abandonner();
}

void EcritureFichiersExercice::Ouvrir(Sortie& s, fs::path cible) {
    s.cible = std::move(cible);
    if (s.cible == "-") {
        s.standard = true;
        s.flux = stdout;
        return;
    }
    s.temporaire = NomTemporaire(s.cible);
    s.flux = std::fopen(s.temporaire.c_str(), "wbx");
    if (!s.flux)
        throw ErreurEcriture("Impossible de créer le fichier \"" + NomAffiche(s.cible) + "\".");
    std::setvbuf(s.flux, nullptr, _IOFBF, 1 << 16);
}

void EcritureFichiersExercice::Ecrire(Sortie& s, std::string_view texte) {
    if (std::fwrite(texte.data(), 1, texte.size(), s.flux) != texte.size())
        throw ErreurEcriture("Impossible d'écrire le fichier \"" + NomAffiche(s.cible) + "\".");
}

void EcritureFichiersExercice::Ajouter(std::string_view question, std::string_view reponse) {
    std::string ligne(question);
    ligne += "\r\n";
    Ecrire(questions_, ligne);
    ligne = LigneReponse(question, reponse) + "\r\n";
    if (reponses_.standard && questions_.standard)
        reponses_.enAttente += ligne;
    else
        Ecrire(reponses_, ligne);
}

void EcritureFichiersExercice::Fermer(Sortie& s) {
    if (!s.flux) return;
    std::FILE* flux = s.flux;
    s.flux = nullptr;
    const bool ok = s.standard ? std::fflush(flux) == 0 : std::fclose(flux) == 0;
    if (!ok)
        throw ErreurEcriture("Impossible d'écrire le fichier \"" + NomAffiche(s.cible) + "\".");
}

void EcritureFichiersExercice::Terminer() {
    try {
        if (!reponses_.enAttente.empty()) {
            Ecrire(reponses_, reponses_.enAttente);
            reponses_.enAttente.clear();
        }
        Fermer(questions_);
        Fermer(reponses_);
        for (Sortie* s : {&questions_, &reponses_}) {
            if (s->standard) continue;
            std::error_code erreur;
            fs::rename(s->temporaire, s->cible, erreur);
            if (erreur)
                throw ErreurEcriture("Impossible de créer le fichier \"" + NomAffiche(s->cible) +
                                     "\".");
            s->temporaire.clear();
        }
    } catch (...) {
        Abandonner();
        throw;
    }
    termine_ = true;
}

void EcritureFichiersExercice::Abandonner() {
    for (Sortie* s : {&questions_, &reponses_}) {
        if (s->flux && !s->standard) std::fclose(s->flux);
        s->flux = nullptr;
        if (!s->temporaire.empty()) {
            std::error_code erreur;
            fs::remove(s->temporaire, erreur);
            s->temporaire.clear();
        }
    }
    termine_ = true;
}
