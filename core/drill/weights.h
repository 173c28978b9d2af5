// The weights of the drill's draws, in one place: the question generator draws through these
// tables and the selection check derives from them the moods it tries.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "vocabulary/categories.h"

// The three mood boxes of the drill selection.
enum class MoodGroup : std::uint8_t { Others, Indicative, Subjunctive };

// The mood draw: r := Random(MoodDrawSize) + 1 falls in one part of MoodDraw, counted in order;
// the part gives its mood when its group is selected. So, with every group selected, each of
// the infinitive, the participle and the imperative has weight 1/20, the indicative 9/20 and
// the subjunctive 8/20.
struct MoodDrawPart {
    Mood mood;
    int draws;
    MoodGroup group;
};

inline constexpr std::array<MoodDrawPart, 5> MoodDraw{{
    {Mood::Infinitive, 1, MoodGroup::Others},
    {Mood::Participle, 1, MoodGroup::Others},
    {Mood::Imperative, 1, MoodGroup::Others},
    {Mood::Indicative, 9, MoodGroup::Indicative},
    {Mood::Subjunctive, 8, MoodGroup::Subjunctive},
}};

constexpr int MoodDrawSize() {
    int n = 0;
    for (const MoodDrawPart& part : MoodDraw) n += part.draws;
    return n;
}
static_assert(MoodDrawSize() == 20);

// The part of MoodDraw that the draw r (1 .. MoodDrawSize()) falls in.
constexpr const MoodDrawPart& MoodDrawPartOf(int r) {
    for (const MoodDrawPart& part : MoodDraw) {
        if (r <= part.draws) return part;
        r -= part.draws;
    }
    return MoodDraw.back();
}

// The tense rank draw of each mood: Random(size) picks the rank in the table; a table of one
// rank is not drawn. The indicative's draw k in 1..8 gives t = k for 1 and 2, else (k + 3) / 2:
// tenses 1 and 2 weigh 1/8, tenses 3, 4 and 5 weigh 2/8 each.
namespace weights_detail {
inline constexpr std::array<int, 1> One{1};
inline constexpr std::array<int, 2> Two{1, 2};
inline constexpr std::array<int, 8> Indicative{1, 2, 3, 3, 4, 4, 5, 5};
}  // namespace weights_detail

constexpr std::span<const int> RankDraw(Mood mood) {
    switch (mood) {
        case Mood::Indicative:
            return weights_detail::Indicative;
        case Mood::Participle:
        case Mood::Subjunctive:
            return weights_detail::Two;
        case Mood::Infinitive:
        case Mood::Imperative:
            break;
    }
    return weights_detail::One;
}

// The simple-or-compound draw: Random(4) gives a compound tense 1 time in 4.
inline constexpr std::array<TenseKind, 4> TenseKindDraw{TenseKind::Compound, TenseKind::Simple,
                                                        TenseKind::Simple, TenseKind::Simple};
