#include "drill/aleatoire.h"

#include <chrono>
#include <limits>

Aleatoire::Aleatoire() { Randomize(); }

void Aleatoire::Randomize() {
    const auto horloge = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto date = std::chrono::system_clock::now().time_since_epoch().count();
    Semer(static_cast<std::uint64_t>(horloge) * 0x9E3779B97F4A7C15ull ^
          static_cast<std::uint64_t>(date));
}

int Aleatoire::Random(int n) {
    if (n < 1) return 0;
    // Rejection of the top remainder keeps every value equally likely.
    const std::uint64_t borne = static_cast<std::uint64_t>(n);
    const std::uint64_t limite = std::numeric_limits<std::uint64_t>::max() -
                                 std::numeric_limits<std::uint64_t>::max() % borne;
    std::uint64_t x;
    do {
        x = moteur_();
    } while (x >= limite);
    return static_cast<int>(x % borne);
}
