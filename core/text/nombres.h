// Whole numbers written in French words, as they are read aloud.
#pragma once

#include <string>

// "un", "vingt et un", "soixante-douze", "quatre-vingts", "deux cent trois", "mille": the
// traditional spelling, from 0 to 999 999; the digits beyond.
std::string NombreEnLettres(int nombre);
