// Opening the progress window on a learner's record of 100,000 answers: what it reads from the
// record, the grid of the skills of the default selection, the charts and the list, up to the
// window shown (offscreen platform). The record is made in a temporary folder when the benchmark
// starts, with the program's settings and data folders there too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "base_du_banc.h"
#include "data/donneesdemarrage.h"
#include "learning/assiduite.h"
#include "learning/progression.h"
#include "progres.h"
#include "startup.h"

namespace {

const Instant Maintenant = Instant(std::chrono::seconds(1'765'000'000));

struct Banc {
    QTemporaryDir dossier;
    std::unique_ptr<Progression> progression;
    Profil profil;
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);

    Banc() {
        qputenv("HOME", dossier.path().toUtf8());
        qputenv("XDG_DATA_HOME", dossier.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", dossier.path().toUtf8());
        const std::filesystem::path fichier = dossier.path().toStdString() + "/progres.sqlite";
        progression = std::make_unique<Progression>(fichier);
        profil = progression->Profils()[0];
        RemplirBaseDuBanc(fichier, Maintenant);
    }
};

Banc& LeBanc() {
    static Banc banc;
    return banc;
}

void BM_OuvrirFenetreProgres(benchmark::State& state) {
    Banc& b = LeBanc();
    for (auto _ : state) {
        TfProgres fenetre(*b.progression, b.profil, SelectionExercice{}, b.donnees.verbes.verbes,
                          Maintenant, ObjectifParDefaut, nullptr);
        fenetre.show();
        if (!QTest::qWaitForWindowExposed(&fenetre)) std::abort();
        state.PauseTiming();
        fenetre.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OuvrirFenetreProgres)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ApplicationConjER application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
