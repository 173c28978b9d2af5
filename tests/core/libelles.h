// Tests write grammatical categories as the label tables write them and verb records with the
// codes of the verb list; these helpers turn them into the program's values. An unknown label
// throws, which fails the test that wrote it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/verbe.h"
#include "vocabulary/conversions.h"

namespace libelles {

inline constexpr std::string_view Sg = "singulier";
inline constexpr std::string_view Pl = "pluriel";
inline constexpr std::string_view P1 = "1ère personne";
inline constexpr std::string_view P2 = "2e personne";
inline constexpr std::string_view P3 = "3e personne";
inline constexpr std::string_view M = "masculin";
inline constexpr std::string_view F = "féminin";
inline constexpr std::string_view Ind = "indicatif";
inline constexpr std::string_view Sub = "subjonctif";
inline constexpr std::string_view Imp = "impératif";
inline constexpr std::string_view Inf = "infinitif";
inline constexpr std::string_view Part = "participe";

template <class T>
T Lu(std::optional<T> valeur, std::string_view libelle) {
    if (!valeur) throw std::invalid_argument("libellé inconnu : " + std::string(libelle));
    return *valeur;
}

inline Voice VoixDe(std::string_view l) { return Lu(VoiceFromLabel(l), l); }
inline Mood ModeDe(std::string_view l) { return Lu(MoodFromLabel(l), l); }
inline Tense TempsDe(std::string_view mode, std::string_view l) {
    return Lu(TenseFromLabel(ModeDe(mode), l), l);
}
inline Number NombreDe(std::string_view l) { return Lu(NumberFromLabel(l), l); }
inline Person PersonneDe(std::string_view l) { return Lu(PersonFromLabel(l), l); }
inline Gender GenreDe(std::string_view l) { return Lu(GenderFromLabel(l), l); }
inline TenseKind SorteDe(std::string_view l) { return Lu(TenseKindFromLabel(l), l); }

// A verb record with the codes of the verb list: nature, auxiliary, class.
inline TVerbe Verbe(std::string infinitif, bool passif, bool pronominal, char nature,
                    char auxiliaire, char classe) {
    return TVerbe{std::move(infinitif),  passif,           pronominal, VerbNature{nature},
                  Auxiliary{auxiliaire}, VerbClass{classe}};
}

// Verbs as the verb list records them.
inline const TVerbe Aimer = Verbe("aimer", true, true, '-', 'A', 'T');
inline const TVerbe Chanter = Verbe("chanter", true, true, '-', 'A', '-');
inline const TVerbe Manger = Verbe("manger", true, true, '-', 'A', 'S');
inline const TVerbe Aller = Verbe("aller", false, false, '-', 'E', 'I');
inline const TVerbe EnAller = Verbe("en aller", false, true, 'P', 'E', 'i');
inline const TVerbe YAller = Verbe("y aller", false, false, '-', 'E', 'i');
inline const TVerbe Envoyer = Verbe("envoyer", true, true, '-', 'A', 'I');
inline const TVerbe Renvoyer = Verbe("renvoyer", true, true, '-', 'A', 'i');

}  // namespace libelles
