// The label tables: the French texts of the grammatical categories, shown to the user and
// naming the sections of the model files, with the pronouns and the stems of "aller". All
// tables are indexed from 1.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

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
// Aligned with TempsSimples: each compound tense takes its auxiliary in the simple tense of its
// cell. The second participle cell, "-", pairs the auxiliary's past participle with the verb's.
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
    {"affirmative", "négative", "interrogative", "interrogative-négative"}};
inline constexpr TableLibelles<2> Nombres{{"singulier", "pluriel"}};
inline constexpr TableLibelles<3> Personnes{{"1ère personne", "2e personne", "3e personne"}};
inline constexpr TableLibelles<2> Genres{{"masculin", "féminin"}};
// By number code (1 singular, 2 plural) and person code.
inline constexpr std::array<std::array<std::string_view, 3>, 2> PronomsSujets{
    {{"je", "tu", "il"}, {"nous", "vous", "ils"}}};
inline constexpr std::array<std::array<std::string_view, 3>, 2> PronomsReflechis{
    {{"me", "te", "se"}, {"nous", "vous", "se"}}};
// The stems of "aller" in its model file, in the order the particles of en aller and y aller
// are placed before them.
inline constexpr TableLibelles<5> RadicauxAller{{"all", "va", "vont", "ir", "aill"}};
