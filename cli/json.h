// The few pieces of JSON that conjer-cli writes.
#pragma once

#include <string>
#include <string_view>

// The text as a JSON string, quotes included; UTF-8 is kept as it is.
std::string ChaineJson(std::string_view texte);
// A number as JSON writes it: at most 6 significant digits, "null" when not finite.
std::string NombreJson(double valeur);
