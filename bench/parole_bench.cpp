// French speech from espeak-ng: a form spoken into a WAV buffer, the homophone check of one
// answer (the phonemes of the expected and the given answer in one run of espeak-ng, or of the
// answer alone when the expected form's are remembered), and a dictation of 20 forms with their
// pauses. Each run starts espeak-ng as a program of its own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "speech/dictee.h"
#include "speech/homophones.h"
#include "speech/synthese.h"

namespace {

const std::vector<std::string> Formes{"ils mangeaient", "nous avons chanté", "que tu aimes",
                                      "vous parlerez", "elle est arrivée"};

bool SansSynthetiseur(benchmark::State& state, const std::optional<Synthetiseur>& s) {
    if (s) return false;
    state.SkipWithError("espeak-ng is not installed (scripts/setup.sh installs it)");
    return true;
}

void BM_FormeParlee(benchmark::State& state) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (SansSynthetiseur(state, synthetiseur)) return;
    std::size_t i = 0;
    for (auto _ : state) {
        const SonPcm son = synthetiseur->Prononcer(Formes[i++ % Formes.size()]);
        benchmark::DoNotOptimize(son.echantillons.data());
    }
}
BENCHMARK(BM_FormeParlee)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HomophoneUneReponse(benchmark::State& state) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (SansSynthetiseur(state, synthetiseur)) return;
    const std::vector<std::pair<std::string, std::string>> reponses{
        {"ils mangent", "ils mange"},
        {"nous mangeons", "nous mangons"},
        {"j'ai aimé", "j'ai aimer"}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [attendue, donnee] = reponses[i++ % reponses.size()];
        benchmark::DoNotOptimize(SontHomophones(*synthetiseur, attendue, donnee));
    }
}
BENCHMARK(BM_HomophoneUneReponse)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the ear of a drill, which remembers the phonemes of the expected forms: after
// the first answer to a question, the answer alone is given to espeak-ng.
void BM_HomophoneOreille(benchmark::State& state) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (SansSynthetiseur(state, synthetiseur)) return;
    Oreille oreille(*synthetiseur);
    const std::vector<std::pair<std::string, std::string>> reponses{
        {"ils mangent", "ils mange"},
        {"nous mangeons", "nous mangons"},
        {"j'ai aimé", "j'ai aimer"}};
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [attendue, donnee] = reponses[i++ % reponses.size()];
        benchmark::DoNotOptimize(oreille.SontHomophones(attendue, donnee));
    }
}
BENCHMARK(BM_HomophoneOreille)->Unit(benchmark::kMillisecond)->UseRealTime();

// A dictation for a class: 20 answers said as sentences numbered in words, each followed by its
// pause to write, joined into one WAV file.
void BM_Dictee20(benchmark::State& state) {
    const auto synthetiseur = Synthetiseur::Trouver();
    if (SansSynthetiseur(state, synthetiseur)) return;
    std::vector<std::string> formes;
    for (std::size_t i = 0; i < 20; ++i) formes.push_back(Formes[i % Formes.size()]);
    for (auto _ : state) {
        const std::string wav = EcrireWav(Dictee(*synthetiseur, formes));
        benchmark::DoNotOptimize(wav.data());
    }
}
BENCHMARK(BM_Dictee20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
