#include <gtest/gtest.h>

#include "engine/conjengine.h"

namespace {

constexpr std::string_view Sg = "singulier";
constexpr std::string_view Pl = "pluriel";
constexpr std::string_view P1 = "1ère personne";
constexpr std::string_view P2 = "2e personne";
constexpr std::string_view P3 = "3e personne";
constexpr std::string_view Masc = "masculin";
constexpr std::string_view Fem = "féminin";

struct CasSujet {
    std::string_view nombre, personne, genre, attendu;
};

class Sujet : public ::testing::TestWithParam<CasSujet> {};

TEST_P(Sujet, ComesFromTheTableWithElleForTheFeminine) {
    const CasSujet& c = GetParam();
    EXPECT_EQ(PronomSujet(c.nombre, c.personne, c.genre), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Personnes, Sujet,
    ::testing::Values(CasSujet{Sg, P1, Masc, "je"}, CasSujet{Sg, P2, Masc, "tu"},
                      CasSujet{Sg, P3, Masc, "il"}, CasSujet{Pl, P1, Masc, "nous"},
                      CasSujet{Pl, P2, Masc, "vous"}, CasSujet{Pl, P3, Masc, "ils"},
                      CasSujet{Sg, P1, Fem, "je"}, CasSujet{Pl, P2, Fem, "vous"},
                      CasSujet{Sg, P3, Fem, "elle"}, CasSujet{Pl, P3, Fem, "elles"},
                      // Any number other than "singulier" is the plural.
                      CasSujet{"-", P1, Masc, "nous"},
                      // A person label without its leading digit names no pronoun.
                      CasSujet{Sg, "personne", Masc, ""}, CasSujet{Sg, "-", Masc, ""},
                      CasSujet{Sg, "", Masc, ""}, CasSujet{Sg, "4e personne", Masc, ""},
                      CasSujet{Sg, "0", Masc, ""}));

TEST(Reflechi, FollowsNumberAndPerson) {
    EXPECT_EQ(PronomReflechi("-", "-"), "se");
    EXPECT_EQ(PronomReflechi(Sg, P1), "me");
    EXPECT_EQ(PronomReflechi(Sg, P2), "te");
    EXPECT_EQ(PronomReflechi(Sg, P3), "se");
    EXPECT_EQ(PronomReflechi(Pl, P1), "nous");
    EXPECT_EQ(PronomReflechi(Pl, P2), "vous");
    EXPECT_EQ(PronomReflechi(Pl, P3), "se");
    // "-" as number with a real person is the plural, not "se".
    EXPECT_EQ(PronomReflechi("-", P1), "nous");
    EXPECT_EQ(PronomReflechi(Sg, "-"), "");
    EXPECT_EQ(PronomReflechi(Sg, "x"), "");
}

TEST(Imperatif, PronounAfterAPronominalImperative) {
    EXPECT_EQ(PronomImperatif("laver", Sg, P2), "toi");
    EXPECT_EQ(PronomImperatif("en aller", Sg, P2), "t'");
    EXPECT_EQ(PronomImperatif("laver", Pl, P1), "nous");
    EXPECT_EQ(PronomImperatif("laver", Pl, P2), "vous");
    EXPECT_EQ(PronomImperatif("en aller", Pl, P1), "nous");
}

struct CasElision {
    std::string_view mot, suite, attendu;
};

class Elisions : public ::testing::TestWithParam<CasElision> {};

TEST_P(Elisions, ApostropheBeforeAVowelOrH) {
    const CasElision& c = GetParam();
    EXPECT_EQ(Elision(c.mot, PremierCaractere(c.suite)), c.attendu) << c.mot << " + " << c.suite;
}

INSTANTIATE_TEST_SUITE_P(
    Mots, Elisions,
    ::testing::Values(CasElision{"je", "aime", "j'"}, CasElision{"je", "écoute", "j'"},
                      CasElision{"je", "hésite", "j'"}, CasElision{"je", "y", "j'"},
                      CasElision{"je", "en", "j'"}, CasElision{"je", "ira", "j'"},
                      CasElision{"je", "usais", "j'"}, CasElision{"je", "ôte", "j'"},
                      CasElision{"je", "âge", "j'"}, CasElision{"je", "à", "je "},
                      CasElision{"je", "èche", "je "}, CasElision{"je", "îlote", "j'"},
                      CasElision{"je", "œuvre", "j'"}, CasElision{"se", "ûmer", "s'"},
                      CasElision{"je", "Aime", "je "}, CasElision{"je", "Écoute", "je "},
                      CasElision{"je", "", "je "}, CasElision{"je", "chante", "je "},
                      CasElision{"que", "il", "qu'"}, CasElision{"que", "elle", "qu'"},
                      CasElision{"que", "nous", "que "}, CasElision{"me", "en", "m'"},
                      CasElision{"te", "êtes", "t'"}, CasElision{"se", "opposer", "s'"},
                      CasElision{"elles", "aiment", "elles "},
                      CasElision{"nous", "aimons", "nous "}, CasElision{"", "a", " "}));

TEST(PremierCaractere, IsOneCodePoint) {
    EXPECT_EQ(PremierCaractere("été"), "é");
    EXPECT_EQ(PremierCaractere("aime"), "a");
    EXPECT_EQ(PremierCaractere(""), "");
    // Broken UTF-8 gives its first byte alone.
    EXPECT_EQ(PremierCaractere("\xC3"), "\xC3");
    EXPECT_EQ(PremierCaractere("\xFF"
                               "abc"),
              "\xFF");
    EXPECT_EQ(PremierCaractere("\xE2\x82\xAC!"), "\xE2\x82\xAC");
}

TEST(Accord, OnlyAfterEtre) {
    EXPECT_EQ(Accord("être", Sg, Masc), "");
    EXPECT_EQ(Accord("être", Sg, Fem), "e");
    EXPECT_EQ(Accord("être", Pl, Masc), "s");
    EXPECT_EQ(Accord("être", Pl, Fem), "es");
    EXPECT_EQ(Accord("être", "-", Fem), "e");
    EXPECT_EQ(Accord("avoir", Pl, Fem), "");
    EXPECT_EQ(Accord("-", Pl, Fem), "");
}

TEST(Codes, NumberAndPerson) {
    EXPECT_EQ(CodeNombre(Sg), 1);
    EXPECT_EQ(CodeNombre(Pl), 2);
    EXPECT_EQ(CodeNombre("-"), 2);
    EXPECT_EQ(CodePersonne(P1), 1);
    EXPECT_EQ(CodePersonne(P3), 3);
    EXPECT_EQ(CodePersonne("-"), 0);
    EXPECT_EQ(CodePersonne(""), 0);
}

TEST(SansMarques, RemovesEveryMark) {
    EXPECT_EQ(SansMarques("nous avons aim--é"), "nous avons aimé");
    EXPECT_EQ(SansMarques("j'av--ais ach--et--é"), "j'avais acheté");
    EXPECT_EQ(SansMarques("a----b"), "ab");
    EXPECT_EQ(SansMarques("va-t'en"), "va-t'en");
    EXPECT_EQ(SansMarques("n/a"), "n/a");
    EXPECT_EQ(SansMarques(""), "");
}

}  // namespace
