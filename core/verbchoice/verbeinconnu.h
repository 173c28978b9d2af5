// The unknown-verb dialog without its window: the six check boxes, their change rules and the
// OK and Cancel steps. A window keeps its boxes in step with this model; messages are handed to
// a callback in the order they occur.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "text/message.h"
#include "data/verbe.h"

enum class CaseVerbeInconnu {
    cbVImpersonnel,
    cbVPronominal,
    cbPassif,
    cbPronominal,
    cbAuxAvoir,
    cbAuxEtre,
};

class ModeleVerbeInconnu {
  public:
    using Rapporteur = std::function<void(const Message&)>;
    using Observateur = std::function<void(CaseVerbeInconnu, bool)>;

    // The boxes start in the state of the design: passive and pronominal voices and avoir
    // checked, the rest unchecked.
    explicit ModeleVerbeInconnu(Rapporteur rapporteur = {});

    void DefinirRapporteur(Rapporteur rapporteur) { rapporteur_ = std::move(rapporteur); }
    // Told of every change of a box state, whatever caused it.
    void DefinirObservateur(Observateur observateur) { observateur_ = std::move(observateur); }

    TVerbe VerbeSaisi;
    std::string Resultat;
    char NatureInitiale = 0;
    char AuxiliaireInitial = 0;
    bool PassifInitial = false;
    bool PronominalInitial = false;

    bool Coche(CaseVerbeInconnu c) const { return etats_[indice(c)]; }
    // Sets a box; when its state changes, the change rule of a nature box runs.
    void Cocher(CaseVerbeInconnu c, bool coche);

    // Whether the infinitive begins with "se " or "s'".
    bool InfinitifPronominal() const;
    // The explanation shown in Memo1 for the current VerbeSaisi.
    std::string TexteExplication() const;

    // When the dialog is shown: saves the box states and sets the pronominal boxes.
    void FormActivate();
    // Returns true when the choice is accepted (Resultat "ok", VerbeSaisi completed, the dialog
    // closes); false when boxes were corrected or an auxiliary is missing (Resultat emptied).
    bool btOKClick();
    // Puts the boxes back as they were at activation, silently; Resultat "cancel".
    void btCancelClick();

    void cbVImpersonnelChange();
    void cbVPronominalChange();

  private:
    static std::size_t indice(CaseVerbeInconnu c) { return static_cast<std::size_t>(c); }
    void signaler(TypeMessage type, std::string texte);

    std::array<bool, 6> etats_{false, false, true, true, true, false};
    Rapporteur rapporteur_;
    Observateur observateur_;
};
