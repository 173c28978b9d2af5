#include <QIcon>

#include "conjER.h"
#include "data/datadir.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    ApplicationConjER app(argc, argv);
    // The desktop entry and the icon installed under the application's id.
    QGuiApplication::setDesktopFileName(QStringLiteral(CONJER_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(CONJER_APP_ID)));
    CreerFenetres(ChercherDossierDonnees());
    QObject::connect(fConjER, &TfConjER::Fermee, &app, &QApplication::quit);
    const int code = app.exec();
    DetruireFenetres();
    return code;
}
