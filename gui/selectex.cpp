#include "selectex.h"

#include <QEvent>
#include <QFont>
#include <QMouseEvent>

#include "errorreport.h"
#include "messagedlg.h"
#include "ui_selectex.h"

TfSelectEx* fSelectEx = nullptr;

namespace {

void Police(QWidget* controle, bool gras, bool souligne) {
    QFont police = controle->font();
    police.setPixelSize(17);
    police.setBold(gras);
    police.setUnderline(souligne);
    controle->setFont(police);
}

}  // namespace

TfSelectEx::TfSelectEx(QWidget* parent) : QDialog(parent), ui(new Ui::TfSelectEx) {
    ui->setupUi(this);
    // A dialog border without title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(1218, 650);
    for (QCheckBox* c : Cases()) Police(c, false, false);
    for (QLabel* l :
         {ui->StaticText1, ui->stVoix, ui->stModes, ui->stTemps, ui->stFormes, ui->stGenres})
        Police(l, true, false);
    Police(ui->laIrreg, false, true);
    Police(ui->laExcept, false, true);
    Police(ui->btOK, true, false);

    const auto bouton = [this](QPushButton* b, void (TfSelectEx::*gestionnaire)()) {
        connecterProtege(b, &QPushButton::clicked, this, gestionnaire);
    };
    bouton(ui->btOK, &TfSelectEx::btOKClick);
    bouton(ui->btCancel, &TfSelectEx::btCancelClick);
    bouton(ui->btDefaults, &TfSelectEx::btDefaultsClick);
    bouton(ui->btAll, &TfSelectEx::btAllClick);
    bouton(ui->btNone, &TfSelectEx::btNoneClick);
    for (QLabel* l : {ui->laIrreg, ui->laExcept, ui->stVoix, ui->stModes, ui->stTemps, ui->stFormes,
                      ui->stGenres}) {
        l->installEventFilter(this);
        if (l->isEnabled()) l->setCursor(Qt::PointingHandCursor);
    }
    ExecuterProtege([this] { FormCreate(); });
}

TfSelectEx::~TfSelectEx() { delete ui; }

std::array<QCheckBox*, 22> TfSelectEx::Cases() const {
    return {ui->cbRegular, ui->cbAller,   ui->cbEnvoyer, ui->cbCER,    ui->cbE_ER, ui->cbGER,
            ui->cbELER,    ui->cbAYER,    ui->cbActif,   ui->cbPassif, ui->cbPron, ui->cbInd,
            ui->cbSubj,    ui->cbMOthers, ui->cbTSimp,   ui->cbTComp,  ui->cbFAff, ui->cbFNeg,
            ui->cbFInt,    ui->cbFIntNeg, ui->cbMasc,    ui->cbFem};
}

VerbKinds TfSelectEx::CasesVerbesCochees() const {
    return {ui->cbRegular->isChecked(), ui->cbAller->isChecked(), ui->cbEnvoyer->isChecked(),
            ui->cbCER->isChecked(),     ui->cbE_ER->isChecked(),  ui->cbGER->isChecked(),
            ui->cbELER->isChecked(),    ui->cbAYER->isChecked()};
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

void TfSelectEx::btOKClick() {
    const auto coche = [](std::initializer_list<QCheckBox*> groupe) {
        for (QCheckBox* c : groupe)
            if (c->isChecked()) return true;
        return false;
    };
    const std::pair<bool, const char*> groupes[] = {
        {coche({ui->cbRegular, ui->cbAller, ui->cbEnvoyer, ui->cbCER, ui->cbE_ER, ui->cbGER,
                ui->cbELER, ui->cbAYER}),
         "les verbes!"},
        {coche({ui->cbActif, ui->cbPassif, ui->cbPron}), "les voix!"},
        {coche({ui->cbInd, ui->cbSubj, ui->cbMOthers}), "les modes!"},
        {coche({ui->cbFAff, ui->cbFNeg, ui->cbFInt, ui->cbFIntNeg}), "les formes!"},
        {coche({ui->cbTSimp, ui->cbTComp}), "les temps!"},
        {coche({ui->cbMasc, ui->cbFem}), "les genres!"},
    };
    for (const auto& [ok, mot] : groupes) {
        if (ok) continue;
        MessageDlg(QStringLiteral("Sélection invalide"),
                   QStringLiteral("Vous avez oublié de choisir ") + QString::fromUtf8(mot),
                   TypeMessage::Erreur, this);
        return;
    }
    const bool allerSeul =
        ui->cbAller->isChecked() && !coche({ui->cbRegular, ui->cbEnvoyer, ui->cbCER, ui->cbE_ER,
                                            ui->cbGER, ui->cbELER, ui->cbAYER});
    if (allerSeul && ui->cbPassif->isChecked()) {
        MessageDlg(QStringLiteral("Sélection invalide"),
                   QStringLiteral("Aller ne se conjugue pas avec la voix passive! Voix passive "
                                  "désélectionnée."),
                   TypeMessage::Avertissement, this);
        ui->cbPassif->setChecked(false);
        return;
    }
    Resultat = "ok";
    QDialog::accept();
}

void TfSelectEx::btCancelClick() {
    const auto cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) cases[i]->setChecked(CasesInitiales[i]);
    Resultat = "cancel";
    QDialog::reject();
}

void TfSelectEx::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}

void TfSelectEx::SelectionnerCases(bool Tout, bool Defauts) {
    const bool v = Tout || Defauts;
    for (QCheckBox* c :
         {ui->cbRegular, ui->cbAller, ui->cbEnvoyer, ui->cbCER, ui->cbE_ER, ui->cbGER, ui->cbELER,
          ui->cbAYER, ui->cbActif, ui->cbPassif, ui->cbPron, ui->cbInd, ui->cbSubj, ui->cbMOthers,
          ui->cbTSimp, ui->cbTComp, ui->cbMasc, ui->cbFem})
        c->setChecked(v);
    if (Defauts && !Tout) {
        ui->cbPassif->setChecked(false);
        ui->cbPron->setChecked(false);
    }
    ui->cbFAff->setChecked(true);
    ui->cbFNeg->setChecked(false);
    ui->cbFInt->setChecked(false);
    ui->cbFIntNeg->setChecked(false);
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
void TfSelectEx::stFormesClick() {}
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
