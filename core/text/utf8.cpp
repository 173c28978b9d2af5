#include "text/utf8.h"

namespace utf8 {

std::size_t LongueurCaractere(std::string_view texte, std::size_t pos) {
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char c = octet(pos);
    std::size_t longueur = 0;
    unsigned char min2 = 0x80, max2 = 0xBF;  // bounds of the second byte (no overlong/surrogate)
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) {
        longueur = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        longueur = 3;
        if (c == 0xE0) min2 = 0xA0;
        if (c == 0xED) max2 = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        longueur = 4;
        if (c == 0xF0) min2 = 0x90;
        if (c == 0xF4) max2 = 0x8F;
    } else {
        return 1;
    }
    if (pos + longueur > texte.size()) return 1;
    if (octet(pos + 1) < min2 || octet(pos + 1) > max2) return 1;
    for (std::size_t i = 2; i < longueur; ++i)
        if (!EstSuite(octet(pos + i))) return 1;
    return longueur;
}

bool Valide(std::string_view texte) {
    for (std::size_t pos = 0; pos < texte.size();) {
        const std::size_t n = LongueurCaractere(texte, pos);
        if (n == 1 && static_cast<unsigned char>(texte[pos]) >= 0x80) return false;
        pos += n;
    }
    return true;
}

std::string_view SansDerniers(std::string_view texte, std::size_t n) {
    std::size_t fin = texte.size();
    for (; n > 0 && fin > 0; --n) {
        --fin;
        // Step back over a whole sequence, but never past a byte that could not end it.
        std::size_t debut = fin;
        while (debut > 0 && EstSuite(static_cast<unsigned char>(texte[debut])) && fin - debut < 3)
            --debut;
        if (LongueurCaractere(texte, debut) == fin - debut + 1) fin = debut;
    }
    return texte.substr(0, fin);
}

}  // namespace utf8

namespace utf8 {

std::string_view FirstCharacter(std::string_view texte) {
    if (texte.empty()) return {};
    return texte.substr(0, LongueurCaractere(texte, 0));
}

std::size_t CharacterCount(std::string_view texte) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < texte.size(); pos += LongueurCaractere(texte, pos)) ++n;
    return n;
}

std::string_view FirstCharacters(std::string_view texte, std::size_t n) {
    std::size_t pos = 0;
    for (; n > 0 && pos < texte.size(); --n) pos += LongueurCaractere(texte, pos);
    return texte.substr(0, pos);
}

std::vector<std::size_t> CharacterStarts(std::string_view texte) {
    std::vector<std::size_t> debuts;
    for (std::size_t pos = 0; pos < texte.size(); pos += LongueurCaractere(texte, pos))
        debuts.push_back(pos);
    return debuts;
}

}  // namespace utf8
