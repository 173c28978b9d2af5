#include "learning/memoire.h"

#include "learning/fsrs_provisoire.h"

namespace modele = fsrs_provisoire;

Note NoteDeLaReponse(bool juste, bool indice) {
    if (!juste) return Note::Oubli;
    return indice ? Note::Difficile : Note::Bien;
}

EtatMemoire EtatApres(const std::optional<EtatMemoire>& avant, double joursEcoules, Note note) {
    std::optional<modele::MemoryState> etat;
    if (avant) etat = modele::MemoryState{avant->stabilite, avant->difficulte};
    const modele::MemoryState apres =
        modele::NextState(etat, joursEcoules, static_cast<modele::Grade>(static_cast<int>(note)));
    return {apres.stability, apres.difficulty};
}

double Retention(const EtatMemoire& etat, double joursEcoules) {
    return modele::Retrievability({etat.stabilite, etat.difficulte}, joursEcoules);
}

double IntervalleJours(double stabilite, double retentionVoulue) {
    return modele::NextIntervalDays(stabilite, retentionVoulue);
}
