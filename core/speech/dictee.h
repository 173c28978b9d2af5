// An audio dictation for a class: each answer of a drill said as a numbered sentence ("Un. Ils
// mangeaient.") and followed by a pause long enough to write it down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "speech/synthese.h"

// The silence after each sentence, in milliseconds: time to write a form down.
inline constexpr int PauseDicteeMs = 7000;
// The most sentences a dictation holds (some quarter of an hour).
inline constexpr std::int32_t MaxQuestionsDictee = 100;

// The form as a sentence: its first letter a capital, a full stop at its end unless it ends
// with a question or an exclamation mark ("ils mangeaient" gives "Ils mangeaient.").
std::string PhraseDictee(std::string_view forme);

// The texts said one after the other: "Un. Ils mangeaient.", "Deux. Que tu chantes.", ...
std::vector<std::string> TextesDictee(const std::vector<std::string>& formes);

// The sound of the dictation of `formes`, each sentence followed by PauseDicteeMs of silence.
// Throws ErreurSynthese.
SonPcm Dictee(const Synthetiseur& synthetiseur, const std::vector<std::string>& formes,
              Debit debit = Debit::Normal);
