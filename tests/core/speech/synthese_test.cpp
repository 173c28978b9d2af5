// French speech from espeak-ng: the WAV of a form, phonemes, refused texts and a missing or
// failing synthesizer.
#include "speech/synthese.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "avecsynthetiseur.h"

namespace {

using Synthese = AvecSynthetiseur;

// The sound of a short form: a PCM WAV of a sensible length, not silent.
void VerifierFormeCourte(const SonPcm& son, const std::string& texte) {
    const auto relu = LireWav(EcrireWav(son));
    ASSERT_TRUE(relu) << texte;
    EXPECT_GE(relu->DureeSecondes(), 0.4) << texte;
    EXPECT_LE(relu->DureeSecondes(), 4.0) << texte;
    EXPECT_GT(NiveauRms(*relu), 0.02) << texte;
}

TEST_F(Synthese, AFormIsSpokenAsAWav) {
    for (const char* texte : {"ils mangeaient", "nous avons été aimés", "qu'il chante"}) {
        VerifierFormeCourte(S().Prononcer(texte), texte);
    }
}

TEST_F(Synthese, SlowSpeechLastsLonger) {
    const double normal = S().Prononcer("vous auriez mangé").DureeSecondes();
    const double lent = S().Prononcer("vous auriez mangé", Debit::Lent).DureeSecondes();
    EXPECT_GT(lent, normal * 1.2);
}

TEST_F(Synthese, TextsInARowWithPauses) {
    const std::vector<std::string> textes{"Un.", "Ils mangeaient.", "Deux.", "Tu chantes."};
    const SonPcm seuls = S().PrononcerSuite(textes, 0);
    const SonPcm suite = S().PrononcerSuite(textes, 1500);
    EXPECT_NEAR(suite.DureeSecondes(), seuls.DureeSecondes() + 4 * 1.5, 0.01);
    EXPECT_GT(NiveauRms(suite), 0.01);
}

TEST_F(Synthese, PhonemesOfFrenchForms) {
    EXPECT_EQ(S().Phonemes("nous mangeons"), "nu mA~Z'O~");
    const auto deux = S().Phonemes(std::vector<std::string>{"ils chantent", "vous parlez"});
    EXPECT_EQ(deux, (std::vector<std::string>{"il S'A~t", "vu parl'e"}));
}

TEST_F(Synthese, ATextIsNeverTakenAsAnOptionNorAsPhonemes) {
    const auto dossier =
        std::filesystem::temp_directory_path() / ("synthese_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const std::string fichier = (dossier / "x.wav").string();
    for (const std::string& texte :
         {std::string("--version"), "-w " + fichier, std::string("--help")}) {
        const std::string phonemes = S().Phonemes(texte);
        EXPECT_EQ(phonemes.find("eSpeak"), std::string::npos) << texte;
        EXPECT_EQ(phonemes.find("Usage"), std::string::npos) << texte;
        EXPECT_FALSE(phonemes.empty()) << texte;
        EXPECT_GT(S().Prononcer(texte).DureeSecondes(), 0.2) << texte;
    }
    EXPECT_FALSE(std::filesystem::exists(fichier));
    std::filesystem::remove_all(dossier);
    // "[[...]]" is phoneme input for espeak-ng: written text is read as text.
    EXPECT_NE(S().Phonemes("[[bOZ'ur]]"), S().Phonemes("bonjour"));
}

TEST(TexteParle, EmptyLongOrInvalidTextsAreRefusedBeforeAnythingRuns) {
    const Synthetiseur absent("/nonexistent/espeak-ng");
    const std::string long1000(1000, 'a');
    EXPECT_FALSE(TexteRefuse(long1000));
    EXPECT_FALSE(TexteRefuse(std::string(999, 'a') + "é"));  // characters, not bytes
    for (const std::string& texte : {std::string(), std::string(" \n"), long1000 + "a",
                                     std::string("\xC3\x28"), std::string("a\0b", 3)}) {
        ASSERT_TRUE(TexteRefuse(texte)) << texte.size();
        try {
            absent.Prononcer(texte);
            ADD_FAILURE() << "accepted: " << texte.size();
        } catch (const ErreurSynthese& e) {
            EXPECT_EQ(e.what(), *TexteRefuse(texte));
        }
    }
}

TEST(SynthetiseurAbsent, TheMessageNamesTheCause) {
    const struct {
        const char* programme;
        const char* cause;
    } cas[] = {
        {"/nonexistent/espeak-ng", "impossible de la lancer (dossier ou fichier inexistant)"},
        {"/bin/false", "statut 1"}};
    for (const auto& c : cas) {
        const Synthetiseur s(c.programme);
        try {
            s.Prononcer("ils mangent");
            ADD_FAILURE() << c.programme;
        } catch (const ErreurSynthese& e) {
            EXPECT_NE(std::string(e.what()).find("espeak-ng"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
            // The system's own words are English: the user reads the cause in French.
            EXPECT_EQ(std::string(e.what()).find("No such"), std::string::npos) << e.what();
        }
        EXPECT_THROW(s.Phonemes("ils mangent"), ErreurSynthese) << c.programme;
    }
}

TEST(SynthetiseurAbsent, NotFoundOnAPathWithoutIt) {
    const char* ancien = std::getenv("PATH");
    const std::string garde = ancien ? ancien : "";
    ::setenv("PATH", "/nonexistent", 1);
    const bool trouve = Synthetiseur::Trouver().has_value();
    ::setenv("PATH", garde.c_str(), 1);
    EXPECT_FALSE(trouve);
}

}  // namespace
