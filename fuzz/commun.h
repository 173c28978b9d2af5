// What the fuzz targets share: the check of an invariant, the reading of the fuzzer's bytes as
// choices, the program's own data files, and the walk over every form the engine can be asked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <utility>

#include "data/donneesdemarrage.h"
#include "engine/conjengine.h"
#include "vocabulary/categories.h"

// A broken invariant is a finding: the message names it, and the abort makes the fuzzer keep
// the input.
#define VERIFIER(condition)                                                              \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "Invariant violé : %s (%s:%d)\n", #condition, __FILE__, \
                         __LINE__);                                                      \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

namespace fuzz {

// The fuzzer's bytes read as successive choices; past the end every choice reads 0.
class Octets {
  public:
    Octets(const std::uint8_t* donnees, std::size_t taille) : donnees_(donnees), taille_(taille) {}

    std::uint8_t Octet() { return pos_ < taille_ ? donnees_[pos_++] : 0; }
    bool Bit() { return (Octet() & 1) != 0; }
    // A value of 0 .. n-1.
    std::size_t Parmi(std::size_t n) { return Octet() % n; }
    std::uint64_t Entier64() {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v = (v << 8) | Octet();
        return v;
    }
    // The bytes not read yet.
    std::string_view Reste() {
        const std::string_view reste(reinterpret_cast<const char*>(donnees_) + pos_,
                                     taille_ - pos_);
        pos_ = taille_;
        return reste;
    }

  private:
    const std::uint8_t* donnees_;
    std::size_t taille_;
    std::size_t pos_ = 0;
};

// The program's data folder (data/ of the sources), loaded once.
const DonneesDemarrage& DonneesDuProgramme();

// Every request the engine may get for the verb: each voice, tense (simple and compound), form,
// number and person (none for the infinitive and the participles, all six otherwise) and gender.
template <class Action>
void PourChaqueDemande(const TVerbe& verbe, const TVerbe& modele, ConjugationOptions options,
                       bool toutesLesFormes, Action action) {
    constexpr std::array<SentenceForm, 4> Formes{SentenceForm::Affirmative, SentenceForm::Negative,
                                                 SentenceForm::Interrogative,
                                                 SentenceForm::InterrogativeNegative};
    constexpr std::array<std::pair<Number, Person>, 6> Personnes{{
        {Number::Singular, Person::First},
        {Number::Singular, Person::Second},
        {Number::Singular, Person::Third},
        {Number::Plural, Person::First},
        {Number::Plural, Person::Second},
        {Number::Plural, Person::Third},
    }};
    constexpr std::array<std::pair<Number, Person>, 1> Aucune{{{Number::None, Person::None}}};
    const std::size_t nombreFormes = toutesLesFormes ? Formes.size() : 1;
    for (Voice voix : AllVoices)
        for (Mood mode : AllMoods)
            for (SimpleTense simple : SimpleTensesOf(mode))
                for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound}) {
                    const Tense temps{simple, sorte};
                    if (IsUnnamed(temps)) continue;
                    const bool personnel = mode != Mood::Infinitive && mode != Mood::Participle;
                    const std::span<const std::pair<Number, Person>> personnes =
                        personnel ? std::span<const std::pair<Number, Person>>(Personnes)
                                  : std::span<const std::pair<Number, Person>>(Aucune);
                    for (std::size_t f = 0; f < nombreFormes; ++f)
                        for (const auto& [nombre, personne] : personnes)
                            for (Gender genre : AllGenders)
                                action(FormRequest{.verb = verbe,
                                                   .model = modele,
                                                   .voice = voix,
                                                   .tense = temps,
                                                   .form = Formes[f],
                                                   .number = nombre,
                                                   .person = personne,
                                                   .gender = genre,
                                                   .options = options});
                }
}

}  // namespace fuzz
