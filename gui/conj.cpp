#include "conj.h"

#include "ui_conj.h"

TfConj* fConj = nullptr;

TfConj::TfConj(QWidget* parent) : QWidget(parent), ui(new Ui::TfConj) {
    ui->setupUi(this);
}

TfConj::~TfConj() { delete ui; }
