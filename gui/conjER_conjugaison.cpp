// The conjugation table command of the main window: the choice of the verb, its completion when
// it is not in the list, and the preparation of the table window.
#include "conj.h"
#include "conjER.h"
#include "messagedlg.h"
#include "selectconj.h"
#include "startup.h"
#include "ui_conjER.h"
#include "unknownconj.h"
#include "verbchoice/choixverbe.h"

void TfConjER::mConjConjClick() {
    TfSelectConj& choix = fenetres_.SelectConj();
    if (choix.exec() != QDialog::Accepted) return;

    const ChoixVerbe verbe = ChoisirVerbe(choix.VerbeChoisi(), ListeVerbes_);
    TVerbe& currentVerb = exercice_.currentVerb;
    // A refusal before the lookup leaves currentVerb as it was.
    if (!verbe.verbe.Infinitif.empty()) currentVerb = verbe.verbe;
    if (verbe.refus) {
        MessageDlg(*verbe.refus, this);
        return;
    }

    if (verbe.verbeInconnu) {
        TfUnknown& inconnu = fenetres_.Unknown();
        inconnu.DefinirVerbe(currentVerb, modeles_->HAspires());
        if (inconnu.exec() != QDialog::Accepted) return;
        currentVerb = inconnu.VerbeSaisi();
        currentVerb.Infinitif = RetirerPronom(currentVerb.Infinitif);
    }

    OptionsTableau options;
    options.Reforme1990 = reglages_.optReforme;
    options.GarderY = reglages_.optKeepY;
    options.AvoirDeuxAuxiliaires = reglages_.optAux2;
    options.SepTerminaison = ui->mOptionsDisplaySep->isChecked();
    options.SepRacine = ui->mOptionsDisplaySepRacine->isChecked();
    options.CouleurIrregularites = ui->mOptionsDisplayIrreg->isChecked();
    options.CouleurExceptions = ui->mOptionsDisplayExcept->isChecked();
    fenetres_.Conj().PreparerVerbe(currentVerb, modelVerb_, options, *modeles_);
    SignalerProblemesModeles();
}
