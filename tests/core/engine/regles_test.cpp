#include "engine/regles.h"

#include <gtest/gtest.h>

namespace {

// Each rule on a copy of the value.
template <typename... Options>
std::string Appliquer(void (*regle)(std::string&, Options...), std::string valeur,
                      Options... options) {
    regle(valeur, options...);
    return valeur;
}

std::string ExceptionsOrthographiques(std::string_view infinitif, std::string valeur,
                                      bool reforme1990, bool garderY) {
    regles::Exceptions(infinitif, valeur, reforme1990, garderY);
    return valeur;
}

struct CasRegle {
    std::string_view infinitif, valeur, attendu;
    bool reforme1990 = true;
    bool garderY = false;
};

class Orthographe : public ::testing::TestWithParam<CasRegle> {};

TEST_P(Orthographe, ChangesTheStemBeforeTheMark) {
    const CasRegle& c = GetParam();
    EXPECT_EQ(
        ExceptionsOrthographiques(c.infinitif, std::string(c.valeur), c.reforme1990, c.garderY),
        c.attendu)
        << c.infinitif << " " << c.valeur;
}

INSTANTIATE_TEST_SUITE_P(
    ExemplesEtLimites, Orthographe,
    ::testing::Values(
        CasRegle{"commencer", "commenc--ons", "commenç--ons"},
        CasRegle{"commencer", "commenc--ait", "commenç--ait"},
        CasRegle{"commencer", "commenc--âmes", "commenç--âmes"},
        CasRegle{"commencer", "commenc--é", "commenc--é"},
        CasRegle{"commencer", "commenc--èrent", "commenc--èrent"},
        CasRegle{"commencer", "commenc--e", "commenc--e"},
        CasRegle{"manger", "mang--ons", "mange--ons"},
        CasRegle{"manger", "mang--âtes", "mange--âtes"}, CasRegle{"manger", "mang--ez", "mang--ez"},
        CasRegle{"manger", "mang--er", "mang--er"}, CasRegle{"dépecer", "dépec--e", "dépèc--e"},
        CasRegle{"dépecer", "dépec--ons", "dépeç--ons"},
        CasRegle{"dépecer", "dépec--erai", "dépèc--erai"},
        CasRegle{"protéger", "protég--e", "protèg--e"},
        CasRegle{"protéger", "protég--ons", "protége--ons"},
        CasRegle{"protéger", "protég--ez", "protég--ez"},
        CasRegle{"appeler", "appel--e", "appell--e"},
        CasRegle{"rappeler", "rappel--erons", "rappell--erons"},
        CasRegle{"appeler", "appel--er", "appel--er"},
        CasRegle{"appeler", "appel--ons", "appel--ons"},
        CasRegle{"geler", "gel--erai", "gèl--erai"}, CasRegle{"geler", "gel--e", "gèl--e", false},
        CasRegle{"jeter", "jet--ent", "jett--ent"}, CasRegle{"rejeter", "rejet--es", "rejett--es"},
        CasRegle{"projeter", "projet--e", "projett--e"},
        CasRegle{"déjeter", "déjet--e", "déjett--e"},
        // The compounds of jeter and appeler double their consonant as well.
        CasRegle{"interjeter", "interjet--e", "interjett--e"},
        CasRegle{"surjeter", "surjet--erai", "surjett--erai"},
        CasRegle{"interpeler", "interpel--ent", "interpell--ent"},
        CasRegle{"épeler", "épel--e", "épèl--e"},
        CasRegle{"feuilleter", "feuillet--e", "feuillèt--e"},
        CasRegle{"acheter", "achet--e", "achèt--e"}, CasRegle{"acheter", "achet--ez", "achet--ez"},
        CasRegle{"jeter", "jet--ent", "jett--ent", false}, CasRegle{"payer", "pay--e", "pai--e"},
        CasRegle{"payer", "pay--e", "pay--e", true, true},
        CasRegle{"payer", "pay--ons", "pay--ons"},
        CasRegle{"nettoyer", "nettoy--erai", "nettoi--erai"},
        CasRegle{"nettoyer", "nettoy--e", "nettoi--e", true, true},
        CasRegle{"essuyer", "essuy--ent", "essui--ent", true, true},
        CasRegle{"lever", "lev--e", "lèv--e"}, CasRegle{"lever", "lev--ez", "lev--ez"},
        CasRegle{"lever", "lev--er", "lev--er"}, CasRegle{"céder", "céd--e", "cèd--e"},
        CasRegle{"céder", "céd--erons", "cèd--erons"}, CasRegle{"céder", "céd--ons", "céd--ons"},
        CasRegle{"révéler", "révél--ent", "révèl--ent"},
        // A consonant pair spoken as one sound counts as the last consonant.
        CasRegle{"régler", "régl--e", "règl--e"}, CasRegle{"sécher", "séch--es", "sèch--es"},
        CasRegle{"célébrer", "célébr--ent", "célèbr--ent"},
        CasRegle{"sevrer", "sevr--e", "sèvr--e"}, CasRegle{"régner", "régn--erai", "règn--erai"},
        CasRegle{"léguer", "légu--e", "lègu--e"}, CasRegle{"disséquer", "disséqu--e", "dissèqu--e"},
        CasRegle{"régler", "régl--ons", "régl--ons"},
        // Other pairs, x and y keep the e.
        CasRegle{"fermer", "ferm--e", "ferm--e"}, CasRegle{"respecter", "respect--e", "respect--e"},
        CasRegle{"tester", "test--e", "test--e"}, CasRegle{"vexer", "vex--e", "vex--e"},
        CasRegle{"grasseyer", "grassey--e", "grassey--e"}, CasRegle{"créer", "cré--e", "cré--e"},
        // An e after another vowel is not mute and keeps its spelling; after the u of gu or
        // qu it is mute; an é takes the accent after a vowel too.
        CasRegle{"briefer", "brief--e", "brief--e"},
        CasRegle{"débriefer", "débrief--erai", "débrief--erai"},
        CasRegle{"interviewer", "interview--ent", "interview--ent"},
        CasRegle{"speeder", "speed--es", "speed--es"},
        CasRegle{"squeezer", "squeez--e", "squeez--e"}, CasRegle{"tweeter", "tweet--e", "tweet--e"},
        CasRegle{"retweeter", "retweet--erons", "retweet--erons"},
        CasRegle{"becqueter", "becquet--e", "becquèt--e"},
        CasRegle{"déchiqueter", "déchiquet--ent", "déchiquèt--ent"},
        CasRegle{"piéger", "piég--e", "pièg--e"}, CasRegle{"rapiécer", "rapiéc--e", "rapièc--e"},
        CasRegle{"siéger", "siég--erai", "sièg--erai"},
        // A doubled g keeps its hard sound without an e.
        CasRegle{"jogger", "jogg--ons", "jogg--ons"}, CasRegle{"tagger", "tagg--ant", "tagg--ant"},
        CasRegle{"débugger", "débugg--âmes", "débugg--âmes"},
        // No mark, or nothing to change: the value passes through.
        CasRegle{"manger", "n/a", "n/a"}, CasRegle{"lever", "", ""},
        CasRegle{"commencer", "--ons", "--ons"}, CasRegle{"lever", "lev", "lev"},
        CasRegle{"chanter", "chant--e", "chant--e"}, CasRegle{"er", "--e", "--e"}));

// The traditional spelling: the -eler and -eter verbs double their consonant but for a short
// list that takes è, and the é of céder stays in the future and the conditional.
INSTANTIATE_TEST_SUITE_P(
    OrthographeTraditionnelle, Orthographe,
    ::testing::Values(CasRegle{"épeler", "épel--e", "épell--e", false},
                      CasRegle{"épeler", "épel--erai", "épell--erai", false},
                      CasRegle{"épeler", "épel--ons", "épel--ons", false},
                      CasRegle{"étiqueter", "étiquet--e", "étiquett--e", false},
                      CasRegle{"ficeler", "ficel--ent", "ficell--ent", false},
                      CasRegle{"renouveler", "renouvel--erait", "renouvell--erait", false},
                      CasRegle{"feuilleter", "feuillet--e", "feuillett--e", false},
                      CasRegle{"appeler", "appel--e", "appell--e", false},
                      CasRegle{"appeler", "appel--ons", "appel--ons", false},
                      CasRegle{"acheter", "achet--e", "achèt--e", false},
                      CasRegle{"racheter", "rachet--erons", "rachèt--erons", false},
                      CasRegle{"modeler", "model--e", "modèl--e", false},
                      CasRegle{"peler", "pel--es", "pèl--es", false},
                      CasRegle{"déceler", "décel--e", "décèl--e", false},
                      CasRegle{"haleter", "halet--e", "halèt--e", false},
                      CasRegle{"céder", "céd--erai", "céd--erai", false},
                      CasRegle{"céder", "céd--eraient", "céd--eraient", false},
                      CasRegle{"céder", "céd--e", "cèd--e", false},
                      CasRegle{"céder", "céd--ent", "cèd--ent", false},
                      CasRegle{"protéger", "protég--erons", "protég--erons", false},
                      CasRegle{"rapiécer", "rapiéc--erai", "rapiéc--erai", false},
                      CasRegle{"régler", "régl--erait", "régl--erait", false},
                      // The e of lever and dépecer takes è in both spellings.
                      CasRegle{"lever", "lev--erai", "lèv--erai", false},
                      CasRegle{"dépecer", "dépec--erai", "dépèc--erai", false},
                      // The 1990 spelling of the same forms.
                      CasRegle{"épeler", "épel--erai", "épèl--erai"},
                      CasRegle{"étiqueter", "étiquet--e", "étiquèt--e"},
                      CasRegle{"céder", "céd--erai", "cèd--erai"}));

TEST(Regles, EachRuleAlone) {
    EXPECT_EQ(Appliquer(regles::Cer, "commenc--ons"), "commenç--ons");
    EXPECT_EQ(Appliquer(regles::Ger, "mang--eons"), "mang--eons");
    EXPECT_EQ(Appliquer(regles::Ger, "mang--ons"), "mange--ons");
    EXPECT_EQ(Appliquer(regles::Eler, "appel--ent", true), "appell--ent");
    EXPECT_EQ(Appliquer(regles::Eler, "appel--ent", false), "appell--ent");
    EXPECT_EQ(Appliquer(regles::Eter, "achet--eras", true), "achèt--eras");
    EXPECT_EQ(Appliquer(regles::Yer, "pay--eront", false), "pai--eront");
    EXPECT_EQ(Appliquer(regles::Yer, "pay--eront", true), "pay--eront");
    EXPECT_EQ(Appliquer(regles::Yer, "envoy--ez", false), "envoy--ez");
    EXPECT_EQ(Appliquer(regles::AccentGrave, "sem--ent", true), "sèm--ent");
    EXPECT_EQ(Appliquer(regles::AccentGrave, "s--ent", true), "s--ent");
    EXPECT_EQ(Appliquer(regles::AccentGrave, "pénétr--e", true), "pénètr--e");
    // The mark only: nothing before it to change.
    for (const std::string v : {"--", "--e", "-", "c--", "e--"}) {
        EXPECT_EQ(Appliquer(regles::Cer, v), v);
        EXPECT_EQ(Appliquer(regles::Ger, v), v);
        EXPECT_EQ(Appliquer(regles::Eler, v, true), v);
        EXPECT_EQ(Appliquer(regles::Eter, v, true), v);
        EXPECT_EQ(Appliquer(regles::Yer, v, false), v);
        EXPECT_EQ(Appliquer(regles::AccentGrave, v, true), v);
    }
}

TEST(Regles, OnlyTheFirstMarkCounts) {
    // The root mark comes first: the rules look at the letters before it.
    EXPECT_EQ(Appliquer(regles::AccentGrave, "l--ev--e", true), "l--ev--e");
    EXPECT_EQ(ExceptionsOrthographiques("lever", "lev--e--e", true, false), "lèv--e--e");
}

}  // namespace
