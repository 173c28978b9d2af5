#include "conjER.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "apparence.h"
#include "data/donneesdemarrage.h"
#include "drill/fichiersexercice.h"
#include "errorreport.h"
#include "langue.h"
#include "learning/revision.h"
#include "messagedlg.h"
#include "parole.h"
#include "profils.h"
#include "progres.h"
#include "startup.h"
#include "teintes.h"
#include "text/catalogue.h"
#include "ui_conjER.h"

TfConjER::TfConjER(DonneesProgramme& donnees, SelectionExercice& reglages,
                   FenetresOuvertes fenetres, Traduction& langues,
                   std::optional<std::uint64_t> graine)
    : ui(std::make_unique<Ui::TfConjER>()),
      donnees_(donnees),
      fenetres_(fenetres),
      langues_(langues),
      graine_(graine),
      selection_(reglages) {
    ui->setupUi(this);
    // System menu and minimise button, no maximise; the client area keeps its design size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    FixerPolice(ui->centralwidget, taillepolice::Texte);
    FixerPolice(ui->stTitle, taillepolice::Titre, true);
    FixerPolice(ui->laExercice, taillepolice::Texte, true);
    for (auto* bouton : ui->centralwidget->findChildren<QPushButton*>(
             QRegularExpression(QStringLiteral("^btLetter\\d+$"))))
        FixerPolice(bouton, taillepolice::Texte, true);
    AjusterLargeurReussite();
    // At most MaxQuestionsExercice (one million) questions, as conjer-cli takes.
    static_assert(MaxQuestionsExercice == 1000000);
    ui->edQuestions->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,6}|1000000")), this));

    auto* choixLangue = new QActionGroup(this);
    for (QAction* a : {ui->mOptionsLangueSysteme, ui->mOptionsLangueFr, ui->mOptionsLangueEn})
        choixLangue->addAction(a);
    ActionDuChoix(ChoixEnregistre())->setChecked(true);
    // The speed of speech: a choice of its own, kept in the settings.
    ui->mOptions->addMenu(CreerMenuDebitParole(ui->mOptions));

    profils_ = new GestionProfils(
        this, {ui->mProfilChoisir, ui->mProfilCreer, ui->mProfilRenommer, ui->mProfilSupprimer});
    connect(profils_, &GestionProfils::Change, this, Protege([this] {
                AfficherTitre();
                AfficherAssiduite();
            }));
    profils_->AvantChangement([this] { return ConfirmerAbandon(); });
    profils_->AutourDuRefus([this](const std::function<void()>& boite) { GarderPendant(boite); });
    laAssiduite_ = new QLabel(this);
    laAssiduite_->setObjectName(QStringLiteral("laAssiduite"));
    ui->layoutMain->insertWidget(1, laAssiduite_);
    auto* objectif = new QAction(tr("&Objectif du jour..."), ui->mOptions);
    objectif->setObjectName(QStringLiteral("mOptionsObjectif"));
    ui->mOptions->addAction(objectif);
    connecterProtege(objectif, &QAction::triggered, this, &TfConjER::mOptionsObjectifClick);
    AfficherAssiduite();
    // A course belongs to the profile it started with: another profile ends it.
    connect(profils_, &GestionProfils::ProfilChoisi, this,
            Protege([this] { ReinitialiserExercice(); }));
    AfficherTitre();

    ConnecterGestionnaires();
    ExecuterProtege([this] { FormCreate(); });
}

QAction* TfConjER::ActionDuChoix(ChoixLangue choix) const {
    switch (choix) {
        case ChoixLangue::Francais:
            return ui->mOptionsLangueFr;
        case ChoixLangue::Anglais:
            return ui->mOptionsLangueEn;
        case ChoixLangue::Systeme:
            break;
    }
    return ui->mOptionsLangueSysteme;
}

void TfConjER::ChoisirLangue(ChoixLangue choix) {
    EnregistrerChoix(choix);
    langues_.Appliquer(LangueDuChoix(choix));
}

void TfConjER::AfficherTitre() {
    setWindowTitle(tr("Conjugaison des verbes en -er — %1").arg(profils_->TexteTitre()));
}

TfConjER::~TfConjER() = default;

void TfConjER::ConnecterMenus() {
    connecterProteges<QAction>(&QAction::triggered, this,
                               {{ui->mConjAvoir, &TfConjER::mConjAvoirClick},
                                {ui->mConjEtre, &TfConjER::mConjEtreClick},
                                {ui->mConjER, &TfConjER::mConjERClick},
                                {ui->mConjDictee, &TfConjER::mConjDicteeClick},
                                {ui->mConjFile, &TfConjER::mConjFileClick},
                                {ui->mConjRevision, &TfConjER::mConjRevisionClick},
                                {ui->mConjErreurs, &TfConjER::mConjErreursClick},
                                {ui->mProgres, &TfConjER::mProgresClick},
                                {ui->mConjConj, &TfConjER::mConjConjClick},
                                {ui->mConjExit, &TfConjER::mConjExitClick},
                                {ui->mHelpConj, &TfConjER::mHelpConjClick},
                                {ui->mHelpConjER, &TfConjER::mHelpConjERClick},
                                {ui->mHelpHelp, &TfConjER::mHelpHelpClick},
                                {ui->mHelpAbout, &TfConjER::mHelpAboutClick}});
    const std::array<std::pair<QAction*, Preselection>, ToutesLesPreselections.size()>
        preselections{{
            {ui->acPresent, Preselection::Present},
            {ui->acPasseCompose, Preselection::PasseCompose},
            {ui->acImparfait, Preselection::Imparfait},
            {ui->acFuturSimple, Preselection::FuturSimple},
            {ui->acPrimaire, Preselection::Primaire},
            {ui->acCollege, Preselection::College},
            {ui->acTout, Preselection::Tout},
        }};
    for (const auto& [action, preselection] : preselections)
        connect(action, &QAction::triggered, this,
                Protege([this, p = preselection] { DemarrerPreselection(p); }));
    for (const ChoixLangue choix :
         {ChoixLangue::Systeme, ChoixLangue::Francais, ChoixLangue::Anglais})
        connect(ActionDuChoix(choix), &QAction::triggered, this,
                Protege([this, choix] { ChoisirLangue(choix); }));
    // The other display options are check marks read when they are needed.
    connecterProtege(ui->mOptionsDisplaySep, &QAction::toggled, this,
                     &TfConjER::mOptionsDisplaySepClick);
    connecterProtege(ui->mOptionsConjReforme, &QAction::toggled, this,
                     &TfConjER::mOptionsConjReformeClick);
    connecterProtege(ui->mOptionsConjKeepY, &QAction::toggled, this,
                     &TfConjER::mOptionsConjKeepYClick);
    connecterProtege(ui->mOptionsAux2, &QAction::toggled, this, &TfConjER::mOptionsAux2Click);
}

void TfConjER::ConnecterGestionnaires() {
    ConnecterMenus();
    connecterProtege(ui->btQuestion, &QPushButton::clicked, this, &TfConjER::PoserQuestionSuivante);
    connecterProtege(ui->btAnswer, &QPushButton::clicked, this, &TfConjER::VerifierReponse);
    connecterProtege(ui->btIndice, &QPushButton::clicked, this, &TfConjER::DonnerIndice);
    connecterProtege(ui->btEcouterQuestion, &QPushButton::clicked, this,
                     &TfConjER::btEcouterQuestionClick);
    connecterProtege(ui->btEcouterReponse, &QPushButton::clicked, this,
                     &TfConjER::btEcouterReponseClick);
    connecterProtege(ui->edAnswer, &QLineEdit::returnPressed, this,
                     &TfConjER::edAnswerReturnPressed);
    const std::array lettres = {ui->btLetter1, ui->btLetter2,  ui->btLetter3, ui->btLetter4,
                                ui->btLetter5, ui->btLetter6,  ui->btLetter7, ui->btLetter8,
                                ui->btLetter9, ui->btLetter10, ui->btLetter11};
    for (int n = 1; n <= static_cast<int>(lettres.size()); ++n) {
        lettres[n - 1]->installEventFilter(this);
        connect(lettres[n - 1], &QPushButton::clicked, this,
                Protege([this, n] { AjouterLettre(n); }));
    }

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            Protege([this](QWindow* fenetre) { FenetreActiveChangee(fenetre); }));
}

void TfConjER::FormCreate() {
    selection_ = SelectionExercice{};
    parcours_ = Parcours{};
    verbeCourant_ = TVerbe{};
    if (graine_)
        aleatoire_.Semer(*graine_);
    else
        aleatoire_.Randomize();
}

void TfConjER::SignalerProblemesDonnees() {
    profils_->SignalerRefus();
    if (donnees_.Problemes().empty()) return;
    std::vector<std::string> textes = donnees_.Problemes();
    if (std::string dossiers = TexteDossiersCherches(donnees_.Emplacement().cherches);
        !dossiers.empty())
        textes.push_back(std::move(dossiers));
    MontrerProblemesFichiers(textes);
}

void TfConjER::SignalerProblemesModeles() {
    MontrerProblemesFichiers(donnees_.NouveauxProblemesModeles());
}

void TfConjER::MontrerProblemesFichiers(const std::vector<std::string>& textes) {
    if (textes.empty()) return;
    std::string texte;
    for (const auto& t : textes)
        texte += (texte.empty() ? "" : "\n\n") + Traduire(t, LangueCourante());
    QTimer::singleShot(0, this, Protege([this, texte] {
                           MessageDlg(tr("Fichiers de données"), QString::fromStdString(texte),
                                      TypeMessage::Erreur, this);
                       }));
}

void TfConjER::FenetreActiveChangee(QWindow* fenetre) {
    if (fenetre != nullptr && (fenetre->type() == Qt::Popup || fenetre->type() == Qt::ToolTip))
        return;  // an open menu does not take the activation from its window
    const void* qui = fenetre;
    if (fenetre != nullptr && fenetre == windowHandle()) qui = this;
    if (suiviActivation_.FenetreActivee(qui)) FormActivate();
}

void TfConjER::Retraduire() {
    ui->retranslateUi(this);
    AfficherTitre();
    // The texts the drill set, which retranslateUi gave back their idle values.
    if (typeChoisi_) ui->stTitle->setText(TitreExercice());
    if (parcours_.Numero() > 0 && !parcours_.Terminee())
        ui->laExercice->setText(TexteNumeroExercice());
    else if (modeQuestions_ == ModeQuestions::Entendues)
        ui->laExercice->setText(tr("Dictée"));
    if (auto* objectif = findChild<QAction*>(QStringLiteral("mOptionsObjectif")))
        objectif->setText(tr("&Objectif du jour..."));
    if (laAssiduite_) AfficherAssiduite();
    MettreAJourParole();
}

void TfConjER::FormActivate() {
    if (std::exchange(garderAuRetour_, false)) return;
    ReinitialiserExercice();
}

void TfConjER::GarderAuRetour() {
    // As window managers do, the window below a closed dialog takes the activation back; platforms
    // without one (offscreen) leave it to no window.
    if (QApplication::activeWindow() == nullptr) activateWindow();
    if (!isActiveWindow()) garderAuRetour_ = true;
}

void TfConjER::GarderPendant(const std::function<void()>& boite) {
    const bool enCours = parcours_.Numero() > 0 && !parcours_.Terminee();
    if (enCours) garderAuRetour_ = true;
    boite();
    if (enCours) GarderAuRetour();
}

void TfConjER::ReinitialiserExercice() {
    garderAuRetour_ = false;
    parcours_ = Parcours{};
    ui->laExercice->setText(modeQuestions_ == ModeQuestions::Entendues ? tr("Dictée")
                                                                       : tr("Exercice"));
    ui->edExercise->clear();
    ui->edAnswer->clear();
    ui->edAnswer->setEnabled(false);
    ui->edEvaluation->clear();
    ui->laDiagnostic->clear();
    diagnostique_.reset();
    for (QLineEdit* score : {ui->edQuestion, ui->edCorrect, ui->edFalse, ui->edSuccess})
        score->clear();
    evaluationJuste_.reset();
    couleurReussite_.reset();
    AppliquerTeintes();
    ui->edQuestions->setEnabled(true);
    ui->btQuestion->setEnabled(true);
    ui->btAnswer->setEnabled(false);
    ui->btIndice->setEnabled(false);
    MettreAJourParole();
}

void TfConjER::AjouterLettre(int n) {
    if (parcours_.Question() == nullptr || n < 1 || n > static_cast<int>(LettresAccentuees.size()))
        return;
    const auto lettre = LettresAccentuees[static_cast<size_t>(n - 1)];
    QString texte = QString::fromUtf8(lettre.data(), static_cast<qsizetype>(lettre.size()));
    if (majuscule_) texte = texte.toUpper();
    ui->edAnswer->setText(ui->edAnswer->text() + texte);
}

bool TfConjER::eventFilter(QObject* objet, QEvent* evenement) {
    switch (evenement->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            majuscule_ = static_cast<QMouseEvent*>(evenement)->modifiers() & Qt::ShiftModifier;
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            majuscule_ = static_cast<QKeyEvent*>(evenement)->modifiers() & Qt::ShiftModifier;
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void TfConjER::mConjExitClick() { close(); }

void TfConjER::closeEvent(QCloseEvent* evenement) {
    if (!fermetureConfirmee_ && !ConfirmerAbandon()) {
        evenement->ignore();
        return;
    }
    fermetureConfirmee_ = true;
    evenement->accept();
    emit Fermee();
}

bool TfConjER::CoursEnCours() const { return parcours_.Numero() > 0 && !parcours_.Terminee(); }

bool TfConjER::ConfirmerAbandon() {
    if (!CoursEnCours()) return true;
    QMessageBox boite(QMessageBox::Question, tr("Exercice en cours"),
                      tr("Un exercice ou une révision est en cours. Voulez-vous l'abandonner ?"),
                      QMessageBox::Yes | QMessageBox::No, this);
    boite.setObjectName(QStringLiteral("dlgAbandon"));
    boite.button(QMessageBox::Yes)->setText(tr("Oui"));
    boite.button(QMessageBox::No)->setText(tr("Non"));
    boite.setDefaultButton(QMessageBox::No);
    return boite.exec() == QMessageBox::Yes;
}

void TfConjER::AfficherAssiduite() {
    Progression* progression = profils_->Progres();
    laAssiduite_->setVisible(progression != nullptr);
    if (!progression) return;
    try {
        laAssiduite_->setText(TexteAssiduite(
            progression->AssiduiteDe(profils_->Courant().id, std::chrono::system_clock::now()),
            profils_->Objectif()));
    } catch (const ErreurProgres&) {
        laAssiduite_->clear();
    }
}

void TfConjER::mOptionsObjectifClick() {
    QInputDialog dialogue(this);
    dialogue.setObjectName(QStringLiteral("dlgObjectif"));
    dialogue.setWindowTitle(tr("Objectif du jour"));
    dialogue.setLabelText(tr("Réponses à donner chaque jour :"));
    dialogue.setInputMode(QInputDialog::IntInput);
    dialogue.setIntRange(1, ObjectifMaximal);
    dialogue.setIntValue(profils_->Objectif());
    dialogue.setOkButtonText(tr("OK"));
    dialogue.setCancelButtonText(tr("Annuler"));
    if (dialogue.exec() != QDialog::Accepted) return;
    profils_->FixerObjectif(dialogue.intValue());
    AfficherAssiduite();
}

void TfConjER::changeEvent(QEvent* evenement) {
    QMainWindow::changeEvent(evenement);
    if (ChangementDePalette(evenement)) AppliquerTeintes();
    if (evenement->type() == QEvent::LanguageChange) Retraduire();
    if (evenement->type() == QEvent::FontChange) {
        AjusterLargeurReussite();
        MettreAJourParole();
    }
}

// The rate box holds its widest text ("88,88%") whole, whatever the font and scale.
void TfConjER::AjusterLargeurReussite() {
    QLineEdit* boite = ui->edSuccess;
    const QFontMetrics fm(boite->font());
    int texte = 0;
    for (const QString& essai : {QStringLiteral("100%"), QStringLiteral("88,88%")})
        texte = std::max(texte, fm.horizontalAdvance(essai));
    // As QLineEdit lays out its text: the text, the caret of 1 pixel, inner margins of 2 pixels a
    // side and its text margins, inside the style's frame.
    const QMargins marges = boite->textMargins();
    const QSize contenu(texte + 1 + 4 + marges.left() + marges.right(), fm.height());
    QStyleOptionFrame cadre;
    cadre.initFrom(boite);
    cadre.lineWidth = boite->hasFrame()
                          ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &cadre, boite)
                          : 0;
    boite->setFixedWidth(
        boite->style()->sizeFromContents(QStyle::CT_LineEdit, &cadre, contenu, boite).width());
}

void TfConjER::mOptionsDisplaySepClick(bool coche) {
    if (!coche) ui->mOptionsDisplaySepRacine->setChecked(false);
    ui->mOptionsDisplaySepRacine->setEnabled(coche);
}

void TfConjER::mOptionsConjReformeClick(bool coche) {
    selection_.reglages.options.reforme1990 = coche;
}

void TfConjER::mOptionsConjKeepYClick(bool coche) { selection_.reglages.options.garderY = coche; }

void TfConjER::mOptionsAux2Click(bool coche) {
    selection_.reglages.options.avoirDeuxAuxiliaires = coche;
}
