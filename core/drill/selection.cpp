#include "drill/selection.h"

#include <vector>

#include "engine/specialverbs.h"

namespace {

Etendue EtendueDe(std::initializer_list<bool> cases) {
    bool toutes = true;
    bool aucune = true;
    for (bool c : cases) {
        toutes = toutes && c;
        aucune = aucune && !c;
    }
    return toutes ? Etendue::Toutes : aucune ? Etendue::Aucune : Etendue::Cochees;
}

// The families of a group admitted whole or not at all follow the group.
void Suivre(Etendue e, std::initializer_list<bool*> familles) {
    if (e == Etendue::Cochees) return;
    for (bool* f : familles) *f = e == Etendue::Toutes;
}

}  // namespace

VerbesExercice VerbesExercice::Verbe(std::string infinitif) {
    VerbesExercice v;
    v.verbe = std::move(infinitif);
    return v;
}

VerbesExercice VerbesExercice::DesGroupes(bool reguliers, Etendue irreguliers, Etendue speciaux,
                                          const VerbKinds& sortes) {
    VerbesExercice v;
    v.reguliers = reguliers;
    v.irreguliers = irreguliers;
    v.speciaux = speciaux;
    v.sortes = sortes;
    v.sortes.regular = reguliers;
    v.groupe2 = sortes.groupe2;
    v.groupe3 = sortes.groupe3;
    VerbKinds& s = v.sortes;
    Suivre(irreguliers, {&s.aller, &s.envoyer});
    Suivre(speciaux, {&s.cer, &s.eEr, &s.ger, &s.eler, &s.ayer});
    return v;
}

VerbesExercice VerbesExercice::DesSortes(const VerbKinds& s) {
    const Etendue irr = EtendueDe({s.aller, s.envoyer});
    const Etendue changements = EtendueDe({s.cer, s.eEr, s.ger, s.eler, s.ayer});
    if (!s.regular && changements == Etendue::Aucune && irr == Etendue::Cochees && !s.groupe2 &&
        !s.groupe3)
        return Verbe(s.aller ? "aller" : "envoyer");
    return DesGroupes(s.regular, irr, changements, s);
}

bool VerbesExercice::Tous() const {
    return !NommeVerbe() && reguliers && irreguliers == Etendue::Toutes &&
           speciaux == Etendue::Toutes;
}

bool VerbesExercice::AdmetListeER() const {
    if (NommeVerbe()) return false;
    if (reguliers || speciaux == Etendue::Toutes || irreguliers == Etendue::Toutes) return true;
    const VerbKinds& s = sortes;
    return (irreguliers == Etendue::Cochees && (s.aller || s.envoyer)) ||
           (speciaux == Etendue::Cochees && (s.cer || s.eEr || s.ger || s.eler || s.ayer));
}

bool VerbesExercice::Admet(const TVerbe& v) const {
    if (NommeVerbe()) return false;
    switch (v.Groupe) {
        case GroupeVerbe::Deuxieme:
            return groupe2;
        case GroupeVerbe::Troisieme:
            return groupe3;
        case GroupeVerbe::Premier:
            break;
    }
    if (Tous()) return true;
    const VerbClass classe = v.Classe;
    const std::string_view inf = v.Infinitif;
    const VerbKinds& s = sortes;
    if (reguliers && (classe == VerbClass::Regular || classe == VerbClass::Model)) return true;
    switch (irreguliers) {
        case Etendue::Toutes:
            if (classe == VerbClass::Irregular || classe == VerbClass::Derived) return true;
            break;
        case Etendue::Cochees:
            if ((s.aller && IsAllerFamily(inf)) || (s.envoyer && IsEnvoyerFamily(inf))) return true;
            break;
        case Etendue::Aucune:
            break;
    }
    switch (speciaux) {
        case Etendue::Toutes:
            return classe == VerbClass::Spelling;
        case Etendue::Cochees:
            return (s.cer && FamilleCER(inf)) || (s.ger && FamilleGER(inf)) ||
                   (s.eler && FamilleELER(inf)) || (s.ayer && FamilleAYER(inf)) ||
                   (s.eEr && FamilleE_ER(inf));
        case Etendue::Aucune:
            break;
    }
    return false;
}
