// Pronouns, elision and agreement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vocabulary/categories.h"

// Whether a past participle agrees with the subject: after être it does, after avoir it does not.
enum class Agreement : std::uint8_t { None, WithSubject };

// "elle"/"elles" in the feminine third person; "" for Person::None. A number other than
// Singular counts as the plural.
std::string PronomSujet(Number nombre, Person personne, Gender genre);
// "se" for the infinitive and the participles (no number nor person).
std::string PronomReflechi(Number nombre, Person personne);
// The pronoun after a pronominal imperative: "toi", "nous", "vous"; "t'" for en aller.
std::string PronomImperatif(std::string_view infinitif, Number nombre, Person personne);
// The word with an apostrophe instead of its final e, or followed by one blank, as the text that
// follows asks (its first character decides, and before y the character after it). With
// `hAspire` (the verb's h is aspirated), a text that begins with h takes no elision.
std::string Elision(std::string_view mot, std::string_view suite, bool hAspire = false);
// The infinitive after "se", elided as its first letters ask: se laver, s'aimer, se hisser.
std::string InfinitifPronominal(std::string_view infinitif, bool hAspire);
// The letters a past participle takes: "e" in the feminine, "s" in the plural, after être only.
std::string Accord(Agreement accord, Number nombre, Gender genre);

// Allocation-free forms of the routines above, for the engine's hot path.
namespace pronoms {

std::string_view Sujet(Number nombre, Person personne, Gender genre);
std::string_view Reflechi(Number nombre, Person personne);
std::string_view Imperatif(std::string_view infinitif, Number nombre, Person personne);
// Puts the word before the text, elided or followed by a blank; an empty word adds nothing.
void PrefixerAvecElision(std::string& texte, std::string_view mot, bool hAspire = false);
void AjouterAccord(std::string& mot, Agreement accord, Number nombre, Gender genre);

}  // namespace pronoms
