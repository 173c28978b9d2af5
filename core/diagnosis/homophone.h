// A wrong answer that sounds like the expected one: found by comparing their phonemes, and
// explained by the written mark that tells them apart.
#pragma once

#include <optional>
#include <string_view>

#include "diagnosis/diagnostic.h"
#include "speech/homophones.h"

namespace diagnostic {

// The finding when `reponse` is heard as `attendue` but differs from it in its letters (not only
// in spaces, capitals, accents or the apostrophe, which other rules name); nullopt otherwise, or
// when the synthesizer fails. `autreTemps`: the answer is the form of another tense or mood.
std::optional<Constat> ConstatHomophone(const FormRequest& demande, const ModelReaders& lecteurs,
                                        std::string_view reponse, std::string_view attendue,
                                        Oreille& oreille, bool autreTemps);

}  // namespace diagnostic
