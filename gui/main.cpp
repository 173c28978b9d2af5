#include <QIcon>

#include "conjER.h"
#include "data/datadir.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    ApplicationConjER app(argc, argv);
    // The desktop entry and the icon installed under the application's id.
    QGuiApplication::setDesktopFileName(QStringLiteral(CONJER_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(CONJER_APP_ID)));
    Fenetres fenetres(ChercherDossierDonnees());
    QObject::connect(&fenetres.ConjER(), &TfConjER::Fermee, &app, &QApplication::quit);
    fenetres.Montrer();
    return app.exec();
}
