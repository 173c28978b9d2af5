// The stem of a verb with a spelling change (jeter, geler, céder, placer, manger, protéger...):
// the stems a learner misspells, and the rule a misspelt stem breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/variantes.h"

namespace diagnostic {

// Each verb word of `base` with its stem spelt as it is in other forms of the verb, or as the
// change of another verb would spell it (nous jettons, il gelle, je protége, il rapiéca).
void RadicauxFaux(const Contexte& contexte, const Variante& base, std::vector<Variante>& sortie);

// The rule of the stem that `donne` breaks where `attendu` follows it; none when the two words do
// not differ by a change of the stem.
std::optional<std::string> PhraseRadical(std::string_view verbe, const FormRequest& demande,
                                         std::string_view attendu, std::string_view donne);

}  // namespace diagnostic
