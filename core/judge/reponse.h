// The check of a typed answer against the expected form.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The text with each typographic apostrophe (’) written as the straight one ('), which is the
// one the forms are written with.
std::string AvecApostrophesDroites(std::string_view texte);

// Whether the typed answer is the expected form, byte for byte, except that a typographic
// apostrophe (’) counts as the straight one and that the final " ?" of a question may also be
// typed "?" or left out (aimes-tu ?, aimes-tu?, aimes-tu).
bool ReponseJuste(std::string_view saisie, std::string_view attendue);
// Whether the typed answer is the expected form or one of the other correct forms of the
// question (the other auxiliary of a verb with two, the other spelling), each as ReponseJuste
// checks it.
bool ReponseAcceptee(std::string_view saisie, std::string_view attendue,
                     std::span<const std::string> alternatives);
