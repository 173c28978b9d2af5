// The settings of a drill.
#pragma once

#include <cstdint>
#include <span>

#include "engine/optionsconjugaison.h"
#include "vocabulary/categories.h"

// The tenses a drill keeps among those its moods and its simple or compound tenses admit: all of
// them, unless a ready-made selection (présent, passé composé...) names a few.
class TempsRetenus {
  public:
    TempsRetenus() = default;
    static TempsRetenus Seulement(std::span<const Tense> temps) {
        TempsRetenus r;
        r.bits_ = 0;
        for (const Tense t : temps) r.bits_ |= Bit(t);
        return r;
    }
    bool Tous() const { return bits_ == TousLesBits; }
    bool Retient(Tense t) const { return (bits_ & Bit(t)) != 0; }

    bool operator==(const TempsRetenus&) const = default;

  private:
    static constexpr std::uint32_t Bit(Tense t) {
        return std::uint32_t{1} << (static_cast<int>(t.simple) * 2 + (t.compound() ? 1 : 0));
    }
    static constexpr std::uint32_t TousLesBits = (std::uint32_t{1} << (SimpleTenseCount * 2)) - 1;
    std::uint32_t bits_ = TousLesBits;
};

// The drill's categories and the conjugation options, with the main window's start values
// (also the defaults of the selection dialog for the sentence forms: the affirmative alone).
struct ReglagesExercice {
    bool selActif = true;
    bool selPassif = false;
    bool selPron = false;
    bool selInd = true;
    bool selSubj = true;
    bool selMOthers = true;
    bool selTSimp = true;
    bool selTComp = true;
    bool selMasc = true;
    bool selFem = true;
    ConjugationOptions options{};
    // The sentence forms, as the boxes cbFAff, cbFNeg, cbFInt and cbFIntNeg.
    bool selFAff = true;
    bool selFNeg = false;
    bool selFInt = false;
    bool selFIntNeg = false;
    // Among the tenses the boxes above admit, those the drill asks.
    TempsRetenus temps{};

    bool FormeCochee(SentenceForm forme) const {
        switch (forme) {
            case SentenceForm::Affirmative:
                return selFAff;
            case SentenceForm::Negative:
                return selFNeg;
            case SentenceForm::Interrogative:
                return selFInt;
            case SentenceForm::InterrogativeNegative:
                return selFIntNeg;
        }
        return false;
    }

    bool operator==(const ReglagesExercice&) const = default;
};
