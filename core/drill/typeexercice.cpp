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

constexpr std::string_view Groupe2 = "+groupe2";
constexpr std::string_view Groupe3 = "+groupe3";

// Takes "+groupe2" then "+groupe3" off the end of the code, each when it is there.
std::string_view SansGroupes(std::string_view code, bool& groupe2, bool& groupe3) {
    groupe3 = code.ends_with(Groupe3);
    if (groupe3) code.remove_suffix(Groupe3.size());
    groupe2 = code.ends_with(Groupe2);
    if (groupe2) code.remove_suffix(Groupe2.size());
    return code;
}

std::optional<VerbesExercice> LireCodeER(std::string_view code, const VerbKinds& sortes) {
    if (code == "er_all")
        return VerbesExercice::DesGroupes(true, Etendue::Toutes, Etendue::Toutes, sortes);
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

}  // namespace

std::optional<VerbesExercice> LireTypeExercice(std::string_view code, const VerbKinds& sortes) {
    for (std::string_view nom : VerbesNommes)
        if (code == nom) return VerbesExercice::Verbe(std::string(nom));
    if (code == "er_all") return VerbesExercice{};
    // Read as if every group, the first one too, began with its "+".
    VerbKinds avecGroupes = sortes;
    std::string plus = "+";
    plus.append(code);
    std::string_view er = SansGroupes(plus, avecGroupes.groupe2, avecGroupes.groupe3);
    if (er.empty())
        return VerbesExercice::DesGroupes(false, Etendue::Aucune, Etendue::Aucune, avecGroupes);
    er.remove_prefix(1);
    return LireCodeER(er, avecGroupes);
}

std::string TexteTypeExercice(const VerbesExercice& v) {
    if (v.NommeVerbe()) return v.verbe;
    std::string code;
    if (v.Tous()) {
        code = "er_all";
    } else if (v.AdmetListeER() || !v.AutresGroupes()) {
        code = v.reguliers ? "er_allreg" : "er_noreg";
        code += TexteDe(v.irreguliers, Irreguliers);
        code += TexteDe(v.speciaux, Speciaux);
    }
    // The groups alone are written without their "+": "groupe2+groupe3".
    for (const auto& [demande, texte] :
         {std::pair{v.groupe2, Groupe2}, std::pair{v.groupe3, Groupe3}})
        if (demande) code.append(texte.substr(code.empty() ? 1 : 0));
    return code;
}
