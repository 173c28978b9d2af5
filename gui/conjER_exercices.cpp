// Drill handlers of the main window: starting a drill, questions, answers, score, drill files.
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QPalette>
#include <QProgressDialog>
#include <cmath>
#include <optional>

#include "choiximpression.h"
#include "conjER.h"
#include "diagnosis/diagnostic.h"
#include "drill/fichiersexercice.h"
#include "drill/reussite.h"
#include "messagedlg.h"
#include "selectex.h"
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

// The contrast ratio of two colours, from their relative luminances (WCAG 2).
double Contraste(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto canal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of the marked letters: a dark red on a light background, a light red on a dark
// one, whichever contrasts more with the background.
QColor CouleurMarque(const QColor& fond) {
    const QColor fonce(0xB3, 0x26, 0x1E), clair(0xFF, 0x8A, 0x80);
    return Contraste(fonce, fond) >= Contraste(clair, fond) ? fonce : clair;
}

void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
    QPalette p = w->palette();
    p.setColor(role, couleur);
    w->setPalette(p);
}

}  // namespace

ContexteExercice TfConjER::Contexte() const {
    return ContexteExercice(donnees_.Verbes(), selection_, donnees_.Modele(),
                            ui->mOptionsDisplayIndicatif->isChecked());
}

std::optional<Seance> TfConjER::NouvelleSeance(int nombre) {
    try {
        Seance seance(Contexte(), nombre, donnees_.Modeles(), aleatoire_);
        seance.SurReponse(observateurReponses_);
        return seance;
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
    TfSelectEx& dialogue = fenetres_.selectionExercice;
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
    if (seance_.Numero() == 0 && !seance_.Terminee()) {
        // A selection that admits no question leaves the drill as it was.
        auto seance = NouvelleSeance(StrToInt(ui->edQuestions->text().toStdString()));
        if (!seance) return;
        seance_ = std::move(*seance);
        ui->edQuestions->setEnabled(false);
    }
    const ReglagesExercice& r = selection_.reglages;
    seance_.ChangerOptions({r.optReforme, r.optKeepY, r.optAux2},
                           ui->mOptionsDisplayIndicatif->isChecked());
    const bool commencee = seance_.Numero() > 0;
    const QuestionTiree* question = seance_.QuestionSuivante();
    if (commencee) AfficherComptes();
    if (question == nullptr) {
        FinExercice();
        return;
    }
    ui->laExercice->setText(
        QStringLiteral("Exercice %1 / %2").arg(seance_.Numero()).arg(seance_.NombreQuestions()));
    ui->laExercice->adjustSize();

    verbeCourant_ = question->verbe;
    SignalerProblemesModeles();
    ui->edExercise->setText(Texte(question->texte));
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->edEvaluation->setPalette(QPalette());
    ui->laDiagnostic->clear();
    ui->btAnswer->setEnabled(true);
    ui->btIndice->setEnabled(true);
    ui->edAnswer->setFocus();
}

void TfConjER::DonnerIndice() {
    const std::optional<std::string> indice = seance_.DonnerIndice();
    ui->btIndice->setEnabled(false);
    if (!indice) return;
    ui->edAnswer->setText(Texte(*indice));
    ui->edAnswer->setFocus();
    ui->edAnswer->end(false);
    ui->edEvaluation->setText(QStringLiteral("Indice donné : la réponse comptera comme fausse."));
    ui->edEvaluation->setPalette(QPalette());
}

void TfConjER::VerifierReponse() {
    if (!seance_.AttendReponse()) return;
    const ReponseEvaluee reponse = seance_.Repondre(ui->edAnswer->text().toStdString());
    ui->btIndice->setEnabled(false);
    if (reponse.juste && reponse.apresIndice) {
        ui->edEvaluation->setText(
            QStringLiteral("Bonne réponse, mais après un indice : elle compte comme fausse."));
        Colorer(ui->edEvaluation, QPalette::Text, Rouge);
    } else if (reponse.juste) {
        ui->edEvaluation->setText(QStringLiteral("Bonne réponse!"));
        Colorer(ui->edEvaluation, QPalette::Text, Vert);
    } else {
        ui->edEvaluation->setText(QStringLiteral("Faux! La conjugaison correcte est: ") +
                                  Texte(reponse.Attendue()));
        Colorer(ui->edEvaluation, QPalette::Text, Rouge);
        AfficherDiagnostic(reponse);
    }
    AfficherComptes();
    if (seance_.Terminee())
        FinExercice();
    else
        ui->btAnswer->setEnabled(false);
}

// The expected answer with the characters the given one lacks marked, then one line per rule
// broken.
void TfConjER::AfficherDiagnostic(const ReponseEvaluee& reponse) {
    if (!reponse.diagnostic) return;
    const Diagnostic& d = *reponse.diagnostic;
    const QColor fond = ui->laDiagnostic->palette().color(QPalette::Window);
    const QString style = QStringLiteral("color:%1; text-decoration:underline; font-weight:bold")
                              .arg(CouleurMarque(fond).name());
    QString html = QStringLiteral("Forme attendue : ");
    std::size_t fin = 0;
    for (const Plage& p : LettresDifferentes(reponse.donnee, d.attendue)) {
        html += Texte(d.attendue.substr(fin, p.debut - fin)).toHtmlEscaped();
        html += QStringLiteral("<span style=\"%1\">").arg(style) +
                Texte(d.attendue.substr(p.debut, p.fin - p.debut)).toHtmlEscaped() +
                QStringLiteral("</span>");
        fin = p.fin;
    }
    html += Texte(d.attendue.substr(fin)).toHtmlEscaped();
    for (const Constat& c : d.constats)
        html += QStringLiteral("<br>") + Texte(c.phrase).toHtmlEscaped();
    ui->laDiagnostic->setText(html);
}

void TfConjER::edAnswerReturnPressed() {
    if (ui->btAnswer->isEnabled())
        VerifierReponse();
    else if (seance_.Question() != nullptr && ui->btQuestion->isEnabled())
        PoserQuestionSuivante();
}

void TfConjER::AfficherComptes() {
    ui->edQuestion->setText(QString::number(seance_.Comptees()));
    ui->edCorrect->setText(QString::number(seance_.Justes()));
    ui->edFalse->setText(QString::number(seance_.Fausses()));
    AfficherReussite(seance_.Comptees(), seance_.Justes());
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
    ui->btIndice->setEnabled(false);
    MessageDlg(QStringLiteral("Exercice terminé"),
               QStringLiteral("Utilisez le menu \"Conjugaison\" pour en démarrer un autre."),
               TypeMessage::Information, this);
}

void TfConjER::mConjFileClick() {
    const int nombre = StrToInt(ui->edQuestions->text().toStdString());
    if (nombre < 1 || nombre > MaxQuestionsExercice) {
        MessageDlg(QStringLiteral("Création fichier exercices"),
                   QStringLiteral("Un fichier d'exercices compte de 1 à %1 questions.")
                       .arg(MaxQuestionsExercice),
                   TypeMessage::Erreur, this);
        return;
    }
    auto seance = NouvelleSeance(nombre);
    if (!seance) return;

    const std::filesystem::path dossier = DossierExercices();
    QFileDialog dlgSave(this, QStringLiteral("Création fichier exercices"),
                        dossier.empty() ? QDir::currentPath() : Texte(dossier.string()));
    dlgSave.setObjectName(QStringLiteral("dlgSave"));
    dlgSave.setAcceptMode(QFileDialog::AcceptSave);
    dlgSave.setDefaultSuffix(QStringLiteral("txt"));
    dlgSave.setOption(QFileDialog::DontConfirmOverwrite, true);
    dlgSave.setOption(QFileDialog::DontUseNativeDialog, true);
    AjouterChoixImpression(dlgSave);
    const int choix = dlgSave.exec();
    if (choix == ChoixPdf || choix == ChoixImprimer)
        return EcrireFeuilleExercices(choix, seance->NombreQuestions());
    if (choix != QDialog::Accepted || dlgSave.selectedFiles().isEmpty()) return;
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
