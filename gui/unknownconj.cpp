#include "unknownconj.h"

#include "ui_unknownconj.h"

TfUnknown* fUnknown = nullptr;

TfUnknown::TfUnknown(QWidget* parent) : QDialog(parent), ui(new Ui::TfUnknown) {
    ui->setupUi(this);
}

TfUnknown::~TfUnknown() { delete ui; }
