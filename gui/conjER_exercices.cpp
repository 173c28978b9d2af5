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
#include "drill/reponse.h"
#include "drill/reussite.h"
#include "messagedlg.h"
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
    return ContexteExercice(ListeVerbes_, exercice_.exerciseType, modelVerb_, reglages_,
                            fenetres_.SelectEx().CasesVerbesCochees(),
                            ui->mOptionsDisplayIndicatif->isChecked());
}

std::optional<GenerateurQuestions> TfConjER::Generateur() {
    try {
        return GenerateurQuestions(Contexte());
    } catch (const SelectionImpossible& e) {
        MessageDlg(e.message(), this);
        return std::nullopt;
    }
}

void TfConjER::DemarrerExerciceAuxiliaire(const char* verbe, const QString& titre) {
    exercice_.exerciseType = verbe;
    reglages_.selActif = true;
    reglages_.selPassif = false;
    reglages_.selPron = false;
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
    TfSelectEx& selection = fenetres_.SelectEx();
    selection.exec();  // OK or Cancel: the selection that leaves the dialog is valid
    exercice_.exerciseType = ConstruireTypeExercice(selection.CasesVerbesCochees());
    reglages_ = selection.ReglagesCoches(reglages_);
    const std::string& type = exercice_.exerciseType;
    ui->stTitle->setText(type == "aller"     ? QStringLiteral("Conjugaison: Verbe ALLER")
                         : type == "envoyer" ? QStringLiteral("Conjugaison: Verbe ENVOYER")
                                             : QStringLiteral("Conjugaison: Verbes en -ER"));
    ReinitialiserExercice();
}

void TfConjER::PrendreQuestion(QuestionTiree question) {
    exercice_.currentVerb = std::move(question.verbe);
    exercice_.questionText = std::move(question.texte);
    exercice_.correctAnswer = std::move(question.reponse);
    exercice_.otherAnswers = std::move(question.alternatives);
}

void TfConjER::btQuestionClick() {
    EtatExercice& e = exercice_;
    int nombre = e.questionCount;
    if (e.questionNumber == 0) nombre = StrToInt(ui->edQuestions->text().toStdString());
    // A selection that admits no question leaves the drill as it was.
    const bool uneQuestion = e.questionNumber + 1 <= nombre;
    const auto generateur = uneQuestion ? Generateur() : std::nullopt;
    if (uneQuestion && !generateur) return;

    if (e.questionNumber == 0) {
        e.questionCount = nombre;
        ui->edQuestions->setEnabled(false);
    }
    if (e.questionNumber > 0) {
        ui->edQuestion->setText(QString::number(e.questionNumber));
        e.falseCount = e.questionNumber - e.correctCount;
        ui->edFalse->setText(QString::number(e.falseCount));
        ui->edCorrect->setText(QString::number(e.correctCount));
        AfficherReussite(e.questionNumber, e.correctCount);
    }
    if (++e.questionNumber > e.questionCount) {
        FinExercice();
        return;
    }
    ui->laExercice->setText(
        QStringLiteral("Exercice %1 / %2").arg(e.questionNumber).arg(e.questionCount));
    ui->laExercice->adjustSize();

    PrendreQuestion(generateur->Tirer(*modeles_, aleatoire_));
    SignalerProblemesModeles();
    ui->edExercise->setText(Texte(e.questionText));
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->btAnswer->setEnabled(true);
    ui->edAnswer->setFocus();
    e.questionShown = true;
}

void TfConjER::btAnswerClick() {
    EtatExercice& e = exercice_;
    ui->edQuestion->setText(QString::number(e.questionNumber));
    e.userAnswer = ui->edAnswer->text().toStdString();
    if (ReponseAcceptee(e.userAnswer, e.correctAnswer, e.otherAnswers)) {
        ++e.correctCount;
        ui->edEvaluation->setText(QStringLiteral("Bonne réponse!"));
        Colorer(ui->edEvaluation, QPalette::Text, Vert);
    } else {
        ++e.falseCount;
        ui->edEvaluation->setText(QStringLiteral("Faux! La conjugaison correcte est: ") +
                                  Texte(e.correctAnswer));
        Colorer(ui->edEvaluation, QPalette::Text, Rouge);
    }
    ui->edCorrect->setText(QString::number(e.correctCount));
    ui->edFalse->setText(QString::number(e.falseCount));
    AfficherReussite(e.questionNumber, e.correctCount);
    if (e.questionNumber < e.questionCount)
        ui->btAnswer->setEnabled(false);
    else
        FinExercice();
}

void TfConjER::edAnswerReturnPressed() {
    if (ui->btAnswer->isEnabled())
        btAnswerClick();
    else if (exercice_.questionShown && ui->btQuestion->isEnabled())
        btQuestionClick();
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
    const int nombre = StrToInt(ui->edQuestions->text().toStdString());
    exercice_.questionCount = nombre;
    const auto generateur = nombre > 0 ? Generateur() : std::nullopt;
    if (nombre > 0 && !generateur) return;

    const std::filesystem::path dossier = DossierExercices();
    QFileDialog dlgSave(this, QStringLiteral("Création fichier exercices"),
                        dossier.empty() ? QDir::currentPath() : Texte(dossier.string()));
    dlgSave.setObjectName(QStringLiteral("dlgSave"));
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix(QStringLiteral("txt"));
    dlgSave.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlgSave.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dlgSave.exec() != QDialog::Accepted || dlgSave.selectedFiles().isEmpty()) return;
    EcrireFichiersExercice(dossier, dlgSave.selectedFiles().constFirst().toStdString(), nombre,
                           generateur);
}

void TfConjER::EcrireFichiersExercice(const std::filesystem::path& dossier,
                                      const std::string& choisi, int nombre,
                                      const std::optional<GenerateurQuestions>& generateur) {
    const NomsFichiersExercice noms = NommerFichiersExercice(dossier, choisi);
    EcritureFichiersExercice ecriture(noms.questions, noms.reponses);

    // The count is not bounded: a long draw shows its progress and can be cancelled.
    QProgressDialog progression(QStringLiteral("Création des fichiers d'exercices..."),
                                QStringLiteral("Annuler"), 0, std::max(nombre, 0), this);
    progression.setObjectName(QStringLiteral("progressionFichiers"));
    progression.setWindowTitle(QStringLiteral("Création fichier exercices"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(DelaiProgressionMs);
    progression.setAutoReset(false);
    for (int k = 1; k <= nombre; ++k) {
        QuestionTiree q = generateur->Tirer(*modeles_, aleatoire_);
        ecriture.Ajouter(q.texte, q.reponse);
        PrendreQuestion(std::move(q));
        if (k % QuestionsParEtape != 0) continue;
        progression.setValue(k);
        if (progression.wasCanceled()) {
            ecriture.Abandonner();
            return;
        }
    }
    ecriture.Terminer();
    SignalerProblemesModeles();
}
