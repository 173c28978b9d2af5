#include "table/nomscellules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

PositionCellule Position(Mood mode, int rang, TenseKind kind, Number n = Number::None,
                         Person p = Person::None) {
    return {TenseOf(mode, rang, kind), n, p};
}

}  // namespace

TEST(NomsCellules, NameMoodTensePersonAndNumber) {
    struct Cas {
        PositionCellule position;
        std::string francais;
        std::string anglais;
    };
    const std::vector<Cas> cas{
        {Position(Mood::Indicative, 1, TenseKind::Simple, Number::Singular, Person::First),
         "Indicatif présent, 1re personne du singulier", "Present indicative, 1st person singular"},
        {Position(Mood::Indicative, 5, TenseKind::Simple, Number::Plural, Person::Third),
         "Indicatif conditionnel présent, 3e personne du pluriel",
         "Present conditional, 3rd person plural"},
        {Position(Mood::Indicative, 1, TenseKind::Compound, Number::Plural, Person::Second),
         "Indicatif passé composé, 2e personne du pluriel",
         "Perfect indicative, 2nd person plural"},
        {Position(Mood::Subjunctive, 2, TenseKind::Compound, Number::Singular, Person::Third),
         "Subjonctif plus-que-parfait, 3e personne du singulier",
         "Pluperfect subjunctive, 3rd person singular"},
        {Position(Mood::Infinitive, 1, TenseKind::Simple), "Infinitif présent",
         "Present infinitive"},
        {Position(Mood::Participle, 2, TenseKind::Simple), "Participe passé", "Past participle"},
        {Position(Mood::Participle, 1, TenseKind::Compound), "Participe passé composé",
         "Perfect participle"},
        {Position(Mood::Imperative, 1, TenseKind::Simple, Number::Singular, Person::Second),
         "Impératif présent, 2e personne du singulier", "Present imperative, 2nd person singular"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NomCellule(c.position, Langue::Francais), c.francais);
        EXPECT_EQ(NomCellule(c.position, Langue::Anglais), c.anglais);
    }
}

TEST(NomsCellules, EveryCellOfBothTablesHasItsOwnName) {
    for (Langue langue : {Langue::Francais, Langue::Anglais})
        for (TenseKind kind : {TenseKind::Simple, TenseKind::Compound}) {
            std::set<std::string> noms;
            for (const PositionCellule& p : PositionsCellules(kind)) {
                const std::string nom = NomCellule(p, langue);
                EXPECT_TRUE(noms.insert(nom).second) << nom;
                // Every tense has its English name.
                if (langue == Langue::Anglais) {
                    EXPECT_EQ(nom.find_first_of("éèàç"), std::string::npos) << nom;
                }
            }
        }
}
