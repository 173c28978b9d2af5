#include "learning/etat.h"

EtatApprentissage EtatDe(const std::optional<EtatCompetence>& etat, Instant maintenant) {
    if (!etat || etat->reponses == 0) return EtatApprentissage::Nouvelle;
    if (etat->Due(maintenant) || !etat->derniereJuste.value_or(true))
        return EtatApprentissage::ARevoir;
    return etat->memoire.stabilite < StabiliteAcquise ? EtatApprentissage::EnCours
                                                      : EtatApprentissage::Acquise;
}

std::string_view IdentifiantEtat(EtatApprentissage etat) {
    switch (etat) {
        case EtatApprentissage::Nouvelle:
            return "nouvelle";
        case EtatApprentissage::ARevoir:
            return "a_revoir";
        case EtatApprentissage::EnCours:
            return "en_cours";
        case EtatApprentissage::Acquise:
            return "acquise";
    }
    return "nouvelle";
}

std::string_view NomEtat(EtatApprentissage etat) {
    switch (etat) {
        case EtatApprentissage::Nouvelle:
            return "nouvelle";
        case EtatApprentissage::ARevoir:
            return "à revoir";
        case EtatApprentissage::EnCours:
            return "en cours";
        case EtatApprentissage::Acquise:
            return "acquise";
    }
    return "nouvelle";
}
