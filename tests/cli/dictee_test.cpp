// conjer-cli exercices --dictee: the audio dictation of a drill, whose key is the answers file.
#include "speech/dictee.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "executer.h"

namespace fs = std::filesystem;

namespace {

class DicteeCli : public ::testing::Test {
  protected:
    fs::path dossier;

    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "conjer-dictee-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }
    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }
};

// The answers of an answers file: what follows ": " on each line.
std::vector<std::string> Reponses(const std::string& fichier) {
    std::vector<std::string> reponses;
    for (std::string ligne : Lignes(fichier)) {
        if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
        const std::size_t deuxPoints = ligne.rfind(": ");
        if (deuxPoints != std::string::npos) reponses.push_back(ligne.substr(deuxPoints + 2));
    }
    return reponses;
}

TEST_F(DicteeCli, TenItemsLastASensibleTimeAndTheAnswersFileIsTheirKey) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (!synthetiseur) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    const Execution r =
        Executer({"exercices", "10", "--graine", "11", "--questions", Chemin("q.txt"), "--reponses",
                  Chemin("r.txt"), "--dictee", Chemin("d.wav")});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    const std::string wav = LireFichier(dossier / "d.wav");
    const auto son = LireWav(wav);
    ASSERT_TRUE(son);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 4), "WAVE");
    EXPECT_EQ(wav.size(), 44u + son->echantillons.size());
    const double pauses = 10 * PauseDicteeMs / 1000.0;
    EXPECT_GT(son->DureeSecondes(), pauses + 10 * 1.0);
    EXPECT_LT(son->DureeSecondes(), pauses + 10 * 4.5);
    // The sentences said are those of the answers file, in its order.
    const std::vector<std::string> reponses = Reponses(LireFichier(dossier / "r.txt"));
    ASSERT_EQ(reponses.size(), 10u);
    EXPECT_TRUE(wav == EcrireWav(Dictee(*synthetiseur, reponses)));
    std::vector<std::string> autres = reponses;
    std::swap(autres[0], autres[9]);
    if (autres != reponses) {
        EXPECT_FALSE(wav == EcrireWav(Dictee(*synthetiseur, autres)));
    }
}

TEST_F(DicteeCli, WithoutTheSynthesizerNothingIsWritten) {
    const Execution r = ExecuterDans({"PATH=" + Chemin("vide")}, false,
                                     {"exercices", "3", "--questions", Chemin("q.txt"),
                                      "--reponses", Chemin("r.txt"), "--dictee", Chemin("d.wav")});
    EXPECT_EQ(r.statut, 1);
    EXPECT_NE(r.erreurs.find("espeak-ng est introuvable"), std::string::npos) << r.erreurs;
    for (const char* nom : {"q.txt", "r.txt", "d.wav"}) EXPECT_FALSE(fs::exists(dossier / nom));
}

TEST_F(DicteeCli, UsageMistakesAreRefusedBeforeAnythingIsWritten) {
    const std::vector<std::vector<std::string>> cas{
        {"exercices", "101", "--dictee", Chemin("d.wav")},
        {"exercices", "3", "--dictee", ""},
        {"exercices", "3", "--questions", "-", "--reponses", Chemin("r.txt"), "--dictee", "-"},
    };
    for (const auto& arguments : cas) {
        const Execution r = Executer(arguments);
        EXPECT_EQ(r.statut, 64) << arguments[1];
        EXPECT_NE(r.erreurs.find("conjer-cli --help"), std::string::npos) << r.erreurs;
    }
    EXPECT_NE(Executer(cas[0]).erreurs.find("une dictée compte au plus 100 questions"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(dossier / "d.wav"));
    EXPECT_FALSE(fs::exists(dossier / "r.txt"));
}

}  // namespace
