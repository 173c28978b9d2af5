// Audio dictations: the numbered sentences said, and the sound of a whole dictation.
#include "speech/dictee.h"

#include <gtest/gtest.h>

#include "avecsynthetiseur.h"

namespace {

TEST(PhraseDictee, AFormBecomesASentence) {
    const struct {
        const char* forme;
        const char* phrase;
    } cas[] = {
        {"ils mangeaient", "Ils mangeaient."},
        {"que tu aies aimé", "Que tu aies aimé."},
        {"étant allé", "Étant allé."},
        {"à manger", "À manger."},
        {"mangeaient-ils ?", "Mangeaient-ils ?"},
        {" j'aime ", "J'aime."},
        {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(PhraseDictee(c.forme), c.phrase) << c.forme;
}

TEST(TextesDictee, EachSentenceHasItsNumberInWords) {
    std::vector<std::string> formes(21, "tu chantes");
    formes[0] = "ils mangeaient";
    formes[1] = "nous avons parlé";
    const auto textes = TextesDictee(formes);
    ASSERT_EQ(textes.size(), 21u);
    EXPECT_EQ(textes[0], "Un. Ils mangeaient.");
    EXPECT_EQ(textes[1], "Deux. Nous avons parlé.");
    EXPECT_EQ(textes[16], "Dix-sept. Tu chantes.");
    EXPECT_EQ(textes[20], "Vingt et un. Tu chantes.");
    EXPECT_TRUE(TextesDictee({}).empty());
}

using DicteeParlee = AvecSynthetiseur;

// Ten sentences and their pauses: a valid WAV whose length is that of the pauses and of ten
// short sentences, and whose sentences are not silent.
TEST_F(DicteeParlee, TenItemsMakeOneValidWavOfASensibleLength) {
    const std::vector<std::string> formes{
        "ils mangeaient", "tu chantes", "nous avons parlé", "que je finisse", "vous aimiez",
        "elle est venue", "j'envoie",   "ils iront",        "tu placerais",   "nous jetons"};
    const std::string wav = EcrireWav(Dictee(S(), formes));
    const auto son = LireWav(wav);
    ASSERT_TRUE(son);
    // The sizes of the header are those of the bytes written.
    ASSERT_GE(wav.size(), 44u);
    const auto lire32 = [&wav](std::size_t pos) {
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(wav[pos + i]);
        return v;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(lire32(4), wav.size() - 8);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(lire32(40), wav.size() - 44);
    EXPECT_EQ(son->echantillons.size(), wav.size() - 44);
    const double pauses = 10 * PauseDicteeMs / 1000.0;
    EXPECT_GT(son->DureeSecondes(), pauses + 10 * 1.0);
    EXPECT_LT(son->DureeSecondes(), pauses + 10 * 4.0);
    EXPECT_GT(NiveauRms(*son), 0.005);
    // It ends with the silence of the last pause.
    SonPcm fin = *son;
    const std::size_t octetsPause =
        static_cast<std::size_t>(fin.OctetsParSeconde()) * (PauseDicteeMs - 100) / 1000;
    fin.echantillons = fin.echantillons.substr(fin.echantillons.size() - octetsPause);
    EXPECT_EQ(NiveauRms(fin), 0.0);
}

}  // namespace
