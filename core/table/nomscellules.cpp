#include "table/nomscellules.h"

#include <array>

#include "vocabulary/conversions.h"

namespace {

// Indexed by Mood - 1, capitalised as the start of a name.
constexpr std::array<std::string_view, 5> ModesFr{"Infinitif", "Participe", "Impératif",
                                                  "Indicatif", "Subjonctif"};
constexpr std::array<std::string_view, 5> ModesEn{"Infinitive", "Participle", "Imperative",
                                                  "Indicative", "Subjunctive"};

// The English names of the tenses, by French label.
struct NomAnglais {
    std::string_view francais;
    std::string_view anglais;
};
constexpr std::array<NomAnglais, 13> TempsEn{{
    {"présent", "present"},
    {"imparfait", "imperfect"},
    {"passé simple", "simple past"},
    {"futur simple", "simple future"},
    {"conditionnel présent", "present conditional"},
    {"passé", "past"},
    {"passé composé", "perfect"},
    {"plus-que-parfait", "pluperfect"},
    {"passé antérieur", "past anterior"},
    {"futur antérieur", "future perfect"},
    {"conditionnel passé", "past conditional"},
    {"infinitif présent", "present infinitive"},
    {"infinitif passé", "past infinitive"},
}};

std::string_view Traduit(std::string_view francais) {
    for (const NomAnglais& n : TempsEn)
        if (n.francais == francais) return n.anglais;
    return francais;
}

std::string_view NomMode(Mood mode, Langue langue) {
    const auto i = static_cast<std::size_t>(mode) - 1;
    return langue == Langue::Anglais ? ModesEn[i] : ModesFr[i];
}

std::string PersonneNombre(Person personne, Number nombre, Langue langue) {
    const int p = static_cast<int>(personne);
    const bool singulier = nombre == Number::Singular;
    if (langue == Langue::Anglais) {
        static constexpr std::array<std::string_view, 3> rangs{"1st", "2nd", "3rd"};
        return std::string(rangs[static_cast<std::size_t>(p - 1)]) + " person " +
               (singulier ? "singular" : "plural");
    }
    return std::string(p == 1 ? "1re" : std::to_string(p) + "e") + " personne du " +
           (singulier ? "singulier" : "pluriel");
}

}  // namespace

std::string_view NomTemps(Tense temps, Langue langue) {
    const std::string_view francais = Label(temps);
    return langue == Langue::Anglais ? Traduit(francais) : francais;
}

std::string NomCellule(const PositionCellule& position, Langue langue) {
    std::string nom;
    if (langue == Langue::Anglais) {
        // English puts the tense first ("present participle"); the conditional names its mood.
        nom = NomTemps(position.temps, langue);
        if (!nom.ends_with("conditional")) {
            std::string mode(NomMode(position.mode(), langue));
            mode[0] = static_cast<char>(mode[0] - 'A' + 'a');
            nom += ' ' + mode;
        }
        nom[0] = static_cast<char>(nom[0] - 'a' + 'A');
    } else {
        nom = NomMode(position.mode(), langue);
        nom += ' ';
        nom += NomTemps(position.temps, langue);
    }
    if (position.personne != Person::None && position.nombre != Number::None)
        nom += ", " + PersonneNombre(position.personne, position.nombre, langue);
    return nom;
}
