#include "drill/typeexercice.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::string_view, 4> VerbesNommes = {"avoir", "être", "aller", "envoyer"};

constexpr std::array<std::pair<std::string_view, Etendue>, 3> Irreguliers = {
    {{"+allirr", Etendue::Toutes}, {"+noirr", Etendue::Aucune}, {"+someirr", Etendue::Cochees}}};
constexpr std::array<std::pair<std::string_view, Etendue>, 3> Speciaux = {
    {{"+allspec", Etendue::Toutes}, {"+nospec", Etendue::Aucune}, {"+somespec", Etendue::Cochees}}};

// Takes the token of the table that begins `reste`, if any.
std::optional<Etendue> Jeton(std::string_view& reste,
                             const std::array<std::pair<std::string_view, Etendue>, 3>& jetons) {
    for (const auto& [texte, etendue] : jetons)
        if (reste.starts_with(texte)) {
            reste.remove_prefix(texte.size());
            return etendue;
        }
    return std::nullopt;
}

std::string_view TexteDe(Etendue e,
                         const std::array<std::pair<std::string_view, Etendue>, 3>& jetons) {
    for (const auto& [texte, etendue] : jetons)
        if (etendue == e) return texte;
    return {};
}

}  // namespace

std::optional<VerbesExercice> LireTypeExercice(std::string_view code, const VerbKinds& sortes) {
    for (std::string_view nom : VerbesNommes)
        if (code == nom) return VerbesExercice::Verbe(std::string(nom));
    if (code == "er_all") return VerbesExercice{};
    std::string_view reste = code;
    bool reguliers = false;
    if (reste.starts_with("er_allreg"))
        reguliers = true;
    else if (!reste.starts_with("er_noreg"))
        return std::nullopt;
    reste.remove_prefix(reguliers ? 9 : 8);
    const auto irr = Jeton(reste, Irreguliers);
    const auto changements = irr ? Jeton(reste, Speciaux) : std::nullopt;
    if (!changements || !reste.empty()) return std::nullopt;
    return VerbesExercice::DesGroupes(reguliers, *irr, *changements, sortes);
}

std::string TexteTypeExercice(const VerbesExercice& v) {
    if (v.NommeVerbe()) return v.verbe;
    if (v.Tous()) return "er_all";
    std::string code = v.reguliers ? "er_allreg" : "er_noreg";
    code += TexteDe(v.irreguliers, Irreguliers);
    code += TexteDe(v.speciaux, Speciaux);
    return code;
}
