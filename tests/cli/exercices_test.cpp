// conjer-cli exercices: the two drill files written from the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Resultat {
    std::string sortie;
    std::string erreurs;
    int statut = -1;
};

std::string Lire(const fs::path& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Protege(const std::string& texte) {
    std::string r = "'";
    for (char c : texte) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

class ExercicesCli : public ::testing::Test {
  protected:
    fs::path dossier;

    void SetUp() override {
        dossier = fs::temp_directory_path() /
                  ("conjer_exercices_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dossier);
        fs::create_directories(dossier);
    }
    void TearDown() override { fs::remove_all(dossier); }

    std::string Q() const { return (dossier / "q.txt").string(); }
    std::string R() const { return (dossier / "r.txt").string(); }

    Resultat Executer(const std::vector<std::string>& arguments) const {
        std::string commande = Protege(CONJER_CLI) + " exercices";
        for (const auto& a : arguments) commande.append(" ").append(Protege(a));
        commande.append(" --data ").append(Protege(CONJER_DATA_DIR));
        commande.append(" 2>").append(Protege((dossier / "erreurs").string()));
        Resultat r;
        FILE* tube = ::popen(commande.c_str(), "r");
        if (tube == nullptr) return r;
        std::array<char, 65536> tampon;
        for (size_t n; (n = std::fread(tampon.data(), 1, tampon.size(), tube)) > 0;)
            r.sortie.append(tampon.data(), n);
        const int brut = ::pclose(tube);
        r.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
        r.erreurs = Lire(dossier / "erreurs");
        fs::remove(dossier / "erreurs");
        return r;
    }

    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

// Lines ending in CR LF, without their ends; fails on a missing CR.
std::vector<std::string> LignesCRLF(const std::string& texte) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    EXPECT_EQ(debut, texte.size()) << "texte après la dernière fin de ligne";
    return lignes;
}

TEST_F(ExercicesCli, TwoFilesLineByLineAndReproducibleWithASeed) {
    const Resultat r = Executer({"25", "--graine", "7", "--voix", "actif,passif,pronominal",
                                 "--questions", Q(), "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    const std::string questions = Lire(Q()), reponses = Lire(R());
    const auto lq = LignesCRLF(questions), lr = LignesCRLF(reponses);
    ASSERT_EQ(lq.size(), 25u);
    ASSERT_EQ(lr.size(), 25u);
    for (size_t k = 0; k < lq.size(); ++k) {
        EXPECT_TRUE(lr[k].starts_with(lq[k] + ": ")) << lr[k];
        EXPECT_EQ(lr[k].find("--"), std::string::npos) << lr[k];
    }
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"q.txt", "r.txt"}));

    ASSERT_EQ(Executer({"25", "--graine", "7", "--voix", "actif,passif,pronominal", "--questions",
                        Q(), "--reponses", R()})
                  .statut,
              0);
    EXPECT_EQ(Lire(Q()), questions);
    EXPECT_EQ(Lire(R()), reponses);
}

TEST_F(ExercicesCli, KnownAnswersOfAvoir) {
    const Resultat r = Executer(
        {"300", "--type", "avoir", "--graine", "1", "--questions", "-", "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const auto lignes = LignesCRLF(Lire(R()));
    ASSERT_EQ(lignes.size(), 300u);
    // Forms of avoir written from French grammar; each must match whenever it is asked.
    const std::vector<std::pair<std::string, std::string>> connues{
        {"avoir, indicatif présent, 1ère pers sg", "j'ai"},
        {"avoir, indicatif présent, 3e pers pl", "ils ont"},
        {"avoir, imparfait, 2e pers pl", "vous aviez"},
        {"avoir, passé composé, 1ère pers sg", "j'ai eu"},
        {"avoir, subjonctif présent, 1ère pers sg", "que j'aie"},
        {"avoir, subjonctif présent, 3e pers sg, fém", "qu'elle ait"},
        {"avoir, futur simple, 1ère pers pl", "nous aurons"},
        {"avoir, infinitif présent", "avoir"},
        {"avoir, participe présent", "ayant"},
    };
    int trouvees = 0;
    for (const std::string& l : lignes) {
        EXPECT_TRUE(l.starts_with("avoir, ")) << l;
        for (const auto& [question, reponse] : connues)
            if (l.starts_with(question + ": ")) {
                EXPECT_EQ(l, question + ": " + reponse);
                ++trouvees;
            }
    }
    EXPECT_GT(trouvees, 0);
}

TEST_F(ExercicesCli, StandardOutputGetsQuestionsThenAnswers) {
    const Resultat r = Executer({"4", "--graine", "3", "--questions", "-", "--reponses", "-"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const auto lignes = LignesCRLF(r.sortie);
    ASSERT_EQ(lignes.size(), 8u);
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(lignes[4 + k].starts_with(lignes[k] + ": "));
}

TEST_F(ExercicesCli, ZeroQuestionsGivesTwoEmptyFiles) {
    const Resultat r = Executer({"0", "--questions", Q(), "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(Lire(Q()), "");
    EXPECT_EQ(Lire(R()), "");
}

TEST_F(ExercicesCli, SelectionWithoutQuestionExitsTwoAndWritesNothing) {
    const Resultat r = Executer(
        {"5", "--type", "aller", "--voix", "passif", "--questions", Q(), "--reponses", R()});
    EXPECT_EQ(r.statut, 2);
    EXPECT_NE(r.erreurs.find("aucune des voix choisies"), std::string::npos) << r.erreurs;
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(ExercicesCli, UsageAndWriteErrors) {
    EXPECT_EQ(Executer({"abc", "--questions", Q(), "--reponses", R()}).statut, 64);
    EXPECT_EQ(Executer({"3", "--questions", Q()}).statut, 64);
    EXPECT_EQ(
        Executer({"3", "--voix", "actif,moyen", "--questions", Q(), "--reponses", R()}).statut, 64);
    const std::string absent = (dossier / "absent" / "q.txt").string();
    const Resultat r = Executer({"3", "--questions", absent, "--reponses", R()});
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find(absent), std::string::npos) << r.erreurs;
    EXPECT_TRUE(Fichiers().empty());
}

}  // namespace
