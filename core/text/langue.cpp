#include "text/langue.h"

#include <optional>

namespace {

// The language a locale name or language tag names, if it is one of the interface's.
std::optional<Langue> LangueDe(std::string_view nom) {
    const std::string_view code = nom.substr(0, nom.find_first_of("_-.@"));
    if (code == "fr") return Langue::Francais;
    if (code == "en") return Langue::Anglais;
    return std::nullopt;
}

bool Defini(const char* valeur) { return valeur != nullptr && *valeur != '\0'; }

}  // namespace

Langue LangueDesPreferences(const std::vector<std::string>& preferences) {
    for (const std::string& p : preferences)
        if (const auto langue = LangueDe(p)) return *langue;
    return Langue::Francais;
}

std::vector<std::string> PreferencesDeLEnvironnement(const char* language, const char* lcAll,
                                                     const char* lcMessages, const char* lang) {
    // The locale in force for messages: the first of LC_ALL, LC_MESSAGES, LANG that is set.
    const char* locale = Defini(lcAll) ? lcAll : Defini(lcMessages) ? lcMessages : lang;
    std::vector<std::string> preferences;
    const std::string_view enVigueur = Defini(locale) ? locale : "C";
    const bool localeC = enVigueur == "C" || enVigueur == "POSIX" || enVigueur.starts_with("C.");
    if (Defini(language) && !localeC) {
        std::string_view liste(language);
        while (!liste.empty()) {
            const std::size_t fin = liste.find(':');
            if (fin != 0) preferences.emplace_back(liste.substr(0, fin));
            if (fin == std::string_view::npos) break;
            liste.remove_prefix(fin + 1);
        }
    }
    preferences.emplace_back(enVigueur);
    return preferences;
}

std::string_view CodeLangue(Langue langue) { return langue == Langue::Anglais ? "en" : "fr"; }
