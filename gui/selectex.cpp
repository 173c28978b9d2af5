#include "selectex.h"

#include <QEvent>
#include <QMouseEvent>

#include "apparence.h"
#include "errorreport.h"
#include "messagedlg.h"
#include "ui_selectex.h"

namespace {

constexpr QSize TailleDesign(1218, 650);

bool UneCochee(std::initializer_list<const QCheckBox*> groupe) {
    for (const QCheckBox* c : groupe)
        if (c->isChecked()) return true;
    return false;
}

}  // namespace

TfSelectEx::TfSelectEx(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfSelectEx>()) {
    ui->setupUi(this);
    // A dialog border without title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    for (QCheckBox* c : Cases()) FixerPolice(c, taillepolice::Texte);
    for (QLabel* l :
         {ui->StaticText1, ui->stVoix, ui->stModes, ui->stTemps, ui->stFormes, ui->stGenres})
        FixerPolice(l, taillepolice::Texte, true);
    FixerPolice(ui->laIrreg, taillepolice::Texte, false, true);
    FixerPolice(ui->laExcept, taillepolice::Texte, false, true);
    FixerPolice(ui->btOK, taillepolice::Texte, true);
    TailleDeDepart(this, TailleDesign);

    connecterProteges<QPushButton>(&QPushButton::clicked, this,
                                   {{ui->btOK, &TfSelectEx::btOKClick},
                                    {ui->btCancel, &TfSelectEx::btCancelClick},
                                    {ui->btDefaults, &TfSelectEx::btDefaultsClick},
                                    {ui->btAll, &TfSelectEx::btAllClick},
                                    {ui->btNone, &TfSelectEx::btNoneClick}});
    for (QLabel* l : {ui->laIrreg, ui->laExcept, ui->stVoix, ui->stModes, ui->stTemps, ui->stFormes,
                      ui->stGenres}) {
        l->installEventFilter(this);
        if (l->isEnabled()) l->setCursor(Qt::PointingHandCursor);
    }
    ExecuterProtege([this] { FormCreate(); });
}

TfSelectEx::~TfSelectEx() = default;

std::array<QCheckBox*, 24> TfSelectEx::Cases() const {
    return {ui->cbRegular, ui->cbAller, ui->cbEnvoyer, ui->cbCER,     ui->cbE_ER,
            ui->cbGER,     ui->cbELER,  ui->cbAYER,    ui->cbActif,   ui->cbPassif,
            ui->cbPron,    ui->cbInd,   ui->cbSubj,    ui->cbMOthers, ui->cbTSimp,
            ui->cbTComp,   ui->cbFAff,  ui->cbFNeg,    ui->cbFInt,    ui->cbFIntNeg,
            ui->cbMasc,    ui->cbFem,   ui->cbGroupe2, ui->cbGroupe3};
}

VerbKinds TfSelectEx::CasesVerbesCochees() const {
    return {ui->cbRegular->isChecked(), ui->cbAller->isChecked(), ui->cbEnvoyer->isChecked(),
            ui->cbCER->isChecked(),     ui->cbE_ER->isChecked(),  ui->cbGER->isChecked(),
            ui->cbELER->isChecked(),    ui->cbAYER->isChecked(),  ui->cbGroupe2->isChecked(),
            ui->cbGroupe3->isChecked()};
}

SelectionExercice TfSelectEx::SelectionCochee(const ReglagesExercice& options) const {
    return {VerbesExercice::DesSortes(CasesVerbesCochees()), ReglagesCoches(options)};
}

ReglagesExercice TfSelectEx::ReglagesCoches(ReglagesExercice r) const {
    r.selActif = ui->cbActif->isChecked();
    r.selPassif = ui->cbPassif->isChecked();
    r.selPron = ui->cbPron->isChecked();
    r.selInd = ui->cbInd->isChecked();
    r.selSubj = ui->cbSubj->isChecked();
    r.selMOthers = ui->cbMOthers->isChecked();
    r.selTSimp = ui->cbTSimp->isChecked();
    r.selTComp = ui->cbTComp->isChecked();
    r.selMasc = ui->cbMasc->isChecked();
    r.selFem = ui->cbFem->isChecked();
    r.selFAff = ui->cbFAff->isChecked();
    r.selFNeg = ui->cbFNeg->isChecked();
    r.selFInt = ui->cbFInt->isChecked();
    r.selFIntNeg = ui->cbFIntNeg->isChecked();
    r.temps = TempsRetenus{};  // the boxes name no tense alone
    return r;
}

void TfSelectEx::FormCreate() {
    IrregCoches = true;
    ExceptCoches = true;
    VoixCoches = false;
    ModesCoches = true;
    TempsCoches = true;
    FormesCoches = false;
    GenresCoches = true;
}

void TfSelectEx::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    // Once per opening: a message box of the dialog closing does not show the dialog again.
    if (!evenement->spontaneous()) ExecuterProtege([this] { FormActivate(); });
}

void TfSelectEx::FormActivate() {
    const auto cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) CasesInitiales[i] = cases[i]->isChecked();
}

QString TfSelectEx::GroupeVide() const {
    if (!UneCochee({ui->cbRegular, ui->cbAller, ui->cbEnvoyer, ui->cbCER, ui->cbE_ER, ui->cbGER,
                    ui->cbELER, ui->cbAYER, ui->cbGroupe2, ui->cbGroupe3}))
        return tr("Vous avez oublié de choisir les verbes!");
    if (!UneCochee({ui->cbActif, ui->cbPassif, ui->cbPron}))
        return tr("Vous avez oublié de choisir les voix!");
    if (!UneCochee({ui->cbInd, ui->cbSubj, ui->cbMOthers}))
        return tr("Vous avez oublié de choisir les modes!");
    if (!UneCochee({ui->cbFAff, ui->cbFNeg, ui->cbFInt, ui->cbFIntNeg}))
        return tr("Vous avez oublié de choisir les formes!");
    if (!UneCochee({ui->cbTSimp, ui->cbTComp})) return tr("Vous avez oublié de choisir les temps!");
    if (!UneCochee({ui->cbMasc, ui->cbFem})) return tr("Vous avez oublié de choisir les genres!");
    return {};
}

void TfSelectEx::btOKClick() {
    if (const QString oubli = GroupeVide(); !oubli.isEmpty()) {
        MessageDlg(tr("Sélection invalide"), oubli, TypeMessage::Erreur, this);
        return;
    }
    const bool allerSeul =
        ui->cbAller->isChecked() &&
        !UneCochee({ui->cbRegular, ui->cbEnvoyer, ui->cbCER, ui->cbE_ER, ui->cbGER, ui->cbELER,
                    ui->cbAYER, ui->cbGroupe2, ui->cbGroupe3});
    if (allerSeul && ui->cbPassif->isChecked()) {
        MessageDlg(tr("Sélection invalide"),
                   tr("Aller n'a pas de voix passive! Voix passive désélectionnée."),
                   TypeMessage::Avertissement, this);
        ui->cbPassif->setChecked(false);
        return;
    }
    QDialog::accept();
}

void TfSelectEx::btCancelClick() {
    const auto cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) cases[i]->setChecked(CasesInitiales[i]);
    QDialog::reject();
}

void TfSelectEx::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}

void TfSelectEx::SelectionnerCases(bool Tout, bool Defauts) {
    const bool v = Tout || Defauts;
    for (QCheckBox* c : Cases()) c->setChecked(v);
    if (Defauts && !Tout) {
        ui->cbPassif->setChecked(false);
        ui->cbPron->setChecked(false);
        // The defaults ask the -er verbs, as the program always has.
        ui->cbGroupe2->setChecked(false);
        ui->cbGroupe3->setChecked(false);
        // The defaults ask in the affirmative alone.
        for (QCheckBox* c : {ui->cbFNeg, ui->cbFInt, ui->cbFIntNeg}) c->setChecked(false);
    }
}

void TfSelectEx::btDefaultsClick() { SelectionnerCases(false, true); }
void TfSelectEx::btAllClick() { SelectionnerCases(true, false); }
void TfSelectEx::btNoneClick() { SelectionnerCases(false, false); }

void TfSelectEx::Basculer(bool& coches, std::initializer_list<QCheckBox*> groupe) {
    for (QCheckBox* c : groupe) c->setChecked(!coches);
    coches = !coches;
}

void TfSelectEx::laIrregClick() { Basculer(IrregCoches, {ui->cbAller, ui->cbEnvoyer}); }
void TfSelectEx::laExceptClick() {
    Basculer(ExceptCoches, {ui->cbCER, ui->cbE_ER, ui->cbGER, ui->cbELER, ui->cbAYER});
}
void TfSelectEx::stVoixClick() { Basculer(VoixCoches, {ui->cbActif, ui->cbPassif, ui->cbPron}); }
void TfSelectEx::stModesClick() { Basculer(ModesCoches, {ui->cbInd, ui->cbSubj, ui->cbMOthers}); }
void TfSelectEx::stTempsClick() { Basculer(TempsCoches, {ui->cbTSimp, ui->cbTComp}); }
void TfSelectEx::stFormesClick() {
    Basculer(FormesCoches, {ui->cbFAff, ui->cbFNeg, ui->cbFInt, ui->cbFIntNeg});
}
void TfSelectEx::stGenresClick() { Basculer(GenresCoches, {ui->cbMasc, ui->cbFem}); }

bool TfSelectEx::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        const std::pair<QObject*, void (TfSelectEx::*)()> titres[] = {
            {ui->laIrreg, &TfSelectEx::laIrregClick},  {ui->laExcept, &TfSelectEx::laExceptClick},
            {ui->stVoix, &TfSelectEx::stVoixClick},    {ui->stModes, &TfSelectEx::stModesClick},
            {ui->stTemps, &TfSelectEx::stTempsClick},  {ui->stFormes, &TfSelectEx::stFormesClick},
            {ui->stGenres, &TfSelectEx::stGenresClick}};
        for (const auto& [titre, gestionnaire] : titres)
            if (objet == titre && static_cast<QWidget*>(objet)->isEnabled()) {
                ExecuterProtege([this, gestionnaire] { (this->*gestionnaire)(); });
                return true;
            }
    }
    return QDialog::eventFilter(objet, evenement);
}

void TfSelectEx::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
