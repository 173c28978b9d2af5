#include "text/marks.h"

namespace {

constexpr std::string_view Absente = "-----";

void AjouterRemplace(std::string& sortie, std::string_view texte, std::string_view par) {
    for (std::size_t pos; (pos = texte.find(Marque)) != std::string_view::npos;) {
        sortie.append(texte.substr(0, pos));
        sortie.append(par);
        texte.remove_prefix(pos + Marque.size());
    }
    sortie.append(texte);
}

std::string RemplacerMarques(std::string_view texte, std::string_view par) {
    std::string resultat;
    resultat.reserve(texte.size());
    AjouterRemplace(resultat, texte, par);
    return resultat;
}

}  // namespace

std::string SansMarques(std::string_view forme) { return RemplacerMarques(forme, ""); }

void AjouterSansMarques(std::string& sortie, std::string_view forme) {
    AjouterRemplace(sortie, forme, "");
}

std::string RadicalDuMot(std::string_view mot) {
    return SansMarques(mot.substr(0, mot.rfind(Marque)));
}

std::string MarquesAffichage(std::string_view resultat, bool sepTerminaison, bool sepRacine) {
    if (resultat == NonDisponible) return std::string(Absente);
    if (!sepTerminaison) return SansMarques(resultat);
    if (sepRacine) return RemplacerMarques(resultat, "-");
    // Only the ending is separated: the root mark of a two-mark result goes, the next mark
    // becomes one hyphen.
    std::string texte(resultat);
    const std::size_t premiere = texte.find(Marque);
    const bool deuxMarques = premiere != std::string::npos &&
                             texte.find(Marque, premiere + Marque.size()) != std::string::npos;
    if (deuxMarques) texte.erase(premiere, Marque.size());
    if (auto pos = texte.find(Marque); pos != std::string::npos) texte.erase(pos, 1);
    return texte;
}
