// The state of a skill after sequences of answers, the streak of days with answers, and the
// last answer of each skill kept by an older file brought to the current schema.
#include "learning/etat.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "dossier_temporaire.h"
#include "learning/assiduite.h"
#include "learning/grille.h"
#include "learning/progression.h"

namespace {

using namespace std::chrono;

// Noon (UTC) of a day: the same local day in every time zone from UTC-11 to UTC+11.
const Instant Debut = Instant(seconds(1'765'022'400));

struct Donnee {
    int jour;  // days after Debut
    bool juste;
    bool indice = false;
};

ReponseDonnee Reponse(const Donnee& d) {
    ReponseDonnee r;
    r.moment = Debut + days{d.jour};
    r.verbe = "appeler";
    r.sorte = SorteVerbe::Eler;
    r.forme = {Voice::Active,     Tense{SimpleTense::IndicativeFuture, TenseKind::Simple},
               Number::Singular,  Person::First,
               Gender::Masculine, SentenceForm::Affirmative};
    r.attendue = "j'appellerai";
    r.donnee = d.juste ? r.attendue : "j'apelerai";
    r.juste = d.juste;
    r.indice = d.indice;
    return r;
}

struct CasEtat {
    const char* nom;
    std::vector<Donnee> reponses;
    int jourVu;  // the day the state is read
    EtatApprentissage attendu;
};

class EtatApresReponses : public testing::TestWithParam<CasEtat> {};

TEST_P(EtatApresReponses, FollowsTheLastAnswerAndTheMemory) {
    const CasEtat& cas = GetParam();
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t id = p.Profils()[0].id;
    for (const Donnee& r : cas.reponses) p.Enregistrer(id, Reponse(r));
    const auto competences = p.Competences(id);
    const std::optional<EtatCompetence> etat =
        competences.empty() ? std::nullopt : std::optional(competences.front());
    const EtatApprentissage vu = EtatDe(etat, Debut + days{cas.jourVu});
    EXPECT_EQ(vu, cas.attendu) << NomEtat(vu);
    if (!cas.reponses.empty()) {
        const Donnee& derniere = cas.reponses.back();
        if (!derniere.juste || derniere.indice) {
            EXPECT_EQ(vu, EtatApprentissage::ARevoir);
        }
    }
}

const std::vector<Donnee> Acquise{{0, true}, {3, true}, {12, true}, {45, true}};

INSTANTIATE_TEST_SUITE_P(
    Sequences, EtatApresReponses,
    testing::Values(
        CasEtat{"jamais", {}, 0, EtatApprentissage::Nouvelle},
        CasEtat{"une_juste", {{0, true}}, 0, EtatApprentissage::EnCours},
        CasEtat{"une_fausse", {{0, false}}, 0, EtatApprentissage::ARevoir},
        CasEtat{"fausse_le_lendemain", {{0, false}}, 1, EtatApprentissage::ARevoir},
        CasEtat{"juste_apres_indice", {{0, true, true}}, 0, EtatApprentissage::ARevoir},
        CasEtat{"juste_puis_echeance", {{0, true}}, 30, EtatApprentissage::ARevoir},
        CasEtat{"fausse_puis_juste", {{0, false}, {1, true}}, 1, EtatApprentissage::EnCours},
        CasEtat{"longtemps_juste", Acquise, 45, EtatApprentissage::Acquise},
        CasEtat{"acquise_puis_fausse",
                {{0, true}, {3, true}, {12, true}, {45, true}, {46, false}},
                47,
                EtatApprentissage::ARevoir},
        CasEtat{"acquise_puis_indice",
                {{0, true}, {3, true}, {12, true}, {45, true}, {46, true, true}},
                46,
                EtatApprentissage::ARevoir}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(EtatApprentissage, NamesItsStates) {
    EXPECT_EQ(IdentifiantEtat(EtatApprentissage::ARevoir), "a_revoir");
    EXPECT_EQ(IdentifiantEtat(EtatApprentissage::EnCours), "en_cours");
    EXPECT_EQ(NomEtat(EtatApprentissage::ARevoir), "à revoir");
    EXPECT_EQ(NomEtat(EtatApprentissage::Acquise), "acquise");
}

struct CasCase {
    std::array<int, 4> parEtat;  // nouvelle, à revoir, en cours, acquise
    EtatApprentissage attendu;
};

TEST(EtatDeLaCase, ShowsTheWeakestPractisedState) {
    for (const CasCase& cas : {CasCase{{2, 0, 0, 0}, EtatApprentissage::Nouvelle},
                               CasCase{{1, 1, 0, 3}, EtatApprentissage::ARevoir},
                               CasCase{{0, 0, 1, 3}, EtatApprentissage::EnCours},
                               CasCase{{1, 0, 0, 3}, EtatApprentissage::EnCours},
                               CasCase{{0, 0, 0, 4}, EtatApprentissage::Acquise}})
        EXPECT_EQ(EtatDeLaCase(cas.parEtat), cas.attendu);
}

TEST(Totaux, ARightAnswerAfterAHintIsNotCountedRight) {
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t id = p.Profils()[0].id;
    p.Enregistrer(id, Reponse({0, true}));
    p.Enregistrer(id, Reponse({0, true, true}));
    p.Enregistrer(id, Reponse({0, false}));
    EXPECT_EQ(p.TotalReponses(id).reponses, 3);
    EXPECT_EQ(p.TotalReponses(id).justes, 1);
    EXPECT_EQ(p.Competences(id).front().justes, 1);
    const auto jours = p.Jours(id, Debut, 2);
    ASSERT_EQ(jours.size(), 1u);
    EXPECT_EQ(jours[0].justes, 1);
    ASSERT_EQ(p.ErreursFrequentes(id, 5).size(), 1u);
    EXPECT_EQ(p.ErreursFrequentes(id, 5)[0].fois, 2);
}

// A file of the schema before the last answer of each skill was kept: opened, it keeps its
// answers and learns the last one of each skill from them.
TEST(Migration, AnOlderFileKeepsItsAnswersAndLearnsTheLastOne) {
    DossierTemporaire d;
    std::int64_t id = 0;
    {
        Progression p(d.Base());
        id = p.Profils()[0].id;
        p.Enregistrer(id, Reponse({0, true}));
        p.Enregistrer(id, Reponse({1, false}));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(d.Base().c_str(), &db), SQLITE_OK);
    for (const char* sql : {"ALTER TABLE competences DROP COLUMN derniere_juste",
                            "PRAGMA user_version=1", "PRAGMA journal_mode=DELETE"})
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
    Progression p(d.Base());
    EXPECT_EQ(p.TotalReponses(id).reponses, 2);
    const auto competences = p.Competences(id);
    ASSERT_EQ(competences.size(), 1u);
    EXPECT_EQ(competences[0].derniereJuste, false);
    EXPECT_EQ(EtatDe(competences[0], Debut + days{1}), EtatApprentissage::ARevoir);
    p.Enregistrer(id, Reponse({2, true}));
    EXPECT_EQ(p.Competences(id)[0].derniereJuste, true);
}

// The streak: days given relative to today.
struct CasSerie {
    const char* nom;
    std::vector<int> jours;  // days with answers, 0 for today, -1 for yesterday
    int attendu;
};

class Serie : public testing::TestWithParam<CasSerie> {};

TEST_P(Serie, CountsTheDaysInARow) {
    const sys_days aujourdhui = sys_days{2026y / December / 18};
    std::vector<sys_days> jours;
    for (int j : GetParam().jours) jours.push_back(aujourdhui + days{j});
    EXPECT_EQ(SerieDeJours(jours, aujourdhui), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Jours, Serie,
                         testing::Values(CasSerie{"aucun", {}, 0},
                                         CasSerie{"aujourdhui_seul", {0}, 1},
                                         CasSerie{"trois_jours", {-2, -1, 0}, 3},
                                         CasSerie{"pas_encore_aujourdhui", {-3, -2, -1}, 3},
                                         CasSerie{"un_jour_manque", {-5, -4, -2, -1, 0}, 3},
                                         CasSerie{"hier_manque", {-3, -2}, 0},
                                         CasSerie{"desordre", {0, -2, -1, 0}, 3},
                                         CasSerie{"horloge_en_avance", {-1, 0, 3}, 2},
                                         CasSerie{"par_dela_le_mois", {-20, -19, -18}, 0}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(JourDeLaDate, ReadsOnlyRealDates) {
    EXPECT_EQ(JourDeLaDate("2024-02-29"), sys_days{2024y / February / 29});
    EXPECT_EQ(JourDeLaDate("2025-02-29"), std::nullopt);
    EXPECT_EQ(JourDeLaDate("2025-1-011"), std::nullopt);
    EXPECT_EQ(JourDeLaDate(""), std::nullopt);
}

TEST(Assiduite, CountsTheLearnersDaysAndTodaysAnswers) {
    DossierTemporaire d;
    Progression p(d.Base());
    const std::int64_t id = p.Profils()[0].id;
    const std::int64_t autre = p.CreerProfil("Léa").id;
    EXPECT_EQ(p.AssiduiteDe(id, Debut), (Assiduite{0, 0}));
    for (int jour : {-3, -1, 0, 0}) p.Enregistrer(id, Reponse({jour, true}));
    p.Enregistrer(autre, Reponse({-2, true}));
    EXPECT_EQ(p.AssiduiteDe(id, Debut), (Assiduite{2, 2}));
    EXPECT_EQ(p.AssiduiteDe(id, Debut + days{1}), (Assiduite{2, 0}));
    EXPECT_EQ(p.AssiduiteDe(id, Debut + days{2}), (Assiduite{0, 0}));
    EXPECT_EQ(p.AssiduiteDe(autre, Debut), (Assiduite{0, 0}));
}

}  // namespace
