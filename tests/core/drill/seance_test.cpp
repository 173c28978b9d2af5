// A whole drill through the séance, as the main window and conjer-cli drive it.
#include "drill/seance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill/reussite.h"
#include "exercice_fixture.h"

namespace {

using fixture_exercice::ListeFixture;

struct Cours {
    TVerbes liste = ListeFixture();
    FichiersModeles modeles{CONJER_DATA_DIR};
    Aleatoire alea{7};

    Seance Exercice(int nombre, VerbesExercice verbes = {}, ReglagesExercice reglages = {}) {
        return Seance(ContexteExercice(liste, std::move(verbes), VerbeModele(liste), reglages),
                      nombre, modeles, alea);
    }
};

TEST(Seance, AWholeDrillCountsRightAndWrongAnswersThenEnds) {
    Cours c;
    Seance s = c.Exercice(4);
    EXPECT_EQ(s.NombreQuestions(), 4);
    EXPECT_EQ(s.Numero(), 0);
    EXPECT_EQ(s.Question(), nullptr);
    EXPECT_FALSE(s.Taux().has_value());

    std::vector<ReponseEvaluee> vues;
    s.SurReponse([&vues](const ReponseEvaluee& r) { vues.push_back(r); });
    // Right, wrong, right, right.
    const std::vector<bool> justes{true, false, true, true};
    for (int i = 0; i < 4; ++i) {
        const QuestionTiree* q = s.QuestionSuivante();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(s.Numero(), i + 1);
        EXPECT_TRUE(s.AttendReponse());
        EXPECT_FALSE(q->texte.empty());
        const std::string saisie = justes[i] ? q->reponse : q->reponse + "x";
        const ReponseEvaluee r = s.Repondre(saisie);
        EXPECT_EQ(r.numero, i + 1);
        EXPECT_EQ(r.question.texte, q->texte);
        EXPECT_EQ(r.Attendue(), q->reponse);
        EXPECT_EQ(r.donnee, saisie);
        EXPECT_EQ(r.juste, justes[i]);
        EXPECT_FALSE(s.AttendReponse());
        EXPECT_EQ(s.Terminee(), i == 3);
    }
    EXPECT_EQ(s.Justes(), 3);
    EXPECT_EQ(s.Fausses(), 1);
    EXPECT_EQ(s.Comptees(), 4);
    EXPECT_DOUBLE_EQ(*s.Taux(), 75.0);
    EXPECT_EQ(s.QuestionSuivante(), nullptr);
    EXPECT_EQ(s.Numero(), 4);
    ASSERT_EQ(vues.size(), 4u);
    EXPECT_FALSE(vues[1].juste);
    EXPECT_EQ(s.DerniereReponse()->numero, 4);
}

TEST(Seance, AQuestionLeftWithoutAnswerCountsWrong) {
    Cours c;
    Seance s = c.Exercice(3);
    s.Repondre(s.QuestionSuivante()->reponse);
    s.QuestionSuivante();  // left without an answer
    EXPECT_EQ(s.Fausses(), 0);
    s.QuestionSuivante();
    EXPECT_EQ(s.Justes(), 1);
    EXPECT_EQ(s.Fausses(), 1);
    EXPECT_EQ(s.Numero(), 3);
    // Asking past the last question ends the séance and counts the last one.
    EXPECT_EQ(s.QuestionSuivante(), nullptr);
    EXPECT_TRUE(s.Terminee());
    EXPECT_EQ(s.Fausses(), 2);
    EXPECT_EQ(s.Numero(), 3);
    EXPECT_DOUBLE_EQ(*s.Taux(), TauxReussite(3, 1));
}

TEST(Seance, AnswersNeedAQuestionWaitingForThem) {
    Cours c;
    Seance s = c.Exercice(2);
    EXPECT_THROW(s.Repondre("aime"), std::logic_error);
    s.Repondre(s.QuestionSuivante()->reponse);
    EXPECT_THROW(s.Repondre("aime"), std::logic_error);
    EXPECT_EQ(s.Justes(), 1);
    EXPECT_EQ(s.Fausses(), 0);
}

TEST(Seance, NoQuestionAskedEndsAtOnce) {
    Cours c;
    for (int nombre : {0, -3}) {
        Seance s = c.Exercice(nombre);
        EXPECT_EQ(s.QuestionSuivante(), nullptr);
        EXPECT_TRUE(s.Terminee());
        EXPECT_EQ(s.Numero(), 0);
        EXPECT_EQ(s.Comptees(), 0);
    }
    EXPECT_TRUE(Seance().Terminee() == false && Seance().Question() == nullptr);
}

TEST(Seance, AnEmptySelectionIsRefused) {
    Cours c;
    ReglagesExercice sansGenre;
    sansGenre.selMasc = sansGenre.selFem = false;
    EXPECT_THROW(c.Exercice(5, {}, sansGenre), SelectionImpossible);
    // A named verb missing from the list.
    EXPECT_THROW(c.Exercice(5, VerbesExercice::Verbe("blablater")), SelectionImpossible);
    // Kinds of verbs that the list does not hold.
    const VerbesExercice aucun = VerbesExercice::DesSortes(
        VerbKinds{false, false, false, false, false, false, false, false});
    EXPECT_THROW(c.Exercice(5, aucun), SelectionImpossible);
    // Nothing asked: nothing refused.
    EXPECT_NO_THROW(c.Exercice(0, aucun));
}

// The séance draws the generator's questions, in the same order, for the same seed.
TEST(Seance, DrawsTheGeneratorsQuestions) {
    Cours c;
    const ContexteExercice ctx(c.liste, VerbesExercice::Verbe("aller"), VerbeModele(c.liste));
    const GenerateurQuestions generateur(ctx);
    Aleatoire alea(7);
    Seance s = c.Exercice(30, VerbesExercice::Verbe("aller"));
    for (int i = 0; i < 30; ++i) {
        const QuestionTiree attendue = generateur.Tirer(c.modeles, alea);
        const QuestionTiree* q = s.QuestionSuivante();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->texte, attendue.texte);
        EXPECT_EQ(q->reponse, attendue.reponse);
    }
}

TEST(Seance, TakesItsQuestionsFromASource) {
    int appels = 0;
    Seance s(
        [&appels] {
            QuestionTiree q;
            q.texte = "aimer, présent, 1ère pers sg";
            q.reponse = "j'aime";
            ++appels;
            return q;
        },
        2);
    EXPECT_EQ(s.Contexte(), nullptr);
    ASSERT_EQ(s.QuestionSuivante()->texte, "aimer, présent, 1ère pers sg");
    EXPECT_TRUE(s.Repondre("j'aime").juste);
    EXPECT_FALSE(s.Repondre(s.QuestionSuivante()->reponse + "s").juste);
    EXPECT_TRUE(s.Terminee());
    EXPECT_EQ(appels, 2);
}

TEST(Seance, OptionsChangeTheNextQuestions) {
    Cours c;
    Seance s = c.Exercice(3);
    ASSERT_NE(s.Contexte(), nullptr);
    EXPECT_TRUE(s.Contexte()->masquerIndicatif);
    s.ChangerOptions({.reforme1990 = false, .garderY = true}, false);
    EXPECT_FALSE(s.Contexte()->reglages.options.reforme1990);
    EXPECT_TRUE(s.Contexte()->reglages.options.garderY);
    EXPECT_FALSE(s.Contexte()->masquerIndicatif);
}

// A wrong answer to a drawn question comes with its diagnosis; a right one with none.
TEST(Seance, AWrongAnswerIsDiagnosed) {
    Cours c;
    Seance s = c.Exercice(2);
    const QuestionTiree* q = s.QuestionSuivante();
    ASSERT_NE(q, nullptr);
    const ReponseEvaluee faux = s.Repondre(q->reponse + "x");
    ASSERT_TRUE(faux.diagnostic.has_value());
    EXPECT_FALSE(faux.diagnostic->juste);
    EXPECT_EQ(faux.diagnostic->attendue, q->reponse);
    EXPECT_FALSE(faux.diagnostic->constats.empty());
    q = s.QuestionSuivante();
    EXPECT_FALSE(s.Repondre(q->reponse).diagnostic.has_value());
}

// The hint gives the start of the answer; the answer that follows counts as wrong, even right,
// and the next question starts without a hint.
TEST(Seance, AnAnswerAfterTheHintCountsAsWrong) {
    Cours c;
    Seance s = c.Exercice(2);
    EXPECT_FALSE(s.DonnerIndice().has_value());  // no question yet
    const QuestionTiree* q = s.QuestionSuivante();
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(s.IndiceDonne());
    const std::optional<std::string> indice = s.DonnerIndice();
    ASSERT_TRUE(indice.has_value());
    EXPECT_TRUE(q->reponse.starts_with(*indice)) << *indice << " / " << q->reponse;
    EXPECT_LT(indice->size(), q->reponse.size());
    EXPECT_TRUE(s.IndiceDonne());
    const ReponseEvaluee r = s.Repondre(q->reponse);
    EXPECT_TRUE(r.juste);
    EXPECT_TRUE(r.apresIndice);
    EXPECT_FALSE(r.CompteeJuste());
    EXPECT_EQ(s.Justes(), 0);
    EXPECT_EQ(s.Fausses(), 1);
    EXPECT_FALSE(s.DonnerIndice().has_value());  // answered: no question waits
    q = s.QuestionSuivante();
    EXPECT_FALSE(s.IndiceDonne());
    EXPECT_TRUE(s.Repondre(q->reponse).CompteeJuste());
    EXPECT_EQ(s.Justes(), 1);
}

// Where the hint would give nothing (suis-je ?), none is offered and the answer keeps its count.
TEST(Seance, AFormWithoutAHintIsNotChargedForOne) {
    Cours c;
    ReglagesExercice reglages;
    reglages.selFAff = false;
    reglages.selFInt = true;
    Seance s = c.Exercice(40, VerbesExercice::Verbe("être"), reglages);
    int sans = 0, avec = 0;
    while (const QuestionTiree* q = s.QuestionSuivante()) {
        const bool possible = s.IndicePossible();
        const std::optional<std::string> indice = s.DonnerIndice();
        ASSERT_EQ(indice.has_value(), possible) << q->reponse;
        EXPECT_EQ(s.IndiceDonne(), possible);
        ++(possible ? avec : sans);
        EXPECT_EQ(s.Repondre(q->reponse).CompteeJuste(), !possible) << q->reponse;
    }
    EXPECT_GT(sans, 0);
    EXPECT_GT(avec, 0);
}

TEST(Seance, AQuestionOfASourceHasNoHintNorDiagnosis) {
    Seance s(
        [] {
            QuestionTiree q;
            q.texte = "aimer, présent, 1ère pers sg";
            q.reponse = "j'aime";
            return q;
        },
        1);
    s.QuestionSuivante();
    EXPECT_FALSE(s.DonnerIndice().has_value());
    EXPECT_FALSE(s.Repondre("je aime").diagnostic.has_value());
}

}  // namespace
