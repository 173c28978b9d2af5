// Drill handlers of the main window: starting a drill, questions, answers, score, drill files.
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPalette>
#include <QProgressDialog>
#include <optional>

#include "conjER.h"
#include "drill/fichiersexercice.h"
#include "drill/reussite.h"
#include "learning/revision.h"
#include "messagedlg.h"
#include "profils.h"
#include "selectex.h"
#include "startup.h"
#include "text/conversion.h"
#include "ui_conjER.h"

namespace {

const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);
const QColor Jaune(255, 255, 0);

// Drill files: the progress is shown, and its Cancel button read, every so many questions...
constexpr int QuestionsParEtape = 512;
// ... once the draw has lasted this long (a short draw shows no progress at all).
constexpr int DelaiProgressionMs = 500;

QString Texte(const std::string& s) { return QString::fromStdString(s); }

void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

}  // namespace

ContexteExercice TfConjER::Contexte() const {
    return ContexteExercice(ListeVerbes_, selection_, modelVerb_,
                            ui->mOptionsDisplayIndicatif->isChecked());
}

std::optional<Seance> TfConjER::NouvelleSeance(int nombre) {
    try {
        return Seance(Contexte(), nombre, *modeles_, aleatoire_);
    } catch (const SelectionImpossible& e) {
        MessageDlg(e.message(), this);
        return std::nullopt;
    }
}

void TfConjER::DemarrerExerciceAuxiliaire(const char* verbe, const QString& titre) {
    selection_.verbes = VerbesExercice::Verbe(verbe);
    selection_.reglages.selActif = true;
    selection_.reglages.selPassif = false;
    selection_.reglages.selPron = false;
    ui->stTitle->setText(titre);
    ReinitialiserExercice();
}

void TfConjER::mConjAvoirClick() {
    DemarrerExerciceAuxiliaire("avoir", QStringLiteral("Conjugaison: Verbe AVOIR"));
}

void TfConjER::mConjEtreClick() {
    DemarrerExerciceAuxiliaire("être", QStringLiteral("Conjugaison: Verbe ETRE"));
}

void TfConjER::mConjERClick() {
    TfSelectEx& dialogue = fenetres_.SelectEx();
    dialogue.exec();  // OK or Cancel: the selection that leaves the dialog is valid
    selection_ = dialogue.SelectionCochee(selection_.reglages);
    // The dialog names aller or envoyer alone; otherwise it admits kinds of -er verbs.
    const VerbesExercice& verbes = selection_.verbes;
    ui->stTitle->setText(verbes.NommeVerbe()
                             ? QStringLiteral("Conjugaison: Verbe ") + Texte(verbes.verbe).toUpper()
                             : QStringLiteral("Conjugaison: Verbes en -ER"));
    ReinitialiserExercice();
}

void TfConjER::PoserQuestionSuivante() {
    if (!revision_ && seance_.Numero() == 0 && !seance_.Terminee()) {
        // A selection that admits no question leaves the drill as it was.
        auto seance = NouvelleSeance(StrToInt(ui->edQuestions->text().toStdString()));
        if (!seance) return;
        seance_ = std::move(*seance);
        seance_.SurReponse([this](const ReponseEvaluee& r) { profils_->Enregistrer(r); });
        ui->edQuestions->setEnabled(false);
    }
    Seance& seance = SeanceActive();
    const ReglagesExercice& r = selection_.reglages;
    seance.ChangerOptions(r.optReforme, r.optKeepY, ui->mOptionsDisplayIndicatif->isChecked());
    const bool commencee = seance.Numero() > 0;
    const QuestionTiree* question = nullptr;
    try {
        question = seance.QuestionSuivante();
        // A review of mistakes goes on with the questions still missed.
        if (question == nullptr && revision_ && revision_->TourSuivant())
            question = seance.QuestionSuivante();
    } catch (const ErreurProgres& e) {
        // A review reads the record for its next question: it cannot go on without it.
        profils_->Abandonner(e);
        ReinitialiserExercice();
        return;
    }
    if (commencee) AfficherComptes();
    if (question == nullptr) {
        FinExercice();
        return;
    }
    ui->laExercice->setText(
        (revision_ ? QStringLiteral("Révision %1 / %2") : QStringLiteral("Exercice %1 / %2"))
            .arg(seance.Numero())
            .arg(seance.NombreQuestions()));
    ui->laExercice->adjustSize();

    verbeCourant_ = question->verbe;
    SignalerProblemesModeles();
    ui->edExercise->setText(Texte(question->texte));
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->btAnswer->setEnabled(true);
    ui->edAnswer->setFocus();
}

void TfConjER::VerifierReponse() {
    Seance& seance = SeanceActive();
    if (!seance.AttendReponse()) return;
    std::optional<ReponseEvaluee> evaluee;
    try {
        evaluee = seance.Repondre(ui->edAnswer->text().toStdString());
    } catch (const ErreurProgres& e) {
        // A review cannot go on unrecorded.
        profils_->Abandonner(e);
        ReinitialiserExercice();
        return;
    }
    const ReponseEvaluee& reponse = *evaluee;
    if (reponse.juste) {
        ui->edEvaluation->setText(QStringLiteral("Bonne réponse!"));
        Colorer(ui->edEvaluation, QPalette::Text, Vert);
    } else {
        ui->edEvaluation->setText(QStringLiteral("Faux! La conjugaison correcte est: ") +
                                  Texte(reponse.Attendue()));
        Colorer(ui->edEvaluation, QPalette::Text, Rouge);
    }
    AfficherComptes();
    // The last answer of a round of mistakes leaves the next round to the "Question" button.
    if (seance.Terminee() && !(revision_ && revision_->Genre() == Revision::Sorte::Erreurs))
        FinExercice();
    else
        ui->btAnswer->setEnabled(false);
}

void TfConjER::edAnswerReturnPressed() {
    if (ui->btAnswer->isEnabled())
        VerifierReponse();
    else if (SeanceActive().Question() != nullptr && ui->btQuestion->isEnabled())
        PoserQuestionSuivante();
}

void TfConjER::AfficherComptes() {
    // A review of mistakes counts over all its rounds.
    const Seance& seance = SeanceActive();
    const bool tours = revision_ && revision_->Genre() == Revision::Sorte::Erreurs;
    const int comptees = tours ? revision_->Questions() : seance.Comptees();
    const int justes = tours ? revision_->Justes() : seance.Justes();
    ui->edQuestion->setText(QString::number(comptees));
    ui->edCorrect->setText(QString::number(justes));
    ui->edFalse->setText(QString::number(comptees - justes));
    AfficherReussite(comptees, justes);
}

void TfConjER::AfficherReussite(int questions, int correct) {
    const double taux = TauxReussite(questions, correct);
    ui->edSuccess->setText(
        Texte(TexteReussite(taux, QLocale::system().decimalPoint().toStdString())));
    switch (CouleurDuTaux(taux)) {
        case CouleurReussite::Rouge:
            Colorer(ui->edSuccess, QPalette::Base, Rouge);
            break;
        case CouleurReussite::Jaune:
            Colorer(ui->edSuccess, QPalette::Base, Jaune);
            break;
        case CouleurReussite::Vert:
            Colorer(ui->edSuccess, QPalette::Base, Vert);
            break;
    }
}

void TfConjER::FinExercice() {
    ui->btQuestion->setEnabled(false);
    ui->btAnswer->setEnabled(false);
    MessageDlg(QStringLiteral("Exercice terminé"),
               QStringLiteral("Utilisez le menu \"Conjugaison\" pour en démarrer un autre."),
               TypeMessage::Information, this);
}

void TfConjER::mConjFileClick() {
    auto seance = NouvelleSeance(StrToInt(ui->edQuestions->text().toStdString()));
    if (!seance) return;

    const std::filesystem::path dossier = DossierExercices();
    QFileDialog dlgSave(this, QStringLiteral("Création fichier exercices"),
                        dossier.empty() ? QDir::currentPath() : Texte(dossier.string()));
    dlgSave.setObjectName(QStringLiteral("dlgSave"));
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix(QStringLiteral("txt"));
    dlgSave.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlgSave.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dlgSave.exec() != QDialog::Accepted || dlgSave.selectedFiles().isEmpty()) return;
    EcrireFichiersExercice(dossier, dlgSave.selectedFiles().constFirst().toStdString(),
                           std::move(*seance));
}

void TfConjER::EcrireFichiersExercice(const std::filesystem::path& dossier,
                                      const std::string& choisi, Seance seance) {
    const NomsFichiersExercice noms = NommerFichiersExercice(dossier, choisi);
    EcritureFichiersExercice ecriture(noms.questions, noms.reponses);

    // The count is not bounded: a long draw shows its progress and can be cancelled.
    QProgressDialog progression(QStringLiteral("Création des fichiers d'exercices..."),
                                QStringLiteral("Annuler"), 0, std::max(seance.NombreQuestions(), 0),
                                this);
    progression.setObjectName(QStringLiteral("progressionFichiers"));
    progression.setWindowTitle(QStringLiteral("Création fichier exercices"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(DelaiProgressionMs);
    progression.setAutoReset(false);
    while (const QuestionTiree* q = seance.QuestionSuivante()) {
        ecriture.Ajouter(q->texte, q->reponse);
        verbeCourant_ = q->verbe;
        if (seance.Numero() % QuestionsParEtape != 0) continue;
        progression.setValue(seance.Numero());
        if (progression.wasCanceled()) {
            ecriture.Abandonner();
            return;
        }
    }
    ecriture.Terminer();
    SignalerProblemesModeles();
}
