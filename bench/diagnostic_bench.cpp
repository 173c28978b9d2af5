// The diagnosis of a wrong answer, as the drill window asks for it after each one: the longest
// forms (a compound passive tense in the interrogative-negative) and an answer that nothing
// explains, which tries every variant one and two faults away.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "diagnosis/diagnostic.h"
#include "engine/specialverbs.h"

namespace {

struct Donnees {
    TVerbes liste = ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes;
    TVerbe modele = VerbeModele(liste);
    FichiersModeles fichiers{CONJER_DATA_DIR};
};

void Diagnostiquer(benchmark::State& state, const char* verbe, Voice voix, const char* reponse) {
    Donnees d;
    const TVerbe v = ChercherVerbe(verbe, d.liste);
    ChoisirFichierModele(d.fichiers, v, d.modele);
    const FormRequest demande{.verb = v,
                              .model = d.modele,
                              .voice = voix,
                              .tense = {SimpleTense::IndicativeImperfect, TenseKind::Compound},
                              .form = SentenceForm::InterrogativeNegative,
                              .number = Number::Plural,
                              .person = Person::Third,
                              .gender = Gender::Feminine};
    for (auto _ : state)
        benchmark::DoNotOptimize(Diagnostiquer(demande, LecteursDe(d.fichiers), reponse));
}

void BM_DiagnosticInexplique(benchmark::State& state) {
    Diagnostiquer(state, "appeler", Voice::Passive, "xyz abc def ghi jkl");
}
BENCHMARK(BM_DiagnosticInexplique)->Unit(benchmark::kMillisecond);

void BM_DiagnosticDeuxFautes(benchmark::State& state) {
    Diagnostiquer(state, "laver", Voice::Pronominal, "ne s'étaient elles pas lavé ?");
}
BENCHMARK(BM_DiagnosticDeuxFautes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
