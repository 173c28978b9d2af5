// Wrong answers that sound like the right one, found by their phonemes.
#include "speech/homophones.h"

#include <gtest/gtest.h>

namespace {

TEST(PhonemesEntendus, StressPausesAndSpacesAreNotHeardAsSpelling) {
    EXPECT_EQ(PhonemesEntendus("il m'A~Z"), "ilmA~Z");
    EXPECT_EQ(PhonemesEntendus("_!'iks"), "iks");
    EXPECT_EQ(PhonemesEntendus("Ze ,Em'e_: vu"), "ZeEmevu");
    EXPECT_EQ(PhonemesEntendus("nu mA~Z'O~\n"), "numA~ZO~");
}

struct CasHomophone {
    const char* attendu;
    const char* donne;
    bool homophone;
};

class Homophones : public testing::TestWithParam<CasHomophone> {};

TEST_P(Homophones, ComparedByTheirPhonemes) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (!synthetiseur) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    const CasHomophone& c = GetParam();
    EXPECT_EQ(SontHomophones(*synthetiseur, c.attendu, c.donne), c.homophone)
        << c.attendu << " / " << c.donne << ": " << synthetiseur->Phonemes(c.attendu) << " / "
        << synthetiseur->Phonemes(c.donne);
}

// The ear that remembers the expected forms answers as the comparison of both texts, the first
// time and the next.
TEST_P(Homophones, TheEarThatRemembersHearsTheSame) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (!synthetiseur) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    const CasHomophone& c = GetParam();
    Oreille oreille(*synthetiseur);
    EXPECT_EQ(oreille.SontHomophones(c.attendu, c.donne), c.homophone);
    EXPECT_EQ(oreille.SontHomophones(c.attendu, c.donne), c.homophone);
}

// Texts read in one run of the program give the phonemes each gives alone; texts that would be
// cut in several clauses are read apart.
TEST(Phonemes, SeveralTextsAsEachAlone) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (!synthetiseur) GTEST_SKIP() << "espeak-ng is not installed (scripts/setup.sh installs it)";
    for (const std::vector<std::string>& textes :
         {std::vector<std::string>{"ils mangent", "ils mange", "vous parlez", "il chantait"},
          std::vector<std::string>{"a-t-il aimé ?", "j'ai aimé", "Ils sont partis. Elles aussi."},
          std::vector<std::string>{"va-t'en", "nous mangeons"}}) {
        const std::vector<std::string> ensemble = synthetiseur->Phonemes(textes);
        ASSERT_EQ(ensemble.size(), textes.size());
        for (std::size_t k = 0; k < textes.size(); ++k)
            EXPECT_EQ(PhonemesEntendus(ensemble[k]),
                      PhonemesEntendus(synthetiseur->Phonemes(textes[k])))
                << textes[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Homophones,
                         testing::Values(CasHomophone{"ils mangent", "ils mange", true},
                                         CasHomophone{"il chantait", "il chantais", true},
                                         CasHomophone{"j'ai aimé", "j'ai aimer", true},
                                         CasHomophone{"vous parlez", "vous parlé", true},
                                         CasHomophone{"tu chantes", "tu chante", true},
                                         CasHomophone{"nous mangeons", "nous mangons", false},
                                         CasHomophone{"nous aimons", "nous aimions", false},
                                         CasHomophone{"il chantera", "il chanterait", false},
                                         CasHomophone{"ils mangent", "ils mangent", true}));

}  // namespace
