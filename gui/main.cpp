#include "conjER.h"
#include "data/datadir.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    ApplicationConjER app(argc, argv);
    CreerFenetres(DossierExecutable());
    QObject::connect(fConjER, &TfConjER::Fermee, &app, &QApplication::quit);
    const int code = app.exec();
    DetruireFenetres();
    return code;
}
