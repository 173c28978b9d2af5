// Skills: what a review schedules. A skill is one kind of verbs of the drill selection in one
// voice, one tense (of one mood) and one sentence form: "the futur simple of the -eler verbs,
// negative", not a single form.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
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

// The verbs of the 2nd and 3rd groups form one kind per model family, "verbes comme prendre":
// the kind PremiereFamille + i is the family of FamillesModeles[i]. A model that only spells
// another's conjugation otherwise (murir, rafraichir: finir) belongs to that one's family.
inline constexpr int PremiereFamille = 101;
// Stored in the progress database by their place: append new families, never reorder.
inline constexpr std::array<std::string_view, 89> FamillesModeles{
    "finir",     "haïr",     "absoudre",  "accroitre",  "acquérir",   "assaillir", "assoir",
    "battre",    "boire",    "bouillir",  "choir",      "circoncire", "clore",     "conclure",
    "conduire",  "confire",  "connaitre", "contredire", "coudre",     "courir",    "craindre",
    "croire",    "croitre",  "cueillir",  "devoir",     "dire",       "dormir",    "déchoir",
    "faillir",   "faire",    "falloir",   "frire",      "fuir",       "gésir",     "inclure",
    "joindre",   "lire",     "maudire",   "messoir",    "mettre",     "moudre",    "mourir",
    "mouvoir",   "naitre",   "nuire",     "ouvrir",     "ouïr",       "paitre",    "partir",
    "peindre",   "plaire",   "pleuvoir",  "poindre",    "pourvoir",   "pouvoir",   "prendre",
    "prévaloir", "prévoir",  "quérir",    "ravoir",     "recevoir",   "redevoir",  "renaitre",
    "rendre",    "repaitre", "rire",      "rompre",     "résoudre",   "saillir",   "savoir",
    "seoir",     "servir",   "suffire",   "suivre",     "sursoir",    "taire",     "tenir",
    "traire",    "vaincre",  "valoir",    "venir",      "vivre",      "voir",      "vouloir",
    "vêtir",     "échoir",   "éclore",    "écrire",     "émouvoir"};

// Whether the stored value names a kind: one of ToutesSortes or a model family.
bool SorteConnue(int valeur);
// The model of a family ("prendre"); "" for the kinds of the -er list and the auxiliaries.
std::string_view ModeleDeLaFamille(SorteVerbe sorte);

// "verbes réguliers", "verbes en -cer", "verbes comme prendre"...: the French name of the kind.
std::string_view NomSorte(SorteVerbe sorte);
// The kind of a verb of the lists, or avoir and être; none for a verb the drills never ask.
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
// operator<; empty when the selection admits none. With the model files, a defective verb of the
// 2nd or 3rd group is left out of the skills of a tense where it has no form (gésir, choir).
std::vector<CompetenceTirable> CompetencesDeLaSelection(const SelectionExercice& selection,
                                                        const TVerbes& liste,
                                                        FichiersModeles* modeles = nullptr);
