// A class's results, read from the learners' record files for their teacher: for each profile
// of each file, the answers, the skills by state, the days of practice and the skills answered
// wrong most often; and the report laid out for paper.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "learning/competence.h"
#include "learning/etat.h"
#include "learning/instants.h"
#include "learning/progression.h"

// The skills a class report names among a learner's mistakes.
inline constexpr std::size_t CompetencesManqueesMontrees = 3;

// A skill and the answers given on it that were wrong or helped by a hint.
struct CompetenceManquee {
    Competence competence;
    int fautes = 0;
    bool operator==(const CompetenceManquee&) const = default;
};

struct BilanEleve {
    std::string profil;
    int reponses = 0;
    int justes = 0;  // right without a hint
    // The skills in each state, in the order of EtatApprentissage (nouvelle, à revoir, en cours,
    // acquise).
    std::array<int, 4> etats{};
    int jours = 0;  // local days with at least one answer
    // The skills with the most wrong answers, the most first, at most CompetencesManqueesMontrees.
    std::vector<CompetenceManquee> manquees;
};

// The results of every profile of the record, in the order of their creation. The skills of
// `aPratiquer` never practised count as new; the others are counted in their state at
// `maintenant`.
std::vector<BilanEleve> BilansDesProfils(const Progression& progression,
                                         const std::vector<Competence>& aPratiquer,
                                         Instant maintenant);

// "indicatif imparfait (verbes en -cer)", "subjonctif présent (verbes réguliers, passif, forme
// négative)": a skill as a short French phrase, its voice and form named when not the active
// and the affirmative.
std::string DecrireCompetence(const Competence& competence);

// A class report as a page shows it, its texts in the language of the report: a title, a line
// under it, a chart of the share of right answers of each learner, then a table of a row per
// learner (its figures, then the skills missed most often on a line of their own).
struct RapportClasse {
    struct Ligne {
        std::string eleve;               // the file and the profile
        std::vector<std::string> cases;  // the other columns, as the headings name them
        std::string manquees;            // the skills missed most often, as a sentence
        double reussite = -1;            // the share of right answers in percent; -1: none
        std::string texteReussite;       // that share as the report writes it
    };
    std::string titre;
    std::string sousTitre;
    std::string enteteEleve;
    std::vector<std::string> entetes;
    std::string titreGraphique;
    std::vector<Ligne> lignes;
    std::vector<std::string> notes;  // under the table: the files that could not be read
};
