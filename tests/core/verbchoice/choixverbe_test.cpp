#include "verbchoice/choixverbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libelles.h"

namespace {

using libelles::Verbe;

TVerbes Liste() {
    TVerbes liste;
    liste.add(Verbe("aimer", true, true, '-', 'A', 'T'));
    liste.add(Verbe("laver", true, true, '-', 'A', '-'));
    liste.add(Verbe("arriver", false, false, '-', 'E', '-'));
    liste.add(Verbe("en aller", false, true, 'P', 'E', 'i'));
    liste.add(Verbe("y aller", false, false, '-', 'E', 'i'));
    liste.add(Verbe("aller", false, false, '-', 'E', 'I'));
    return liste;
}

const std::string FinEnEr = "Ce programme ne sait conjuguer que les verbes en -er!";
const std::string PasUnVerbe =
    "Ce texte n'est pas un verbe! Tapez un infinitif en lettres, précédé au besoin de se ou de "
    "s'.";
const std::string PasDePronominal = "Ce programme ne propose pas la forme pronominale du verbe ";

struct CasRefus {
    std::string saisi;
    std::string texte;
};

TEST(ChoisirVerbe, RefusedVerbs) {
    const std::vector<CasRefus> cas{
        {"finir", FinEnEr},
        {"FINIR", FinEnEr},
        {"s'avoir", FinEnEr},
        {"se être", FinEnEr},
        {"", FinEnEr},
        {"   ", FinEnEr},
        {"r", FinEnEr},
        {"aimer-", FinEnEr},
        {"aimer\u00A0", FinEnEr},  // only U+0020 is a blank around the verb
        // texts in "er" that are not verbs
        {"er", PasUnVerbe},
        {" er ", PasUnVerbe},
        {"-er", PasUnVerbe},
        {"a-er", PasUnVerbe},
        {"sous--titrer", PasUnVerbe},
        {"y er", PasUnVerbe},
        {"se er", PasUnVerbe},
        {"se  laver", PasUnVerbe},
        {"s' amuser", PasUnVerbe},
        {"s's'aimer", PasUnVerbe},
        {"y penser", PasUnVerbe},
        {"12er", PasUnVerbe},
        {"l'aimer", PasUnVerbe},
        {"l'entr'aimer", PasUnVerbe},
        {"entr''aimer", PasUnVerbe},
        {"ntr'aimer", PasUnVerbe},
        {"αγαπer", PasUnVerbe},
        {"\taimer", PasUnVerbe},
        {"aim\x01"
         "er",
         PasUnVerbe},
        {"ai\u200Bmer", PasUnVerbe},  // zero-width space
        {"aim\xC3"
         "er",
         PasUnVerbe},  // broken UTF-8 sequence
        {"\xC0\xA1"
         "er",
         PasUnVerbe},  // overlong encoding
        {"\xED\xA0\x80"
         "er",
         PasUnVerbe},
        // a listed verb without the pronominal voice
        {"se arriver", PasDePronominal + "arriver."},
        {"s'arriver", PasDePronominal + "arriver."},
        {"s'aller", PasDePronominal + "aller."},
    };
    for (const auto& c : cas) {
        ChoixVerbe choix = ChoisirVerbe(c.saisi, Liste());
        ASSERT_FALSE(choix.accepte()) << c.saisi;
        EXPECT_EQ(*choix.refus, (Message{TypeMessage::Erreur, "Verbe invalide", c.texte}))
            << c.saisi;
    }
}

struct CasAccepte {
    std::string saisi;
    TVerbe attendu;
    std::string pronom;
    bool inconnu;
};

TEST(ChoisirVerbe, TextsLongerThanAnyVerbAreRefused) {
    const std::string cent = std::string(98, 'a') + "er";
    EXPECT_TRUE(ChoisirVerbe(cent, Liste()).accepte());
    EXPECT_TRUE(ChoisirVerbe("  " + cent + "  ", Liste()).accepte());
    for (const std::string& texte : {"a" + cent, std::string(50, 'e') + "é" + cent.substr(50),
                                     std::string(1000000, 'a') + "er"}) {
        const ChoixVerbe choix = ChoisirVerbe(texte, Liste());
        ASSERT_FALSE(choix.accepte());
        EXPECT_EQ(choix.refus->texte,
                  "Ce texte est trop long pour un verbe (100 caractères au plus).");
    }
}

TEST(ChoisirVerbe, AcceptedVerbs) {
    const std::vector<CasAccepte> cas{
        {"avoir", Verbe("avoir", false, false, 'A', 'A', 'I'), "", false},
        {"être", Verbe("être", false, false, 'A', 'A', 'I'), "", false},
        {"aimer", Verbe("aimer", true, true, '-', 'A', 'T'), "", false},
        {"en aller", Verbe("en aller", false, true, 'P', 'E', 'i'), "", false},
        // listed verbs asked for in the pronominal form
        {"se laver", Verbe("laver", false, true, 'P', 'E', '-'), "se ", false},
        {"s'aimer", Verbe("aimer", false, true, 'P', 'E', 'T'), "s'", false},
        {"s'en aller", Verbe("en aller", false, true, 'P', 'E', 'i'), "s'", false},
        // verbs that are not in the list: the pronoun stays for the unknown-verb dialog
        {"chanter", Verbe("chanter", false, false, ' ', ' ', '?'), "", true},
        // capitals made small before the lookup
        {"Aimer", Verbe("aimer", true, true, '-', 'A', 'T'), "", false},
        {"AIMER", Verbe("aimer", true, true, '-', 'A', 'T'), "", false},
        {"Se Laver", Verbe("laver", false, true, 'P', 'E', '-'), "se ", false},
        {"S'Écrier", Verbe("s'écrier", false, true, 'P', 'E', '?'), "s'", true},
        // an apostrophe after "entr"
        {"entr'aimer", Verbe("entr'aimer", false, false, ' ', ' ', '?'), "", true},
        {"s'entr'aimer", Verbe("s'entr'aimer", false, true, 'P', 'E', '?'), "s'", true},
        {"s'entr'égorger", Verbe("s'entr'égorger", false, true, 'P', 'E', '?'), "s'", true},
        {"se peigner", Verbe("se peigner", false, true, 'P', 'E', '?'), "se ", true},
        {"s'écrier", Verbe("s'écrier", false, true, 'P', 'E', '?'), "s'", true},
        // the blanks around the text do not count
        {" aimer  ", Verbe("aimer", true, true, '-', 'A', 'T'), "", false},
        {"  se laver ", Verbe("laver", false, true, 'P', 'E', '-'), "se ", false},
        {" avoir ", Verbe("avoir", false, false, 'A', 'A', 'I'), "", false},
        // the verbs of the list, whatever their shape
        {"y aller", Verbe("y aller", false, false, '-', 'E', 'i'), "", false},
        // letters, accented ones, single hyphens
        {"court-circuiter", Verbe("court-circuiter", false, false, ' ', ' ', '?'), "", true},
        {"s'entre-tuer", Verbe("s'entre-tuer", false, true, 'P', 'E', '?'), "s'", true},
        {"œuvrer", Verbe("œuvrer", false, false, ' ', ' ', '?'), "", true},
        {"Ôter", Verbe("ôter", false, false, ' ', ' ', '?'), "", true},
        {"ber", Verbe("ber", false, false, ' ', ' ', '?'), "", true},
    };
    for (const auto& c : cas) {
        ChoixVerbe choix = ChoisirVerbe(c.saisi, Liste());
        ASSERT_TRUE(choix.accepte()) << c.saisi;
        EXPECT_EQ(choix.verbe, c.attendu) << c.saisi;
        EXPECT_EQ(choix.pronom, c.pronom) << c.saisi;
        EXPECT_EQ(choix.verbeInconnu, c.inconnu) << c.saisi;
    }
}

TEST(ChoisirVerbe, BlanksAroundTheText) {
    EXPECT_EQ(SansBlancsAutour("  se laver "), "se laver");
    EXPECT_EQ(SansBlancsAutour("   "), "");
    EXPECT_EQ(SansBlancsAutour("\taimer"), "\taimer");
}

TEST(ChoisirVerbe, PronounSeparationAndRemoval) {
    EXPECT_EQ(SeparerPronom("se laver").verbe, "laver");
    EXPECT_EQ(SeparerPronom("s'aimer").pronom, "s'");
    EXPECT_EQ(SeparerPronom("Se laver").pronom, "");
    EXPECT_EQ(SeparerPronom("selever").pronom, "");
    EXPECT_EQ(RetirerPronom("se se laver"), "se laver");
    EXPECT_EQ(RetirerPronom("s'écrier"), "écrier");
    EXPECT_EQ(RetirerPronom("chanter"), "chanter");
}

}  // namespace
