#include "engine/pronoms.h"

#include <gtest/gtest.h>

#include "libelles.h"
#include "text/utf8.h"

namespace {

using namespace libelles;

struct CasSujet {
    std::string_view nombre, personne, genre, attendu;
};

class Sujet : public ::testing::TestWithParam<CasSujet> {};

TEST_P(Sujet, ComesFromTheTableWithElleForTheFeminine) {
    const CasSujet& c = GetParam();
    EXPECT_EQ(pronoms::Sujet(NombreDe(c.nombre), PersonneDe(c.personne), GenreDe(c.genre)),
              c.attendu);
}

INSTANTIATE_TEST_SUITE_P(Personnes, Sujet,
                         ::testing::Values(CasSujet{Sg, P1, M, "je"}, CasSujet{Sg, P2, M, "tu"},
                                           CasSujet{Sg, P3, M, "il"}, CasSujet{Pl, P1, M, "nous"},
                                           CasSujet{Pl, P2, M, "vous"}, CasSujet{Pl, P3, M, "ils"},
                                           CasSujet{Sg, P1, F, "je"}, CasSujet{Pl, P2, F, "vous"},
                                           CasSujet{Sg, P3, F, "elle"},
                                           CasSujet{Pl, P3, F, "elles"},
                                           // Any number other than "singulier" is the plural.
                                           CasSujet{"-", P1, M, "nous"},
                                           // Without a person there is no pronoun.
                                           CasSujet{Sg, "-", M, ""}));

TEST(Reflechi, FollowsNumberAndPerson) {
    const auto reflechi = [](std::string_view nombre, std::string_view personne) {
        return pronoms::Reflechi(NombreDe(nombre), PersonneDe(personne));
    };
    EXPECT_EQ(reflechi("-", "-"), "se");
    EXPECT_EQ(reflechi(Sg, P1), "me");
    EXPECT_EQ(reflechi(Sg, P2), "te");
    EXPECT_EQ(reflechi(Sg, P3), "se");
    EXPECT_EQ(reflechi(Pl, P1), "nous");
    EXPECT_EQ(reflechi(Pl, P2), "vous");
    EXPECT_EQ(reflechi(Pl, P3), "se");
    // No number with a real person is the plural, not "se".
    EXPECT_EQ(reflechi("-", P1), "nous");
    EXPECT_EQ(reflechi(Sg, "-"), "");
}

TEST(Imperatif, PronounAfterAPronominalImperative) {
    const auto imperatif = [](std::string_view infinitif, std::string_view nombre,
                              std::string_view personne) {
        return pronoms::Imperatif(infinitif, NombreDe(nombre), PersonneDe(personne));
    };
    EXPECT_EQ(imperatif("laver", Sg, P2), "toi");
    EXPECT_EQ(imperatif("en aller", Sg, P2), "t'");
    EXPECT_EQ(imperatif("laver", Pl, P1), "nous");
    EXPECT_EQ(imperatif("laver", Pl, P2), "vous");
    EXPECT_EQ(imperatif("en aller", Pl, P1), "nous");
}

struct CasElision {
    std::string_view mot, suite, attendu;
    bool hAspire = false;  // the verb's h is aspirated
};

class Elisions : public ::testing::TestWithParam<CasElision> {};

TEST_P(Elisions, ApostropheBeforeAVowelAMuteHOrAVowelY) {
    const CasElision& c = GetParam();
    std::string texte(c.suite);
    pronoms::PrefixerAvecElision(texte, c.mot, c.hAspire);
    EXPECT_EQ(texte, std::string(c.attendu) + std::string(c.suite))
        << c.mot << " + " << c.suite << (c.hAspire ? " (h aspiré)" : "");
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
                      // An empty word adds nothing.
                      CasElision{"nous", "aimons", "nous "}, CasElision{"", "a", ""},
                      CasElision{"ne", "aime pas", "n'"}, CasElision{"ne", "pas", "ne "}));

// An aspirated h forbids the elision, a mute h takes it; "ne" elides exactly as "je".
INSTANTIATE_TEST_SUITE_P(
    HAspireEtHMuet, Elisions,
    ::testing::Values(
        CasElision{"je", "hurle", "je ", true}, CasElision{"ne", "hurle", "ne ", true},
        CasElision{"que", "hurle", "que ", true}, CasElision{"se", "hisser", "se ", true},
        CasElision{"me", "hâte", "me ", true}, CasElision{"je", "hurle", "j'"},
        CasElision{"je", "habite", "j'"}, CasElision{"ne", "habite", "n'"},
        CasElision{"se", "habiller", "s'"},
        // the h of the verb only: an auxiliary that follows elides as usual
        CasElision{"je", "ai hurlé", "j'", true}, CasElision{"ne", "a pas hurlé", "n'", true}));

// A y followed by a vowel is a consonant; followed by a consonant, or the pronoun y followed
// by a blank, it is the vowel i.
INSTANTIATE_TEST_SUITE_P(
    YConsonne, Elisions,
    ::testing::Values(CasElision{"je", "yoyote", "je "}, CasElision{"je", "yodle", "je "},
                      CasElision{"que", "youyoute", "que "}, CasElision{"ne", "yodle pas", "ne "},
                      CasElision{"se", "yéyéiser", "se "}, CasElision{"je", "ypérise", "j'"},
                      CasElision{"ne", "ypérise pas", "n'"}, CasElision{"je", "y vais", "j'"},
                      CasElision{"ne", "y va pas", "n'"}, CasElision{"je", "y", "j'"}));

TEST(Accord, OnlyAfterEtre) {
    const auto accord = [](Agreement a, std::string_view nombre, std::string_view genre) {
        std::string mot;
        pronoms::AjouterAccord(mot, a, NombreDe(nombre), GenreDe(genre));
        return mot;
    };
    EXPECT_EQ(accord(Agreement::WithSubject, Sg, M), "");
    EXPECT_EQ(accord(Agreement::WithSubject, Sg, F), "e");
    EXPECT_EQ(accord(Agreement::WithSubject, Pl, M), "s");
    EXPECT_EQ(accord(Agreement::WithSubject, Pl, F), "es");
    EXPECT_EQ(accord(Agreement::WithSubject, "-", F), "e");
    EXPECT_EQ(accord(Agreement::None, Pl, F), "");
}

}  // namespace
