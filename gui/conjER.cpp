#include "conjER.h"

#include "ui_conjER.h"

TfConjER* fConjER = nullptr;

TfConjER::TfConjER(QWidget* parent) : QMainWindow(parent), ui(new Ui::TfConjER) {
    ui->setupUi(this);
}

TfConjER::~TfConjER() { delete ui; }

void TfConjER::FormCreate() {}
void TfConjER::FormActivate() {}
void TfConjER::ReinitialiserExercice(int& numero, int& correct, int& faux) {
    numero = correct = faux = 0;
}
void TfConjER::AjouterLettre(int) {}
void TfConjER::AfficherAide(const std::string&) {}
void TfConjER::mConjExitClick() { close(); }
void TfConjER::mOptionsDisplayIndicatifClick() {}
void TfConjER::mOptionsDisplaySepClick() {}
void TfConjER::mOptionsDisplaySepRacineClick() {}
void TfConjER::mOptionsDisplayIrregClick() {}
void TfConjER::mOptionsDisplayExceptClick() {}
void TfConjER::mOptionsConjReformeClick() {}
void TfConjER::mOptionsConjKeepYClick() {}
void TfConjER::mHelpConjClick() {}
void TfConjER::mHelpConjERClick() {}
void TfConjER::mHelpHelpClick() {}
void TfConjER::mHelpAboutClick() {}
