// conjer-cli exercices: the two drill files written from the command line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "executer.h"

namespace {

namespace fs = std::filesystem;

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

    static Execution Executer(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "exercices");
        return ::Executer(arguments);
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
    const Execution r = Executer({"25", "--graine", "7", "--voix", "actif,passif,pronominal",
                                  "--questions", Q(), "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    const std::string questions = LireFichier(Q()), reponses = LireFichier(R());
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
    EXPECT_EQ(LireFichier(Q()), questions);
    EXPECT_EQ(LireFichier(R()), reponses);
}

TEST_F(ExercicesCli, KnownAnswersOfAvoir) {
    const Execution r = Executer(
        {"300", "--type", "avoir", "--graine", "1", "--questions", "-", "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const auto lignes = LignesCRLF(LireFichier(R()));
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
    const Execution r = Executer({"4", "--graine", "3", "--questions", "-", "--reponses", "-"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const auto lignes = LignesCRLF(r.sortie);
    ASSERT_EQ(lignes.size(), 8u);
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(lignes[4 + k].starts_with(lignes[k] + ": "));
}

TEST_F(ExercicesCli, CountFromOneToTheMaximumElseNothingIsWritten) {
    for (const char* nombre : {"0", "-1", "-2147483648", "1000001", "2147483647"}) {
        SCOPED_TRACE(nombre);
        const Execution r = Executer({nombre, "--questions", Q(), "--reponses", R()});
        EXPECT_EQ(r.statut, 64);
        EXPECT_NE(r.erreurs.find("le nombre de questions va de 1 à 1000000"), std::string::npos)
            << r.erreurs;
        EXPECT_TRUE(Fichiers().empty());
    }
    const Execution r = Executer({"1", "--questions", Q(), "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(Lignes(LireFichier(Q())).size(), 1u);
}

TEST_F(ExercicesCli, SelectionWithoutQuestionExitsTwoAndWritesNothing) {
    const Execution r = Executer(
        {"5", "--type", "aller", "--voix", "passif", "--questions", Q(), "--reponses", R()});
    EXPECT_EQ(r.statut, 2);
    EXPECT_NE(r.erreurs.find("ne se conjugue à aucune des voix choisies"), std::string::npos)
        << r.erreurs;
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(ExercicesCli, SentenceFormsNamedInTheQuestions) {
    const Execution r = Executer({"200", "--graine", "9", "--formes", "négative,interrogative",
                                  "--questions", "-", "--reponses", R()});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const auto lignes = LignesCRLF(LireFichier(R()));
    ASSERT_EQ(lignes.size(), 200u);
    int interrogatives = 0;
    for (const std::string& l : lignes) {
        const bool negative = l.find(", forme négative: ") != std::string::npos;
        const bool interrogative = l.find(", forme interrogative: ") != std::string::npos;
        EXPECT_TRUE(negative != interrogative) << l;
        if (interrogative) {
            ++interrogatives;
            EXPECT_TRUE(l.ends_with(" ?")) << l;
            EXPECT_EQ(l.find("subjonctif"), std::string::npos) << l;
            EXPECT_EQ(l.find("infinitif"), std::string::npos) << l;
        }
    }
    EXPECT_GT(interrogatives, 0);
}

TEST_F(ExercicesCli, InterrogativeWithoutIndicativeExitsTwo) {
    const Execution r =
        Executer({"5", "--formes", "interrogative,interrogative-négative", "--modes",
                  "subjonctif,autres", "--questions", Q(), "--reponses", R()});
    EXPECT_EQ(r.statut, 2);
    EXPECT_NE(r.erreurs.find("n'existent qu'à l'indicatif"), std::string::npos) << r.erreurs;
    EXPECT_NE(r.erreurs.find("avec les options de la commande"), std::string::npos) << r.erreurs;
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(ExercicesCli, UsageAndWriteErrors) {
    EXPECT_EQ(Executer({"abc", "--questions", Q(), "--reponses", R()}).statut, 64);
    EXPECT_EQ(Executer({"3", "--questions", Q()}).statut, 64);
    EXPECT_EQ(
        Executer({"3", "--voix", "actif,moyen", "--questions", Q(), "--reponses", R()}).statut, 64);
    EXPECT_EQ(
        Executer({"3", "--formes", "négative,exclamative", "--questions", Q(), "--reponses", R()})
            .statut,
        64);
    const std::string absent = (dossier / "absent" / "q.txt").string();
    const Execution r = Executer({"3", "--questions", absent, "--reponses", R()});
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find(absent), std::string::npos) << r.erreurs;
    EXPECT_TRUE(Fichiers().empty());
}

// A seed fixes the drill: these files were written by the program on the test data folder, and
// every draw must stay as it was, question and answer, byte for byte.
struct CasGraine {
    const char* fichier;
    std::vector<std::string> arguments;
};

TEST(ExercicesGraine, TheSameSeedDrawsTheSameDrill) {
    const std::vector<CasGraine> cas{
        {"defaut", {"25", "--graine", "0"}},
        {"toutes_voix", {"25", "--graine", "7", "--voix", "actif,passif,pronominal"}},
        {"aller", {"25", "--graine", "2", "--type", "aller", "--voix", "actif,pronominal"}},
        {"envoyer_feminin",
         {"25", "--graine", "3", "--type", "envoyer", "--voix", "actif,passif", "--genres",
          "féminin"}},
        {"indicatif_composes",
         {"25", "--graine", "4", "--verbes", "reguliers,cer,ayer", "--modes", "indicatif",
          "--temps", "composés", "--afficher-indicatif"}},
        {"subjonctif_autres",
         {"25", "--graine", "5", "--verbes", "aller,eler,e_er", "--voix", "pronominal,passif",
          "--modes", "subjonctif,autres", "--garder-y"}},
        {"etre",
         {"25", "--graine", "6", "--type", "être", "--temps", "simples", "--genres", "masculin"}},
    };
    for (const CasGraine& c : cas) {
        SCOPED_TRACE(c.fichier);
        std::vector<std::string> arguments{"exercices"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        for (const char* option : {"--questions", "-", "--reponses", "-"})
            arguments.push_back(option);
        const Execution e = Executer(arguments, "", CONJER_TEST_DATA_DIR);
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_EQ(e.sortie, LireFichier(fs::path(CONJER_CLI_FIXTURES) / "exercices_graine" /
                                        (std::string(c.fichier) + ".txt")));
    }
}

}  // namespace
