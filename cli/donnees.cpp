#include "donnees.h"

#include "engine/specialverbs.h"

namespace {

void VerifierLecteur(const TIniFile& lecteur, const std::string& fichier,
                     const std::filesystem::path& dossier) {
    if (!lecteur.Existe()) throw ErreurDonnees(MessageFichierIllisible(fichier, dossier));
}

}  // namespace

std::string MessageFichierIllisible(const std::string& fichier,
                                    const std::filesystem::path& dossier) {
    return "impossible de lire le fichier de données « " + fichier + " » dans le dossier « " +
           dossier.string() + " »";
}

DonneesConjugaison::DonneesConjugaison(const std::filesystem::path& dossier)
    : donnees_(ChargerDonnees(dossier)) {
    if (!donnees_.verbes.fichierLu)
        throw ErreurDonnees(MessageFichierIllisible(NomFichierVerbes, dossier));
    VerifierLecteur(*RefIniAvoir(), NomFichierAvoir, dossier);
    VerifierLecteur(*RefIniEtre(), NomFichierEtre, dossier);
}

const LecteurModele& DonneesConjugaison::ModeleDe(const TVerbe& verbe) {
    if (verbe.Infinitif == VerbeAvoir.Infinitif || verbe.Infinitif == VerbeEtre.Infinitif)
        return TIniFile::Absent();
    ChoisirFichierModele(donnees_.modeles, verbe, Modele());
    VerifierLecteur(*donnees_.modeles.IniModele(), NomFichierModele(verbe, Modele()) + ".txt",
                    Dossier());
    return donnees_.modeles.IniModele();
}
