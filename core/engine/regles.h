// The spelling changes of regular verbs, made around the first mark "--" of a word.
#pragma once

#include <string>
#include <string_view>

// Each rule changes the value in place; Exceptions chooses the rules by the end of the
// infinitive and applies them.
namespace regles {

void Cer(std::string& valeur);
void Ger(std::string& valeur);
// -eler and -eter: è or a doubled consonant before a mute ending, by the spelling chosen
// (`reforme1990`: the 1990 spelling, else the traditional one).
void Eler(std::string& valeur, bool reforme1990);
void Eter(std::string& valeur, bool reforme1990);
void Yer(std::string& valeur, bool garderY);
// e or é before the final consonant sound of the stem becomes è before a mute ending; the
// traditional spelling keeps é in the future and the conditional (je céderai).
void AccentGrave(std::string& valeur, bool reforme1990);
void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY);

}  // namespace regles
