// The end of a course: its score and mistakes, and a course over exactly those mistakes again.
#include "learning/bilanparcours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/donneesdemarrage.h"

namespace {

struct Cours {
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Aleatoire alea{5};

    Parcours Exercice(int nombre, ModeQuestions mode = ModeQuestions::Lues) {
        SelectionExercice sel;
        sel.reglages.selSubj = false;
        sel.reglages.selMOthers = false;
        return Parcours(ContexteExercice(donnees.verbes.verbes, sel, donnees.modele), nombre,
                        donnees.modeles, alea, Enregistreur{}, mode);
    }
};

// How each question of a course is answered.
enum class Reponse { Juste, Fausse, ApresIndice, Laissee };

struct CasBilan {
    std::vector<Reponse> reponses;
    int justes;
    // The numbers (from 1) of the questions the summary lists, in order.
    std::vector<int> fautes;
};

const std::vector<CasBilan> Cas{
    {{Reponse::Juste, Reponse::Juste, Reponse::Juste}, 3, {}},
    {{Reponse::Fausse, Reponse::Juste, Reponse::Fausse}, 1, {1, 3}},
    {{Reponse::Juste, Reponse::ApresIndice, Reponse::Juste}, 2, {2}},
    {{Reponse::Laissee, Reponse::Fausse, Reponse::Juste}, 1, {1, 2}},
    // The last question left: asking past it ends the course and counts it wrong.
    {{Reponse::Juste, Reponse::Laissee}, 1, {2}},
};

class BilanTest : public testing::TestWithParam<CasBilan> {};

TEST_P(BilanTest, ListsTheQuestionsCountedWrong) {
    const CasBilan& c = GetParam();
    Cours cours;
    Parcours p = cours.Exercice(static_cast<int>(c.reponses.size()));
    std::vector<QuestionTiree> posees;
    std::vector<std::string> donnees;
    for (const Reponse r : c.reponses) {
        const QuestionTiree* q = p.QuestionSuivante();
        ASSERT_NE(q, nullptr);
        posees.push_back(*q);
        switch (r) {
            case Reponse::Juste:
                p.Repondre(q->reponse);
                break;
            case Reponse::Fausse:
                p.Repondre(q->reponse + "s");
                break;
            case Reponse::ApresIndice:
                ASSERT_TRUE(p.DonnerIndice());
                p.Repondre(q->reponse);
                break;
            case Reponse::Laissee:
                break;
        }
        donnees.push_back(r == Reponse::Fausse    ? q->reponse + "s"
                          : r == Reponse::Laissee ? ""
                                                  : q->reponse);
    }
    if (!p.Terminee()) {
        EXPECT_EQ(p.QuestionSuivante(), nullptr);
    }
    ASSERT_TRUE(p.Terminee());

    const BilanParcours bilan = BilanDuParcours(p);
    EXPECT_EQ(bilan.questions, static_cast<int>(c.reponses.size()));
    EXPECT_EQ(bilan.justes, c.justes);
    EXPECT_EQ(bilan.SansFaute(), c.fautes.empty());
    ASSERT_EQ(bilan.fautes.size(), c.fautes.size());
    for (std::size_t i = 0; i < c.fautes.size(); ++i) {
        const auto n = static_cast<std::size_t>(c.fautes[i] - 1);
        const LigneDeFaute& f = bilan.fautes[i];
        EXPECT_EQ(f.question, posees[n].texte);
        EXPECT_EQ(f.attendue, posees[n].reponse);
        EXPECT_EQ(f.donnee, donnees[n]);
        EXPECT_EQ(f.sansReponse, c.reponses[n] == Reponse::Laissee);
        EXPECT_EQ(f.apresIndice, c.reponses[n] == Reponse::ApresIndice);
        // A wrong answer comes with the rules it broke, as the drill showed them.
        EXPECT_EQ(f.regles.empty(), c.reponses[n] != Reponse::Fausse) << f.attendue;
        EXPECT_EQ(p.Fautes()[i].reponse.numero, c.fautes[i]);
    }

    // Asked again: exactly those questions, in that order, then the end.
    Parcours encore = p.ReprendreFautes(Enregistreur{});
    EXPECT_EQ(encore.NombreQuestions(), static_cast<int>(c.fautes.size()));
    for (const int numero : c.fautes) {
        const QuestionTiree* q = encore.QuestionSuivante();
        ASSERT_NE(q, nullptr);
        const QuestionTiree& avant = posees[static_cast<std::size_t>(numero - 1)];
        EXPECT_EQ(q->texte, avant.texte);
        EXPECT_EQ(q->reponse, avant.reponse);
        EXPECT_EQ(q->forme, avant.forme);
        // Its wrong answers are diagnosed as in the drill.
        const ReponseEvaluee r = encore.Repondre(q->reponse + "s");
        EXPECT_TRUE(r.diagnostic.has_value());
    }
    EXPECT_EQ(encore.QuestionSuivante(), nullptr);
    EXPECT_TRUE(encore.Terminee());
    EXPECT_EQ(BilanDuParcours(encore).fautes.size(), c.fautes.size());
}

INSTANTIATE_TEST_SUITE_P(Parcours, BilanTest, testing::ValuesIn(Cas));

// A course asked again is put as the first one was: heard in a dictation.
TEST(Bilan, ADictationIsAskedAgainAsADictation) {
    Cours cours;
    Parcours p = cours.Exercice(1, ModeQuestions::Entendues);
    const QuestionTiree* q = p.QuestionSuivante();
    ASSERT_NE(q, nullptr);
    p.Repondre("faux");
    Parcours encore = p.ReprendreFautes(Enregistreur{});
    EXPECT_TRUE(encore.EnDictee());
    ASSERT_NE(encore.QuestionSuivante(), nullptr);
    EXPECT_EQ(encore.TexteParle(), p.TexteParle());
}

// Nothing asked, nothing to ask again.
TEST(Bilan, AnEmptyCourseHasNoMistake) {
    const Parcours rien;
    EXPECT_TRUE(BilanDuParcours(rien).SansFaute());
    EXPECT_EQ(BilanDuParcours(rien).questions, 0);
    Parcours encore = rien.ReprendreFautes(Enregistreur{});
    EXPECT_EQ(encore.QuestionSuivante(), nullptr);
}

}  // namespace
