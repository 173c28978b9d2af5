#include "application.h"

#include <cstdio>

namespace {

QtMessageHandler gestionnaireQt = nullptr;

// Qt's notes about its environment (no runtime folder, no display) are not the program's
// messages: only its errors reach the standard error.
void MessageQt(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    if (gestionnaireQt != nullptr)
        gestionnaireQt(type, contexte, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

std::unique_ptr<QGuiApplication> AssurerApplicationGraphique() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    gestionnaireQt = qInstallMessageHandler(MessageQt);
    // Documents need fonts, never a display: a display that is set but gone must not stop them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char nom[] = "conjer-cli";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
