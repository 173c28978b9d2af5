#include "vocabulary/conversions.h"

#include <gtest/gtest.h>

#include <string>

#include "vocabulary/labels.h"

namespace {

// Every category reads back from its own label.
TEST(Conversions, EveryLabelReadsBackAsItsCategory) {
    for (Voice v : AllVoices) EXPECT_EQ(VoiceFromLabel(Label(v)), v);
    for (Gender g : AllGenders) EXPECT_EQ(GenderFromLabel(Label(g)), g);
    for (Number n : {Number::None, Number::Singular, Number::Plural})
        EXPECT_EQ(NumberFromLabel(Label(n)), n);
    for (Person p : {Person::None, Person::First, Person::Second, Person::Third})
        EXPECT_EQ(PersonFromLabel(Label(p)), p);
    for (SentenceForm f : {SentenceForm::Affirmative, SentenceForm::Negative,
                           SentenceForm::Interrogative, SentenceForm::InterrogativeNegative})
        EXPECT_EQ(FormFromLabel(Label(f)), f);
    for (TenseKind k : {TenseKind::Simple, TenseKind::Compound})
        EXPECT_EQ(TenseKindFromLabel(Label(k)), k);
    int temps = 0;
    for (Mood m : AllMoods) {
        EXPECT_EQ(MoodFromLabel(Label(m)), m);
        EXPECT_EQ(static_cast<int>(SimpleTensesOf(m).size()), NbTemps(static_cast<int>(m)));
        for (SimpleTense s : SimpleTensesOf(m)) {
            EXPECT_EQ(MoodOf(s), m);
            for (TenseKind k : {TenseKind::Simple, TenseKind::Compound}) {
                EXPECT_EQ(TenseFromLabel(m, Label(Tense{s, k})), (Tense{s, k}))
                    << Label(m) << " " << Label(Tense{s, k});
                ++temps;
            }
        }
    }
    EXPECT_EQ(temps, 2 * SimpleTenseCount);
}

// A tense label is recognised within its own mood only.
TEST(Conversions, TensesAreReadWithinTheirMood) {
    EXPECT_EQ(TenseFromLabel(Mood::Participle, "passé"), (Tense{SimpleTense::ParticiplePast}));
    EXPECT_EQ(TenseFromLabel(Mood::Infinitive, "passé"),
              (Tense{SimpleTense::InfinitivePresent, TenseKind::Compound}));
    EXPECT_EQ(TenseFromLabel(Mood::Subjunctive, "plus-que-parfait"),
              (Tense{SimpleTense::SubjunctiveImperfect, TenseKind::Compound}));
    EXPECT_EQ(TenseFromLabel(Mood::Indicative, "futur antérieur"),
              (Tense{SimpleTense::IndicativeFuture, TenseKind::Compound}));
    EXPECT_EQ(TenseFromLabel(Mood::Infinitive, "imparfait"), std::nullopt);
    // The second compound participle has the label "-" and names no tense of its own.
    const Tense sansNom{SimpleTense::ParticiplePast, TenseKind::Compound};
    EXPECT_EQ(Label(sansNom), "-");
    EXPECT_TRUE(IsUnnamed(sansNom));
    EXPECT_EQ(TenseFromLabel(Mood::Participle, "-"), sansNom);
}

TEST(Conversions, OtherTextsAreNoCategory) {
    EXPECT_EQ(MoodFromLabel("gérondif"), std::nullopt);
    EXPECT_EQ(MoodFromLabel("Indicatif"), std::nullopt);
    EXPECT_EQ(MoodFromLabel(""), std::nullopt);
    EXPECT_EQ(VoiceFromLabel("moyen"), std::nullopt);
    EXPECT_EQ(PersonFromLabel("4e personne"), std::nullopt);
    EXPECT_EQ(PersonFromLabel("personne"), std::nullopt);
    EXPECT_EQ(NumberFromLabel("duel"), std::nullopt);
    EXPECT_EQ(GenderFromLabel("neutre"), std::nullopt);
    EXPECT_EQ(TenseKindFromLabel("composes"), std::nullopt);
    EXPECT_EQ(FormFromLabel("intérogative"), std::nullopt);
    EXPECT_EQ(FormFromLabel("Interrogative"), std::nullopt);
}

}  // namespace
