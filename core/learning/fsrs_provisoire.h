// A stand-in for the FSRS-6 model with the same interface, used until the model's own module
// is in the tree; memoire.cpp is the only user.
#pragma once

#include <optional>

namespace fsrs_provisoire {

struct MemoryState {
    double stability;
    double difficulty;
};

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

MemoryState NextState(const std::optional<MemoryState>& state, double elapsedDays, Grade grade);
double Retrievability(const MemoryState& state, double elapsedDays);
double NextIntervalDays(double stability, double desiredRetention);

}  // namespace fsrs_provisoire
