// Skills: what a review schedules. A skill is one kind of verbs of the drill selection in one
// voice, one tense (of one mood) and one sentence form: "the futur simple of the -eler verbs,
// negative", not a single form.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

#include "data/verbe.h"
#include "drill/selection.h"
#include "vocabulary/categories.h"

// The kinds of verbs a skill is about. The values are stored in the progress database: never
// renumber them.
enum class SorteVerbe : int {
    Reguliers = 1,
    Cer = 2,
    Ger = 3,
    EConsonne = 4,  // e or é before the last consonant
    Eler = 5,       // -eler, -eter
    Ayer = 6,       // -ayer, -oyer, -uyer
    Aller = 7,
    Envoyer = 8,
    Avoir = 9,
    Etre = 10,
};

inline constexpr std::array ToutesSortes{
    SorteVerbe::Reguliers, SorteVerbe::Cer,  SorteVerbe::Ger,   SorteVerbe::EConsonne,
    SorteVerbe::Eler,      SorteVerbe::Ayer, SorteVerbe::Aller, SorteVerbe::Envoyer,
    SorteVerbe::Avoir,     SorteVerbe::Etre};

// "verbes réguliers", "verbes en -cer"...: the French name of the kind.
std::string_view NomSorte(SorteVerbe sorte);
// The kind of a verb of the list, or avoir and être; none for a verb the drills never ask.
std::optional<SorteVerbe> SorteDuVerbe(const TVerbe& verbe);

struct Competence {
    SorteVerbe sorte = SorteVerbe::Reguliers;
    Voice voix = Voice::Active;
    Tense temps{};
    SentenceForm forme = SentenceForm::Affirmative;

    bool operator==(const Competence&) const = default;
};
// A total order (kind, voice, mood and tense, form), for maps and stable listings.
bool operator<(const Competence& a, const Competence& b);

// The order in which a review takes up skills never practised: the most used tenses first
// (présent, passé composé, imparfait, futur, conditionnel, impératif, subjonctif présent...);
// within a tense, the affirmative before the other forms, the active voice before the others,
// then by kind.
bool AIntroduireAvant(const Competence& a, const Competence& b);

// A skill of the selection and the verbs of the list a question of it can be asked on.
struct CompetenceTirable {
    Competence competence;
    std::vector<TVerbe> verbes;
};

// Every skill of the selection on which a question can be asked, in the order of
// operator<; empty when the selection admits none.
std::vector<CompetenceTirable> CompetencesDeLaSelection(const SelectionExercice& selection,
                                                        const TVerbes& liste);
