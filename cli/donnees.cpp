#include "donnees.h"

std::string MessageFichierIllisible(const std::string& fichier,
                                    const std::filesystem::path& dossier,
                                    const std::vector<std::filesystem::path>& cherches) {
    std::string message = "impossible de lire le fichier de données « " + fichier +
                          " » dans le dossier « " + dossier.string() + " »";
    const std::string dossiersCherches = TexteDossiersCherches(cherches);
    if (!dossiersCherches.empty()) message += "\n" + dossiersCherches;
    return message;
}

DonneesConjugaison::DonneesConjugaison(std::filesystem::path dossier)
    : DonneesConjugaison(EmplacementDonnees{dossier, {dossier}}) {}

DonneesConjugaison::DonneesConjugaison(const EmplacementDonnees& emplacement)
    : cherches_(emplacement.cherches),
      fichiers_(emplacement.dossier),
      vide_(TIniFile::DepuisTexte("")) {
    ChargementVerbes chargement = ChargerVerbes(Dossier() / NomFichierVerbes);
    if (!chargement.fichierLu)
        throw ErreurDonnees(MessageFichierIllisible(NomFichierVerbes, Dossier(), cherches_));
    liste_ = std::move(chargement.verbes);
    problemes_ = std::move(chargement.problemes);
    modele_ = VerbeModele(liste_);
    VerifierLecteur(fichiers_.IniAvoir(), "avoir.txt");
    VerifierLecteur(fichiers_.IniEtre(), "être.txt");
}

void DonneesConjugaison::VerifierLecteur(const LecteurModele& lecteur,
                                         const std::string& fichier) const {
    if (!lecteur || !lecteur->Existe())
        throw ErreurDonnees(MessageFichierIllisible(fichier, Dossier(), cherches_));
}

const LecteurModele& DonneesConjugaison::ModeleDe(const TVerbe& verbe) {
    if (verbe.Infinitif == "avoir" || verbe.Infinitif == "être") return vide_;
    fichiers_.ChoisirFichierModele(verbe, modele_);
    VerifierLecteur(fichiers_.IniModele(), NomFichierModele(verbe, modele_) + ".txt");
    return fichiers_.IniModele();
}
