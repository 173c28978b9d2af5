// The spelling changes of regular verbs, made around the first mark "--" of a word.
#include "regles.h"

#include "conjengine.h"

namespace regles {
namespace {

constexpr std::string_view Marque = "--";
constexpr std::string_view AAccentCirconflexe = "â";
constexpr std::string_view EAigu = "é";
constexpr std::string_view EGrave = "è";
constexpr std::string_view CCedille = "ç";

// Position of the mark, or npos when there is none or no stem before it.
std::size_t PositionMarque(std::string_view valeur) {
    const std::size_t marque = valeur.find(Marque);
    return marque == 0 ? std::string_view::npos : marque;
}

std::string_view Terminaison(std::string_view valeur, std::size_t marque) {
    return valeur.substr(marque + Marque.size());
}

// The ending begins with e, its second letter is not z, and the word does not end in r:
// -e, -es, -ent and the future and conditional endings, but not -ez nor the infinitive.
bool TerminaisonMuette(std::string_view valeur, std::size_t marque) {
    const std::string_view fin = Terminaison(valeur, marque);
    return fin.starts_with('e') && !(fin.size() > 1 && fin[1] == 'z') && !valeur.ends_with('r');
}

bool CommenceParAOuO(std::string_view fin) {
    return fin.starts_with('a') || fin.starts_with('o') || fin.starts_with(AAccentCirconflexe);
}

constexpr bool EstLettreSimple(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool CommenceParUn(std::string_view valeur, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (valeur.starts_with(p)) return true;
    return false;
}

bool FinitParUn(std::string_view radical, std::initializer_list<std::string_view> fins) {
    for (std::string_view f : fins)
        if (radical.ends_with(f)) return true;
    return false;
}

// "el" or "et" before the mark: doubles the consonant after one of the prefixes, or when the
// stem is that of a compound of appeler or jeter (interjeter, surjeter, interpeler...);
// otherwise gives è.
void DoublerOuAccentuer(std::string& valeur, char consonne, bool reforme1990,
                        std::initializer_list<std::string_view> prefixesDoubles,
                        std::initializer_list<std::string_view> radicauxDoubles) {
    if (!reforme1990) return;
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || marque < 2) return;
    if (valeur[marque - 2] != 'e' || valeur[marque - 1] != consonne) return;
    if (!TerminaisonMuette(valeur, marque)) return;
    if (CommenceParUn(valeur, prefixesDoubles) ||
        FinitParUn(std::string_view(valeur).substr(0, marque), radicauxDoubles))
        valeur.insert(marque, 1, consonne);
    else
        valeur.replace(marque - 2, 1, EGrave);
}

}  // namespace

void Cer(std::string& valeur) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || valeur[marque - 1] != 'c') return;
    if (CommenceParAOuO(Terminaison(valeur, marque))) valeur.replace(marque - 1, 1, CCedille);
}

void Ger(std::string& valeur) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || valeur[marque - 1] != 'g') return;
    if (CommenceParAOuO(Terminaison(valeur, marque))) valeur.insert(marque, 1, 'e');
}

void Eler(std::string& valeur, bool reforme1990) {
    DoublerOuAccentuer(valeur, 'l', reforme1990, {"appel", "rappel"}, {"appel", "interpel"});
}

void Eter(std::string& valeur, bool reforme1990) {
    DoublerOuAccentuer(valeur, 't', reforme1990, {"jet", "rejet", "projet", "déjet"}, {"jet"});
}

void Yer(std::string& valeur, bool garderY) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || marque < 2 || valeur[marque - 1] != 'y') return;
    const char voyelle = valeur[marque - 2];
    if (voyelle != 'a' && voyelle != 'o' && voyelle != 'u') return;
    if (voyelle == 'a' && garderY) return;
    if (TerminaisonMuette(valeur, marque)) valeur[marque - 1] = 'i';
}

void AccentGrave(std::string& valeur) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || marque < 2 || !EstLettreSimple(valeur[marque - 1])) return;
    if (!TerminaisonMuette(valeur, marque)) return;
    if (valeur[marque - 2] == 'e')
        valeur.replace(marque - 2, 1, EGrave);
    else if (marque >= 3 && std::string_view(valeur).substr(marque - 3, 2) == EAigu)
        valeur.replace(marque - 3, 2, EGrave);
}

void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY) {
    const auto finit = [&](std::string_view fin) { return infinitif.ends_with(fin); };
    if (finit("cer")) {
        Cer(valeur);
        if (finit("ecer") || finit("écer")) AccentGrave(valeur);
    } else if (finit("ger")) {
        Ger(valeur);
        if (finit("eger") || finit("éger")) AccentGrave(valeur);
    } else if (finit("eler")) {
        Eler(valeur, reforme1990);
    } else if (finit("eter")) {
        Eter(valeur, reforme1990);
    } else if (finit("ayer") || finit("oyer") || finit("uyer")) {
        Yer(valeur, garderY);
    } else if (finit("er") && infinitif.size() >= 4 &&
               EstLettreSimple(infinitif[infinitif.size() - 3])) {
        const std::string_view avant = infinitif.substr(0, infinitif.size() - 3);
        if (avant.ends_with('e') || avant.ends_with(EAigu)) AccentGrave(valeur);
    }
}

}  // namespace regles

std::string RegleCer(std::string valeur) {
    regles::Cer(valeur);
    return valeur;
}
std::string RegleGer(std::string valeur) {
    regles::Ger(valeur);
    return valeur;
}
std::string RegleEler(std::string valeur, bool reforme1990) {
    regles::Eler(valeur, reforme1990);
    return valeur;
}
std::string RegleEter(std::string valeur, bool reforme1990) {
    regles::Eter(valeur, reforme1990);
    return valeur;
}
std::string RegleYer(std::string valeur, bool garderY) {
    regles::Yer(valeur, garderY);
    return valeur;
}
std::string RegleAccentGrave(std::string valeur) {
    regles::AccentGrave(valeur);
    return valeur;
}
std::string ExceptionsOrthographiques(std::string_view infinitif, std::string valeur,
                                      bool reforme1990, bool garderY) {
    regles::Exceptions(infinitif, valeur, reforme1990, garderY);
    return valeur;
}
