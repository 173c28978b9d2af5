// The ready-made selections of tenses that a learner starts in one click: the tenses of one
// drill, of primary school, of the collège, or all of them.
#pragma once

#include <array>
#include <vector>

#include "drill/reglages.h"
#include "vocabulary/categories.h"

enum class Preselection {
    Present,
    PasseCompose,
    Imparfait,
    FuturSimple,
    Primaire,  // présent, imparfait, futur simple, passé composé
    College,   // those of primary school with passé simple, plus-que-parfait,
               // conditionnel présent and subjonctif présent
    Tout,
};

inline constexpr std::array ToutesLesPreselections{
    Preselection::Present,     Preselection::PasseCompose, Preselection::Imparfait,
    Preselection::FuturSimple, Preselection::Primaire,     Preselection::College,
    Preselection::Tout};

// The tenses the ready-made selection asks, in the order a learner meets them; empty for Tout,
// which asks every tense.
std::vector<Tense> TempsDeLaPreselection(Preselection p);

// The settings of `actuels` with the moods and tenses of the ready-made selection: the voices,
// genders, sentence forms and conjugation options stay as they are.
ReglagesExercice ReglagesDeLaPreselection(Preselection p, ReglagesExercice actuels);
