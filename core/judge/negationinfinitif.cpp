#include "judge/negationinfinitif.h"

#include <array>

std::optional<std::string> PasApresLAuxiliaire(std::string_view forme) {
    constexpr std::string_view NePas = "ne pas ";
    if (!forme.starts_with(NePas)) return std::nullopt;
    const std::string_view reste = forme.substr(NePas.size());
    // The infinitive of avoir or être alone: n'avoir pas, n'être pas.
    if (reste == "avoir" || reste == "être") return "n'" + std::string(reste) + " pas";
    for (const std::string_view auxiliaire : std::array<std::string_view, 2>{"avoir ", "être "}) {
        for (std::size_t k = reste.find(auxiliaire); k != std::string_view::npos;
             k = reste.find(auxiliaire, k + 1)) {
            // The auxiliary begins a word: it follows the start, a space or an elided pronoun.
            if (k != 0 && reste[k - 1] != ' ' && reste[k - 1] != '\'') continue;
            const std::string_view groupe = reste.substr(0, k + auxiliaire.size());
            const std::string_view participe = reste.substr(groupe.size());
            if (participe.empty()) return std::nullopt;
            const bool elision = groupe.starts_with('a') || groupe.starts_with("ê") ||
                                 groupe.starts_with('y') || groupe.starts_with("en ");
            return std::string(elision ? "n'" : "ne ") + std::string(groupe) + "pas " +
                   std::string(participe);
        }
    }
    return std::nullopt;
}
