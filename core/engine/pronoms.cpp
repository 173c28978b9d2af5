#include "engine/pronoms.h"

#include "engine/specialverbs.h"
#include "text/utf8.h"
#include "vocabulary/labels.h"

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

// Vowels with a circumflex and the ligature œ begin words that elide too (j'ôte, s'îloter,
// j'œuvre); the grave-accented letters begin no verb form.
constexpr std::string_view VoyellesCirconflexes[] = {"â", "î", "ô", "û", "œ"};

bool SElide(std::string_view mot, std::string_view premierCaractere) {
    if (!mot.ends_with('e') || premierCaractere.empty()) return false;
    for (std::string_view lettre : LettresElision)
        if (premierCaractere == lettre) return true;
    for (std::string_view lettre : VoyellesCirconflexes)
        if (premierCaractere == lettre) return true;
    return false;
}

bool EstAHAspire(std::string_view infinitif) {
    static constexpr std::string_view Verbes[] = {
        "hacher",     "hachurer",     "haler",     "hâler",    "haleter",  "handicaper",
        "hanter",     "happer",       "haranguer", "harasser", "harceler", "harnacher",
        "harponner",  "hasarder",     "hâter",     "hausser",  "héler",    "hérisser",
        "heurter",    "hiérarchiser", "hisser",    "hocher",   "hongrer",  "hoqueter",
        "houspiller", "huer",         "hululer",   "hurler",   "hutter"};
    if (!infinitif.starts_with('h')) return false;
    for (std::string_view verbe : Verbes)
        if (infinitif == verbe) return true;
    return false;
}

void PrefixerAvecElision(std::string& texte, std::string_view mot, bool hAspire) {
    if (mot.empty()) return;
    const bool devantHAspire = hAspire && texte.starts_with('h');
    if (!devantHAspire && SElide(mot, utf8::FirstCharacter(texte))) {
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

std::string PronomSujet(Number nombre, Person personne, Gender genre) {
    return std::string(pronoms::Sujet(nombre, personne, genre));
}

std::string PronomReflechi(Number nombre, Person personne) {
    return std::string(pronoms::Reflechi(nombre, personne));
}

std::string PronomImperatif(std::string_view infinitif, Number nombre, Person personne) {
    return std::string(pronoms::Imperatif(infinitif, nombre, personne));
}

std::string Elision(std::string_view mot, std::string_view premierCaractere) {
    std::string resultat(mot);
    if (pronoms::SElide(mot, premierCaractere))
        resultat.back() = '\'';
    else
        resultat.push_back(' ');
    return resultat;
}

std::string Accord(Agreement accord, Number nombre, Gender genre) {
    std::string resultat;
    pronoms::AjouterAccord(resultat, accord, nombre, genre);
    return resultat;
}
