// The second standard place of "ne pas" in a negative infinitive with an auxiliary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "ne pas avoir aimé" written "n'avoir pas aimé", "ne pas s'être lavé" written "ne s'être pas
// lavé", "ne pas avoir" written "n'avoir pas": "pas" after avoir or être and its pronouns.
// Nothing for a form without "ne pas" before avoir or être.
std::optional<std::string> PasApresLAuxiliaire(std::string_view forme);
