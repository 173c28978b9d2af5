// The grid of the skills of a drill selection that the progress window shows: one cell per kind
// of verbs and tense, with how well its skills are known now.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "learning/bilan.h"

// How well a cell of skills is known, from the mean chance of recall of its practised skills.
enum class Maitrise {
    Jamais,   // no skill of the cell practised yet
    Faible,   // below 50 %
    Moyenne,  // 50 % to 80 %
    Bonne,    // 80 % to 90 %
    Solide,   // 90 % and above: at or above the usual desired retention
};

Maitrise MaitriseDe(std::optional<double> retention);

struct CaseGrille {
    int competences = 0;  // skills of the selection in the cell (voices and sentence forms)
    int pratiquees = 0;   // those answered at least once
    int reponses = 0;
    int justes = 0;
    std::optional<double> retention;  // mean chance of recall now of the practised ones
    Maitrise maitrise = Maitrise::Jamais;
    // Its skills by state, and the state the cell shows (EtatDeLaCase).
    std::array<int, 4> parEtat{};
    EtatApprentissage etat = EtatApprentissage::Nouvelle;
};

// The state of a cell from its skills by state: to review when one is, new when none was
// practised, learned when all are, being learned otherwise.
EtatApprentissage EtatDeLaCase(const std::array<int, 4>& parEtat);

struct GrilleCompetences {
    std::vector<SorteVerbe> sortes;  // the rows, in the order of SorteVerbe
    std::vector<Tense> temps;        // the columns: indicative, subjunctive, imperative, others
    std::vector<CaseGrille> cases;   // row by row; a cell with no skill has competences == 0

    const CaseGrille& Case(std::size_t ligne, std::size_t colonne) const {
        return cases[ligne * temps.size() + colonne];
    }
};

// The grid of the skills of a selection, as BilanDeLaSelection gives them.
GrilleCompetences Grille(const std::vector<CompetenceConnue>& bilan);
