#include "learning/fsrs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace fsrs {

namespace {

constexpr const auto& w = kDefaultWeights;

// JavaScript's Math.round (nearest integer, halves towards +infinity), exact for every double.
double RoundHalfUp(double x) {
    const double down = std::floor(x);
    return x - down >= 0.5 ? down + 1.0 : down;
}

// The reference rounds most intermediate values to 8 decimals; doing the same keeps the port
// on its numbers instead of drifting by the last digits.
double Round8(double x) { return RoundHalfUp(x * 1e8) / 1e8; }

// min(max(x, low), high), in that order, as the reference clamps.
double Clamp(double x, double low, double high) { return std::min(std::max(x, low), high); }

double Decay() { return -w[20]; }

// The factor that makes the forgetting curve 0.9 at t = S.
double Factor() {
    static const double factor = Round8(std::exp(1.0 / Decay() * std::log(0.9)) - 1.0);
    return factor;
}

double InitStability(int g) { return std::max(w[g - 1], 0.1); }

double InitDifficulty(int g) { return Round8(w[4] - std::exp((g - 1) * w[5]) + 1.0); }

double NextDifficulty(double d, int g) {
    const double delta = -w[6] * (g - 3);
    const double damped = d + Round8(delta * (10.0 - d) / 9.0);
    const double reverted = Round8(w[7] * InitDifficulty(4) + (1.0 - w[7]) * damped);
    return Clamp(reverted, 1.0, 10.0);
}

double RecallStability(double d, double s, double r, int g) {
    const double hardPenalty = g == 2 ? w[15] : 1.0;
    const double easyBonus = g == 4 ? w[16] : 1.0;
    return Round8(
        Clamp(s * (1.0 + std::exp(w[8]) * (11.0 - d) * std::pow(s, -w[9]) *
                             (std::exp((1.0 - r) * w[10]) - 1.0) * hardPenalty * easyBonus),
              kMinStability, kMaxStability));
}

double ForgetStability(double d, double s, double r) {
    return Round8(Clamp(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) *
                            std::exp((1.0 - r) * w[14]),
                        kMinStability, kMaxStability));
}

// A stored state as the model can use it, or nullopt for a skill to treat as never seen.
std::optional<MemoryState> Mended(const std::optional<MemoryState>& state) {
    if (!state || !std::isfinite(state->stability) || !std::isfinite(state->difficulty) ||
        (state->stability == 0.0 && state->difficulty == 0.0)) {
        return std::nullopt;
    }
    return MemoryState{Clamp(state->stability, kMinStability, kMaxStability),
                       Clamp(state->difficulty, 1.0, 10.0)};
}

double IntervalModifier(double desiredRetention) {
    static const double atDefault = Round8((std::pow(0.9, 1.0 / Decay()) - 1.0) / Factor());
    if (desiredRetention == kDefaultDesiredRetention) return atDefault;
    return Round8((std::pow(desiredRetention, 1.0 / Decay()) - 1.0) / Factor());
}

}  // namespace

MemoryState NextState(const std::optional<MemoryState>& before, double elapsedDays, Grade grade) {
    const int g = std::clamp(static_cast<int>(grade), 1, 4);
    const std::optional<MemoryState> state = Mended(before);
    if (!state) return {InitStability(g), Clamp(InitDifficulty(g), 1.0, 10.0)};
    const double t = elapsedDays >= 0.0 ? elapsedDays : 0.0;
    const double s = state->stability;
    const double d = state->difficulty;
    const double r = Retrievability(*state, t);
    // With short-term scheduling off, a lapse never raises the stability.
    const double stability = g == 1 ? Clamp(Round8(s), kMinStability, ForgetStability(d, s, r))
                                    : RecallStability(d, s, r, g);
    return {stability, NextDifficulty(d, g)};
}

double Retrievability(const MemoryState& state, double elapsedDays) {
    const double t = elapsedDays >= 0.0 ? elapsedDays : 0.0;
    const double s = std::isnan(state.stability)
                         ? kMinStability
                         : Clamp(state.stability, kMinStability, kMaxStability);
    return Round8(std::pow(1.0 + Factor() * t / s, Decay()));
}

double NextIntervalDays(double stability, double desiredRetention) {
    if (std::isnan(stability)) return 1.0;
    const double retention = std::isnan(desiredRetention) ? kDefaultDesiredRetention
                                                          : Clamp(desiredRetention, 0.01, 1.0);
    return Clamp(RoundHalfUp(stability * IntervalModifier(retention)), 1.0, kMaxIntervalDays);
}

double ScheduledDays(const std::optional<MemoryState>& before, double elapsedDays, Grade grade,
                     double desiredRetention) {
    const auto interval = [&](Grade g) {
        return NextIntervalDays(NextState(before, elapsedDays, g).stability, desiredRetention);
    };
    std::array<double, 4> days = {interval(Grade::Again), interval(Grade::Hard),
                                  interval(Grade::Good), interval(Grade::Easy)};
    days[0] = std::min(days[0], days[1]);
    for (std::size_t i = 1; i < days.size(); ++i) days[i] = std::max(days[i], days[i - 1] + 1.0);
    return days[std::clamp(static_cast<int>(grade), 1, 4) - 1];
}

}  // namespace fsrs
