// The memory model's steps, as every recorded answer and every choice of a review runs them.
#include <benchmark/benchmark.h>

#include <optional>

#include "learning/fsrs.h"

namespace {

// One answer on a skill seen before, the grade and the gap changing from one call to the next.
void BM_NextState(benchmark::State& state) {
    const fsrs::Grade grades[] = {fsrs::Grade::Good, fsrs::Grade::Again, fsrs::Grade::Hard,
                                  fsrs::Grade::Good};
    std::optional<fsrs::MemoryState> memory = fsrs::MemoryState{4.5, 5.2};
    double elapsed = 3.0;
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(elapsed);
        const fsrs::MemoryState next = fsrs::NextState(memory, elapsed, grades[i++ % 4]);
        benchmark::DoNotOptimize(next);
        elapsed = elapsed > 100.0 ? 1.0 : elapsed * 1.5;
    }
}
BENCHMARK(BM_NextState);

// What choosing the next review question asks of each skill.
void BM_Retrievability(benchmark::State& state) {
    fsrs::MemoryState memory{12.0, 5.0};
    double elapsed = 3.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(memory);
        benchmark::DoNotOptimize(elapsed);
        benchmark::DoNotOptimize(fsrs::Retrievability(memory, elapsed));
    }
}
BENCHMARK(BM_Retrievability);

void BM_ScheduledDays(benchmark::State& state) {
    const std::optional<fsrs::MemoryState> memory = fsrs::MemoryState{12.0, 5.0};
    double elapsed = 10.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(elapsed);
        benchmark::DoNotOptimize(fsrs::ScheduledDays(memory, elapsed, fsrs::Grade::Good,
                                                     fsrs::kDefaultDesiredRetention));
    }
}
BENCHMARK(BM_ScheduledDays);

}  // namespace

BENCHMARK_MAIN();
