// The program's one pseudo-random generator.
#pragma once

#include <cstdint>
#include <random>

// Random(n) yields 0 .. n-1 with equal probability (0 when n < 1). The sequence depends only on
// the seed, on every platform.
class Aleatoire {
  public:
    Aleatoire();  // seeded from the clock
    explicit Aleatoire(std::uint64_t graine) { Semer(graine); }

    void Randomize();
    void Semer(std::uint64_t graine) { moteur_.seed(graine); }
    int Random(int n);

  private:
    std::mt19937_64 moteur_;
};
