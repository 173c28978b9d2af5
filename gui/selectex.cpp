#include "selectex.h"

#include "ui_selectex.h"

TfSelectEx* fSelectEx = nullptr;

TfSelectEx::TfSelectEx(QWidget* parent) : QDialog(parent), ui(new Ui::TfSelectEx) {
    ui->setupUi(this);
}

TfSelectEx::~TfSelectEx() { delete ui; }
