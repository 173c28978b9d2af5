#include "activation.h"

bool SuiviActivation::FenetreActivee(const void* fenetre) {
    if (fenetre == nullptr) return false;  // another application: remember who was active
    bool retour = false;
    if (fenetre == principale_) retour = !dejaActivee_ || derniere_ != principale_;
    if (fenetre == principale_) dejaActivee_ = true;
    derniere_ = fenetre;
    return retour;
}
