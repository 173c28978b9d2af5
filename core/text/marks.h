// The marks "--" that the model files put between the root, the rest of the stem and the ending
// of a verb word, and their display.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view Marque = "--";
// What the engine gives, and the model files hold, for a form that does not exist.
inline constexpr std::string_view NonDisponible = "n/a";

// Removes every "--" mark.
std::string SansMarques(std::string_view forme);
// Appends the form without its marks.
void AjouterSansMarques(std::string& sortie, std::string_view forme);

// The stem of a verb word: the text before its last mark, without the root mark that may stand
// in it (env--oi--e gives envoi); the whole word when it has no mark.
std::string RadicalDuMot(std::string_view mot);

// Turns the marks of an engine result into the displayed text; "n/a" becomes "-----". With
// `sepTerminaison` the stem and the ending are separated by "-", and with `sepRacine` too the
// root and the rest of the stem; otherwise the marks are removed.
std::string MarquesAffichage(std::string_view resultat, bool sepTerminaison, bool sepRacine);
