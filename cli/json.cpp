#include "json.h"

#include <array>
#include <cmath>
#include <cstdio>

std::string ChaineJson(std::string_view texte) {
    std::string s = "\"";
    for (const char c : texte) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    std::array<char, 8> code{};
                    std::snprintf(code.data(), code.size(), "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    s += code.data();
                } else {
                    s += c;
                }
        }
    }
    return s + "\"";
}

std::string NombreJson(double valeur) {
    if (!std::isfinite(valeur)) return "null";
    std::array<char, 32> texte{};
    std::snprintf(texte.data(), texte.size(), "%.6g", valeur);
    return texte.data();
}
