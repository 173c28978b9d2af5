#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/marks.h"
#include "text/utf8.h"

namespace {

TEST(FirstCharacter, IsOneCodePoint) {
    EXPECT_EQ(utf8::FirstCharacter("été"), "é");
    EXPECT_EQ(utf8::FirstCharacter("aime"), "a");
    EXPECT_EQ(utf8::FirstCharacter(""), "");
    // Broken UTF-8 gives its first byte alone.
    EXPECT_EQ(utf8::FirstCharacter("\xC3"), "\xC3");
    EXPECT_EQ(utf8::FirstCharacter("\xFF"
                                   "abc"),
              "\xFF");
    EXPECT_EQ(utf8::FirstCharacter("\xE2\x82\xAC!"), "\xE2\x82\xAC");
}

struct CasCaracteres {
    std::string texte;
    std::size_t nombre;
    std::string troisPremiers;
    std::string sansDeuxDerniers;
};

TEST(Utf8, CountsCutsAndDropsWholeCharacters) {
    const std::vector<CasCaracteres> cas{
        {"espérer", 7, "esp", "espér"},
        {"j'élève", 7, "j'é", "j'élè"},
        {"œuvre", 5, "œuv", "œuv"},
        {"\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC", ""},
        {"", 0, "", ""},
        // A broken sequence counts one character a byte.
        {"a\xC3"
         "b",
         3,
         "a\xC3"
         "b",
         "a"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(utf8::CharacterCount(c.texte), c.nombre) << c.texte;
        EXPECT_EQ(utf8::FirstCharacters(c.texte, 3), c.troisPremiers) << c.texte;
        EXPECT_EQ(utf8::SansDerniers(c.texte, 2), c.sansDeuxDerniers) << c.texte;
    }
    EXPECT_EQ(utf8::CharacterStarts("aé€b"), (std::vector<std::size_t>{0, 1, 3, 6}));
}

TEST(SansMarques, RemovesEveryMark) {
    EXPECT_EQ(SansMarques("nous avons aim--é"), "nous avons aimé");
    EXPECT_EQ(SansMarques("j'av--ais ach--et--é"), "j'avais acheté");
    EXPECT_EQ(SansMarques("a----b"), "ab");
    EXPECT_EQ(SansMarques("va-t'en"), "va-t'en");
    EXPECT_EQ(SansMarques("n/a"), "n/a");
    EXPECT_EQ(SansMarques(""), "");
    std::string sortie = "> ";
    AjouterSansMarques(sortie, "j'av--ais ach--et--é");
    EXPECT_EQ(sortie, "> j'avais acheté");
}

// The stem ends at the last mark; a root mark before it is dropped.
TEST(RadicalDuMot, BeforeTheLastMarkWithoutTheRootMark) {
    const std::pair<std::string, std::string> cas[] = {{"aim--e", "aim"},
                                                       {"env--oi--e", "envoi"},
                                                       {"env--err--ai", "enverr"},
                                                       {"env--oi--e-toi", "envoi"},
                                                       {"va", "va"},
                                                       {"", ""}};
    for (const auto& [mot, radical] : cas) EXPECT_EQ(RadicalDuMot(mot), radical) << mot;
}

struct CasMarques {
    std::string resultat;
    bool sepTerminaison;
    bool sepRacine;
    std::string attendu;
};

TEST(MarquesAffichage, EveryOptionCombination) {
    const std::vector<CasMarques> cas{
        // one mark
        {"j'aim--e", true, true, "j'aim-e"},
        {"j'aim--e", true, false, "j'aim-e"},
        {"j'aim--e", false, true, "j'aime"},
        {"j'aim--e", false, false, "j'aime"},
        // two marks: root, then ending
        {"nous ach--et--ons", true, true, "nous ach-et-ons"},
        {"nous ach--et--ons", true, false, "nous achet-ons"},
        {"nous ach--et--ons", false, true, "nous achetons"},
        {"nous ach--et--ons", false, false, "nous achetons"},
        // no mark
        {"j'ai", true, true, "j'ai"},
        {"j'ai", true, false, "j'ai"},
        {"j'ai", false, true, "j'ai"},
        {"j'ai", false, false, "j'ai"},
        // a form that does not exist
        {"n/a", true, true, "-----"},
        {"n/a", true, false, "-----"},
        {"n/a", false, true, "-----"},
        {"n/a", false, false, "-----"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MarquesAffichage(c.resultat, c.sepTerminaison, c.sepRacine), c.attendu)
            << c.resultat << " " << c.sepTerminaison << c.sepRacine;
    }
}

}  // namespace
