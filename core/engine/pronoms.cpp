// Pronouns, elision and agreement.
#include "engine/pronoms.h"

#include "engine/conjengine.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view Feminin = Genres[2];
constexpr std::string_view Singulier = Nombres[1];
constexpr std::string_view Pluriel = Nombres[2];
constexpr std::string_view AuxiliaireEtre = "être";

bool CodesValides(int codeNombre, int codePersonne) {
    return codeNombre >= 1 && codeNombre <= 2 && codePersonne >= 1 && codePersonne <= 3;
}

}  // namespace

int CodeNombre(std::string_view nombre) { return nombre == Singulier ? 1 : 2; }

int CodePersonne(std::string_view personne) {
    if (personne.empty() || personne[0] < '0' || personne[0] > '9') return 0;
    return personne[0] - '0';
}

std::string_view PremierCaractere(std::string_view texte) {
    if (texte.empty()) return {};
    return texte.substr(0, utf8::LongueurCaractere(texte, 0));
}

namespace pronoms {

std::string_view Sujet(int codeNombre, int codePersonne, bool feminin) {
    if (!CodesValides(codeNombre, codePersonne)) return {};
    if (feminin && codePersonne == 3) return codeNombre == 1 ? "elle" : "elles";
    return PronomsSujets[static_cast<std::size_t>(codeNombre - 1)]
                        [static_cast<std::size_t>(codePersonne - 1)];
}

std::string_view Reflechi(std::string_view nombre, std::string_view personne) {
    if (nombre == "-" && personne == "-") return "se";
    const int codeNombre = CodeNombre(nombre);
    const int codePersonne = CodePersonne(personne);
    if (!CodesValides(codeNombre, codePersonne)) return {};
    return PronomsReflechis[static_cast<std::size_t>(codeNombre - 1)]
                           [static_cast<std::size_t>(codePersonne - 1)];
}

std::string_view Imperatif(std::string_view infinitif, std::string_view nombre,
                           std::string_view personne) {
    if (nombre == Singulier) return infinitif == "en aller" ? "t'" : "toi";
    return personne.starts_with('1') ? "nous" : "vous";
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
    if (!devantHAspire && SElide(mot, PremierCaractere(texte))) {
        texte.insert(0, 1, '\'');
        mot.remove_suffix(1);
    } else {
        texte.insert(0, 1, ' ');
    }
    texte.insert(0, mot);
}

void AjouterAccord(std::string& mot, std::string_view auxiliaire, std::string_view nombre,
                   std::string_view genre) {
    if (auxiliaire != AuxiliaireEtre) return;
    if (genre == Feminin) mot.push_back('e');
    if (nombre == Pluriel) mot.push_back('s');
}

}  // namespace pronoms

std::string PronomSujet(std::string_view nombre, std::string_view personne,
                        std::string_view genre) {
    return std::string(
        pronoms::Sujet(CodeNombre(nombre), CodePersonne(personne), genre == Feminin));
}

std::string PronomReflechi(std::string_view nombre, std::string_view personne) {
    return std::string(pronoms::Reflechi(nombre, personne));
}

std::string PronomImperatif(std::string_view infinitif, std::string_view nombre,
                            std::string_view personne) {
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

std::string Accord(std::string_view auxiliaire, std::string_view nombre, std::string_view genre) {
    std::string resultat;
    pronoms::AjouterAccord(resultat, auxiliaire, nombre, genre);
    return resultat;
}

std::string SansMarques(std::string_view forme) {
    std::string resultat;
    resultat.reserve(forme.size());
    for (std::size_t pos = 0; pos < forme.size();) {
        if (forme.compare(pos, 2, "--") == 0) {
            pos += 2;
        } else {
            resultat.push_back(forme[pos]);
            ++pos;
        }
    }
    return resultat;
}
