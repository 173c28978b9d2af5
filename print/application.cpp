#include "application.h"

std::unique_ptr<QGuiApplication> AssurerApplicationGraphique() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    // Documents need fonts, never a display: a display that is set but gone must not stop them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static int argc = 1;
    static char nom[] = "conjer-cli";
    static char* argv[] = {nom, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
