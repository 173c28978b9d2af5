// The learner's record with 100,000 answers: recording one more, choosing the next review
// question, and reading what the progress window shows. The database is made in a temporary
// folder when the benchmark starts, and removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/donneesdemarrage.h"
#include "learning/progression.h"
#include "learning/revision.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int Reponses = 100000;

const Instant Maintenant = Instant(std::chrono::seconds(1'765'000'000));

// 100,000 answers over the year before Maintenant, one in five wrong, on the skills of every
// kind of verb in the indicative; each skill answered has its memory state.
struct Base {
    fs::path dossier =
        fs::temp_directory_path() / ("conjer_progres_bench_" + std::to_string(::getpid()));
    fs::path fichier = dossier / "progres.sqlite";
    std::unique_ptr<Progression> progression;
    std::int64_t profil = 0;

    Base() {
        fs::remove_all(dossier);
        progression = std::make_unique<Progression>(fichier);
        profil = progression->Profils()[0].id;
        sqlite3* db = nullptr;
        sqlite3_open(fichier.c_str(), &db);
        const std::string debut = std::to_string(
            std::chrono::duration_cast<std::chrono::seconds>(Maintenant.time_since_epoch())
                .count() -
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
            debut + ", " + debut + " + k * 86400, " + debut +
            " + k * 2 * 86400, 100, 80 FROM s;"
            "COMMIT;";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ~Base() {
        progression.reset();
        std::error_code e;
        fs::remove_all(dossier, e);
    }
};

Base& LaBase() {
    static Base base;
    return base;
}

const DonneesDemarrage& Donnees() {
    static const DonneesDemarrage d = ChargerDonnees(CONJER_DATA_DIR);
    return d;
}

void BM_EnregistrerUneReponse(benchmark::State& state) {
    Base& b = LaBase();
    ReponseDonnee r;
    r.verbe = "appeler";
    r.sorte = SorteVerbe::Eler;
    r.forme = {Voice::Active,     Tense{SimpleTense::IndicativeFuture, TenseKind::Simple},
               Number::Singular,  Person::First,
               Gender::Masculine, SentenceForm::Affirmative};
    r.attendue = "j'appellerai";
    r.donnee = "j'appelerai";
    int k = 0;
    for (auto _ : state) {
        r.moment = Maintenant + std::chrono::seconds(++k);
        r.juste = k % 3 != 0;
        b.progression->Enregistrer(b.profil, r);
    }
}
BENCHMARK(BM_EnregistrerUneReponse)->Unit(benchmark::kMillisecond);

// A review of every kind of verb in every voice, mood and tense: the skills of the selection,
// the states read, the question chosen and drawn.
void BM_ProchaineQuestionDeRevision(benchmark::State& state) {
    Base& b = LaBase();
    FichiersModeles modeles = Donnees().modeles;
    Aleatoire alea{7};
    SelectionExercice selection;
    selection.reglages.selPassif = selection.reglages.selPron = true;
    selection.reglages.selFNeg = selection.reglages.selFInt = true;
    for (auto _ : state) {
        Revision r(*b.progression, b.profil, selection,
                   {Donnees().verbes.verbes, Donnees().modele, modeles, alea, true,
                    [] { return Maintenant + 30 * 24h; }},
                   Revision::Sorte::Competences, 1);
        benchmark::DoNotOptimize(r.SeanceEnCours().QuestionSuivante());
    }
}
BENCHMARK(BM_ProchaineQuestionDeRevision)->Unit(benchmark::kMillisecond);

// The questions of "Revoir mes erreurs": the answers of the last 30 days.
void BM_ErreursARevoir(benchmark::State& state) {
    Base& b = LaBase();
    for (auto _ : state)
        benchmark::DoNotOptimize(b.progression->ErreursARevoir(b.profil, Maintenant));
}
BENCHMARK(BM_ErreursARevoir)->Unit(benchmark::kMillisecond);

// What the progress window reads: the totals, the days of the last year, the skills and the
// most frequent mistakes.
void BM_DonneesDeProgres(benchmark::State& state) {
    Base& b = LaBase();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.progression->TotalReponses(b.profil));
        benchmark::DoNotOptimize(b.progression->Jours(b.profil, Maintenant, 365));
        benchmark::DoNotOptimize(b.progression->Competences(b.profil));
        benchmark::DoNotOptimize(b.progression->ErreursFrequentes(b.profil, 10));
    }
}
BENCHMARK(BM_DonneesDeProgres)->Unit(benchmark::kMillisecond);

// Opening the database, with its integrity check.
void BM_Ouvrir(benchmark::State& state) {
    Base& b = LaBase();
    for (auto _ : state) benchmark::DoNotOptimize(Progression(b.fichier).Profils());
}
BENCHMARK(BM_Ouvrir)->Unit(benchmark::kMillisecond);

void BM_Jours(benchmark::State& state) {
    Base& b = LaBase();
    for (auto _ : state) benchmark::DoNotOptimize(b.progression->Jours(b.profil, Maintenant, 365));
}
BENCHMARK(BM_Jours)->Unit(benchmark::kMillisecond);

void BM_ErreursFrequentes(benchmark::State& state) {
    Base& b = LaBase();
    for (auto _ : state) benchmark::DoNotOptimize(b.progression->ErreursFrequentes(b.profil, 10));
}
BENCHMARK(BM_ErreursFrequentes)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
