// Pronouns, elision and agreement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vocabulary/categories.h"

// Whether a past participle agrees with the subject: after être it does, after avoir it does not.
enum class Agreement : std::uint8_t { None, WithSubject };

// The infinitive after "se", elided as its first letters ask: se laver, s'aimer, se hisser.
std::string InfinitifPronominal(std::string_view infinitif, bool hAspire);
// The pronouns, written into the form being built without allocation.
namespace pronoms {

// "elle"/"elles" in the feminine third person; "" for Person::None. A number other than
// Singular counts as the plural.
std::string_view Sujet(Number nombre, Person personne, Gender genre);
// "se" for the infinitive and the participles (no number nor person).
std::string_view Reflechi(Number nombre, Person personne);
// The pronoun after a pronominal imperative: "toi", "nous", "vous"; "t'" for en aller.
std::string_view Imperatif(std::string_view infinitif, Number nombre, Person personne);
// Puts the word before the text, with an apostrophe instead of its final e or followed by one
// blank, as the text asks (its first character decides, and before y the character after it);
// an empty word adds nothing. With `hAspire` (the verb's h is aspirated), a text that begins
// with h takes no elision.
void PrefixerAvecElision(std::string& texte, std::string_view mot, bool hAspire = false);
// The letters a past participle takes: "e" in the feminine, "s" in the plural, after être only.
void AjouterAccord(std::string& mot, Agreement accord, Number nombre, Gender genre);

}  // namespace pronoms
