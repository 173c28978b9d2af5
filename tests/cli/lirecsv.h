// Reads back the CSV that conjer-cli writes, to check it field by field.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The records of a CSV text (RFC 4180): fields split at commas outside quotes, quotes doubled
// within a quoted field, each record ended by CR LF; a text ending otherwise is refused.
inline std::optional<std::vector<std::vector<std::string>>> LireCsv(const std::string& texte) {
    std::vector<std::vector<std::string>> lignes;
    std::vector<std::string> champs;
    std::string champ;
    bool entreGuillemets = false;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (entreGuillemets) {
            if (c == '"' && i + 1 < texte.size() && texte[i + 1] == '"') {
                champ += '"';
                ++i;
            } else if (c == '"') {
                entreGuillemets = false;
            } else {
                champ += c;
            }
        } else if (c == '"' && champ.empty()) {
            entreGuillemets = true;
        } else if (c == ',') {
            champs.push_back(std::exchange(champ, {}));
        } else if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') {
            champs.push_back(std::exchange(champ, {}));
            lignes.push_back(std::exchange(champs, {}));
            ++i;
        } else if (c == '"' || c == '\r' || c == '\n') {
            return std::nullopt;  // a quote inside a bare field, or a bare line end
        } else {
            champ += c;
        }
    }
    if (entreGuillemets || !champ.empty() || !champs.empty()) return std::nullopt;
    return lignes;
}
