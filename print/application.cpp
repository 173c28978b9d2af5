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
    // On Windows the offscreen platform only knows the fonts of a folder of its own; the minimal
    // one, with its fonts enabled, reads the system's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
#ifdef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("minimal:enable_fonts"));
#else
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#endif
    }
    static int argc = 1;
    static char nom[] = "conjer-cli";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
