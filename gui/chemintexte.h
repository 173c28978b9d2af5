// Paths shown in the windows and paths chosen in them. A QString holds any name; a path made
// from a char string would be read in the ANSI code page on Windows, so names go through UTF-16.
#pragma once

#include <QString>
#include <filesystem>

inline QString TexteChemin(const std::filesystem::path& chemin) {
    return QString::fromStdU16String(chemin.u16string());
}

inline std::filesystem::path CheminTexte(const QString& texte) {
    return std::filesystem::path(texte.toStdU16String());
}
