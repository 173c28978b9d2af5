// French speech from the espeak-ng synthesizer, run as a program of its own: the sound of a
// text as WAV, and its phonemes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "speech/wav.h"

// The speed of the speech.
enum class Debit { Normal, Lent };

// A text that could not be spoken; the message, in French, names the cause.
class ErreurSynthese : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The longest text spoken at once, in characters.
inline constexpr std::size_t LongueurMaxTexteParle = 1000;

class Synthetiseur {
  public:
    explicit Synthetiseur(std::filesystem::path programme) : programme_(std::move(programme)) {}

    // espeak-ng found on PATH; nullopt when it is not installed.
    static std::optional<Synthetiseur> Trouver();

    const std::filesystem::path& Programme() const { return programme_; }

    // The French speech of `texte`. Throws ErreurSynthese.
    SonPcm Prononcer(const std::string& texte, Debit debit = Debit::Normal) const;

    // The texts spoken one after the other, each followed by `pauseMs` milliseconds of
    // silence, in one sound. Throws ErreurSynthese.
    SonPcm PrononcerSuite(const std::vector<std::string>& textes, int pauseMs,
                          Debit debit = Debit::Normal) const;

    // espeak-ng's French phonemes of `texte`, in its ASCII notation ("il m'A~Z"). Throws
    // ErreurSynthese.
    std::string Phonemes(const std::string& texte) const;

    // The phonemes of several texts: one run of the program for them all when each is read as
    // one clause, else the programs run side by side. Throws ErreurSynthese.
    std::vector<std::string> Phonemes(const std::vector<std::string>& textes) const;

  private:
    // The texts' phonemes from one run, one line each; nullopt when the texts cannot be told
    // apart in its output.
    std::optional<std::vector<std::string>> PhonemesEnUnAppel(
        const std::vector<std::string>& textes) const;

    std::filesystem::path programme_;
};

// Why `texte` cannot be given to the synthesizer (empty, too long, not UTF-8); nullopt when
// it can.
std::optional<std::string> TexteRefuse(const std::string& texte);
