#include "data/donneesdemarrage.h"

#include "text/chemins.h"

namespace {

constexpr std::size_t LignesMontrees = 5;

EtatFichierAuxiliaire Verifier(const TIniFile& lecteur) {
    return {
        lecteur.Existe(),
        !lecteur.Valeur(SimpleTense::IndicativePresent, Number::Singular, Person::First).empty()};
}

// The problems of one file, the first few of them, under a heading naming the file and folder.
std::string ProblemesDuFichier(const char* fichier, const std::vector<std::string>& problemes,
                               const std::string& dossier) {
    std::string texte = std::string("Problèmes dans le fichier \"") + fichier + "\" (dossier \"" +
                        dossier + "\") :";
    for (std::size_t i = 0; i < problemes.size() && i < LignesMontrees; ++i)
        texte += "\n- " + problemes[i];
    if (problemes.size() > LignesMontrees)
        texte += "\n... et " + std::to_string(problemes.size() - LignesMontrees) + " autres.";
    return texte;
}

void AjouterProblemesAuxiliaire(std::vector<std::string>& problemes,
                                const EtatFichierAuxiliaire& etat, const TIniFile& lecteur,
                                const char* fichier, const char* verbe,
                                const std::string& dossier) {
    if (!lecteur.Problemes().empty())
        problemes.push_back(ProblemesDuFichier(fichier, lecteur.Problemes(), dossier));
    if (etat.existe && etat.formesAttendues) return;
    problemes.push_back(
        std::string("Le fichier \"") + fichier + "\"" +
        (etat.existe ? " ne contient pas les formes attendues" : " est introuvable ou illisible") +
        " dans le dossier \"" + dossier + "\" : les formes du verbe \"" + verbe +
        "\" et les temps composés qu'il sert à former ne pourront pas être "
        "calculés.");
}

}  // namespace

std::vector<std::string> NouveauxProblemesModeles(const FichiersModeles& modeles,
                                                  std::size_t& dejaSignales) {
    const auto& notes = modeles.ProblemesModeles();
    std::vector<std::string> textes;
    for (std::size_t i = dejaSignales; i < notes.size(); ++i)
        textes.push_back(ProblemesDuFichier(notes[i].fichier.c_str(), notes[i].problemes,
                                            modeles.Dossier().string()));
    dejaSignales = notes.size();
    return textes;
}

DonneesDemarrage ChargerDonnees(const std::filesystem::path& dossier) {
    DonneesDemarrage d{.dossier = dossier,
                       .cherches = {dossier},
                       .verbes = ChargerVerbes(dossier / CheminUtf8(NomFichierVerbes)),
                       .modele = {},
                       .modeles = FichiersModeles(dossier),
                       .avoir = {},
                       .etre = {}};
    d.groupes = ChargerGroupes(d.verbes.verbes, dossier);
    d.modele = VerbeModele(d.verbes.verbes);
    d.avoir = Verifier(*d.modeles.IniAvoir());
    d.etre = Verifier(*d.modeles.IniEtre());
    return d;
}

DonneesDemarrage ChargerDonnees(const EmplacementDonnees& emplacement) {
    DonneesDemarrage d = ChargerDonnees(emplacement.dossier);
    if (!emplacement.cherches.empty()) d.cherches = emplacement.cherches;
    return d;
}

std::vector<std::string> DonneesDemarrage::Problemes() const {
    const std::string nomDossier = dossier.string();
    std::vector<std::string> problemes;
    if (!verbes.fichierLu)
        problemes.push_back(std::string("Le fichier \"") + NomFichierVerbes +
                            "\" est introuvable ou illisible dans le dossier \"" + nomDossier +
                            "\" : la liste des verbes est vide. Les exercices et les tableaux "
                            "des verbes en -er ne sont pas disponibles.");
    if (!verbes.problemes.empty())
        problemes.push_back(ProblemesDuFichier(NomFichierVerbes, verbes.problemes, nomDossier));
    for (std::string& probleme : ProblemesAuxiliaires()) problemes.push_back(std::move(probleme));
    if (std::string hAspires = ProblemeHAspires(); !hAspires.empty())
        problemes.push_back(std::move(hAspires));
    if (std::string groupes = ProblemesGroupes(); !groupes.empty())
        problemes.push_back(std::move(groupes));
    return problemes;
}

std::string DonneesDemarrage::ProblemesGroupes() const {
    if (groupes.problemes.empty()) return {};
    const std::string nom = std::string(NomFichierGroupe2) + "\" et \"" + NomFichierGroupe3;
    std::string texte = ProblemesDuFichier(nom.c_str(), groupes.problemes, dossier.string());
    texte.replace(0, std::string_view("Problèmes dans le fichier").size(),
                  "Problèmes dans les fichiers");
    return texte;
}

std::vector<std::string> DonneesDemarrage::ProblemesAuxiliaires() const {
    const std::string nomDossier = dossier.string();
    std::vector<std::string> problemes;
    AjouterProblemesAuxiliaire(problemes, avoir, *modeles.IniAvoir(), NomFichierAvoir, "avoir",
                               nomDossier);
    AjouterProblemesAuxiliaire(problemes, etre, *modeles.IniEtre(), NomFichierEtre, "être",
                               nomDossier);
    return problemes;
}

std::string DonneesDemarrage::ProblemeHAspires() const {
    if (modeles.HAspires()->Lue() && modeles.HAspires()->Taille() == 0)
        return std::string("Le fichier \"") + NomFichierHAspires +
               "\" est vide dans le dossier \"" + dossier.string() +
               "\" : la liste des verbes à h aspiré est vide. Le pronom sera élidé devant tous les "
               "verbes commençant par h (j'hurle au lieu de je hurle).";
    if (modeles.HAspires()->Lue()) return {};
    return std::string("Le fichier \"") + NomFichierHAspires +
           "\" est introuvable ou illisible dans le dossier \"" + dossier.string() +
           "\" : la liste des verbes à h aspiré est vide. Le pronom sera élidé devant tous les "
           "verbes commençant par h (j'hurle au lieu de je hurle).";
}
