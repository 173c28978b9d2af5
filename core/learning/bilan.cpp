#include "learning/bilan.h"

#include <algorithm>
#include <chrono>
#include <tuple>

#include "learning/memoire.h"

namespace {

// The indicative first, then the subjunctive, the imperative and the other moods; within a mood,
// each simple tense followed by its compound tense.
auto CleTemps(Tense t) {
    constexpr int rangMode[] = {0, 3, 4, 2, 0, 1};
    return std::tuple(rangMode[static_cast<int>(t.mood())], static_cast<int>(t.simple),
                      static_cast<int>(t.kind));
}

}  // namespace

Maitrise MaitriseDe(std::optional<double> retention) {
    if (!retention) return Maitrise::Jamais;
    if (*retention < 0.5) return Maitrise::Faible;
    if (*retention < 0.8) return Maitrise::Moyenne;
    if (*retention < 0.9) return Maitrise::Bonne;
    return Maitrise::Solide;
}

BilanCompetences Bilan(const std::vector<CompetenceTirable>& selection,
                       const std::vector<EtatCompetence>& etats, Instant maintenant) {
    BilanCompetences bilan;
    for (const CompetenceTirable& c : selection) {
        const Competence& k = c.competence;
        if (std::find(bilan.sortes.begin(), bilan.sortes.end(), k.sorte) == bilan.sortes.end())
            bilan.sortes.push_back(k.sorte);
        if (std::find(bilan.temps.begin(), bilan.temps.end(), k.temps) == bilan.temps.end())
            bilan.temps.push_back(k.temps);
    }
    std::sort(bilan.sortes.begin(), bilan.sortes.end());
    std::sort(bilan.temps.begin(), bilan.temps.end(),
              [](Tense a, Tense b) { return CleTemps(a) < CleTemps(b); });
    bilan.cases.resize(bilan.sortes.size() * bilan.temps.size());

    std::vector<double> sommes(bilan.cases.size(), 0.0);
    for (const CompetenceTirable& c : selection) {
        const Competence& k = c.competence;
        const auto ligne = static_cast<std::size_t>(
            std::find(bilan.sortes.begin(), bilan.sortes.end(), k.sorte) - bilan.sortes.begin());
        const auto colonne = static_cast<std::size_t>(
            std::find(bilan.temps.begin(), bilan.temps.end(), k.temps) - bilan.temps.begin());
        const std::size_t i = ligne * bilan.temps.size() + colonne;
        CaseBilan& cellule = bilan.cases[i];
        ++cellule.competences;
        // The states are sorted by skill, as the record gives them.
        const auto etat = std::lower_bound(
            etats.begin(), etats.end(), k,
            [](const EtatCompetence& e, const Competence& x) { return e.competence < x; });
        if (etat == etats.end() || !(etat->competence == k) || etat->reponses == 0) continue;
        ++cellule.pratiquees;
        cellule.reponses += etat->reponses;
        cellule.justes += etat->justes;
        const double jours =
            std::chrono::duration<double, std::ratio<86400>>(maintenant - etat->derniere).count();
        sommes[i] += Retention(etat->memoire, std::max(jours, 0.0));
    }
    for (std::size_t i = 0; i < bilan.cases.size(); ++i) {
        CaseBilan& cellule = bilan.cases[i];
        if (cellule.pratiquees > 0) cellule.retention = sommes[i] / cellule.pratiquees;
        cellule.maitrise = MaitriseDe(cellule.retention);
    }
    return bilan;
}
