// Opening the progress window on a learner's record of 100,000 answers: what it reads from the
// record, the grid of the skills of the default selection, the charts and the list, up to the
// window shown (offscreen platform). The record is made in a temporary folder when the benchmark
// starts, with the program's settings and data folders there too.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "data/donneesdemarrage.h"
#include "learning/progression.h"
#include "progres.h"
#include "startup.h"

namespace {

constexpr int Reponses = 100000;

const Instant Maintenant = Instant(std::chrono::seconds(1'765'000'000));

// 100,000 answers over the year before Maintenant, one in five wrong, and 100 skills with their
// memory state (the same record as the benchmarks of the core's progress queries).
void Remplir(const std::filesystem::path& fichier) {
    sqlite3* db = nullptr;
    sqlite3_open(fichier.c_str(), &db);
    const std::string debut = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(Maintenant.time_since_epoch()).count() -
        365 * 86400);
    const std::string sql =
        "BEGIN;"
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
        std::to_string(Reponses - 1) +
        ") INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
        "personne, genre, forme, attendue, donnee, juste, indice) SELECT 1, " +
        debut +
        " + k * 315, 'appeler', 1, 4, 4 + k % 5, (k / 5) % 2, 1 + k % 2, 1 + k % 3, 1, 1, "
        "'j''appelle', CASE WHEN k % 5 = 0 THEN 'j''apelle' ELSE 'j''appelle' END, "
        "k % 5 != 0, 0 FROM n;"
        "WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < 99) "
        "INSERT INTO competences SELECT 1, 1 + k % 10, 1, 4 + (k / 10) % 5, (k / 50) % 2, 1, "
        "3.5 + k, 5, " +
        debut + ", " + debut + " + k * 86400, " + debut + " + k * 2 * 86400, 100, 80 FROM s;" +
        "COMMIT;";
    char* erreur = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        fprintf(stderr, "progres_bench: %s\n", erreur ? erreur : "?");
        std::abort();
    }
    sqlite3_close(db);
}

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
        Remplir(fichier);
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
                          Maintenant, nullptr);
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
