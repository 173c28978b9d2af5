// Review handlers of the main window: the review of skills, the review of mistakes and the
// progress window, all over the learner's record of the current profile.
#include <QDialog>
#include <chrono>

#include "conjER.h"
#include "langue.h"
#include "messagedlg.h"
#include "profils.h"
#include "progres.h"
#include "text/catalogue.h"
#include "text/conversion.h"
#include "ui_conjER.h"

void TfConjER::mConjRevisionClick() { DemarrerRevision(false); }

void TfConjER::mConjErreursClick() { DemarrerRevision(true); }

void TfConjER::DemarrerRevision(bool erreurs) {
    const QString titre = erreurs ? tr("Revoir mes erreurs") : tr("Révision");
    if (!profils_->Disponible(titre)) return;
    if (!ConfirmerAbandon()) return;
    std::unique_ptr<Revision> revision;
    try {
        // A review of skills asks at most the drill's number of questions; a review of mistakes
        // goes on until each is answered right.
        revision = std::make_unique<Revision>(
            *profils_->Progres(), profils_->Courant().id, selection_,
            DonneesRevision{donnees_.Verbes(), donnees_.Modele(), donnees_.Modeles(), aleatoire_,
                            ui->mOptionsDisplayIndicatif->isChecked()},
            erreurs ? Revision::Sorte::Erreurs : Revision::Sorte::Competences,
            erreurs ? 0 : std::max(StrToInt(ui->edQuestions->text().toStdString()), 0));
    } catch (const SelectionImpossible& e) {
        MessageDlg(e.message(), this);
        return;
    } catch (const ErreurProgres& e) {
        MessageDlg(titre, QString::fromStdString(Traduire(e.what(), LangueCourante())),
                   TypeMessage::Erreur, this);
        return;
    }
    if (revision->NombrePrevu() == 0) {
        MessageDlg(titre,
                   erreurs ? tr("Aucune erreur des 30 derniers jours n'est à revoir.")
                           : tr("Aucune compétence de la sélection n'est à réviser pour "
                                "l'instant."),
                   TypeMessage::Information, this);
        return;
    }
    Commencer(Parcours(std::move(revision), profils_->NouvelEnregistreur()));
    PoserQuestionSuivante();
}

void TfConjER::mProgresClick() {
    if (!profils_->Disponible(tr("Progrès"))) return;
    TfProgres fenetre(*profils_->Progres(), profils_->Courant(), selection_, donnees_.Verbes(),
                      std::chrono::system_clock::now(), profils_->Objectif(), this);
    fenetre.exec();
}
