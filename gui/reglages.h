// The user's settings (language, speed of speech...).
#pragma once

#include <QSettings>

// On Windows an INI file in the roaming application data folder rather than the registry, so
// that the settings move and are removed with the folder; elsewhere Qt's own file.
inline QSettings ReglagesUtilisateur() {
#ifdef Q_OS_WIN
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvenor"),
                     QStringLiteral("conjer"));
#else
    return QSettings(QStringLiteral("Talvenor"), QStringLiteral("conjer"));
#endif
}
