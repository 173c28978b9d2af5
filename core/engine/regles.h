// The spelling changes of regular verbs, made around the first mark "--" of a word.
#pragma once

#include <string>
#include <string_view>

std::string RegleCer(std::string valeur);
std::string RegleGer(std::string valeur);
std::string RegleEler(std::string valeur, bool reforme1990);
std::string RegleEter(std::string valeur, bool reforme1990);
std::string RegleYer(std::string valeur, bool garderY);
std::string RegleAccentGrave(std::string valeur);
// Chooses the rules by the end of the infinitive and applies them to the value.
std::string ExceptionsOrthographiques(std::string_view infinitif, std::string valeur,
                                      bool reforme1990, bool garderY);

// In-place forms of the rules, for the engine's hot path.
namespace regles {

void Cer(std::string& valeur);
void Ger(std::string& valeur);
void Eler(std::string& valeur, bool reforme1990);
void Eter(std::string& valeur, bool reforme1990);
void Yer(std::string& valeur, bool garderY);
void AccentGrave(std::string& valeur);
void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY);

}  // namespace regles
