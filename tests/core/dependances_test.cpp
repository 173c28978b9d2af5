// The folders of the core depend on one another without a cycle, as their #include lines say:
// each can be read, built and tested over the folders below it alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graphe = std::map<std::string, std::set<std::string>>;

// For each folder of `racine`, the other folders its files include ("dossier/fichier.h").
Graphe DependancesDesDossiers(const fs::path& racine) {
    static const std::regex inclusion(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/)");
    Graphe graphe;
    for (const fs::directory_entry& dossier : fs::directory_iterator(racine)) {
        if (!dossier.is_directory()) continue;
        const std::string nom = dossier.path().filename().string();
        graphe[nom];
        for (const fs::directory_entry& f : fs::recursive_directory_iterator(dossier.path())) {
            if (!f.is_regular_file()) continue;
            std::ifstream entree(f.path());
            std::smatch m;
            for (std::string ligne; std::getline(entree, ligne);)
                if (std::regex_search(ligne, m, inclusion) && m[1] != nom) graphe[nom].insert(m[1]);
        }
    }
    return graphe;
}

// A cycle of the graph, as the folders met along it ("a -> b -> a"); none when there is none.
std::optional<std::string> Cycle(const Graphe& graphe) {
    enum class Etat { Nouveau, EnCours, Fini };
    std::map<std::string, Etat> etats;
    std::vector<std::string> chemin;
    std::optional<std::string> trouve;
    const auto visiter = [&](const auto& soi, const std::string& noeud) -> void {
        etats[noeud] = Etat::EnCours;
        chemin.push_back(noeud);
        const auto it = graphe.find(noeud);
        if (it != graphe.end())
            for (const std::string& suivant : it->second) {
                if (trouve) return;
                if (etats[suivant] == Etat::EnCours) {
                    std::string texte;
                    bool dedans = false;
                    for (const std::string& n : chemin)
                        if (dedans = dedans || n == suivant; dedans) texte += n + " -> ";
                    trouve = texte + suivant;
                    return;
                }
                if (etats[suivant] == Etat::Nouveau) soi(soi, suivant);
            }
        chemin.pop_back();
        etats[noeud] = Etat::Fini;
    };
    for (const auto& [noeud, suivants] : graphe)
        if (!trouve && etats[noeud] == Etat::Nouveau) visiter(visiter, noeud);
    return trouve;
}

TEST(DependancesDuCoeur, LeDetecteurTrouveUnCycleEtSeulementUnCycle) {
    struct Cas {
        Graphe graphe;
        bool cycle;
    };
    const std::vector<Cas> cas = {
        {{{"drill", {"diagnosis", "engine"}}, {"diagnosis", {"engine"}}, {"engine", {}}}, false},
        {{{"drill", {"diagnosis"}}, {"diagnosis", {"drill"}}}, true},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}}, true},
        {{{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(Cycle(c.graphe).has_value(), c.cycle);
    EXPECT_EQ(Cycle(cas[1].graphe), "diagnosis -> drill -> diagnosis");
}

TEST(DependancesDuCoeur, AucunCycleEntreLesDossiersDuCoeur) {
    const Graphe graphe = DependancesDesDossiers(fs::path(CONJER_CORE_DIR));
    ASSERT_GT(graphe.size(), 5u);
    ASSERT_TRUE(graphe.at("drill").contains("engine"));  // the includes are read
    const std::optional<std::string> cycle = Cycle(graphe);
    EXPECT_FALSE(cycle.has_value()) << "cycle entre les dossiers de core/ : " << *cycle;
}

// The operating system is asked for things in platform/ alone: no other file of the core
// includes a header of the system (POSIX or Windows).
TEST(DependancesDuCoeur, SeuleLaPlateformeInclutLesEntetesDuSysteme) {
    static const std::regex systeme(
        R"(^\s*#\s*include\s*<(unistd|fcntl|dlfcn|poll|spawn|signal|pthread|pwd|dirent|windows|io|shlobj|shellapi|psapi|knownfolders|sys/[a-z]+)\.h>)");
    const fs::path racine = CONJER_CORE_DIR;
    std::vector<std::string> fautifs;
    for (const fs::directory_entry& f : fs::recursive_directory_iterator(racine)) {
        if (!f.is_regular_file()) continue;
        const fs::path relatif = fs::relative(f.path(), racine);
        if (*relatif.begin() == "platform") continue;
        std::ifstream entree(f.path());
        for (std::string ligne; std::getline(entree, ligne);)
            if (std::regex_search(ligne, systeme)) fautifs.push_back(relatif.generic_string());
    }
    EXPECT_TRUE(fautifs.empty()) << fautifs.front();
}

}  // namespace
