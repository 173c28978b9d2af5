#include "arguments.h"

#include <algorithm>

std::vector<std::string> AnalyserArguments(const std::vector<std::string>& arguments,
                                           const std::vector<OptionLigne>& options) {
    std::vector<std::string> positionnels;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            positionnels.insert(positionnels.end(), arguments.begin() + static_cast<long>(i) + 1,
                                arguments.end());
            break;
        }
        if (!argument.starts_with("--")) {
            positionnels.push_back(argument);
            continue;
        }
        std::string_view texte(argument);
        texte.remove_prefix(2);
        std::optional<std::string_view> valeur;
        if (auto egal = texte.find('='); egal != std::string_view::npos) {
            valeur = texte.substr(egal + 1);
            texte = texte.substr(0, egal);
        }
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](const OptionLigne& o) { return o.nom == texte; });
        if (option == options.end()) throw ErreurUsage("option inconnue : --" + std::string(texte));
        if (option->avecValeur) {
            if (!valeur) {
                if (i + 1 >= arguments.size())
                    throw ErreurUsage("l'option --" + option->nom + " demande une valeur");
                valeur = arguments[++i];
            }
            option->appliquer(*valeur);
        } else {
            if (valeur) throw ErreurUsage("l'option --" + option->nom + " ne prend pas de valeur");
            option->appliquer({});
        }
    }
    return positionnels;
}

std::vector<std::string> DecouperListe(std::string_view liste) {
    std::vector<std::string> elements;
    while (!liste.empty()) {
        auto virgule = liste.find(',');
        std::string_view element = liste.substr(0, virgule);
        if (!element.empty()) elements.emplace_back(element);
        if (virgule == std::string_view::npos) break;
        liste.remove_prefix(virgule + 1);
    }
    return elements;
}

std::string ValeurParmi(std::string_view option, std::string_view valeur,
                        const std::vector<std::string_view>& acceptees) {
    if (std::find(acceptees.begin(), acceptees.end(), valeur) != acceptees.end())
        return std::string(valeur);
    std::string liste;
    for (std::string_view a : acceptees) liste += (liste.empty() ? "" : ", ") + std::string(a);
    throw ErreurUsage("valeur invalide pour --" + std::string(option) + " : « " +
                      std::string(valeur) + " » (valeurs possibles : " + liste + ")");
}
