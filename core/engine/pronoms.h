// Allocation-free forms of the pronoun and agreement routines, for the engine's hot path.
#pragma once

#include <string>
#include <string_view>

namespace pronoms {

// "" when the codes are outside the tables.
std::string_view Sujet(int codeNombre, int codePersonne, bool feminin);
std::string_view Reflechi(std::string_view nombre, std::string_view personne);
std::string_view Imperatif(std::string_view infinitif, std::string_view nombre,
                           std::string_view personne);
bool SElide(std::string_view mot, std::string_view premierCaractere);
// Puts the word before the text, elided or followed by a blank; an empty word adds nothing.
// With `hAspire`, a text that begins with h takes no elision (je hurle, je me hâte).
void PrefixerAvecElision(std::string& texte, std::string_view mot, bool hAspire = false);
// Verbs in -er whose initial h forbids elision.
bool EstAHAspire(std::string_view infinitif);
void AjouterAccord(std::string& mot, std::string_view auxiliaire, std::string_view nombre,
                   std::string_view genre);

}  // namespace pronoms
