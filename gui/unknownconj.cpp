#include "unknownconj.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include "errorreport.h"
#include "messagedlg.h"
#include "ui_unknownconj.h"

TfUnknown* fUnknown = nullptr;

namespace {

constexpr std::array<CaseVerbeInconnu, 6> ToutesLesCases{
    CaseVerbeInconnu::cbVImpersonnel, CaseVerbeInconnu::cbVPronominal, CaseVerbeInconnu::cbPassif,
    CaseVerbeInconnu::cbPronominal,   CaseVerbeInconnu::cbAuxAvoir,    CaseVerbeInconnu::cbAuxEtre};

}  // namespace

TfUnknown::TfUnknown(QWidget* parent) : QDialog(parent), ui(new Ui::TfUnknown) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Modele.DefinirRapporteur([this](const Message& message) { MessageDlg(message, this); });
    Modele.DefinirObservateur([this](CaseVerbeInconnu c, bool coche) {
        QCheckBox* box = Case(c);
        const QSignalBlocker bloque(box);
        box->setChecked(coche);
    });
    Synchroniser();

    connecterProtege(ui->cbVImpersonnel, &QCheckBox::toggled, this,
                     &TfUnknown::cbVImpersonnelChange);
    connecterProtege(ui->cbVPronominal, &QCheckBox::toggled, this, &TfUnknown::cbVPronominalChange);
    for (CaseVerbeInconnu c : {CaseVerbeInconnu::cbPassif, CaseVerbeInconnu::cbPronominal,
                               CaseVerbeInconnu::cbAuxAvoir, CaseVerbeInconnu::cbAuxEtre}) {
        connect(Case(c), &QCheckBox::toggled, this,
                Protege([this, c](bool coche) { Modele.Cocher(c, coche); }));
    }
    connecterProtege(ui->btOK, &QPushButton::clicked, this, &TfUnknown::btOKClick);
    connecterProtege(ui->btCancel, &QPushButton::clicked, this, &TfUnknown::btCancelClick);
}

TfUnknown::~TfUnknown() { delete ui; }

QCheckBox* TfUnknown::Case(CaseVerbeInconnu c) const {
    switch (c) {
        case CaseVerbeInconnu::cbVImpersonnel:
            return ui->cbVImpersonnel;
        case CaseVerbeInconnu::cbVPronominal:
            return ui->cbVPronominal;
        case CaseVerbeInconnu::cbPassif:
            return ui->cbPassif;
        case CaseVerbeInconnu::cbPronominal:
            return ui->cbPronominal;
        case CaseVerbeInconnu::cbAuxAvoir:
            return ui->cbAuxAvoir;
        case CaseVerbeInconnu::cbAuxEtre:
            break;
    }
    return ui->cbAuxEtre;
}

// Puts every box in the state of the model.
void TfUnknown::Synchroniser() {
    for (CaseVerbeInconnu c : ToutesLesCases) {
        QCheckBox* box = Case(c);
        const QSignalBlocker bloque(box);
        box->setChecked(Modele.Coche(c));
    }
}

void TfUnknown::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ExecuterProtege([this] { FormActivate(); });
}

void TfUnknown::FormActivate() {
    ui->Memo1->clear();
    ui->Memo1->setPlainText(QString::fromStdString(Modele.TexteExplication()));
    Modele.FormActivate();
    Synchroniser();
}

void TfUnknown::cbVImpersonnelChange(bool coche) {
    Modele.Cocher(CaseVerbeInconnu::cbVImpersonnel, coche);
    Synchroniser();
}

void TfUnknown::cbVPronominalChange(bool coche) {
    Modele.Cocher(CaseVerbeInconnu::cbVPronominal, coche);
    Synchroniser();
}

void TfUnknown::btOKClick() {
    const bool accepte = Modele.btOKClick();
    Synchroniser();
    if (accepte) QDialog::done(Accepted);
}

void TfUnknown::btCancelClick() {
    Modele.btCancelClick();
    Synchroniser();
    QDialog::done(Rejected);
}

void TfUnknown::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}
