#include "data/groupes.h"

#include <map>
#include <memory>

#include "data/modelfile.h"
#include "text/chemins.h"

namespace {

// The reason a verb cannot be conjugated from its model file, "" when it can.
std::string Defaut(const TVerbe& verbe, const TIniFile& modele) {
    if (!modele.Existe())
        return "le fichier modèle « " + verbe.Modele + ".txt » est introuvable ou illisible";
    if (modele.Racine().empty() && modele.Queue().empty())
        return "le fichier modèle « " + verbe.Modele + ".txt » n'a pas d'infinitif";
    if (!verbe.Infinitif.ends_with(modele.Queue()))
        return "le verbe ne se termine pas comme son modèle « " + verbe.Modele + " » (-" +
               modele.Queue() + ")";
    return {};
}

}  // namespace

void VerifierModeles(std::vector<TVerbe>& verbes, const std::filesystem::path& dossier,
                     std::vector<std::string>& problemes) {
    std::map<std::string, std::shared_ptr<const TIniFile>, std::less<>> modeles;
    std::vector<TVerbe> gardes;
    gardes.reserve(verbes.size());
    for (TVerbe& verbe : verbes) {
        auto [lu, nouveau] = modeles.try_emplace(verbe.Modele);
        if (nouveau) lu->second = TIniFile::Ouvrir(dossier / CheminUtf8(verbe.Modele + ".txt"));
        const TIniFile& modele = *lu->second;
        if (std::string defaut = Defaut(verbe, modele); !defaut.empty()) {
            problemes.push_back("Verbe « " + verbe.Infinitif + " » ignoré : " + defaut);
            continue;
        }
        const std::string racine =
            verbe.Infinitif.substr(0, verbe.Infinitif.size() - modele.Queue().size());
        const std::string traditionnel = racine + modele.QueueTraditionnelle();
        if (traditionnel != verbe.Infinitif) verbe.InfinitifTraditionnel = traditionnel;
        gardes.push_back(std::move(verbe));
    }
    verbes = std::move(gardes);
}

ChargementGroupes ChargerGroupes(TVerbes& liste, const std::filesystem::path& dossier) {
    ChargementGroupes resultat;
    std::vector<TVerbe> verbes;
    for (const auto& [nom, groupe] : {std::pair{NomFichierGroupe2, GroupeVerbe::Deuxieme},
                                      std::pair{NomFichierGroupe3, GroupeVerbe::Troisieme}}) {
        ChargementVerbes lu = ChargerListeGroupe(dossier / CheminUtf8(nom), groupe);
        if (!lu.fichierLu) continue;
        ++resultat.listesLues;
        for (std::string& probleme : lu.problemes)
            resultat.problemes.push_back(std::move(probleme));
        for (const TVerbe& v : lu.verbes.AutresGroupes()) verbes.push_back(v);
    }
    VerifierModeles(verbes, dossier, resultat.problemes);
    for (TVerbe& verbe : verbes) liste.AjouterAutreGroupe(std::move(verbe));
    MarquerPronomsIndirects(liste, dossier / CheminUtf8(NomFichierPronomsIndirects));
    return resultat;
}
