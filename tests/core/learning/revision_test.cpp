// Whole reviews through the séance, as the main window and conjer-cli drive them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

#include "data/donneesdemarrage.h"
#include "dossier_temporaire.h"
#include "learning/parcours.h"

namespace {

using namespace std::chrono_literals;
const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));

struct Banc {
    DossierTemporaire dossier;
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Progression progression{dossier.Base(), ReglagesApprentissage{0.9, 6}};
    std::int64_t profil = progression.Profils()[0].id;
    Aleatoire alea{42};
    Instant maintenant = Debut;

    DonneesRevision Donnees() {
        return {donnees.verbes.verbes,        donnees.modele, donnees.modeles, alea, true,
                [this] { return maintenant; }};
    }
    // A review run as the windows and conjer-cli run it, its answers recorded at `maintenant`.
    Parcours Revue(SelectionExercice selection, Revision::Sorte sorte, int maximum = 0) {
        return Parcours(std::make_unique<Revision>(progression, profil, std::move(selection),
                                                   Donnees(), sorte, maximum),
                        Enregistreur(progression, profil, nullptr, [this] { return maintenant; }));
    }
};

// -eler/-eter verbs, indicative simple tenses: 5 skills.
SelectionExercice Selection() {
    SelectionExercice sel;
    sel.verbes = VerbesExercice::DesSortes({false, false, false, false, false, false, true, false});
    sel.reglages.selSubj = false;
    sel.reglages.selMOthers = false;
    sel.reglages.selTComp = false;
    return sel;
}

TEST(Revision, AWholeReviewAsksEachSkillOnceAndSchedulesIt) {
    Banc b;
    Parcours r = b.Revue(Selection(), Revision::Sorte::Competences);
    Parcours& s = r;
    EXPECT_EQ(s.NombreQuestions(), 5);
    std::set<int> vues;
    int k = 0;
    while (const QuestionTiree* q = s.QuestionSuivante()) {
        ASSERT_LT(k, 5);
        const auto& c = r.CompetenceEnCours();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->sorte, SorteVerbe::Eler);
        EXPECT_EQ(SorteDuVerbe(q->verbe), SorteVerbe::Eler);
        EXPECT_EQ(q->forme.temps, c->temps);
        EXPECT_TRUE(vues.insert(static_cast<int>(c->temps.simple)).second)
            << "a skill came back the same day";
        // Right, except the first question.
        const ReponseEvaluee rep = s.Repondre(k == 0 ? "faux" : q->reponse);
        EXPECT_EQ(rep.juste, k != 0);
        EXPECT_EQ(TexteEvaluation(rep),
                  k == 0 ? "Faux! La conjugaison correcte est: " + q->reponse : "Bonne réponse!");
        b.maintenant += 1s;
        ++k;
    }
    EXPECT_TRUE(s.Terminee());
    EXPECT_EQ(r.Comptees(), 5);
    EXPECT_EQ(r.Justes(), 4);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 5);
    const auto etats = b.progression.Competences(b.profil);
    ASSERT_EQ(etats.size(), 5u);
    for (const auto& e : etats) EXPECT_GE(e.echeance, Debut + 24h);

    // Nothing is due the same day.
    EXPECT_EQ(b.Revue(Selection(), Revision::Sorte::Competences).NombreQuestions(), 0);
    // Two days later, the skill answered wrong is due, and alone.
    b.maintenant = Debut + 48h;
    Parcours ensuite = b.Revue(Selection(), Revision::Sorte::Competences);
    EXPECT_EQ(ensuite.NombreQuestions(), 1);
    ASSERT_TRUE(ensuite.QuestionSuivante());
    const auto premier = std::min_element(etats.begin(), etats.end(), [](auto& x, auto& y) {
        return x.memoire.stabilite < y.memoire.stabilite;
    });
    EXPECT_EQ(*ensuite.CompetenceEnCours(), premier->competence);
}

TEST(Revision, NewSkillsAreLimitedPerDayAndByTheMaximum) {
    Banc b;  // 6 new skills a day
    SelectionExercice sel = Selection();
    sel.reglages.selFNeg = true;  // 10 skills
    {
        Parcours r = b.Revue(sel, Revision::Sorte::Competences, 4);
        EXPECT_EQ(r.NombreQuestions(), 4);
        while (const QuestionTiree* q = r.QuestionSuivante()) r.Repondre(q->reponse);
    }
    Parcours r = b.Revue(sel, Revision::Sorte::Competences);
    EXPECT_EQ(r.NombreQuestions(), 2);
}

TEST(Revision, AHintMakesARightAnswerHard) {
    Banc b;
    Parcours r = b.Revue(Selection(), Revision::Sorte::Competences, 2);
    Parcours& s = r;
    const QuestionTiree* q = s.QuestionSuivante();
    ASSERT_TRUE(s.DonnerIndice());
    s.Repondre(q->reponse);
    const Competence avecIndice = *r.CompetenceEnCours();
    q = s.QuestionSuivante();
    s.Repondre(q->reponse);
    const Competence sansIndice = *r.CompetenceEnCours();
    for (const auto& e : b.progression.Competences(b.profil)) {
        const Note note = e.competence == avecIndice ? Note::Difficile : Note::Bien;
        ASSERT_TRUE(e.competence == avecIndice || e.competence == sansIndice);
        EXPECT_DOUBLE_EQ(e.memoire.stabilite, EtatApres(std::nullopt, 0, note).stabilite);
    }
}

// The séance of a review gives hints and explains wrong answers as a drill's does; a right answer
// after its hint is Hard for the memory and wrong in the score.
TEST(Revision, TheSeanceGivesHintsAndExplainsWrongAnswers) {
    Banc b;
    Parcours r = b.Revue(Selection(), Revision::Sorte::Competences, 2);
    Parcours& s = r;
    const QuestionTiree* q = s.QuestionSuivante();
    const auto indice = s.DonnerIndice();
    ASSERT_TRUE(indice);
    EXPECT_TRUE(q->reponse.starts_with(*indice)) << *indice << " / " << q->reponse;
    EXPECT_LT(indice->size(), q->reponse.size());
    const ReponseEvaluee apresIndice = s.Repondre(q->reponse);
    EXPECT_TRUE(apresIndice.juste);
    EXPECT_FALSE(apresIndice.CompteeJuste());
    const Competence avecIndice = *r.CompetenceEnCours();

    q = s.QuestionSuivante();
    // "j'appele" for "j'appelle": the doubled consonant forgotten.
    std::string sansDouble = q->reponse;
    for (const std::string_view double_ : {"ll", "tt"})
        if (const auto p = sansDouble.find(double_); p != std::string::npos) sansDouble.erase(p, 1);
    const ReponseEvaluee fausse = s.Repondre(sansDouble == q->reponse ? "xyz" : sansDouble);
    EXPECT_FALSE(fausse.juste);
    ASSERT_TRUE(fausse.diagnostic);
    EXPECT_FALSE(fausse.diagnostic->constats.empty());
    EXPECT_EQ(r.Justes(), 0);
    for (const auto& e : b.progression.Competences(b.profil)) {
        if (e.competence != avecIndice) continue;
        EXPECT_DOUBLE_EQ(e.memoire.stabilite,
                         EtatApres(std::nullopt, 0, Note::Difficile).stabilite);
    }
}

TEST(Revision, MistakesAreAskedAgainExactlyUntilAnsweredRight) {
    Banc b;
    std::vector<std::string> manquees;
    {
        Parcours r = b.Revue(Selection(), Revision::Sorte::Competences, 3);
        while (const QuestionTiree* q = r.QuestionSuivante()) {
            manquees.push_back(q->texte);
            r.Repondre("faux");
        }
    }
    ASSERT_EQ(manquees.size(), 3u);
    b.maintenant += 1h;
    Parcours erreurs = b.Revue(Selection(), Revision::Sorte::Erreurs);
    std::vector<std::string> posees;
    int tours = 0;
    // The rounds follow each other by themselves.
    while (const QuestionTiree* q = erreurs.QuestionSuivante()) {
        ASSERT_LT(posees.size(), 10u);
        if (erreurs.Numero() == 1) ++tours;
        // The first one is missed again, and comes back in a second round.
        const bool dernierDuTour = erreurs.Numero() == erreurs.NombreQuestions();
        erreurs.Repondre(posees.empty() ? "faux" : q->reponse);
        EXPECT_EQ(erreurs.Terminee(), dernierDuTour && tours == 2);
        posees.push_back(q->texte);
    }
    EXPECT_EQ(tours, 2);
    const std::vector<std::string> attendues{manquees[0], manquees[1], manquees[2], manquees[0]};
    EXPECT_EQ(posees, attendues);
    EXPECT_EQ(erreurs.Comptees(), 4);
    EXPECT_EQ(erreurs.Justes(), 3);
    EXPECT_TRUE(b.progression.ErreursARevoir(b.profil, b.maintenant).empty());
}

TEST(Revision, RowsChangedByAnotherProgramAreLeftAside) {
    Banc b;
    const std::string debut = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(Debut.time_since_epoch()).count());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(b.dossier.Base().c_str(), &db), SQLITE_OK);
    const std::string lignes =
        "INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
        "personne, "
        "genre, forme, attendue, donnee, juste, indice) VALUES "
        // out of range: tense 99, voice 7
        "(1, " +
        debut +
        ", 'appeler', 1, 4, 99, 0, 1, 1, 1, 1, 'x', 'y', 0, 0),"
        "(1, " +
        debut +
        ", 'appeler', 7, 4, 4, 0, 1, 1, 1, 1, 'x', 'y', 0, 0),"
        // a form no drill asks: the imperative in the third person
        "(1, " +
        debut +
        ", 'appeler', 1, 3, 3, 0, 1, 3, 1, 1, 'x', 'y', 0, 0),"
        // a verb that is not in the list
        "(1, " +
        debut +
        ", 'blablater', 1, 4, 4, 0, 1, 1, 1, 1, 'x', 'y', 0, 0),"
        // a real mistake: j'appelle
        "(1, " +
        debut +
        ", 'appeler', 1, 4, 4, 0, 1, 1, 1, 1, 'j''appelle', 'j''apelle', 0, 0);"
        "INSERT INTO competences VALUES(1, 42, 1, 4, 0, 1, 1, 5, 0, 0, 0, 1, 0, 1);";
    ASSERT_EQ(sqlite3_exec(db, lignes.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    EXPECT_TRUE(b.progression.Competences(b.profil).empty());
    EXPECT_EQ(b.progression.ErreursARevoir(b.profil, Debut).size(), 3u);
    b.maintenant = Debut + 1h;
    Parcours erreurs = b.Revue(Selection(), Revision::Sorte::Erreurs);
    ASSERT_EQ(erreurs.NombreQuestions(), 1);
    const QuestionTiree* q = erreurs.QuestionSuivante();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->reponse, "j'appelle");
}

}  // namespace
