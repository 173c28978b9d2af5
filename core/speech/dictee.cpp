#include "speech/dictee.h"

#include <array>
#include <utility>

#include "text/nombres.h"

namespace {

// The small letters a French form may begin with, and their capitals.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> Capitales = {{
    {"à", "À"},
    {"â", "Â"},
    {"é", "É"},
    {"è", "È"},
    {"ê", "Ê"},
    {"î", "Î"},
    {"ô", "Ô"},
    {"û", "Û"},
    {"ç", "Ç"},
    {"œ", "Œ"},
}};

std::string AvecCapitale(std::string_view texte) {
    if (texte.empty()) return {};
    const char premier = texte.front();
    if (premier >= 'a' && premier <= 'z')
        return static_cast<char>(premier - 'a' + 'A') + std::string(texte.substr(1));
    for (const auto& [petite, capitale] : Capitales)
        if (texte.starts_with(petite))
            return std::string(capitale) + std::string(texte.substr(petite.size()));
    return std::string(texte);
}

}  // namespace

std::string PhraseDictee(std::string_view forme) {
    while (!forme.empty() && forme.back() == ' ') forme.remove_suffix(1);
    while (!forme.empty() && forme.front() == ' ') forme.remove_prefix(1);
    std::string phrase = AvecCapitale(forme);
    if (!phrase.empty() && phrase.back() != '?' && phrase.back() != '!' && phrase.back() != '.')
        phrase += '.';
    return phrase;
}

std::vector<std::string> TextesDictee(const std::vector<std::string>& formes) {
    std::vector<std::string> textes;
    textes.reserve(formes.size());
    for (std::size_t i = 0; i < formes.size(); ++i)
        textes.push_back(AvecCapitale(NombreEnLettres(static_cast<int>(i + 1))) + ". " +
                         PhraseDictee(formes[i]));
    return textes;
}

SonPcm Dictee(const Synthetiseur& synthetiseur, const std::vector<std::string>& formes,
              Debit debit) {
    return synthetiseur.PrononcerSuite(TextesDictee(formes), PauseDicteeMs, debit);
}
