#include "learning/bilan.h"

#include <algorithm>
#include <chrono>

std::vector<CompetenceConnue> BilanDeLaSelection(const SelectionExercice& selection,
                                                 const TVerbes& liste,
                                                 const std::vector<EtatCompetence>& etats,
                                                 Instant maintenant) {
    std::vector<CompetenceConnue> bilan;
    for (const CompetenceTirable& c : CompetencesDeLaSelection(selection, liste)) {
        CompetenceConnue connue{c.competence, std::nullopt, 0, false, EtatApprentissage::Nouvelle};
        const auto it = std::find_if(etats.begin(), etats.end(), [&](const EtatCompetence& e) {
            return e.competence == c.competence;
        });
        if (it != etats.end()) {
            connue.etat = *it;
            const double jours =
                std::chrono::duration<double, std::ratio<86400>>(maintenant - it->derniere).count();
            connue.retention = Retention(it->memoire, jours);
            connue.due = it->Due(maintenant);
            connue.etatApprentissage = EtatDe(*it, maintenant);
        }
        bilan.push_back(std::move(connue));
    }
    return bilan;
}
