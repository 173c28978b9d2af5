#include "engine/pronoms.h"

#include "engine/specialverbs.h"
#include "text/utf8.h"
#include "vocabulary/labels.h"  // the pronoun tables

namespace {

// Indexes of the pronoun tables: number code 1 for the singular and 2 otherwise, person code
// 1 to 3; no pronoun without a person.
bool Indexes(Number nombre, Person personne, std::size_t& n, std::size_t& p) {
    if (personne == Person::None) return false;
    n = nombre == Number::Singular ? 0 : 1;
    p = static_cast<std::size_t>(personne) - 1;
    return true;
}

}  // namespace

namespace pronoms {

std::string_view Sujet(Number nombre, Person personne, Gender genre) {
    std::size_t n = 0, p = 0;
    if (!Indexes(nombre, personne, n, p)) return {};
    if (genre == Gender::Feminine && personne == Person::Third) return n == 0 ? "elle" : "elles";
    return PronomsSujets[n][p];
}

std::string_view Reflechi(Number nombre, Person personne) {
    if (nombre == Number::None && personne == Person::None) return "se";
    std::size_t n = 0, p = 0;
    if (!Indexes(nombre, personne, n, p)) return {};
    return PronomsReflechis[n][p];
}

std::string_view Imperatif(std::string_view infinitif, Number nombre, Person personne) {
    if (nombre == Number::Singular) return IsEnAller(infinitif) ? "t'" : "toi";
    return personne == Person::First ? "nous" : "vous";
}

namespace {

// The first letters of a word before which je, me, te, se, que and ne elide.
constexpr std::string_view LettresElision[] = {"i", "u", "e", "é", "ê", "o", "a", "y", "h"};

// Vowels with a circumflex and the ligature œ begin words that elide too (j'ôte, s'îloter,
// j'œuvre); the grave-accented letters begin no verb form.
constexpr std::string_view VoyellesCirconflexes[] = {"â", "î", "ô", "û", "œ"};

// The vowels after which an initial y is a consonant (je yodle, je yoyote, que je youyoute).
constexpr std::string_view VoyellesApresY[] = {"a", "e", "i", "o", "u", "y", "à", "â", "é",
                                               "è", "ê", "ë", "î", "ï", "ô", "ù", "û", "ü"};

bool EstLettreElision(std::string_view caractere) {
    for (std::string_view lettre : LettresElision)
        if (caractere == lettre) return true;
    for (std::string_view lettre : VoyellesCirconflexes)
        if (caractere == lettre) return true;
    return false;
}

bool YConsonne(std::string_view suite) {
    const std::string_view apres = utf8::FirstCharacter(suite.substr(1));
    for (std::string_view voyelle : VoyellesApresY)
        if (apres == voyelle) return true;
    return false;
}

// Whether a word ending in e (je, me, te, se, que, ne) loses it before the text: before a vowel,
// a mute h, or a y that no vowel follows (j'y vais, j'ypérise, but je yodle); never before the
// h of a verb whose h is aspirated (`hAspire`: je hurle).
bool SElide(std::string_view mot, std::string_view suite, bool hAspire) {
    if (!mot.ends_with('e')) return false;
    const std::string_view premier = utf8::FirstCharacter(suite);
    if (!EstLettreElision(premier)) return false;
    if (premier == "h") return !hAspire;
    if (premier == "y") return !YConsonne(suite);
    return true;
}

}  // namespace

void PrefixerAvecElision(std::string& texte, std::string_view mot, bool hAspire) {
    if (mot.empty()) return;
    // Most words (tu, il, nous...) do not end in e: no need to look at the text.
    if (mot.back() == 'e' && SElide(mot, texte, hAspire)) {
        texte.insert(0, 1, '\'');
        mot.remove_suffix(1);
    } else {
        texte.insert(0, 1, ' ');
    }
    texte.insert(0, mot);
}

void AjouterAccord(std::string& mot, Agreement accord, Number nombre, Gender genre) {
    if (accord != Agreement::WithSubject) return;
    if (genre == Gender::Feminine) mot.push_back('e');
    if (nombre == Number::Plural) mot.push_back('s');
}

}  // namespace pronoms

std::string InfinitifPronominal(std::string_view infinitif, bool hAspire) {
    std::string texte(infinitif);
    pronoms::PrefixerAvecElision(texte, "se", hAspire);
    return texte;
}
