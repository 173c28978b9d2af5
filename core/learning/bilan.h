// How well each skill of a drill selection is known now: what a progress grid shows.
#pragma once

#include <optional>
#include <vector>

#include "drill/selection.h"
#include "learning/competence.h"
#include "learning/etat.h"
#include "learning/progression.h"

struct CompetenceConnue {
    Competence competence;
    std::optional<EtatCompetence> etat;  // none for a skill never practised
    // The probability that it is remembered now (0 when never practised).
    double retention = 0;
    bool due = false;  // practised and due again
    EtatApprentissage etatApprentissage = EtatApprentissage::Nouvelle;
};

// Every skill of the selection (in the order of CompetencesDeLaSelection) with its state among
// `etats` (as Progression::Competences gives them).
std::vector<CompetenceConnue> BilanDeLaSelection(const SelectionExercice& selection,
                                                 const TVerbes& liste,
                                                 const std::vector<EtatCompetence>& etats,
                                                 Instant maintenant);
