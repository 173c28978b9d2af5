#include "text/csv.h"

std::string ChampCsv(std::string_view texte) {
    const bool aQuoter = texte.find_first_of(",\"\r\n") != std::string_view::npos ||
                         (!texte.empty() && (texte.front() == ' ' || texte.back() == ' '));
    if (!aQuoter) return std::string(texte);
    std::string champ = "\"";
    for (const char c : texte) {
        if (c == '"') champ += '"';
        champ += c;
    }
    return champ + '"';
}

namespace {

template <typename Champs>
std::string Joindre(const Champs& champs) {
    std::string ligne;
    bool premier = true;
    for (const std::string_view champ : champs) {
        if (!premier) ligne += ',';
        premier = false;
        ligne += ChampCsv(champ);
    }
    return ligne + "\r\n";
}

}  // namespace

std::string LigneCsv(std::initializer_list<std::string_view> champs) { return Joindre(champs); }

std::string LigneCsv(const std::vector<std::string>& champs) { return Joindre(champs); }
