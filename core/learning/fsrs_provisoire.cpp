#include "learning/fsrs_provisoire.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fsrs_provisoire {

namespace {

// FSRS-6 default weights.
constexpr std::array<double, 21> W{0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                   0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                   1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double StabiliteMin = 0.001;

double Decay() { return -W[20]; }
double Factor() { return std::pow(0.9, 1.0 / Decay()) - 1.0; }

double ClampD(double d) { return std::clamp(d, 1.0, 10.0); }

double InitStability(Grade g) { return std::max(W[static_cast<int>(g) - 1], 0.1); }
double InitDifficulty(Grade g) { return W[4] - std::exp(W[5] * (static_cast<int>(g) - 1)) + 1.0; }

double NextDifficulty(double d, Grade g) {
    const double delta = -W[6] * (static_cast<int>(g) - 3);
    const double damped = d + delta * (10.0 - d) / 9.0;
    return ClampD(W[7] * ClampD(InitDifficulty(Grade::Easy)) + (1.0 - W[7]) * damped);
}

double RecallStability(double d, double s, double r, Grade g) {
    const double hard = g == Grade::Hard ? W[15] : 1.0;
    const double easy = g == Grade::Easy ? W[16] : 1.0;
    return s * (1.0 + std::exp(W[8]) * (11.0 - d) * std::pow(s, -W[9]) *
                          (std::exp((1.0 - r) * W[10]) - 1.0) * hard * easy);
}

double ForgetStability(double d, double s, double r) {
    return W[11] * std::pow(d, -W[12]) * (std::pow(s + 1.0, W[13]) - 1.0) *
           std::exp((1.0 - r) * W[14]);
}

}  // namespace

double Retrievability(const MemoryState& state, double elapsedDays) {
    const double s = std::max(state.stability, StabiliteMin);
    return std::pow(1.0 + Factor() * std::max(elapsedDays, 0.0) / s, Decay());
}

MemoryState NextState(const std::optional<MemoryState>& state, double elapsedDays, Grade grade) {
    if (!state) return {InitStability(grade), ClampD(InitDifficulty(grade))};
    const double r = Retrievability(*state, elapsedDays);
    double s = RecallStability(state->difficulty, state->stability, r, grade);
    if (grade == Grade::Again)
        s = std::clamp(state->stability, StabiliteMin,
                       ForgetStability(state->difficulty, state->stability, r));
    return {std::max(s, StabiliteMin), NextDifficulty(state->difficulty, grade)};
}

double NextIntervalDays(double stability, double desiredRetention) {
    return stability / Factor() * (std::pow(desiredRetention, 1.0 / Decay()) - 1.0);
}

}  // namespace fsrs_provisoire
