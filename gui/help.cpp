#include "help.h"

#include "ui_help.h"

TfHelp* fHelp = nullptr;

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(new Ui::TfHelp) {
    ui->setupUi(this);
}

TfHelp::~TfHelp() { delete ui; }
