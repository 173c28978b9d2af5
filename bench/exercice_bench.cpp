// Drawing drill questions and writing drill files, on the program's data files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "drill/exercice.h"
#include "drill/fichiersexercice.h"

namespace fs = std::filesystem;

namespace {

constexpr int Questions = 100000;

struct Donnees {
    TVerbes liste = ChargerVerbes(fs::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes;
    FichiersModeles modeles{CONJER_DATA_DIR};
    Aleatoire alea{12345};
    ReglagesExercice reglages = [] {
        ReglagesExercice r;
        r.selPassif = r.selPron = true;
        return r;
    }();
};

// 100,000 questions (text and answer) over every verb, voice, mood and tense.
void BM_TirerQuestions(benchmark::State& state) {
    Donnees d;
    const GenerateurQuestions generateur(
        {d.liste, VerbesExercice{}, VerbeModele(d.liste), d.reglages});
    for (auto _ : state) {
        size_t octets = 0;
        for (int k = 0; k < Questions; ++k) {
            const QuestionTiree q = generateur.Tirer(d.modeles, d.alea);
            octets += q.texte.size() + q.reponse.size();
        }
        benchmark::DoNotOptimize(octets);
    }
    state.SetItemsProcessed(state.iterations() * Questions);
}
BENCHMARK(BM_TirerQuestions)->Unit(benchmark::kMillisecond);

// The menu command's work: 100,000 questions drawn and written to the two files.
void BM_EcrireFichiersExercice(benchmark::State& state) {
    Donnees d;
    const fs::path dossier = fs::temp_directory_path() / "exercice_bench";
    fs::create_directories(dossier);
    const auto noms = NommerFichiersExercice(dossier, "exo.txt");
    for (auto _ : state) {
        const GenerateurQuestions generateur(
            {d.liste, VerbesExercice{}, VerbeModele(d.liste), d.reglages});
        EcritureFichiersExercice ecriture(noms.questions, noms.reponses);
        for (int k = 0; k < Questions; ++k) {
            const QuestionTiree q = generateur.Tirer(d.modeles, d.alea);
            ecriture.Ajouter(q.texte, q.reponse);
        }
        ecriture.Terminer();
    }
    fs::remove_all(dossier);
    state.SetItemsProcessed(state.iterations() * Questions);
}
BENCHMARK(BM_EcrireFichiersExercice)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
