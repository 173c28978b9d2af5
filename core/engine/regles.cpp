// The spelling changes of regular verbs, made around the first mark "--" of a word.
#include "engine/regles.h"

#include "text/marks.h"

namespace regles {
namespace {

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

constexpr bool EstVoyelleSimple(char c) {
    return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos;
}

// Whether the plain e at `pos` is a mute e, which takes the grave accent or makes the next
// consonant double: it follows a consonant, or the u of "gu"/"qu" (becqueter). After any other
// vowel it belongs to another sound and keeps its spelling (briefer, speeder, tweeter,
// interviewer). An é takes the grave accent after a vowel as well (piéger, rapiécer).
bool EMuet(std::string_view texte, std::size_t pos) {
    const std::string_view avant = texte.substr(0, pos);
    if (avant.empty()) return false;
    if (avant.ends_with(CCedille)) return true;
    const char c = avant.back();
    if (c == 'u' && avant.size() >= 2) {
        const char g = avant[avant.size() - 2];
        if (g == 'g' || g == 'q') return true;
    }
    return EstLettreSimple(c) && !EstVoyelleSimple(c);
}

constexpr bool EstConsonneAccentuable(char c) {
    return EstLettreSimple(c) && c != 'x' && c != 'y' && c != 'X' && c != 'Y';
}

// Length of the consonant sound that ends a stem and before which e or é becomes è: one
// one-byte letter (x and y excepted: vexer, grasseyer keep their e), or a pair that is spoken
// as one consonant (régler, célébrer, sevrer, sécher, régner, léguer, disséquer). 0 otherwise.
std::size_t GroupeConsonantique(std::string_view radical) {
    if (radical.size() >= 2) {
        const char c1 = radical[radical.size() - 2];
        const char c2 = radical[radical.size() - 1];
        const bool liquide = (c2 == 'l' || c2 == 'r') &&
                             std::string_view("bcdfgptv").find(c1) != std::string_view::npos;
        const bool digramme = (c1 == 'c' && c2 == 'h') || (c1 == 'g' && c2 == 'n') ||
                              (c1 == 'g' && c2 == 'u') || (c1 == 'q' && c2 == 'u');
        if (liquide || digramme) return 2;
    }
    if (!radical.empty() && EstConsonneAccentuable(radical.back())) return 1;
    return 0;
}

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

// The -eler and -eter verbs that take è in the traditional spelling (je gèle, j'achète); all
// the others double their consonant there (j'épelle, il étiquette), as appeler and jeter do in
// both spellings.
constexpr std::string_view RadicauxAccentTraditionnel[] = {
    "achet",   "agnel",    "béguet",   "cel",   "cisel",    "congel",  "corset",
    "crochet", "décel",    "décongel", "dégel", "démantel", "écartel", "encastel",
    "filet",   "furet",    "gel",      "halet", "harcel",   "martel",  "model",
    "pel",     "préachet", "rachet",   "recel", "regel",    "remodel", "surgel"};

bool AccentTraditionnel(std::string_view radical) {
    for (std::string_view r : RadicauxAccentTraditionnel)
        if (radical == r) return true;
    return false;
}

// "el" or "et" before the mark, before a mute ending: in the 1990 spelling, doubles the
// consonant after one of the prefixes, or when the stem is that of a compound of appeler or
// jeter (interjeter, surjeter, interpeler...), and gives è otherwise; in the traditional
// spelling, gives è for the verbs above and doubles the consonant otherwise.
void DoublerOuAccentuer(std::string& valeur, char consonne, bool reforme1990,
                        std::initializer_list<std::string_view> prefixesDoubles,
                        std::initializer_list<std::string_view> radicauxDoubles) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || marque < 2) return;
    if (valeur[marque - 2] != 'e' || valeur[marque - 1] != consonne) return;
    if (!TerminaisonMuette(valeur, marque) || !EMuet(valeur, marque - 2)) return;
    const std::string_view radical = std::string_view(valeur).substr(0, marque);
    const bool doubler =
        reforme1990 ? CommenceParUn(valeur, prefixesDoubles) || FinitParUn(radical, radicauxDoubles)
                    : !AccentTraditionnel(radical);
    if (doubler)
        valeur.insert(marque, 1, consonne);
    else
        valeur.replace(marque - 2, 1, EGrave);
}

// Whether the ending is one of the future or the conditional (-erai, -erions...), in which the
// traditional spelling keeps the é of céder (je céderai).
bool TerminaisonFuturOuConditionnel(std::string_view valeur, std::size_t marque) {
    const std::string_view fin = Terminaison(valeur, marque);
    return fin.starts_with("er") && fin.size() > 2;
}

}  // namespace

void Cer(std::string& valeur) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || valeur[marque - 1] != 'c') return;
    if (CommenceParAOuO(Terminaison(valeur, marque))) valeur.replace(marque - 1, 1, CCedille);
}

// A doubled g keeps its hard sound without the e (jogger: nous joggons).
void Ger(std::string& valeur) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos || valeur[marque - 1] != 'g') return;
    if (marque >= 2 && valeur[marque - 2] == 'g') return;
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

void AccentGrave(std::string& valeur, bool reforme1990) {
    const std::size_t marque = PositionMarque(valeur);
    if (marque == std::string::npos) return;
    const std::string_view radical = std::string_view(valeur).substr(0, marque);
    const std::size_t groupe = GroupeConsonantique(radical);
    if (groupe == 0 || !TerminaisonMuette(valeur, marque)) return;
    const std::string_view avant = radical.substr(0, radical.size() - groupe);
    if (avant.ends_with('e') && EMuet(valeur, avant.size() - 1))
        valeur.replace(avant.size() - 1, 1, EGrave);
    else if (avant.ends_with(EAigu) &&
             (reforme1990 || !TerminaisonFuturOuConditionnel(valeur, marque)))
        valeur.replace(avant.size() - EAigu.size(), EAigu.size(), EGrave);
}

void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY) {
    const auto finit = [&](std::string_view fin) { return infinitif.ends_with(fin); };
    if (finit("cer")) {
        Cer(valeur);
        if (finit("ecer") || finit("écer")) AccentGrave(valeur, reforme1990);
    } else if (finit("ger")) {
        Ger(valeur);
        if (finit("eger") || finit("éger")) AccentGrave(valeur, reforme1990);
    } else if (finit("eler")) {
        Eler(valeur, reforme1990);
    } else if (finit("eter")) {
        Eter(valeur, reforme1990);
    } else if (finit("ayer") || finit("oyer") || finit("uyer")) {
        Yer(valeur, garderY);
    } else if (finit("er")) {
        const std::string_view radical = infinitif.substr(0, infinitif.size() - 2);
        const std::string_view avant =
            radical.substr(0, radical.size() - GroupeConsonantique(radical));
        if (avant.size() < radical.size() && (avant.ends_with('e') || avant.ends_with(EAigu)))
            AccentGrave(valeur, reforme1990);
    }
}

}  // namespace regles
