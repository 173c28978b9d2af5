#include "text/echappement.h"

#include <cstdint>
#include <cstdio>

#include "text/utf8.h"

namespace {

std::uint32_t Point(std::string_view c) {
    const auto o = [&](std::size_t i) { return static_cast<unsigned char>(c[i]); };
    switch (c.size()) {
        case 1:
            return o(0);
        case 2:
            return (o(0) & 0x1Fu) << 6 | (o(1) & 0x3Fu);
        case 3:
            return (o(0) & 0x0Fu) << 12 | (o(1) & 0x3Fu) << 6 | (o(2) & 0x3Fu);
        default:
            return (o(0) & 0x07u) << 18 | (o(1) & 0x3Fu) << 12 | (o(2) & 0x3Fu) << 6 |
                   (o(3) & 0x3Fu);
    }
}

// Characters that move the cursor, change the direction of the text or hide it.
bool EstControle(std::uint32_t p) {
    return p < 0x20 || p == 0x7F || (p >= 0x80 && p <= 0x9F) || p == 0x2028 || p == 0x2029 ||
           (p >= 0x200B && p <= 0x200F) || (p >= 0x202A && p <= 0x202E) ||
           (p >= 0x2066 && p <= 0x2069) || p == 0xFEFF;
}

}  // namespace

namespace {

std::string Echappe(std::string_view texte, bool garderFinsDeLigne) {
    std::string sortie;
    sortie.reserve(texte.size());
    char code[16];
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n = utf8::LongueurCaractere(texte, i);
        const std::string_view c = texte.substr(i, n);
        const auto octet = static_cast<unsigned char>(c[0]);
        i += n;
        if (n == 1 && octet >= 0x80) {
            std::snprintf(code, sizeof code, "\\x%02X", octet);
            sortie += code;
            continue;
        }
        const std::uint32_t p = Point(c);
        if (p == '\n' && garderFinsDeLigne) {
            sortie += '\n';
        } else if (p == '\n') {
            sortie += "\\n";
        } else if (p == '\t') {
            sortie += "\\t";
        } else if (p == '\r') {
            sortie += "\\r";
        } else if (p < 0x80 && EstControle(p)) {
            std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(p));
            sortie += code;
        } else if (EstControle(p)) {
            std::snprintf(code, sizeof code, "\\u{%04X}", static_cast<unsigned>(p));
            sortie += code;
        } else {
            sortie += c;
        }
    }
    return sortie;
}

}  // namespace

std::string Echapper(std::string_view texte) { return Echappe(texte, false); }

std::string EchapperSaufFinsDeLigne(std::string_view texte) { return Echappe(texte, true); }
