// The languages of the interface: French, the source of every text, and English. The conjugated
// forms and the drill questions stay French whatever the interface's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class Langue { Francais, Anglais };

// The language of the first preference that names French or English, in the forms the systems
// give ("fr", "fr_CA.UTF-8", "en-GB", "en_US@euro"); French when none does. "C" and "POSIX"
// name no language.
Langue LangueDesPreferences(const std::vector<std::string>& preferences);

// The preferences of a POSIX process, in the order the C library reads them for messages: the
// colon-separated list of LANGUAGE (unless the locale is C or POSIX), then LC_ALL, LC_MESSAGES
// and LANG, each as the environment gives it (nullptr or empty when unset).
std::vector<std::string> PreferencesDeLEnvironnement(const char* language, const char* lcAll,
                                                     const char* lcMessages, const char* lang);

// "fr" or "en".
std::string_view CodeLangue(Langue langue);
