#include "judge/reponse.h"

namespace {

constexpr std::string_view ApostropheTypographique = "\u2019";

bool JusteALaLettre(std::string_view saisie, std::string_view attendue) {
    if (saisie == attendue) return true;
    constexpr std::string_view FinQuestion = " ?";
    if (!attendue.ends_with(FinQuestion)) return false;
    const std::string_view phrase = attendue.substr(0, attendue.size() - FinQuestion.size());
    if (!saisie.starts_with(phrase)) return false;
    const std::string_view fin = saisie.substr(phrase.size());
    return fin.empty() || fin == "?";
}

}  // namespace

std::string AvecApostrophesDroites(std::string_view texte) {
    std::string droite;
    droite.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size();) {
        if (texte.substr(i).starts_with(ApostropheTypographique)) {
            droite.push_back('\'');
            i += ApostropheTypographique.size();
        } else {
            droite.push_back(texte[i++]);
        }
    }
    return droite;
}

bool ReponseJuste(std::string_view saisie, std::string_view attendue) {
    if (saisie.find(ApostropheTypographique) == std::string_view::npos)
        return JusteALaLettre(saisie, attendue);
    return JusteALaLettre(AvecApostrophesDroites(saisie), attendue);
}

bool ReponseAcceptee(std::string_view saisie, std::string_view attendue,
                     std::span<const std::string> alternatives) {
    if (ReponseJuste(saisie, attendue)) return true;
    for (const std::string& autre : alternatives)
        if (ReponseJuste(saisie, autre)) return true;
    return false;
}
