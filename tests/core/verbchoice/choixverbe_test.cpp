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
    liste.add(Verbe("aller", false, false, '-', 'E', 'I'));
    return liste;
}

const std::string FinEnEr = "Ce programme ne sait conjuguer que les verbes en -er!";

struct CasRefus {
    std::string saisi;
    std::string texte;
};

TEST(ChoisirVerbe, RefusedVerbs) {
    const std::vector<CasRefus> cas{
        {"finir", FinEnEr},
        {"aimer ", FinEnEr},  // a trailing blank
        {"AIMER", FinEnEr},
        {"s'avoir", FinEnEr},
        {"se être", FinEnEr},
        {"", FinEnEr},
        {"r", FinEnEr},
        {"se arriver", "La forme pronominale du verbe arriver n'existe pas!"},
        {"s'arriver", "La forme pronominale du verbe arriver n'existe pas!"},
        {"s'aller", "La forme pronominale du verbe aller n'existe pas!"},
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
        {"Aimer", Verbe("Aimer", false, false, ' ', ' ', '?'), "", true},
        {"se peigner", Verbe("se peigner", false, true, 'P', 'E', '?'), "se ", true},
        {"s'écrier", Verbe("s'écrier", false, true, 'P', 'E', '?'), "s'", true},
    };
    for (const auto& c : cas) {
        ChoixVerbe choix = ChoisirVerbe(c.saisi, Liste());
        ASSERT_TRUE(choix.accepte()) << c.saisi;
        EXPECT_EQ(choix.verbe, c.attendu) << c.saisi;
        EXPECT_EQ(choix.pronom, c.pronom) << c.saisi;
        EXPECT_EQ(choix.verbeInconnu, c.inconnu) << c.saisi;
    }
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
