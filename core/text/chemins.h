// Paths from the program's UTF-8 text and back. The program's strings are UTF-8 on every
// system; std::filesystem reads and writes a char string as it is on POSIX systems, but in the
// ANSI code page on Windows: names with accents (être.txt) go through these.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path CheminUtf8(std::string_view texte) {
    return std::filesystem::path(std::u8string(texte.begin(), texte.end()));
}

inline std::string TexteUtf8(const std::filesystem::path& chemin) {
    const std::u8string texte = chemin.u8string();
    return std::string(texte.begin(), texte.end());
}
