#include "conjER.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QWindow>

#include "data/datadir.h"
#include "data/donneesdemarrage.h"
#include "errorreport.h"
#include "messagedlg.h"
#include "ui_conjER.h"

TfConjER* fConjER = nullptr;

namespace {

void FixerTaillePolice(QWidget* controle, int pixels, bool gras = false) {
    QFont police = controle->font();
    police.setPixelSize(pixels);
    police.setBold(gras);
    controle->setFont(police);
}

}  // namespace

TfConjER::TfConjER(std::filesystem::path dossier, std::vector<std::filesystem::path> cherches,
                   QWidget* parent)
    : QMainWindow(parent),
      ui(new Ui::TfConjER),
      dossierDonnees(std::move(dossier)),
      dossiersCherches(std::move(cherches)) {
    ui->setupUi(this);
    // System menu and minimise button, no maximise; the client area keeps its design size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    FixerTaillePolice(ui->centralwidget, 17);
    FixerTaillePolice(ui->stTitle, 20, true);
    FixerTaillePolice(ui->laExercice, 17, true);
    for (auto* bouton : ui->centralwidget->findChildren<QPushButton*>(
             QRegularExpression(QStringLiteral("^btLetter\\d+$"))))
        FixerTaillePolice(bouton, 17, true);
    ui->edQuestions->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));

    ConnecterGestionnaires();
    ExecuterProtege([this] { FormCreate(); });
}

TfConjER::~TfConjER() { delete ui; }

void TfConjER::ConnecterGestionnaires() {
    const auto menu = [this](QAction* action, void (TfConjER::*gestionnaire)()) {
        connecterProtege(action, &QAction::triggered, this, gestionnaire);
    };
    menu(ui->mConjAvoir, &TfConjER::mConjAvoirClick);
    menu(ui->mConjEtre, &TfConjER::mConjEtreClick);
    menu(ui->mConjER, &TfConjER::mConjERClick);
    menu(ui->mConjFile, &TfConjER::mConjFileClick);
    menu(ui->mConjConj, &TfConjER::mConjConjClick);
    menu(ui->mConjExit, &TfConjER::mConjExitClick);
    // Qt inverts a checkable item before it reports the click; the option handlers do the
    // inversion themselves, so the item is given back its state first.
    const auto option = [this](QAction* action, void (TfConjER::*gestionnaire)()) {
        connect(action, &QAction::triggered, this, Protege([this, action, gestionnaire] {
                    action->setChecked(!action->isChecked());
                    (this->*gestionnaire)();
                }));
    };
    option(ui->mOptionsDisplayIndicatif, &TfConjER::mOptionsDisplayIndicatifClick);
    option(ui->mOptionsDisplaySep, &TfConjER::mOptionsDisplaySepClick);
    option(ui->mOptionsDisplaySepRacine, &TfConjER::mOptionsDisplaySepRacineClick);
    option(ui->mOptionsDisplayIrreg, &TfConjER::mOptionsDisplayIrregClick);
    option(ui->mOptionsDisplayExcept, &TfConjER::mOptionsDisplayExceptClick);
    option(ui->mOptionsConjReforme, &TfConjER::mOptionsConjReformeClick);
    option(ui->mOptionsConjKeepY, &TfConjER::mOptionsConjKeepYClick);
    menu(ui->mHelpConj, &TfConjER::mHelpConjClick);
    menu(ui->mHelpConjER, &TfConjER::mHelpConjERClick);
    menu(ui->mHelpHelp, &TfConjER::mHelpHelpClick);
    menu(ui->mHelpAbout, &TfConjER::mHelpAboutClick);

    connecterProtege(ui->btQuestion, &QPushButton::clicked, this, &TfConjER::btQuestionClick);
    connecterProtege(ui->btAnswer, &QPushButton::clicked, this, &TfConjER::btAnswerClick);
    const std::array lettres = {ui->btLetter1, ui->btLetter2,  ui->btLetter3, ui->btLetter4,
                                ui->btLetter5, ui->btLetter6,  ui->btLetter7, ui->btLetter8,
                                ui->btLetter9, ui->btLetter10, ui->btLetter11};
    for (int n = 1; n <= static_cast<int>(lettres.size()); ++n)
        connect(lettres[n - 1], &QPushButton::clicked, this,
                Protege([this, n] { AjouterLettre(n); }));

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            Protege([this](QWindow* fenetre) { FenetreActiveChangee(fenetre); }));
}

void TfConjER::FormCreate() {
    DonneesDemarrage donnees = ChargerDonnees(dossierDonnees);
    problemesDonnees = donnees.Problemes();
    ListeVerbes = std::move(donnees.verbes.verbes);
    verbCount = ListeVerbes.count();
    modelVerb = donnees.modele;
    modeles = std::make_unique<FichiersModeles>(std::move(donnees.modeles));

    questionCount = 20;
    exerciseType = "er_all";
    selActif = true;
    selPassif = false;
    selPron = false;
    selInd = selSubj = selMOthers = selTSimp = selTComp = selMasc = selFem = true;
    optReforme = true;
    optKeepY = false;

    aleatoire.Randomize();
}

void TfConjER::SignalerProblemesDonnees() {
    if (problemesDonnees.empty()) return;
    std::string texte;
    for (const auto& probleme : problemesDonnees) texte += (texte.empty() ? "" : "\n\n") + probleme;
    const std::string dossiers = TexteDossiersCherches(dossiersCherches);
    if (!dossiers.empty()) texte += "\n\n" + dossiers;
    QTimer::singleShot(0, this, Protege([this, texte] {
                           MessageDlg(QStringLiteral("Fichiers de données"),
                                      QString::fromStdString(texte), TypeMessage::Erreur, this);
                       }));
}

void TfConjER::FenetreActiveChangee(QWindow* fenetre) {
    if (fenetre != nullptr && (fenetre->type() == Qt::Popup || fenetre->type() == Qt::ToolTip))
        return;  // an open menu does not take the activation from its window
    const void* qui = fenetre;
    if (fenetre != nullptr && fenetre == windowHandle()) qui = this;
    if (suiviActivation_.FenetreActivee(qui)) FormActivate();
}

void TfConjER::FormActivate() { ReinitialiserExercice(questionNumber, correctCount, falseCount); }

void TfConjER::ReinitialiserExercice(int& numero, int& correct, int& faux) {
    numero = 0;
    correct = 0;
    faux = 0;
    ui->laExercice->setText(QStringLiteral("Exercice"));
    ui->edExercise->clear();
    ui->edAnswer->clear();
    ui->edEvaluation->clear();
    ui->edEvaluation->setPalette(QPalette());
    ui->edEvaluation->setStyleSheet(QString());
    ui->edQuestion->clear();
    ui->edCorrect->clear();
    ui->edFalse->clear();
    ui->edSuccess->clear();
    ui->edSuccess->setPalette(QPalette());
    ui->edSuccess->setStyleSheet(QString());
    ui->edQuestions->setEnabled(true);
    questionShown = false;
    ui->btQuestion->setEnabled(true);
    ui->btAnswer->setEnabled(false);
}

void TfConjER::AjouterLettre(int n) {
    if (!questionShown || n < 1 || n > static_cast<int>(LettresAccentuees.size())) return;
    const auto lettre = LettresAccentuees[static_cast<size_t>(n - 1)];
    ui->edAnswer->setText(ui->edAnswer->text() +
                          QString::fromUtf8(lettre.data(), static_cast<qsizetype>(lettre.size())));
}

void TfConjER::mConjExitClick() { close(); }

void TfConjER::closeEvent(QCloseEvent* evenement) {
    evenement->accept();
    emit Fermee();
}

void TfConjER::mOptionsDisplayIndicatifClick() {
    ui->mOptionsDisplayIndicatif->setChecked(!ui->mOptionsDisplayIndicatif->isChecked());
}

void TfConjER::mOptionsDisplaySepClick() {
    if (ui->mOptionsDisplaySep->isChecked()) {
        ui->mOptionsDisplaySep->setChecked(false);
        ui->mOptionsDisplaySepRacine->setChecked(false);
        ui->mOptionsDisplaySepRacine->setEnabled(false);
    } else {
        ui->mOptionsDisplaySep->setChecked(true);
        ui->mOptionsDisplaySepRacine->setEnabled(true);
    }
}

void TfConjER::mOptionsDisplaySepRacineClick() {
    ui->mOptionsDisplaySepRacine->setChecked(!ui->mOptionsDisplaySepRacine->isChecked());
}

void TfConjER::mOptionsDisplayIrregClick() {
    ui->mOptionsDisplayIrreg->setChecked(!ui->mOptionsDisplayIrreg->isChecked());
}

void TfConjER::mOptionsDisplayExceptClick() {
    ui->mOptionsDisplayExcept->setChecked(!ui->mOptionsDisplayExcept->isChecked());
}

void TfConjER::mOptionsConjReformeClick() {
    ui->mOptionsConjReforme->setChecked(!ui->mOptionsConjReforme->isChecked());
    optReforme = ui->mOptionsConjReforme->isChecked();
}

void TfConjER::mOptionsConjKeepYClick() {
    ui->mOptionsConjKeepY->setChecked(!ui->mOptionsConjKeepY->isChecked());
    optKeepY = ui->mOptionsConjKeepY->isChecked();
}
