#include "text/conversion.h"

#include <charconv>

std::int32_t StrToInt(std::string_view texte) {
    if (texte.empty()) throw ErreurConversion("Tapez un nombre de questions.");
    std::string_view chiffres = texte;
    if (!chiffres.empty() && chiffres.front() == '+') chiffres.remove_prefix(1);
    std::int32_t valeur = 0;
    const bool signeSeul = chiffres.empty() || chiffres == "-";
    const auto [fin, erreur] =
        std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
    if (signeSeul || erreur != std::errc{} || fin != chiffres.data() + chiffres.size() ||
        (texte.size() > 1 && texte[0] == '+' && texte[1] == '-'))
        throw ErreurConversion("\"" + std::string(texte) + "\" n'est pas un nombre entier valide.");
    return valeur;
}
