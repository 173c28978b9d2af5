#include "learning/memoire.h"

#include "learning/fsrs.h"

namespace {

std::optional<fsrs::MemoryState> EtatDuModele(const std::optional<EtatMemoire>& etat) {
    if (!etat) return std::nullopt;
    return fsrs::MemoryState{etat->stabilite, etat->difficulte};
}

fsrs::Grade Grade(Note note) { return static_cast<fsrs::Grade>(static_cast<int>(note)); }

}  // namespace

Note NoteDeLaReponse(bool juste, bool indice) {
    if (!juste) return Note::Oubli;
    return indice ? Note::Difficile : Note::Bien;
}

EtatMemoire EtatApres(const std::optional<EtatMemoire>& avant, double joursEcoules, Note note) {
    const fsrs::MemoryState apres = fsrs::NextState(EtatDuModele(avant), joursEcoules, Grade(note));
    return {apres.stability, apres.difficulty};
}

double Retention(const EtatMemoire& etat, double joursEcoules) {
    return fsrs::Retrievability({etat.stabilite, etat.difficulte}, joursEcoules);
}

double JoursAvantEcheance(const std::optional<EtatMemoire>& avant, double joursEcoules, Note note,
                          double retentionVoulue) {
    return fsrs::ScheduledDays(EtatDuModele(avant), joursEcoules, Grade(note), retentionVoulue);
}
