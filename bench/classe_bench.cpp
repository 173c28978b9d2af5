// A class report over 30 learners' files of 10,000 answers each: the files read through the
// record (each opened for reading only) and summed up, then conjer-cli classe --csv as a
// process. The files are made once, in a temporary folder, when the benchmark starts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "data/donneesdemarrage.h"
#include "learning/classe.h"

namespace fs = std::filesystem;

namespace {

constexpr int Eleves = 30;
constexpr int ReponsesParEleve = 10000;

const Instant Maintenant = DeSecondes(1'765'000'000);

void Sql(sqlite3* db, const std::string& sql) {
    char* erreur = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        std::fprintf(stderr, "classe_bench: %s\n", erreur ? erreur : "?");
        std::abort();
    }
}

// A learner's file made by the program, filled straight with SQL: answers over the 200 days
// before `Maintenant` on 5 tenses of 10 kinds of verbs, one in four wrong, and their skills.
void RemplirEleve(const fs::path& fichier) {
    { Progression p(fichier); }
    sqlite3* db = nullptr;
    sqlite3_open(fichier.c_str(), &db);
    const std::string debut = std::to_string(Secondes(Maintenant) - 200 * 86400);
    Sql(db,
        "BEGIN;"
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
            std::to_string(ReponsesParEleve - 1) +
            ") INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
            "personne, genre, forme, attendue, donnee, juste, indice) SELECT 1, " +
            debut +
            " + k * 1700, 'appeler', 1, 4, 4 + k % 5, 0, 1 + k % 2, 1 + k % 3, 1, 1, "
            "'j''appelle', 'j''apelle', k % 4 != 0, 0 FROM n;"
            "WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < 49) "
            "INSERT INTO competences(profil, sorte, voix, temps, compose, forme, stabilite, "
            "difficulte, premiere, derniere, echeance, reponses, justes, derniere_juste) "
            "SELECT 1, 1 + k % 10, 1, 4 + k / 10, 0, 1, 1.5 * k, 5, " +
            debut + ", " + debut + " + k * 3 * 86400, " + debut +
            " + k * 6 * 86400, 200, 150, k % 3 != 0 FROM s;"
            "COMMIT;");
    sqlite3_close(db);
}

struct Classe {
    fs::path dossier;
    std::vector<fs::path> fichiers;
    std::vector<Competence> aPratiquer;

    Classe() {
        std::string modele = (fs::temp_directory_path() / "conjer-classe-bench-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) std::abort();
        dossier = modele;
        const fs::path premier = dossier / "eleve01.sqlite";
        RemplirEleve(premier);
        fichiers.push_back(premier);
        for (int i = 2; i <= Eleves; ++i) {
            const fs::path f = dossier / ("eleve" + std::string(i < 10 ? "0" : "") +
                                          std::to_string(i) + ".sqlite");
            fs::copy_file(premier, f);
            fichiers.push_back(f);
        }
        const DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
        for (const CompetenceTirable& c :
             CompetencesDeLaSelection(SelectionExercice{}, donnees.verbes.verbes))
            aPratiquer.push_back(c.competence);
    }
    ~Classe() {
        std::error_code e;
        fs::remove_all(dossier, e);
    }
};

Classe& LaClasse() {
    static Classe classe;
    return classe;
}

void BM_LireTrenteFichiers(benchmark::State& state) {
    Classe& c = LaClasse();
    int reponses = 0;
    for (auto _ : state) {
        reponses = 0;
        for (const fs::path& f : c.fichiers) {
            const Progression p(f, {}, AccesProgres::Consultation);
            for (const BilanEleve& b : BilansDesProfils(p, c.aPratiquer, Maintenant))
                reponses += b.reponses;
        }
        benchmark::DoNotOptimize(reponses);
    }
    if (reponses != Eleves * ReponsesParEleve) state.SkipWithError("answers missing");
    state.counters["reponses"] = reponses;
}
BENCHMARK(BM_LireTrenteFichiers)->Unit(benchmark::kMillisecond);

// The whole command as the teacher runs it, start-up and the data files included.
void BM_CommandeClasse(benchmark::State& state) {
    Classe& c = LaClasse();
    std::string commande =
        std::string("'") + CONJER_CLI + "' classe --csv --data '" + CONJER_DATA_DIR + "'";
    for (const fs::path& f : c.fichiers) commande += " '" + f.string() + "'";
    commande += " >/dev/null";
    for (auto _ : state)
        if (std::system(commande.c_str()) != 0) state.SkipWithError("conjer-cli classe failed");
}
BENCHMARK(BM_CommandeClasse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
