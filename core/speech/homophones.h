// Whether two written texts sound the same in French, by their phonemes.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "speech/synthese.h"

// The phonemes written by espeak-ng (its ASCII notation) as they are heard in a sentence:
// without the stress marks, the pauses and the spaces between words, which change with the
// place of a word and not with its spelling.
std::string PhonemesEntendus(std::string_view phonemes);

// Whether `attendu` and `donne` sound the same: equal phonemes once normalised. Texts equal
// byte for byte are homophones without asking the synthesizer. Throws ErreurSynthese.
bool SontHomophones(const Synthetiseur& synthetiseur, const std::string& attendu,
                    const std::string& donne);

// Compares answers with the expected forms by their sound, remembering the phonemes of the
// expected forms it has heard (a drill's come back): one run of the synthesizer checks an
// answer, for both texts or for the answer alone. Safe to share between threads.
class Oreille {
  public:
    explicit Oreille(Synthetiseur synthetiseur) : synthetiseur_(std::move(synthetiseur)) {}

    // As SontHomophones. Throws ErreurSynthese.
    bool SontHomophones(const std::string& attendu, const std::string& donne);

    // The expected forms whose phonemes are remembered, the oldest forgotten first.
    static constexpr std::size_t MemoireMax = 512;

  private:
    std::optional<std::string> Connus(const std::string& texte);
    void Retenir(const std::string& texte, const std::string& entendus);

    Synthetiseur synthetiseur_;
    std::mutex verrou_;
    std::unordered_map<std::string, std::string> memoire_;
    std::deque<std::string> ordre_;
};

// The ear of the espeak-ng found on PATH when first asked; nullptr when it is not installed.
Oreille* OreilleDuSysteme();
