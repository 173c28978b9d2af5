#include <QApplication>

#include "conj.h"
#include "conjER.h"
#include "help.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    fConjER = new TfConjER;
    fConj = new TfConj;
    fSelectEx = new TfSelectEx;
    fSelectConj = new TfSelectConj;
    fUnknown = new TfUnknown;
    fHelp = new TfHelp;
    fConjER->show();
    return app.exec();
}
