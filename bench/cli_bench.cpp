// conjer-cli formes --voix actif --temps simples --genre masculin over 6000 verbs in -er, as
// the command runs it: each verb taken as the verb-choice flow takes it, then written into
// one buffer.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "donnees.h"
#include "formes.h"
#include "verbes.h"

namespace {

// 6000 distinct made-up infinitives in -er, none of them in the verb list.
std::vector<std::string> VerbesSynthetiques() {
    constexpr std::array<const char*, 28> attaques{
        "b",  "bl", "br", "c", "ch", "cl", "cr", "d",  "dr", "f", "fl", "fr", "g", "gl",
        "gr", "j",  "l",  "m", "n",  "p",  "pl", "pr", "r",  "s", "t",  "tr", "v", "z"};
    constexpr std::array<const char*, 6> voyelles{"a", "i", "o", "ou", "u", "é"};
    constexpr std::array<const char*, 16> milieux{"b", "d", "f", "l", "m",  "n",  "p",  "r",
                                                  "s", "t", "v", "z", "ch", "gn", "ss", "tt"};
    constexpr std::array<const char*, 5> voyelles2{"a", "i", "o", "ou", "u"};
    constexpr std::array<const char*, 3> finales{"l", "n", "t"};
    std::vector<std::string> verbes;
    for (const char* a : attaques)
        for (const char* v : voyelles)
            for (const char* m : milieux)
                for (const char* v2 : voyelles2)
                    for (const char* f : finales) {
                        if (verbes.size() == 6000) return verbes;
                        verbes.push_back(std::string(a) + v + m + v2 + f + "er");
                    }
    return verbes;
}

void FormesSixMilleVerbes(benchmark::State& state) {
    DonneesConjugaison donnees(CONJER_DATA_DIR);
    const std::vector<std::string> verbes = VerbesSynthetiques();
    FiltreFormes filtre;
    filtre.voix = {Voice::Active};
    filtre.temps = TenseKind::Simple;
    filtre.genre = Gender::Masculine;
    const UnknownVerbAnswers inconnu;
    std::string sortie;
    for (auto _ : state) {
        sortie.clear();
        for (const std::string& saisi : verbes) {
            VerbePris pris = PrendreVerbe(saisi, donnees.Liste(), inconnu, [](const Message&) {});
            EcrireFormes(*pris.verbe, donnees.Modele(), filtre, donnees.Lecteurs(*pris.verbe),
                         sortie);
        }
        benchmark::DoNotOptimize(sortie.data());
    }
    state.counters["octets"] = static_cast<double>(sortie.size());
}
BENCHMARK(FormesSixMilleVerbes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
