#include "drill/typeexercice.h"

#include "engine/specialverbs.h"
#include "text/utf8.h"

std::string ConstruireTypeExercice(const VerbKinds& s) {
    const bool allIrr = s.aller && s.envoyer;
    const bool noIrr = !s.aller && !s.envoyer;
    const bool allSpec = s.cer && s.eEr && s.ger && s.eler && s.ayer;
    const bool noSpec = !s.cer && !s.eEr && !s.ger && !s.eler && !s.ayer;

    std::string code;
    if (s.regular && allIrr && allSpec) {
        code = "er_all";
    } else {
        code = s.regular ? "er_allreg" : "er_noreg";
        code += allIrr ? "+allirr" : noIrr ? "+noirr" : "+someirr";
        code += allSpec ? "+allspec" : noSpec ? "+nospec" : "+somespec";
    }
    if (!s.regular && noSpec) {
        if (s.aller && !s.envoyer) code = "aller";
        if (s.envoyer && !s.aller) code = "envoyer";
    }
    return code;
}

bool CodeNommeVerbe(std::string_view code) { return !code.starts_with("er_"); }

// Suffixes of whole UTF-8 texts compare the same byte by byte as character by character.
bool FamilleCER(std::string_view inf) { return inf.ends_with("cer"); }
bool FamilleGER(std::string_view inf) { return inf.ends_with("ger"); }
bool FamilleELER(std::string_view inf) { return inf.ends_with("eler") || inf.ends_with("eter"); }
bool FamilleAYER(std::string_view inf) {
    return (inf.ends_with("ayer") || inf.ends_with("oyer") || inf.ends_with("uyer")) &&
           !IsEnvoyerFamily(inf);
}
bool FamilleE_ER(std::string_view inf) {
    const std::vector<std::size_t> debuts = utf8::CharacterStarts(inf);
    if (debuts.size() < 4) return false;
    const std::size_t n = debuts.size();
    const std::string_view quatrieme = inf.substr(debuts[n - 4], debuts[n - 3] - debuts[n - 4]);
    if (quatrieme != "e" && quatrieme != "é") return false;
    return !inf.ends_with("cer") && !inf.ends_with("ger") && !inf.ends_with("ler") &&
           !inf.ends_with("ter");
}

bool VerbeAdmis(std::string_view code, const TVerbe& verbe, const VerbKinds& s) {
    const auto contient = [&](std::string_view jeton) {
        return code.find(jeton) != std::string_view::npos;
    };
    const VerbClass classe = verbe.Classe;
    const std::string_view inf = verbe.Infinitif;

    if (code == "er_all") return true;
    if (code.starts_with("er_allreg") &&
        (classe == VerbClass::Regular || classe == VerbClass::Model))
        return true;
    if (contient("allirr") && (classe == VerbClass::Irregular || classe == VerbClass::Derived))
        return true;
    if (contient("allspec") && classe == VerbClass::Spelling) return true;
    if (contient("someirr") &&
        ((s.aller && IsAllerFamily(inf)) || (s.envoyer && IsEnvoyerFamily(inf))))
        return true;
    if (contient("somespec") &&
        ((s.cer && FamilleCER(inf)) || (s.ger && FamilleGER(inf)) || (s.eler && FamilleELER(inf)) ||
         (s.ayer && FamilleAYER(inf)) || (s.eEr && FamilleE_ER(inf))))
        return true;
    return false;
}
