#include "learning/competence.h"

#include <gtest/gtest.h>

#include <set>

#include "data/donneesdemarrage.h"
#include "learning/bilan.h"
#include "learning/revision.h"

namespace {

const DonneesDemarrage& Donnees() {
    static const DonneesDemarrage d = ChargerDonnees(CONJER_DATA_DIR);
    return d;
}

TEST(Competence, KindOfEachVerb) {
    const struct {
        const char* verbe;
        std::optional<SorteVerbe> sorte;
    } cas[] = {{"aimer", SorteVerbe::Reguliers},  {"placer", SorteVerbe::Cer},
               {"manger", SorteVerbe::Ger},       {"céder", SorteVerbe::EConsonne},
               {"appeler", SorteVerbe::Eler},     {"jeter", SorteVerbe::Eler},
               {"payer", SorteVerbe::Ayer},       {"en aller", SorteVerbe::Aller},
               {"renvoyer", SorteVerbe::Envoyer}, {"avoir", SorteVerbe::Avoir},
               {"être", SorteVerbe::Etre}};
    for (const auto& c : cas) {
        const TVerbe v = ChercherVerbe(c.verbe, Donnees().verbes.verbes);
        EXPECT_EQ(SorteDuVerbe(v), c.sorte) << c.verbe;
    }
}

TEST(Competence, SkillsOfASelection) {
    SelectionExercice sel;
    // -cer, -eler/-eter
    sel.verbes = VerbesExercice::DesSortes({false, false, false, true, false, false, true, false});
    sel.reglages.selSubj = false;
    sel.reglages.selMOthers = false;
    sel.reglages.selTComp = false;
    sel.reglages.selFNeg = true;
    const auto competences = CompetencesDeLaSelection(sel, Donnees().verbes.verbes);
    // 2 kinds x 5 simple tenses of the indicative x 2 forms, in the active voice.
    ASSERT_EQ(competences.size(), 20u);
    std::set<SorteVerbe> sortes;
    for (const auto& c : competences) {
        sortes.insert(c.competence.sorte);
        EXPECT_EQ(c.competence.voix, Voice::Active);
        EXPECT_EQ(c.competence.temps.mood(), Mood::Indicative);
        ASSERT_FALSE(c.verbes.empty());
        for (const TVerbe& v : c.verbes) EXPECT_EQ(SorteDuVerbe(v), c.competence.sorte);
    }
    EXPECT_EQ(sortes, (std::set{SorteVerbe::Cer, SorteVerbe::Eler}));
}

TEST(Competence, NamedVerbGivesOneKind) {
    SelectionExercice sel;
    sel.verbes = VerbesExercice::Verbe("être");
    sel.reglages.selPassif = true;  // être has no passive: no skill of it
    const auto competences = CompetencesDeLaSelection(sel, Donnees().verbes.verbes);
    ASSERT_FALSE(competences.empty());
    for (const auto& c : competences) {
        EXPECT_EQ(c.competence.sorte, SorteVerbe::Etre);
        EXPECT_EQ(c.competence.voix, Voice::Active);
    }
}

// --- The choice of the next skill ------------------------------------------------------------

using namespace std::chrono_literals;
const Instant Maintenant = Instant(std::chrono::seconds(1'765'000'000));

Competence Comp(SimpleTense t) {
    return {SorteVerbe::Reguliers, Voice::Active, Tense{t, TenseKind::Simple},
            SentenceForm::Affirmative};
}

CompetenceTirable Tirable(SimpleTense t) { return {Comp(t), {}}; }

EtatCompetence Etat(SimpleTense t, double stabilite, Instant derniere, Instant echeance) {
    EtatCompetence e;
    e.competence = Comp(t);
    e.memoire = {stabilite, 5};
    e.derniere = derniere;
    e.echeance = echeance;
    return e;
}

TEST(ChoisirCompetence, DueFirstLeastRememberedFirstThenNewWithinTheDailyLimit) {
    const std::vector<CompetenceTirable> selection{
        Tirable(SimpleTense::IndicativePresent), Tirable(SimpleTense::IndicativeImperfect),
        Tirable(SimpleTense::IndicativeFuture), Tirable(SimpleTense::IndicativeConditional)};
    std::vector<EtatCompetence> etats{
        // due, well known
        Etat(SimpleTense::IndicativePresent, 30, Maintenant - 40 * 24h, Maintenant - 1h),
        // due, barely known: asked first
        Etat(SimpleTense::IndicativeImperfect, 1, Maintenant - 5 * 24h, Maintenant - 1h),
        // not due
        Etat(SimpleTense::IndicativeFuture, 10, Maintenant - 24h, Maintenant + 9 * 24h)};
    std::sort(etats.begin(), etats.end(),
              [](const auto& a, const auto& b) { return a.competence < b.competence; });
    const ReglagesApprentissage r;
    EXPECT_EQ(ChoisirCompetence(selection, etats, 0, Maintenant, r),
              Comp(SimpleTense::IndicativeImperfect));
    // Nothing due: the new skill, unless the day's new skills are used up.
    std::vector<EtatCompetence> pasDues{etats[2]};
    EXPECT_EQ(ChoisirCompetence(selection, pasDues, 19, Maintenant, r),
              Comp(SimpleTense::IndicativePresent));
    std::vector<EtatCompetence> toutesVues = etats;
    toutesVues[0].echeance = toutesVues[1].echeance = Maintenant + 24h;
    EXPECT_EQ(ChoisirCompetence(selection, toutesVues, 20, Maintenant, r), std::nullopt);
}

TEST(ChoisirCompetence, NewSkillsBeginWithTheMostUsedTenses) {
    SelectionExercice sel;
    sel.verbes = VerbesExercice::DesSortes({true, false, false, false, false, false, true, false});
    sel.reglages.selFNeg = true;
    const auto selection = CompetencesDeLaSelection(sel, Donnees().verbes.verbes);
    std::vector<EtatCompetence> etats;
    std::vector<Competence> ordre;
    for (int k = 0; k < 5; ++k) {
        const auto c = ChoisirCompetence(selection, etats, 0, Maintenant, {});
        ASSERT_TRUE(c);
        ordre.push_back(*c);
        EtatCompetence e;
        e.competence = *c;
        e.echeance = Maintenant + 24h;
        etats.push_back(e);
        std::sort(etats.begin(), etats.end(),
                  [](const auto& a, const auto& b) { return a.competence < b.competence; });
    }
    const Tense present{SimpleTense::IndicativePresent, TenseKind::Simple};
    const Tense passeCompose{SimpleTense::IndicativePresent, TenseKind::Compound};
    const std::vector<Competence> attendu{
        {SorteVerbe::Reguliers, Voice::Active, present, SentenceForm::Affirmative},
        {SorteVerbe::Eler, Voice::Active, present, SentenceForm::Affirmative},
        {SorteVerbe::Reguliers, Voice::Active, present, SentenceForm::Negative},
        {SorteVerbe::Eler, Voice::Active, present, SentenceForm::Negative},
        {SorteVerbe::Reguliers, Voice::Active, passeCompose, SentenceForm::Affirmative}};
    EXPECT_EQ(ordre, attendu);
}

TEST(Bilan, EverySkillOfTheSelectionWithHowWellItIsKnown) {
    SelectionExercice sel;
    sel.verbes = VerbesExercice::Verbe("avoir");
    sel.reglages.selSubj = sel.reglages.selMOthers = sel.reglages.selTComp = false;
    std::vector<EtatCompetence> etats{
        Etat(SimpleTense::IndicativeImperfect, 10, Maintenant - 10 * 24h, Maintenant + 24h),
        Etat(SimpleTense::IndicativeFuture, 2, Maintenant - 10 * 24h, Maintenant - 24h)};
    for (auto& e : etats) e.competence.sorte = SorteVerbe::Avoir;
    const auto bilan = BilanDeLaSelection(sel, Donnees().verbes.verbes, etats, Maintenant);
    ASSERT_EQ(bilan.size(), 5u);  // the five simple tenses of the indicative
    for (const auto& b : bilan) {
        const SimpleTense t = b.competence.temps.simple;
        const bool pratiquee =
            t == SimpleTense::IndicativeImperfect || t == SimpleTense::IndicativeFuture;
        EXPECT_EQ(b.etat.has_value(), pratiquee);
        EXPECT_EQ(b.due, t == SimpleTense::IndicativeFuture);
        if (pratiquee)
            EXPECT_DOUBLE_EQ(b.retention, Retention(b.etat->memoire, 10));
        else
            EXPECT_EQ(b.retention, 0);
    }
    // Known for 10 days with a stability of 10: 0.9; with a stability of 2, much less.
    EXPECT_NEAR(bilan[1].retention, 0.9, 1e-6);
    EXPECT_LT(bilan[3].retention, 0.8);
}

}  // namespace
