#include "selectconj.h"

#include <QEvent>
#include <QRadioButton>
#include <QSignalBlocker>

#include "errorreport.h"
#include "messagedlg.h"
#include "ui_selectconj.h"
#include "verbchoice/choixverbe.h"

TfSelectConj::TfSelectConj(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfSelectConj>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connecterProtege(ui->edVerbe, &QLineEdit::textChanged, this, &TfSelectConj::edVerbeChange);
    connecterProtege(ui->btOK, &QPushButton::clicked, this, &TfSelectConj::btOKClick);
    connecterProtege(ui->btCancel, &QPushButton::clicked, this, &TfSelectConj::btCancelClick);
}

TfSelectConj::~TfSelectConj() = default;

std::array<QRadioButton*, 7> TfSelectConj::Radios() const {
    return {ui->rbAvoir,   ui->rbEtre,    ui->rbAller, ui->rbYAller,
            ui->rbEnAller, ui->rbEnvoyer, ui->rbER};
}

void TfSelectConj::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ExecuterProtege([this] { FormActivate(); });
}

void TfSelectConj::FormActivate() {
    const auto radios = Radios();
    for (std::size_t i = 0; i < radios.size(); ++i) RadiosInitiaux[i] = radios[i]->isChecked();
    TexteInitial_ = ui->edVerbe->text();
    ui->edVerbe->setFocus();
}

void TfSelectConj::edVerbeChange() { ui->rbER->setChecked(true); }

void TfSelectConj::btOKClick() {
    const std::array<std::pair<QRadioButton*, const char*>, 6> verbes{{{ui->rbAvoir, "avoir"},
                                                                       {ui->rbEtre, "être"},
                                                                       {ui->rbAller, "aller"},
                                                                       {ui->rbYAller, "y aller"},
                                                                       {ui->rbEnAller, "en aller"},
                                                                       {ui->rbEnvoyer, "envoyer"}}};
    VerbeChoisi_.clear();
    if (ui->rbER->isChecked()) {
        // Blanks alone are no verb.
        if (SansBlancsAutour(ui->edVerbe->text().toStdString()).empty())
            MessageDlg(tr("Sélection invalide"), tr("Choisissez un verbe, s'il vous plaît!"),
                       TypeMessage::Erreur, this);
        else
            VerbeChoisi_ = ui->edVerbe->text().toStdString();
    }
    for (const auto& [radio, verbe] : verbes)
        if (VerbeChoisi_.empty() && radio->isChecked()) VerbeChoisi_ = verbe;
    if (!VerbeChoisi_.empty()) QDialog::done(Accepted);
}

void TfSelectConj::btCancelClick() {
    const auto radios = Radios();
    for (std::size_t i = 0; i < radios.size(); ++i) {
        // Radio buttons of one group cannot be unchecked one by one.
        radios[i]->setAutoExclusive(false);
        radios[i]->setChecked(RadiosInitiaux[i]);
        radios[i]->setAutoExclusive(true);
    }
    {
        // Putting the text back is no typing: it must not check rbER again.
        const QSignalBlocker bloque(ui->edVerbe);
        ui->edVerbe->setText(TexteInitial_);
    }
    QDialog::done(Rejected);
}

void TfSelectConj::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}

void TfSelectConj::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) ui->retranslateUi(this);
}
