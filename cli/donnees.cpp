#include "donnees.h"

namespace {

void VerifierLecteur(const LecteurModele& lecteur, const std::string& fichier,
                     const std::filesystem::path& dossier) {
    if (!lecteur || !lecteur->Existe())
        throw ErreurDonnees(MessageFichierIllisible(fichier, dossier));
}

}  // namespace

std::string MessageFichierIllisible(const std::string& fichier,
                                    const std::filesystem::path& dossier) {
    return "impossible de lire le fichier de données « " + fichier + " » dans le dossier « " +
           dossier.string() + " »";
}

DonneesConjugaison::DonneesConjugaison(std::filesystem::path dossier)
    : fichiers_(dossier), vide_(TIniFile::DepuisTexte("")) {
    ChargementVerbes chargement = ChargerVerbes(dossier / NomFichierVerbes);
    if (!chargement.fichierLu)
        throw ErreurDonnees(MessageFichierIllisible(NomFichierVerbes, dossier));
    liste_ = std::move(chargement.verbes);
    problemes_ = std::move(chargement.problemes);
    modele_ = VerbeModele(liste_);
    VerifierLecteur(fichiers_.IniAvoir(), "avoir.txt", dossier);
    VerifierLecteur(fichiers_.IniEtre(), "être.txt", dossier);
}

const LecteurModele& DonneesConjugaison::ModeleDe(const TVerbe& verbe) {
    if (verbe.Infinitif == "avoir" || verbe.Infinitif == "être") return vide_;
    fichiers_.ChoisirFichierModele(verbe, modele_);
    VerifierLecteur(fichiers_.IniModele(), NomFichierModele(verbe, modele_) + ".txt", Dossier());
    return fichiers_.IniModele();
}
