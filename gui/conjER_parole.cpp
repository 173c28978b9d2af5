// The main window's listening: the form of a dictation heard again, and the expected answer
// heard once the question is answered.
#include <QKeySequence>
#include <QLayout>
#include <QPushButton>

#include "conjER.h"
#include "parole.h"
#include "ui_conjER.h"

namespace {

const QKeySequence RaccourciQuestion(Qt::CTRL | Qt::Key_R);
const QKeySequence RaccourciReponse(Qt::CTRL | Qt::Key_E);

// Enables `bouton` when it has something to say and speech is available; its tooltip says what
// it says, or why it cannot.
void Preparer(QPushButton* bouton, const QKeySequence& raccourci, bool aDire, const QString& raison,
              const QString& bulle) {
    // The button's text, set again with the language, takes its shortcut away.
    bouton->setShortcut(raccourci);
    bouton->setEnabled(aDire && raison.isEmpty());
    bouton->setToolTip(raison.isEmpty() ? bulle.arg(raccourci.toString(QKeySequence::NativeText))
                                        : raison);
}

}  // namespace

void TfConjER::MettreAJourParole() {
    const QString raison = RaisonSansParole(DisponibiliteActuelle());
    ui->btEcouterQuestion->setVisible(parcours_.EnDictee() ||
                                      modeQuestions_ == ModeQuestions::Entendues);
    Preparer(ui->btEcouterQuestion, RaccourciQuestion, parcours_.TexteParle().has_value(), raison,
             tr("Écouter encore la forme dictée (%1)"));
    Preparer(ui->btEcouterReponse, RaccourciReponse, parcours_.ReponseAEcouter().has_value(),
             raison, tr("Écouter la réponse attendue (%1)"));
    // The buttons' widths follow their texts in the language in force: laid out again now.
    ui->centralwidget->layout()->activate();
}

void TfConjER::btEcouterQuestionClick() {
    MettreAJourParole();
    if (!ui->btEcouterQuestion->isEnabled()) return;
    if (const auto parle = parcours_.TexteParle()) Dire(this, *parle);
}

void TfConjER::btEcouterReponseClick() {
    MettreAJourParole();
    if (!ui->btEcouterReponse->isEnabled()) return;
    if (const auto reponse = parcours_.ReponseAEcouter()) Dire(this, *reponse);
}
