#include "unknownconj.h"

#include <QCheckBox>
#include <QEvent>
#include <QSignalBlocker>

#include "errorreport.h"
#include "messagedlg.h"
#include "ui_unknownconj.h"

namespace {

using enum UnknownVerbChoice;

constexpr std::array<UnknownVerbChoice, 8> ToutesLesCases{
    Impersonal, PronominalVerb, PassiveVoice, PronominalVoice,
    AuxAvoir,   AuxEtre,        AspiratedH,   IndirectReflexive};

}  // namespace

TfUnknown::TfUnknown(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TfUnknown>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Modele.DefinirRapporteur([this](const Message& message) { MessageDlg(message, this); });
    Modele.DefinirObservateur([this](UnknownVerbChoice c, bool coche) {
        QCheckBox* box = Case(c);
        const QSignalBlocker bloque(box);
        box->setChecked(coche);
        ActiverQuestions();
    });
    Synchroniser();

    connecterProtege(ui->cbVImpersonnel, &QCheckBox::toggled, this,
                     &TfUnknown::cbVImpersonnelChange);
    connecterProtege(ui->cbVPronominal, &QCheckBox::toggled, this, &TfUnknown::cbVPronominalChange);
    for (UnknownVerbChoice c :
         {PassiveVoice, PronominalVoice, AuxAvoir, AuxEtre, AspiratedH, IndirectReflexive}) {
        connect(Case(c), &QCheckBox::toggled, this,
                Protege([this, c](bool coche) { Modele.Set(c, coche); }));
    }
    connecterProtege(ui->btOK, &QPushButton::clicked, this, &TfUnknown::btOKClick);
    connecterProtege(ui->btCancel, &QPushButton::clicked, this, &TfUnknown::btCancelClick);
}

TfUnknown::~TfUnknown() = default;

void TfUnknown::DefinirVerbe(const TVerbe& verbe, std::shared_ptr<const ListeHAspires> hAspires) {
    Modele.VerbeSaisi = verbe;
    Modele.Resultat.clear();
    hAspires_ = hAspires ? std::move(hAspires) : ListeHAspires::Aucune();
}

void TfUnknown::ActiverQuestions() {
    ui->cbHAspire->setEnabled(Modele.DemandeHAspire(*hAspires_));
    ui->cbPronomIndirect->setEnabled(Modele.DemandePronomIndirect());
}

QCheckBox* TfUnknown::Case(UnknownVerbChoice c) const {
    switch (c) {
        case Impersonal:
            return ui->cbVImpersonnel;
        case PronominalVerb:
            return ui->cbVPronominal;
        case PassiveVoice:
            return ui->cbPassif;
        case PronominalVoice:
            return ui->cbPronominal;
        case AuxAvoir:
            return ui->cbAuxAvoir;
        case AuxEtre:
            return ui->cbAuxEtre;
        case AspiratedH:
            return ui->cbHAspire;
        case IndirectReflexive:
            break;
    }
    return ui->cbPronomIndirect;
}

// Puts every box in the state of the model; afterwards the model's observer keeps them so.
void TfUnknown::Synchroniser() {
    for (UnknownVerbChoice c : ToutesLesCases) {
        QCheckBox* box = Case(c);
        const QSignalBlocker bloque(box);
        box->setChecked(Modele.IsSet(c));
    }
}

void TfUnknown::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ExecuterProtege([this] { FormActivate(); });
}

void TfUnknown::FormActivate() {
    ui->Memo1->clear();
    ui->Memo1->setPlainText(QString::fromStdString(Modele.TexteExplication()));
    Modele.Open();
    ActiverQuestions();
}

void TfUnknown::cbVImpersonnelChange(bool coche) { Modele.Set(Impersonal, coche); }

void TfUnknown::cbVPronominalChange(bool coche) { Modele.Set(PronominalVerb, coche); }

void TfUnknown::btOKClick() {
    if (Modele.Confirm()) QDialog::done(Accepted);
}

void TfUnknown::btCancelClick() {
    Modele.Cancel();
    QDialog::done(Rejected);
}

void TfUnknown::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}

void TfUnknown::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
