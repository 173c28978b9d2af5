// Start-up cost: the main window's own data loading (FormCreate), and the creation of the six
// windows up to the main window on screen (offscreen platform).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "conjER.h"
#include "startup.h"

namespace {

std::chrono::steady_clock::time_point debutProcessus;

std::unique_ptr<Fenetres> CreerEtMontrer() {
    const std::filesystem::path dossier = CONJER_DATA_DIR;
    auto fenetres = std::make_unique<Fenetres>(EmplacementDonnees{dossier, {dossier}});
    fenetres->Montrer();
    if (!QTest::qWaitForWindowExposed(&fenetres->ConjER())) std::abort();
    return fenetres;
}

// Verb list, model verb, avoir.txt and être.txt, drill defaults, seed.
void BM_FormCreate(benchmark::State& state) {
    const auto fenetres = CreerEtMontrer();
    for (auto _ : state) {
        fenetres->ConjER().FormCreate();
        benchmark::DoNotOptimize(fenetres->ConjER().ListeVerbes().count());
    }
}
BENCHMARK(BM_FormCreate)->Unit(benchmark::kMicrosecond);

// The six windows created and the main window exposed, then the windows destroyed (not timed).
void BM_CreerFenetresEtAfficher(benchmark::State& state) {
    for (auto _ : state) {
        auto fenetres = CreerEtMontrer();
        state.PauseTiming();
        fenetres.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreerFenetresEtAfficher)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    debutProcessus = std::chrono::steady_clock::now();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window opens the learner's record and reads the settings: both in a folder of
    // the benchmark's own.
    QTemporaryDir personnel;
    qputenv("HOME", personnel.path().toUtf8());
    qputenv("XDG_DATA_HOME", personnel.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", personnel.path().toUtf8());
    ApplicationConjER application(argc, argv);
    // The first start-up of the process, from main() to the main window shown.
    auto fenetres = CreerEtMontrer();
    const std::chrono::duration<double, std::milli> premier =
        std::chrono::steady_clock::now() - debutProcessus;
    fenetres.reset();
    benchmark::AddCustomContext("premier_demarrage_ms", std::to_string(premier.count()));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
