// The pronominal verbs of the 2nd and 3rd groups whose reflexive pronoun is an indirect object
// (se plaire, se mentir): their past participle does not agree with it.
#include <gtest/gtest.h>

#include "donneesgroupes.h"

namespace {

TEST(PronomIndirectGroupes, TheParticipleOfTheListedVerbsDoesNotAgree) {
    DonneesGroupes d;
    const Tense passeCompose{SimpleTense::IndicativePresent, TenseKind::Compound};
    struct Cas {
        const char* verbe;
        const char* forme;
    } cas[] = {{"plaire", "elles se sont plu"},
               {"mentir", "elles se sont menti"},
               {"répondre", "elles se sont répondu"},
               {"convenir", "elles se sont convenu"},
               {"survivre", "elles se sont survécu"},
               {"sourire", "elles se sont souri"},
               {"correspondre", "elles se sont correspondu"},
               // Not in the list: the pronoun is the direct object.
               {"prendre", "elles se sont prises"},
               {"battre", "elles se sont battues"}};
    for (const Cas& c : cas) {
        const TVerbe verbe = d.Verbe(c.verbe);
        ASSERT_FALSE(verbe.Modele.empty()) << c.verbe;
        EXPECT_EQ(d.Forme(verbe, Voice::Pronominal, passeCompose, Number::Plural, Person::Third,
                          Gender::Feminine),
                  c.forme);
    }
}

}  // namespace
