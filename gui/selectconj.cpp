#include "selectconj.h"

#include "ui_selectconj.h"

TfSelectConj* fSelectConj = nullptr;

TfSelectConj::TfSelectConj(QWidget* parent) : QDialog(parent), ui(new Ui::TfSelectConj) {
    ui->setupUi(this);
}

TfSelectConj::~TfSelectConj() { delete ui; }
