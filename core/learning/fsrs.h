// The memory model of a skill: FSRS-6, the free spaced-repetition scheduler, with its published
// default parameters, no learning steps (short-term scheduling off) and no random fuzz of the
// intervals. It follows the reference implementation ts-fsrs 5 (`FSRS.next_state`,
// `forgetting_curve`, `next_interval` and the long-term scheduler) step by step, including its
// rounding of every intermediate value to 8 decimals, so that both give the same numbers.
#pragma once

#include <array>
#include <optional>

namespace fsrs {

// The grades of an answer: a wrong answer is Again, a right one after a hint Hard, a right one
// Good. Easy exists in the model; the program does not give it.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

// Stability: the number of days after which the skill is recalled with a probability of 0.9.
// Difficulty: from 1 (easiest) to 10.
struct MemoryState {
    double stability;
    double difficulty;
};

// FSRS-6's default weights w0..w20 (w20 is the decay of the forgetting curve).
inline constexpr std::array<double, 21> kDefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
};
inline constexpr double kMinStability = 0.001;
inline constexpr double kMaxStability = 36500.0;
inline constexpr double kMaxIntervalDays = 36500.0;
inline constexpr double kDefaultDesiredRetention = 0.9;

// The state after an answer given elapsedDays after the previous one (a skill never seen is
// std::nullopt, and its elapsed days are ignored). Elapsed days may be fractional. A same-day
// answer (0 days) is an ordinary review at retrievability 1: with short-term scheduling off,
// the same-day formula of w17..w19 is not used (as in ts-fsrs), so a right answer keeps the
// stability and a wrong one lowers it to the stability after a lapse if that is smaller.
// Unlike the reference, which rejects them, bad inputs are mended: negative or NaN elapsed days
// count as 0; a state with a non-finite value, or both values 0, counts as never seen; other
// states are clamped to the valid ranges (difficulty 1..10, stability kMinStability..
// kMaxStability); a grade outside 1..4 is clamped to it.
MemoryState NextState(const std::optional<MemoryState>& before, double elapsedDays, Grade grade);

// The probability of recalling the skill elapsedDays after the last answer:
// (1 + factor * t / S) ^ -w20, where factor makes it 0.9 at t = S. Rounded to 8 decimals.
// Negative or NaN elapsed days count as 0; the stability is clamped to its range (NaN counts
// as kMinStability).
double Retrievability(const MemoryState& state, double elapsedDays);

// The interval after which the retrievability falls to desiredRetention, as whole days: the
// exact value rounded to the nearest day (halves upwards), at least 1 and at most
// kMaxIntervalDays. A retention outside 0.01..1 is clamped to it, NaN counts as the default.
double NextIntervalDays(double stability, double desiredRetention);

// The interval the reference scheduler plans after an answer (ts-fsrs's long-term scheduler,
// fuzz off): it computes the next state and NextIntervalDays for all four grades, then keeps
// them in order, Again <= Hard < Good < Easy (Again = min(Again, Hard), Hard = max(Hard,
// Again + 1), Good = max(Good, Hard + 1), Easy = max(Easy, Good + 1)), and returns the one of
// `grade`. So a first Good answer is due in 3 days although its stability gives 2, and near
// the maximum the later grades may pass kMaxIntervalDays by up to 3 days, as in the reference.
// The scheduler counts elapsed days as whole calendar days (UTC); pass whole days to match it.
double ScheduledDays(const std::optional<MemoryState>& before, double elapsedDays, Grade grade,
                     double desiredRetention);

}  // namespace fsrs
