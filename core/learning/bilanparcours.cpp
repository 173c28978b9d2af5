#include "learning/bilanparcours.h"

BilanParcours BilanDuParcours(const Parcours& parcours) {
    BilanParcours bilan;
    bilan.questions = parcours.Comptees();
    bilan.justes = parcours.Justes();
    for (const FauteDuParcours& f : parcours.Fautes()) {
        const ReponseEvaluee& r = f.reponse;
        LigneDeFaute ligne;
        ligne.question = r.question.texte;
        ligne.attendue = r.Attendue();
        ligne.donnee = r.donnee;
        ligne.sansReponse = f.sansReponse;
        ligne.apresIndice = r.apresIndice;
        if (r.diagnostic)
            for (const Constat& c : r.diagnostic->constats) ligne.regles.push_back(c.phrase);
        bilan.fautes.push_back(std::move(ligne));
    }
    return bilan;
}
