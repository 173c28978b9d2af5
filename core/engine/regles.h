// The spelling changes of regular verbs, made around the first mark "--" of a word.
#pragma once

#include <string>
#include <string_view>

// Each rule changes the value in place; Exceptions chooses the rules by the end of the
// infinitive and applies them.
namespace regles {

void Cer(std::string& valeur);
void Ger(std::string& valeur);
void Eler(std::string& valeur, bool reforme1990);
void Eter(std::string& valeur, bool reforme1990);
void Yer(std::string& valeur, bool garderY);
void AccentGrave(std::string& valeur);
void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY);

}  // namespace regles
