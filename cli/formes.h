// Every form of a verb that the conjugation table shows, one tab-separated line per cell.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/verbe.h"
#include "engine/conjengine.h"
#include "vocabulary/categories.h"

struct FiltreFormes {
    std::vector<Voice> voix;         // empty: every voice of the verb
    std::optional<TenseKind> temps;  // simple or compound tenses only
    std::optional<Gender> genre;
    SentenceForm forme = SentenceForm::Affirmative;
    bool marques = false;  // keep the "--" marks
    ConjugationOptions options{};
};

// Appends the lines "voix\tmode\ttemps\tnombre\tpersonne\tgenre\tforme\n" of the verb, voice by
// voice (those the verb has), simple then compound tenses, masculine then feminine (an
// impersonal verb has no feminine), the cells in the order of the table.
void EcrireFormes(const TVerbe& verbe, const TVerbe& modele, const FiltreFormes& filtre,
                  const ModelReaders& lecteurs, std::string& sortie);
