// Label tables and the conjugation engine.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "data/modelfile.h"
#include "data/verbe.h"

// A constant table of labels indexed from 1.
template <std::size_t N>
struct TableLibelles {
    std::array<std::string_view, N> valeurs;
    constexpr std::string_view operator[](int i) const {
        return valeurs[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int taille() { return static_cast<int>(N); }
    constexpr auto begin() const { return valeurs.begin(); }
    constexpr auto end() const { return valeurs.end(); }
};

// Tenses by mood number (1..5) and tense number (1..5); cells past NbTemps are "".
struct TTemps {
    std::array<std::array<std::string_view, 5>, 5> valeurs;
    constexpr std::string_view operator()(int mode, int temps) const {
        return valeurs[static_cast<std::size_t>(mode - 1)][static_cast<std::size_t>(temps - 1)];
    }
};

inline constexpr TableLibelles<5> Modes{
    {"infinitif", "participe", "impératif", "indicatif", "subjonctif"}};
inline constexpr std::array<int, 5> NbTempsValeurs{1, 2, 1, 5, 2};
constexpr int NbTemps(int mode) { return NbTempsValeurs[static_cast<std::size_t>(mode - 1)]; }

inline constexpr TTemps TempsSimples{{{
    {"présent", "", "", "", ""},
    {"présent", "passé", "", "", ""},
    {"présent", "", "", "", ""},
    {"présent", "imparfait", "passé simple", "futur simple", "conditionnel présent"},
    {"présent", "imparfait", "", "", ""},
}}};
inline constexpr TTemps TempsComposes{{{
    {"passé", "", "", "", ""},
    {"passé composé", "-", "", "", ""},
    {"passé", "", "", "", ""},
    {"passé composé", "plus-que-parfait", "passé antérieur", "futur antérieur",
     "conditionnel passé"},
    {"passé", "plus-que-parfait", "", "", ""},
}}};

inline constexpr TableLibelles<3> Voix{{"actif", "passif", "pronominal"}};
inline constexpr TableLibelles<4> Formes{
    {"affirmative", "négative", "intérogative", "intérogative-négative"}};
inline constexpr TableLibelles<2> Nombres{{"singulier", "pluriel"}};
inline constexpr TableLibelles<3> Personnes{{"1ère personne", "2e personne", "3e personne"}};
inline constexpr TableLibelles<2> Genres{{"masculin", "féminin"}};
inline constexpr std::array<std::array<std::string_view, 3>, 2> PronomsSujets{
    {{"je", "tu", "il"}, {"nous", "vous", "ils"}}};
inline constexpr std::array<std::array<std::string_view, 3>, 2> PronomsReflechis{
    {{"me", "te", "se"}, {"nous", "vous", "se"}}};
inline constexpr TableLibelles<5> RadicauxAller{{"all", "va", "vont", "ir", "aill"}};
inline constexpr TableLibelles<9> LettresElision{{"i", "u", "e", "é", "ê", "o", "a", "y", "h"}};

// Number code: 1 for "singulier", 2 otherwise. Person code: the leading digit of the label,
// 0 when the label does not begin with a digit.
int CodeNombre(std::string_view nombre);
int CodePersonne(std::string_view personne);

// The first character (code point) of a UTF-8 text, "" for an empty text.
std::string_view PremierCaractere(std::string_view texte);

std::string PronomSujet(std::string_view nombre, std::string_view personne, std::string_view genre);
std::string PronomReflechi(std::string_view nombre, std::string_view personne);
std::string PronomImperatif(std::string_view infinitif, std::string_view nombre,
                            std::string_view personne);
// The word with an apostrophe instead of its final e, or followed by one blank.
std::string Elision(std::string_view mot, std::string_view premierCaractere);
std::string Accord(std::string_view auxiliaire, std::string_view nombre, std::string_view genre);

std::string RegleCer(std::string valeur);
std::string RegleGer(std::string valeur);
std::string RegleEler(std::string valeur, bool reforme1990);
std::string RegleEter(std::string valeur, bool reforme1990);
std::string RegleYer(std::string valeur, bool garderY);
std::string RegleAccentGrave(std::string valeur);
std::string ExceptionsOrthographiques(std::string_view infinitif, std::string valeur,
                                      bool reforme1990, bool garderY);

const TVerbe& ChoisirAuxiliaire(const TVerbe& verbe);

// One verb word of a form, with the marks "--" of the model file. Table labels of mood and
// tense are read through TIniFile::Valeur; any other label by its section and key names.
std::string FormeVerbale(const TVerbe& verbe, const TVerbe& modele, std::string_view mode,
                         std::string_view temps, std::string_view nombre, std::string_view personne,
                         std::string_view genre, std::string_view auxiliaireAccord,
                         bool reforme1990, bool garderY, const TIniFile& IniAvoir,
                         const TIniFile& IniEtre, const TIniFile& IniModele);

// A complete form with its pronouns, or "n/a" when the form does not exist. Verb words keep
// the marks "--" of the model files. Pronouns are not elided before the aspirated h of verbs
// such as hurler or hâter, and "y aller" takes no "y" before its future stem (j'irai).
std::string Conjuguer(const TVerbe& verbe, const TVerbe& modele, std::string_view voix,
                      std::string_view mode, std::string_view temps, std::string_view forme,
                      std::string_view nombre, std::string_view personne, std::string_view genre,
                      bool reforme1990, bool garderY, const TIniFile& IniAvoir,
                      const TIniFile& IniEtre, const TIniFile& IniModele);

// Removes every "--" mark.
std::string SansMarques(std::string_view forme);
