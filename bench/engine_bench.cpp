// Speed of the conjugation engine: simple active forms, compound/passive/pronominal forms, and
// the loading of the data files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/conjengine.h"
#include "data/modelfile.h"
#include "data/verbe.h"

namespace {

const std::filesystem::path Dossier = CONJER_DATA_DIR;

struct Appel {
    const TVerbe* verbe;
    const TIniFile* modele;
    std::string_view voix, mode, temps, nombre, personne, genre;
};

class Banc {
  public:
    static Banc& Instance() {
        static Banc banc;
        return banc;
    }

    std::vector<Appel> simples;
    std::vector<Appel> composees;
    TVerbe modele;
    LecteurModele avoir, etre;

  private:
    Banc() {
        const ChargementVerbes chargement = ChargerVerbes(Dossier / NomFichierVerbes);
        modele = VerbeModele(chargement.verbes);
        avoir = TIniFile::Ouvrir(Dossier / "avoir.txt");
        etre = TIniFile::Ouvrir(Dossier / "être.txt");
        for (const char* nom :
             {"chanter", "aimer", "manger", "commencer", "appeler", "jeter", "payer", "lever",
              "céder", "protéger", "nettoyer", "arriver", "aller", "envoyer", "renvoyer", "avoir",
              "être", "en aller", "y aller"})
            verbes_.push_back(ChercherVerbe(nom, chargement.verbes));
        for (const TVerbe& verbe : verbes_) {
            const std::string fichier = NomFichierModele(verbe, modele);
            if (!fichier.empty() && !lecteurs_.contains(fichier))
                lecteurs_[fichier] = TIniFile::Ouvrir(Dossier / (fichier + ".txt"));
        }
        for (const TVerbe& verbe : verbes_) Ajouter(verbe);
    }

    const TIniFile* ModeleDe(const TVerbe& verbe) const {
        const std::string fichier = NomFichierModele(verbe, modele);
        return fichier.empty() ? &TIniFile::Vide() : lecteurs_.at(fichier).get();
    }

    void Ajouter(const TVerbe& verbe) {
        const bool pronominalSeulement = verbe.Nature == 'P';
        for (int m = 1; m <= Modes.taille(); ++m) {
            for (int t = 1; t <= NbTemps(m); ++t) {
                for (int n = 1; n <= Nombres.taille(); ++n) {
                    for (int p = 1; p <= Personnes.taille(); ++p) {
                        const bool sansPersonne = m <= 2;
                        if (sansPersonne && (n > 1 || p > 1)) continue;
                        if (m == 3 && !((n == 1 && p == 2) || (n == 2 && p <= 2))) continue;
                        const std::string_view nombre = sansPersonne ? "-" : Nombres[n];
                        const std::string_view personne = sansPersonne ? "-" : Personnes[p];
                        const std::string_view genre = Genres[(n + p) % 2 + 1];
                        const Appel base{
                            &verbe, ModeleDe(verbe), "actif", Modes[m], TempsSimples(m, t),
                            nombre, personne,        genre};
                        if (!pronominalSeulement) {
                            simples.push_back(base);
                            Appel compose = base;
                            compose.temps = TempsComposes(m, t);
                            composees.push_back(compose);
                        }
                        for (const TTemps* temps : {&TempsSimples, &TempsComposes}) {
                            Appel autre = base;
                            autre.temps = (*temps)(m, t);
                            if (verbe.Passif) {
                                autre.voix = "passif";
                                composees.push_back(autre);
                            }
                            if (verbe.Pronominal || pronominalSeulement) {
                                autre.voix = "pronominal";
                                composees.push_back(autre);
                            }
                        }
                    }
                }
            }
        }
    }

    std::vector<TVerbe> verbes_;
    std::map<std::string, LecteurModele> lecteurs_;
};

void Conjuguer(benchmark::State& state, const std::vector<Appel>& appels) {
    const Banc& banc = Banc::Instance();
    for (auto _ : state) {
        for (const Appel& a : appels) {
            std::string forme =
                ::Conjuguer(*a.verbe, banc.modele, a.voix, a.mode, a.temps, "affirmative", a.nombre,
                            a.personne, a.genre, true, false, *banc.avoir, *banc.etre, *a.modele);
            benchmark::DoNotOptimize(forme);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(appels.size()));
    state.counters["formes"] = static_cast<double>(appels.size());
}

void BM_FormesSimplesActives(benchmark::State& state) {
    Conjuguer(state, Banc::Instance().simples);
}
BENCHMARK(BM_FormesSimplesActives);

void BM_FormesComposeesPassivesPronominales(benchmark::State& state) {
    Conjuguer(state, Banc::Instance().composees);
}
BENCHMARK(BM_FormesComposeesPassivesPronominales);

void BM_ChargementDesDonnees(benchmark::State& state) {
    for (auto _ : state) {
        ChargementVerbes chargement = ChargerVerbes(Dossier / NomFichierVerbes);
        FichiersModeles fichiers(Dossier);
        const TVerbe modele = VerbeModele(chargement.verbes);
        for (const char* nom : {"chanter", "aller", "envoyer"})
            fichiers.ChoisirFichierModele(ChercherVerbe(nom, chargement.verbes), modele);
        benchmark::DoNotOptimize(chargement);
        benchmark::DoNotOptimize(fichiers);
    }
    state.SetLabel("verbesER.txt + 5 model files");
}
BENCHMARK(BM_ChargementDesDonnees)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
