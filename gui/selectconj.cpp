#include "selectconj.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "errorreport.h"
#include "messagedlg.h"
#include "ui_selectconj.h"

TfSelectConj* fSelectConj = nullptr;

TfSelectConj::TfSelectConj(QWidget* parent) : QDialog(parent), ui(new Ui::TfSelectConj) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    connecterProtege(ui->edVerbe, &QLineEdit::textChanged, this, &TfSelectConj::edVerbeChange);
    connecterProtege(ui->btOK, &QPushButton::clicked, this, &TfSelectConj::btOKClick);
    connecterProtege(ui->btCancel, &QPushButton::clicked, this, &TfSelectConj::btCancelClick);
}

TfSelectConj::~TfSelectConj() { delete ui; }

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
    VerbeChoisi = ui->edVerbe->text().toStdString();
    ui->edVerbe->setFocus();
}

void TfSelectConj::edVerbeChange() { ui->rbER->setChecked(true); }

void TfSelectConj::btOKClick() {
    VerbeChoisi.clear();
    if (ui->rbER->isChecked()) {
        if (ui->edVerbe->text().isEmpty())
            MessageDlg("Sélection invalide", "Choisissez un verbe, s'il-vous-plaît!",
                       TypeMessage::Erreur, this);
        else
            VerbeChoisi = ui->edVerbe->text().toStdString();
    } else if (ui->rbAvoir->isChecked()) {
        VerbeChoisi = "avoir";
    } else if (ui->rbEtre->isChecked()) {
        VerbeChoisi = "être";
    } else if (ui->rbAller->isChecked()) {
        VerbeChoisi = "aller";
    } else if (ui->rbYAller->isChecked()) {
        VerbeChoisi = "y aller";
    } else if (ui->rbEnAller->isChecked()) {
        VerbeChoisi = "en aller";
    } else if (ui->rbEnvoyer->isChecked()) {
        VerbeChoisi = "envoyer";
    }
    if (!VerbeChoisi.empty()) {
        Resultat = "ok";
        QDialog::done(Accepted);
    }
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
        ui->edVerbe->setText(QString::fromStdString(VerbeChoisi));
    }
    Resultat = "cancel";
    QDialog::done(Rejected);
}

void TfSelectConj::reject() {
    ExecuterProtege([this] { btCancelClick(); });
}
