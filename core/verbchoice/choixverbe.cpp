#include "verbchoice/choixverbe.h"

namespace {

constexpr std::string_view TitreVerbeInvalide = "Verbe invalide";

Message Refus(std::string texte) {
    return Message{TypeMessage::Erreur, std::string(TitreVerbeInvalide), std::move(texte)};
}

}  // namespace

std::optional<Message> RefusVerbe(std::string_view saisi) {
    if (saisi == "avoir" || saisi == "être" || saisi.ends_with("er")) return std::nullopt;
    return Refus("Ce programme ne sait conjuguer que les verbes en -er!");
}

VerbeEtPronom SeparerPronom(std::string_view saisi) {
    for (std::string_view pronom : {std::string_view("se "), std::string_view("s'")}) {
        if (saisi.starts_with(pronom))
            return {std::string(pronom), std::string(saisi.substr(pronom.size()))};
    }
    return {"", std::string(saisi)};
}

ChoixVerbe ChoisirVerbe(std::string_view saisi, const TVerbes& liste) {
    ChoixVerbe choix;
    if (auto refus = RefusVerbe(saisi)) {
        choix.refus = std::move(refus);
        return choix;
    }
    VerbeEtPronom separe = SeparerPronom(saisi);
    choix.pronom = separe.pronom;
    choix.verbe = ChercherVerbe(separe.verbe, liste);
    if (!choix.pronom.empty()) {
        if (choix.verbe.Classe == VerbClass::Unknown) {
            choix.verbe.Infinitif.insert(0, choix.pronom);
        } else if (!choix.verbe.Pronominal) {
            choix.refus =
                Refus("La forme pronominale du verbe " + choix.verbe.Infinitif + " n'existe pas!");
            return choix;
        }
        choix.verbe.Nature = VerbNature::Pronominal;
        choix.verbe.Pronominal = true;
        choix.verbe.Passif = false;
        choix.verbe.Auxiliaire = Auxiliary::Etre;
    }
    choix.verbeInconnu = choix.verbe.Classe == VerbClass::Unknown;
    return choix;
}

std::string RetirerPronom(std::string_view infinitif) { return SeparerPronom(infinitif).verbe; }
