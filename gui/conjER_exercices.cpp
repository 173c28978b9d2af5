// Drill handlers of the main window: starting a drill, questions, answers, score, drill files.
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPalette>
#include <QProgressDialog>
#include <optional>

#include "conjER.h"
#include "drill/exercice.h"
#include "drill/fichiersexercice.h"
#include "drill/reussite.h"
#include "errorreport.h"
#include "messagedlg.h"
#include "selectex.h"
#include "text/conversion.h"
#include "ui_conjER.h"

namespace {

const QColor Rouge(255, 0, 0);
const QColor Vert(0, 255, 0);
const QColor Jaune(255, 255, 0);

QString Texte(const std::string& s) { return QString::fromStdString(s); }

// The settings in force, with the verb boxes of the selection dialog as they stand now.
ContexteExercice Contexte(const TfConjER& f) {
    const VerbKinds cases = fSelectEx ? fSelectEx->CasesVerbesCochees() : VerbKinds{};
    return ContexteExercice(f.ListeVerbes, f.exerciseType, f.modelVerb, f, cases,
                            f.ui->mOptionsDisplayIndicatif->isChecked());
}

// Shows why no question can be drawn, if so; returns whether drawing may go on.
bool SelectionPossible(TfConjER& f) {
    if (const auto probleme = VerifierSelection(Contexte(f))) {
        MessageDlg(*probleme, &f);
        return false;
    }
    return true;
}

void CouleurTexte(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, couleur);
    w->setPalette(p);
}

void CouleurFond(QWidget* w, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, couleur);
    w->setPalette(p);
}

}  // namespace

void TfConjER::mConjAvoirClick() {
    correctCount = falseCount = questionNumber = 0;
    exerciseType = "avoir";
    selActif = true;
    selPassif = false;
    selPron = false;
    ui->stTitle->setText(QStringLiteral("Conjugaison: Verbe AVOIR"));
    ReinitialiserExercice(questionNumber, correctCount, falseCount);
}

void TfConjER::mConjEtreClick() {
    correctCount = falseCount = questionNumber = 0;
    exerciseType = "être";
    selActif = true;
    selPassif = false;
    selPron = false;
    ui->stTitle->setText(QStringLiteral("Conjugaison: Verbe ETRE"));
    ReinitialiserExercice(questionNumber, correctCount, falseCount);
}

void TfConjER::mConjERClick() {
    correctCount = falseCount = questionNumber = 0;
    fSelectEx->Resultat.clear();
    fSelectEx->exec();
    exerciseType = ConstruireTypeExercice(fSelectEx->CasesVerbesCochees());
    static_cast<ReglagesExercice&>(*this) = fSelectEx->ReglagesCoches(*this);
    ui->stTitle->setText(exerciseType == "aller" ? QStringLiteral("Conjugaison: Verbe ALLER")
                         : exerciseType == "envoyer"
                             ? QStringLiteral("Conjugaison: Verbe ENVOYER")
                             : QStringLiteral("Conjugaison: Verbes en -ER"));
    ReinitialiserExercice(questionNumber, correctCount, falseCount);
}

void TfConjER::btQuestionClick() {
    int nombre = questionCount;
    if (questionNumber == 0) nombre = StrToInt(ui->edQuestions->text().toStdString());
    // A selection that admits no question leaves the drill as it was.
    if (questionNumber + 1 <= nombre && !SelectionPossible(*this)) return;

    if (questionNumber == 0) {
        questionCount = nombre;
        ui->edQuestions->setEnabled(false);
    }
    if (questionNumber > 0) {
        ui->edQuestion->setText(QString::number(questionNumber));
        falseCount = questionNumber - correctCount;
        ui->edFalse->setText(QString::number(falseCount));
        ui->edCorrect->setText(QString::number(correctCount));
        AfficherReussite(questionNumber, correctCount);
    }
    ++questionNumber;
    if (questionNumber > questionCount) {
        FinExercice();
        return;
    }
    ui->laExercice->setText(
        QStringLiteral("Exercice %1 / %2").arg(questionNumber).arg(questionCount));
    ui->laExercice->adjustSize();

    QuestionTiree q = GenererQuestion(Contexte(*this), *modeles, aleatoire);
    currentVerb = std::move(q.verbe);
    questionText = std::move(q.texte);
    correctAnswer = std::move(q.reponse);

    ui->edExercise->setText(Texte(questionText));
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->btAnswer->setEnabled(true);
    ui->edAnswer->setFocus();
    questionShown = true;
}

void TfConjER::btAnswerClick() {
    ui->edQuestion->setText(QString::number(questionNumber));
    userAnswer = ui->edAnswer->text().toStdString();
    if (userAnswer == correctAnswer) {
        ++correctCount;
        ui->edEvaluation->setText(QStringLiteral("Bonne réponse!"));
        CouleurTexte(ui->edEvaluation, Vert);
    } else {
        ++falseCount;
        ui->edEvaluation->setText(QStringLiteral("Faux! La conjugaison correcte est: ") +
                                  Texte(correctAnswer));
        CouleurTexte(ui->edEvaluation, Rouge);
    }
    ui->edCorrect->setText(QString::number(correctCount));
    ui->edFalse->setText(QString::number(falseCount));
    AfficherReussite(questionNumber, correctCount);
    if (questionNumber < questionCount)
        ui->btAnswer->setEnabled(false);
    else
        FinExercice();
}

void TfConjER::AfficherReussite(int questions, int correct) {
    const double taux = TauxReussite(questions, correct);
    ui->edSuccess->setText(
        Texte(TexteReussite(taux, QLocale::system().decimalPoint().toStdString())));
    switch (CouleurDuTaux(taux)) {
        case CouleurReussite::Rouge:
            CouleurFond(ui->edSuccess, Rouge);
            break;
        case CouleurReussite::Jaune:
            CouleurFond(ui->edSuccess, Jaune);
            break;
        case CouleurReussite::Vert:
            CouleurFond(ui->edSuccess, Vert);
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
    questionCount = nombre;
    ui->memoQuestions->clear();
    ui->memoAnswers->clear();
    if (nombre > 0 && !SelectionPossible(*this)) return;

    const std::filesystem::path dossier = DossierExercices();
    QFileDialog dlgSave(this, QStringLiteral("Création fichier exercices"),
                        dossier.empty() ? QDir::currentPath() : Texte(dossier.string()));
    dlgSave.setObjectName(QStringLiteral("dlgSave"));
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix(QStringLiteral("txt"));
    dlgSave.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlgSave.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dlgSave.exec() != QDialog::Accepted || dlgSave.selectedFiles().isEmpty()) return;

    const NomsFichiersExercice noms =
        NommerFichiersExercice(dossier, dlgSave.selectedFiles().constFirst().toStdString());
    EcritureFichiersExercice ecriture(noms.questions, noms.reponses);
    std::optional<GenerateurQuestions> generateur;
    if (nombre > 0) generateur.emplace(Contexte(*this));

    // The count is not bounded: a long draw shows its progress and can be cancelled.
    QProgressDialog progression(QStringLiteral("Création des fichiers d'exercices..."),
                                QStringLiteral("Annuler"), 0, std::max(nombre, 0), this);
    progression.setObjectName(QStringLiteral("progressionFichiers"));
    progression.setWindowTitle(QStringLiteral("Création fichier exercices"));
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(500);
    progression.setAutoReset(false);
    for (int k = 1; k <= nombre; ++k) {
        QuestionTiree q = generateur->Tirer(*modeles, aleatoire);
        ecriture.Ajouter(q.texte, q.reponse);
        currentVerb = std::move(q.verbe);
        questionText = std::move(q.texte);
        correctAnswer = std::move(q.reponse);
        if (k % 512 == 0) {
            progression.setValue(k);
            if (progression.wasCanceled()) {
                ecriture.Abandonner();
                return;
            }
        }
    }
    ecriture.Terminer();
}
