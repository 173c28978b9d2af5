// In-place forms of the spelling rules, for the engine's hot path.
#pragma once

#include <string>
#include <string_view>

namespace regles {

void Cer(std::string& valeur);
void Ger(std::string& valeur);
void Eler(std::string& valeur, bool reforme1990);
void Eter(std::string& valeur, bool reforme1990);
void Yer(std::string& valeur, bool garderY);
void AccentGrave(std::string& valeur);
void Exceptions(std::string_view infinitif, std::string& valeur, bool reforme1990, bool garderY);

}  // namespace regles
