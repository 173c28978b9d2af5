// The English of the messages that the core writes for the user (and that conjer-cli writes),
// keyed by their French text: the front-ends show a message in the language of their interface
// by passing its French text through Traduire. The conjugated forms and the drill questions are
// never translated.
#pragma once

#include <string>
#include <string_view>

#include "text/langue.h"

// The message in `langue`: its French text itself in French, or for a message the catalogue does
// not know. A catalogue entry may have parts that vary, written {} in both languages (a verb, a
// file name, a count); those parts are translated in their turn when the catalogue knows them.
std::string Traduire(std::string_view francais, Langue langue);
