// The conjugation table command of the main window: the choice of the verb, its completion when
// it is not in the list, and the preparation of the table window.
#include "verbchoice/choixverbe.h"
#include "conj.h"
#include "conjER.h"
#include "messagedlg.h"
#include "selectconj.h"
#include "ui_conjER.h"
#include "unknownconj.h"

void TfConjER::mConjConjClick() {
    fSelectConj->Resultat.clear();
    fSelectConj->exec();
    if (fSelectConj->Resultat != "ok") return;

    ChoixVerbe choix = ChoisirVerbe(fSelectConj->VerbeChoisi, ListeVerbes);
    // A refusal before the lookup leaves currentVerb as it was.
    if (!choix.verbe.Infinitif.empty()) currentVerb = choix.verbe;
    if (choix.refus) {
        MessageDlg(*choix.refus, this);
        return;
    }

    if (choix.verbeInconnu) {
        fUnknown->VerbeSaisi = currentVerb;
        fUnknown->Resultat.clear();
        fUnknown->exec();
        if (fUnknown->Resultat != "ok") return;
        currentVerb = fUnknown->VerbeSaisi;
        currentVerb.Infinitif = RetirerPronom(currentVerb.Infinitif);
    }

    OptionsTableau options;
    options.Reforme1990 = optReforme;
    options.GarderY = optKeepY;
    options.SepTerminaison = ui->mOptionsDisplaySep->isChecked();
    options.SepRacine = ui->mOptionsDisplaySepRacine->isChecked();
    options.CouleurIrregularites = ui->mOptionsDisplayIrreg->isChecked();
    options.CouleurExceptions = ui->mOptionsDisplayExcept->isChecked();
    fConj->PreparerVerbe(currentVerb, modelVerb, options, *modeles);
}
