#include "csv.h"

std::string ChampCsv(std::string_view champ) {
    const bool entreGuillemets = champ.find_first_of(",\"\r\n") != std::string_view::npos ||
                                 (!champ.empty() && (champ.front() == ' ' || champ.back() == ' '));
    if (!entreGuillemets) return std::string(champ);
    std::string texte = "\"";
    for (const char c : champ) {
        if (c == '"') texte += '"';
        texte += c;
    }
    return texte + "\"";
}

std::string LigneCsv(const std::vector<std::string>& champs) {
    std::string ligne;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        if (i > 0) ligne += ',';
        ligne += ChampCsv(champs[i]);
    }
    return ligne + "\r\n";
}
