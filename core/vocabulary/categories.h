// The grammatical categories of a form and the codes of a verb record, as the program handles
// them. Their French names are in labels.h; conversions.h turns one into the other.
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The three codes of a verb record. Their values are the characters of the verb list file, so a
// record reads and writes the file unchanged and any character read stays representable.
enum class VerbNature : char {
    Impersonal = 'I',
    Pronominal = 'P',  // conjugated only in the pronominal voice
    Ordinary = '-',
    Auxiliary = 'A',  // avoir and être themselves
    Unknown = ' ',    // a verb that is not in the list
};

enum class VerbClass : char {
    Model = 'T',      // the model verb of the regular conjugation
    Regular = '-',    // conjugated from the model verb's file
    Spelling = 'S',   // regular, with spelling changes
    Irregular = 'I',  // with a model file of its own
    Derived = 'i',    // conjugated from another verb's model file (en aller, y aller, renvoyer)
    Unknown = '?',    // not in the list: regular, spelling changes detected
};

enum class Auxiliary : char {
    Avoir = 'A',
    Etre = 'E',
    Either = 'X',
    Unknown = ' ',
};

// The values of the categories below are their 1-based indexes in the label tables.
enum class Voice : std::uint8_t { Active = 1, Passive, Pronominal };

enum class Mood : std::uint8_t { Infinitive = 1, Participle, Imperative, Indicative, Subjunctive };

enum class SentenceForm : std::uint8_t {
    Affirmative = 1,
    Negative,
    Interrogative,
    InterrogativeNegative,
};

// None stands for the absent number and person of the infinitive and the participles.
enum class Number : std::uint8_t { None = 0, Singular = 1, Plural = 2 };
enum class Person : std::uint8_t { None = 0, First = 1, Second = 2, Third = 3 };

enum class Gender : std::uint8_t { Masculine = 1, Feminine = 2 };

inline constexpr std::array AllMoods{Mood::Infinitive, Mood::Participle, Mood::Imperative,
                                     Mood::Indicative, Mood::Subjunctive};
inline constexpr std::array AllVoices{Voice::Active, Voice::Passive, Voice::Pronominal};
inline constexpr std::array AllGenders{Gender::Masculine, Gender::Feminine};
inline constexpr std::array AllForms{SentenceForm::Affirmative, SentenceForm::Negative,
                                     SentenceForm::Interrogative,
                                     SentenceForm::InterrogativeNegative};

// The simple tenses, mood by mood, in the order of the rows of TempsSimples.
enum class SimpleTense : std::uint8_t {
    InfinitivePresent,
    ParticiplePresent,
    ParticiplePast,
    ImperativePresent,
    IndicativePresent,
    IndicativeImperfect,
    IndicativePastHistoric,
    IndicativeFuture,
    IndicativeConditional,
    SubjunctivePresent,
    SubjunctiveImperfect,
};
inline constexpr int SimpleTenseCount = 11;
// Every simple tense, mood by mood and in rank order within a mood.
inline constexpr std::array<SimpleTense, SimpleTenseCount> AllSimpleTenses = [] {
    std::array<SimpleTense, SimpleTenseCount> tous{};
    for (int t = 0; t < SimpleTenseCount; ++t)
        tous[static_cast<std::size_t>(t)] = static_cast<SimpleTense>(t);
    return tous;
}();

// Whether a tense is simple or compound; also the two halves of the conjugation table.
enum class TenseKind : std::uint8_t { Simple, Compound };

namespace categories_detail {

struct PlaceOfTense {
    Mood mood;
    int rank;
};

inline constexpr std::array<PlaceOfTense, SimpleTenseCount> Places{{
    {Mood::Infinitive, 1},
    {Mood::Participle, 1},
    {Mood::Participle, 2},
    {Mood::Imperative, 1},
    {Mood::Indicative, 1},
    {Mood::Indicative, 2},
    {Mood::Indicative, 3},
    {Mood::Indicative, 4},
    {Mood::Indicative, 5},
    {Mood::Subjunctive, 1},
    {Mood::Subjunctive, 2},
}};

// Index in AllSimpleTenses of the first tense of each mood, and one past the last: the tenses
// of a mood stand together, in the order of the moods.
inline constexpr std::array<int, 6> FirstOfMood = [] {
    std::array<int, 6> premier{};
    for (int t = SimpleTenseCount - 1; t >= 0; --t)
        premier[static_cast<std::size_t>(Places[static_cast<std::size_t>(t)].mood) - 1] = t;
    premier.back() = SimpleTenseCount;
    return premier;
}();

}  // namespace categories_detail

constexpr Mood MoodOf(SimpleTense t) {
    return categories_detail::Places[static_cast<std::size_t>(t)].mood;
}
// The rank of the tense within its mood, from 1: the column of TempsSimples.
constexpr int RankOf(SimpleTense t) {
    return categories_detail::Places[static_cast<std::size_t>(t)].rank;
}

// The simple tenses of a mood, in rank order (1, 2, 1, 5 and 2 of them).
constexpr std::span<const SimpleTense> SimpleTensesOf(Mood m) {
    const auto i = static_cast<std::size_t>(m) - 1;
    const int debut = categories_detail::FirstOfMood[i];
    const int fin = categories_detail::FirstOfMood[i + 1];
    return std::span<const SimpleTense>(AllSimpleTenses)
        .subspan(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut));
}

// A tense of a mood: a simple tense, or the compound tense whose auxiliary is conjugated in that
// simple tense (the cell of the same mood and rank in TempsComposes).
struct Tense {
    SimpleTense simple = SimpleTense::IndicativePresent;
    TenseKind kind = TenseKind::Simple;

    constexpr Mood mood() const { return MoodOf(simple); }
    constexpr int rank() const { return RankOf(simple); }
    constexpr bool compound() const { return kind == TenseKind::Compound; }
    constexpr bool operator==(const Tense&) const = default;
};

// The second compound participle, the "-" cell of TempsComposes: it names no tense of its own,
// and neither the table nor the drill asks for it.
constexpr bool IsUnnamed(Tense t) {
    return t.compound() && t.simple == SimpleTense::ParticiplePast;
}

// The tense of a mood by its rank (1 .. number of tenses of the mood) and its kind.
constexpr Tense TenseOf(Mood m, int rank, TenseKind kind) {
    return {SimpleTensesOf(m)[static_cast<std::size_t>(rank - 1)], kind};
}
