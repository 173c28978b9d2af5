// The check of a typed answer against the expected form.
#pragma once

#include <string_view>

// Whether the typed answer is the expected form, byte for byte; only the final " ?" of a question
// may also be typed "?" or left out (aimes-tu ?, aimes-tu?, aimes-tu).
bool ReponseJuste(std::string_view saisie, std::string_view attendue);
