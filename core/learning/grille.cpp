#include "learning/grille.h"

#include <algorithm>
#include <tuple>

namespace {

// The indicative first, then the subjunctive, the imperative and the other moods; within a mood,
// each simple tense followed by its compound tense.
auto CleTemps(Tense t) {
    constexpr int rangMode[] = {0, 3, 4, 2, 0, 1};
    return std::tuple(rangMode[static_cast<int>(t.mood())], static_cast<int>(t.simple),
                      static_cast<int>(t.kind));
}

template <typename T>
std::size_t Indice(const std::vector<T>& v, const T& x) {
    return static_cast<std::size_t>(std::find(v.begin(), v.end(), x) - v.begin());
}

}  // namespace

Maitrise MaitriseDe(std::optional<double> retention) {
    if (!retention) return Maitrise::Jamais;
    if (*retention < 0.5) return Maitrise::Faible;
    if (*retention < 0.8) return Maitrise::Moyenne;
    if (*retention < 0.9) return Maitrise::Bonne;
    return Maitrise::Solide;
}

EtatApprentissage EtatDeLaCase(const std::array<int, 4>& parEtat) {
    const auto nombre = [&](EtatApprentissage e) { return parEtat[static_cast<std::size_t>(e)]; };
    const int total = nombre(EtatApprentissage::Nouvelle) + nombre(EtatApprentissage::ARevoir) +
                      nombre(EtatApprentissage::EnCours) + nombre(EtatApprentissage::Acquise);
    if (nombre(EtatApprentissage::ARevoir) > 0) return EtatApprentissage::ARevoir;
    if (nombre(EtatApprentissage::Nouvelle) == total) return EtatApprentissage::Nouvelle;
    if (nombre(EtatApprentissage::Acquise) == total) return EtatApprentissage::Acquise;
    return EtatApprentissage::EnCours;
}

GrilleCompetences Grille(const std::vector<CompetenceConnue>& bilan) {
    GrilleCompetences grille;
    for (const CompetenceConnue& c : bilan) {
        const Competence& k = c.competence;
        if (Indice(grille.sortes, k.sorte) == grille.sortes.size())
            grille.sortes.push_back(k.sorte);
        if (Indice(grille.temps, k.temps) == grille.temps.size()) grille.temps.push_back(k.temps);
    }
    std::sort(grille.sortes.begin(), grille.sortes.end());
    std::sort(grille.temps.begin(), grille.temps.end(),
              [](Tense a, Tense b) { return CleTemps(a) < CleTemps(b); });
    grille.cases.resize(grille.sortes.size() * grille.temps.size());

    std::vector<double> sommes(grille.cases.size(), 0.0);
    for (const CompetenceConnue& c : bilan) {
        const std::size_t i = Indice(grille.sortes, c.competence.sorte) * grille.temps.size() +
                              Indice(grille.temps, c.competence.temps);
        CaseGrille& cellule = grille.cases[i];
        ++cellule.competences;
        ++cellule.parEtat[static_cast<std::size_t>(c.etatApprentissage)];
        if (!c.etat || c.etat->reponses == 0) continue;
        ++cellule.pratiquees;
        cellule.reponses += c.etat->reponses;
        cellule.justes += c.etat->justes;
        sommes[i] += c.retention;
    }
    for (std::size_t i = 0; i < grille.cases.size(); ++i) {
        CaseGrille& cellule = grille.cases[i];
        if (cellule.pratiquees > 0) cellule.retention = sommes[i] / cellule.pratiquees;
        cellule.maitrise = MaitriseDe(cellule.retention);
        cellule.etat = EtatDeLaCase(cellule.parEtat);
    }
    return grille;
}
