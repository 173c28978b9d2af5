// The ready-made selections: the tenses each one asks, and the settings it leaves alone.
#include "drill/preselections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "drill/exercice.h"
#include "drill/feuille.h"
#include "exercice_fixture.h"

namespace {

using fixture_exercice::ListeFixture;

constexpr Tense Simple(SimpleTense t) { return {t, TenseKind::Simple}; }
constexpr Tense Compose(SimpleTense t) { return {t, TenseKind::Compound}; }

struct CasPreselection {
    Preselection preselection;
    std::vector<Tense> temps;
    // The mood and tense boxes it ticks: indicatif, subjonctif, others, simple, compound.
    bool ind, subj, autres, simples, composes;
};

const std::vector<CasPreselection> Cas{
    {Preselection::Present,
     {Simple(SimpleTense::IndicativePresent)},
     true,
     false,
     false,
     true,
     false},
    {Preselection::PasseCompose,
     {Compose(SimpleTense::IndicativePresent)},
     true,
     false,
     false,
     false,
     true},
    {Preselection::Imparfait,
     {Simple(SimpleTense::IndicativeImperfect)},
     true,
     false,
     false,
     true,
     false},
    {Preselection::FuturSimple,
     {Simple(SimpleTense::IndicativeFuture)},
     true,
     false,
     false,
     true,
     false},
    {Preselection::Primaire,
     {Simple(SimpleTense::IndicativePresent), Simple(SimpleTense::IndicativeImperfect),
      Simple(SimpleTense::IndicativeFuture), Compose(SimpleTense::IndicativePresent)},
     true,
     false,
     false,
     true,
     true},
    {Preselection::College,
     {Simple(SimpleTense::IndicativePresent), Simple(SimpleTense::IndicativeImperfect),
      Simple(SimpleTense::IndicativeFuture), Compose(SimpleTense::IndicativePresent),
      Simple(SimpleTense::IndicativePastHistoric), Compose(SimpleTense::IndicativeImperfect),
      Simple(SimpleTense::IndicativeConditional), Simple(SimpleTense::SubjunctivePresent)},
     true,
     true,
     false,
     true,
     true},
};

class PreselectionTest : public testing::TestWithParam<CasPreselection> {};

TEST_P(PreselectionTest, SetsItsTensesAndNothingElse) {
    const CasPreselection& c = GetParam();
    EXPECT_EQ(TempsDeLaPreselection(c.preselection), c.temps);
    // Voices, genders, sentence forms and options chosen before stay.
    ReglagesExercice avant;
    avant.selPassif = true;
    avant.selFem = false;
    avant.selFNeg = true;
    avant.selInd = false;
    avant.options.garderY = true;
    const ReglagesExercice r = ReglagesDeLaPreselection(c.preselection, avant);
    EXPECT_EQ(r.selInd, c.ind);
    EXPECT_EQ(r.selSubj, c.subj);
    EXPECT_EQ(r.selMOthers, c.autres);
    EXPECT_EQ(r.selTSimp, c.simples);
    EXPECT_EQ(r.selTComp, c.composes);
    EXPECT_TRUE(r.selActif && r.selPassif && !r.selPron);
    EXPECT_TRUE(r.selMasc && !r.selFem);
    EXPECT_TRUE(r.selFAff && r.selFNeg && !r.selFInt && !r.selFIntNeg);
    EXPECT_TRUE(r.options.garderY);
    for (const SimpleTense s : AllSimpleTenses)
        for (const TenseKind k : {TenseKind::Simple, TenseKind::Compound}) {
            const Tense t{s, k};
            const bool attendu = std::find(c.temps.begin(), c.temps.end(), t) != c.temps.end();
            EXPECT_EQ(r.temps.Retient(t), attendu) << static_cast<int>(s) << static_cast<int>(k);
        }
}

// The questions drawn are of its tenses, and only of them.
TEST_P(PreselectionTest, DrawsOnlyItsTenses) {
    const CasPreselection& c = GetParam();
    const TVerbes liste = ListeFixture();
    FichiersModeles modeles{CONJER_DATA_DIR};
    Aleatoire alea{11};
    const ContexteExercice ctx(liste, VerbesExercice{}, VerbeModele(liste),
                               ReglagesDeLaPreselection(c.preselection, {}));
    const GenerateurQuestions generateur(ctx);
    std::vector<Tense> vus;
    for (int i = 0; i < 120; ++i) {
        const Tense t = generateur.Tirer(modeles, alea).forme.temps;
        ASSERT_NE(std::find(c.temps.begin(), c.temps.end(), t), c.temps.end())
            << static_cast<int>(t.simple) << static_cast<int>(t.kind);
        if (std::find(vus.begin(), vus.end(), t) == vus.end()) vus.push_back(t);
    }
    EXPECT_EQ(vus.size(), c.temps.size());
}

INSTANTIATE_TEST_SUITE_P(Preselections, PreselectionTest, testing::ValuesIn(Cas));

TEST(Preselection, EverythingTicksEveryMoodAndTense) {
    ReglagesExercice avant;
    avant.selSubj = avant.selTComp = false;
    avant.temps = TempsRetenus::Seulement(TempsDeLaPreselection(Preselection::Present));
    avant.selPron = true;
    const ReglagesExercice r = ReglagesDeLaPreselection(Preselection::Tout, avant);
    EXPECT_TRUE(TempsDeLaPreselection(Preselection::Tout).empty());
    EXPECT_TRUE(r.selInd && r.selSubj && r.selMOthers && r.selTSimp && r.selTComp);
    EXPECT_TRUE(r.temps.Tous());
    EXPECT_TRUE(r.selPron);
    // Everything is the start selection's tenses: a drill draws as it always has.
    EXPECT_EQ(ReglagesDeLaPreselection(Preselection::Tout, {}), ReglagesExercice{});
}

// A sheet of a ready-made selection names its tenses.
TEST(Preselection, ASheetNamesItsTenses) {
    const TVerbes liste = ListeFixture();
    const ContexteExercice ctx(liste, VerbesExercice{}, VerbeModele(liste),
                               ReglagesDeLaPreselection(Preselection::Primaire, {}));
    const std::vector<std::string> lignes = SelectionPourEleves(ctx);
    ASSERT_GE(lignes.size(), 2u);
    EXPECT_NE(lignes[1].find("présent"), std::string::npos) << lignes[1];
    EXPECT_NE(lignes[1].find("passé composé"), std::string::npos) << lignes[1];
    EXPECT_EQ(lignes[1].find("passé simple"), std::string::npos) << lignes[1];
    EXPECT_EQ(lignes[1].find("plus-que-parfait"), std::string::npos) << lignes[1];
}

}  // namespace
