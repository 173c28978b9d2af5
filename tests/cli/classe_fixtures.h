// A small class for the tests of conjer-cli classe, made in a temporary folder through the
// record's own API: Léa's file, the file of Martin, "Zoé" (a comma and quotes in the name) with
// Tom, who has not answered yet, a damaged file of garbage bytes, and a file that is missing.
#pragma once

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "learning/progression.h"

class ClasseFixtures {
  public:
    ClasseFixtures() {
        static std::atomic<int> compteur = 0;
        dossier_ =
            std::filesystem::temp_directory_path() /
            ("conjer_classe_test_" + std::to_string(::getpid()) + "_" + std::to_string(++compteur));
        std::filesystem::remove_all(dossier_);
        std::filesystem::create_directories(dossier_);
        using namespace std::chrono_literals;
        const Instant maintenant = std::chrono::system_clock::now();
        {
            Progression p(Lea());
            p.RenommerProfil(p.ProfilNomme("Élève").id, "Léa");
            const auto id = p.TrouverProfil("Léa")->id;
            p.Enregistrer(id, Reponse(false, false, SorteVerbe::Reguliers, maintenant - 49h));
            p.Enregistrer(id, Reponse(true, false, SorteVerbe::Reguliers, maintenant - 49h + 1s));
            p.Enregistrer(id, Reponse(false, false, SorteVerbe::Cer, maintenant - 2s));
            p.Enregistrer(id, Reponse(true, true, SorteVerbe::Cer, maintenant - 1s));
            p.Enregistrer(id, Reponse(true, false, SorteVerbe::Reguliers, maintenant - 1s));
        }
        {
            Progression p(Zoe());
            p.RenommerProfil(p.ProfilNomme("Élève").id, "Martin, \"Zoé\"");
            const auto id = p.TrouverProfil("Martin, \"Zoé\"")->id;
            for (int i = 0; i < 4; ++i)
                p.Enregistrer(id, Reponse(true, false, SorteVerbe::Reguliers,
                                          maintenant - std::chrono::seconds(5 - i)));
            p.CreerProfil("Tom");
        }
        std::string dechets(3000, '\0');
        for (std::size_t i = 0; i < dechets.size(); ++i)
            dechets[i] = static_cast<char>((i * 7919 + 13) % 251);
        std::ofstream(Abimee(), std::ios::binary) << dechets;
    }
    ~ClasseFixtures() {
        std::error_code e;
        std::filesystem::remove_all(dossier_, e);
    }
    ClasseFixtures(const ClasseFixtures&) = delete;
    ClasseFixtures& operator=(const ClasseFixtures&) = delete;

    const std::filesystem::path& Dossier() const { return dossier_; }
    std::filesystem::path Lea() const { return dossier_ / "lea.sqlite"; }
    std::filesystem::path Zoe() const { return dossier_ / "zoe.sqlite"; }
    std::filesystem::path Abimee() const { return dossier_ / "abimee.sqlite"; }
    std::filesystem::path Absente() const { return dossier_ / "absente.sqlite"; }
    // The files in the order the tests give them.
    std::vector<std::filesystem::path> Tous() const { return {Lea(), Abimee(), Zoe(), Absente()}; }
    std::vector<std::filesystem::path> Presents() const { return {Lea(), Abimee(), Zoe()}; }

  private:
    // The present or the imperfect (for the -cer verbs), 1st person singular.
    static ReponseDonnee Reponse(bool juste, bool indice, SorteVerbe sorte, Instant moment) {
        ReponseDonnee r;
        r.moment = moment;
        const bool cer = sorte == SorteVerbe::Cer;
        r.verbe = cer ? "lancer" : "chanter";
        r.sorte = sorte;
        r.forme.temps =
            Tense{cer ? SimpleTense::IndicativeImperfect : SimpleTense::IndicativePresent,
                  TenseKind::Simple};
        r.forme.nombre = Number::Singular;
        r.forme.personne = Person::First;
        r.attendue = cer ? "je lançais" : "je chante";
        r.donnee = juste ? r.attendue : "je chantes";
        r.juste = juste;
        r.indice = indice;
        return r;
    }

    std::filesystem::path dossier_;
};
