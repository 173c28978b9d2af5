// The other correct answers of a drill question: both auxiliaries of a verb with two, both
// spellings of a form the 1990 reform changed and of an -ayer verb, whatever the options; the
// correction shows the form the options choose.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "drill/exercice.h"
#include "engine/specialverbs.h"
#include "exercice_fixture.h"
#include "judge/reponse.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;
using fixture_exercice::ListeDe;

const TVerbes Liste = ListeDe({{"aimer", "-TAPP"},
                               {"monter", "--XP-"},
                               {"céder", "-SAP-"},
                               {"payer", "-SAP-"},
                               {"geler", "-SAP-"},
                               {"nettoyer", "-SAPP"}});

struct Cas {
    std::string_view verbe;
    ConjugationOptions options;
    std::string_view mode, temps, nombre, personne, genre;
    std::string_view attendue;              // the correction
    std::vector<std::string> alternatives;  // also right
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.verbe << ", " << c.mode << " " << c.temps << ", " << c.nombre << ", " << c.personne
        << ", " << c.genre;
}

class AutresReponsesTest : public ::testing::TestWithParam<Cas> {};

TEST_P(AutresReponsesTest, AreTheFormsOfTheOtherOptions) {
    const Cas& c = GetParam();
    FichiersModeles modeles(CONJER_DATA_DIR);
    const TVerbe verbe = ChercherVerbe(c.verbe, Liste);
    const TVerbe modele = VerbeModele(Liste);
    ChoisirFichierModele(modeles, verbe, modele);
    const FormRequest demande{.verb = verbe,
                              .model = modele,
                              .tense = TempsDe(c.mode, c.temps),
                              .number = NombreDe(c.nombre),
                              .person = PersonneDe(c.personne),
                              .gender = GenreDe(c.genre),
                              .options = c.options};
    const std::string attendue = SansMarques(Conjuguer(demande, LecteursDe(modeles)));
    EXPECT_EQ(attendue, c.attendue);
    const std::vector<std::string> autres = AutresReponses(demande, LecteursDe(modeles), attendue);
    EXPECT_EQ(autres, c.alternatives);
    EXPECT_TRUE(ReponseAcceptee(attendue, attendue, autres));
    for (const std::string& autre : autres) EXPECT_TRUE(ReponseAcceptee(autre, attendue, autres));
    EXPECT_FALSE(ReponseAcceptee("il aime", attendue, autres));
}

constexpr ConjugationOptions Defaut{};
constexpr ConjugationOptions Traditionnelle{.reforme1990 = false};
constexpr ConjugationOptions AvecAvoir{.avoirDeuxAuxiliaires = true};
constexpr ConjugationOptions GarderY{.garderY = true};

INSTANTIATE_TEST_SUITE_P(
    Options, AutresReponsesTest,
    ::testing::Values(
        // Both auxiliaries of a verb with two, in the compound tenses only.
        Cas{"monter", Defaut, Ind, "passé composé", Sg, P3, F, "elle est montée", {"elle a monté"}},
        Cas{"monter",
            AvecAvoir,
            Ind,
            "passé composé",
            Sg,
            P3,
            F,
            "elle a monté",
            {"elle est montée"}},
        Cas{"monter",
            AvecAvoir,
            Sub,
            "plus-que-parfait",
            Pl,
            P1,
            M,
            "que nous eussions monté",
            {"que nous fussions montés"}},
        Cas{"monter", AvecAvoir, Ind, "présent", Sg, P3, F, "elle monte", {}},
        // Both spellings of a form the reform changed, and of the -ayer verbs.
        Cas{"céder", Defaut, Ind, "futur simple", Sg, P1, M, "je cèderai", {"je céderai"}},
        Cas{"céder",
            Traditionnelle,
            Ind,
            "conditionnel présent",
            Pl,
            P2,
            M,
            "vous céderiez",
            {"vous cèderiez"}},
        Cas{"céder", Defaut, Ind, "présent", Sg, P1, M, "je cède", {}},
        Cas{"payer", Defaut, Ind, "présent", Sg, P1, M, "je paie", {"je paye"}},
        Cas{"payer", GarderY, Sub, "présent", Pl, P3, M, "qu'ils payent", {"qu'ils paient"}},
        Cas{"payer", Defaut, Ind, "présent", Pl, P1, M, "nous payons", {}},
        // Forms that no option changes have no other answer.
        Cas{"geler", Defaut, Ind, "présent", Sg, P3, M, "il gèle", {}},
        Cas{"nettoyer", Defaut, Ind, "présent", Sg, P1, M, "je nettoie", {}},
        Cas{"aimer", AvecAvoir, Ind, "passé composé", Sg, P1, M, "j'ai aimé", {}}));

// The final " ?" of an interrogative question may be left out in an alternative as in the
// expected answer.
TEST(ReponseAcceptee, EachAnswerAsReponseJusteChecksIt) {
    const std::vector<std::string> autres{"a-t-elle monté ?"};
    EXPECT_TRUE(ReponseAcceptee("a-t-elle monté", "est-elle montée ?", autres));
    EXPECT_TRUE(ReponseAcceptee("a-t-elle monté?", "est-elle montée ?", autres));
    EXPECT_TRUE(ReponseAcceptee("est-elle montée", "est-elle montée ?", autres));
    EXPECT_FALSE(ReponseAcceptee("a-t-elle monté ? ", "est-elle montée ?", autres));
    EXPECT_FALSE(ReponseAcceptee("a-t-elle monté", "est-elle montée ?", {}));
    EXPECT_FALSE(ReponseAcceptee("", "est-elle montée ?", autres));
}

// A drawn question carries the other answers; the drill draws exactly as it did before.
TEST(GenererQuestion, CarriesTheOtherCorrectAnswers) {
    const TVerbes liste = ListeDe({{"aimer", "-TAPP"}, {"monter", "--XP-"}});
    ReglagesExercice reglages;
    reglages.selMOthers = false;
    reglages.selTSimp = false;
    reglages.options.avoirDeuxAuxiliaires = true;
    const ContexteExercice contexte(liste, VerbesExercice(), VerbeModele(liste), reglages);
    FichiersModeles modeles(CONJER_DATA_DIR);
    Aleatoire alea(5);
    GenerateurQuestions generateur(contexte);
    int monter = 0;
    for (int i = 0; i < 60; ++i) {
        const QuestionTiree q = generateur.Tirer(modeles, alea);
        ASSERT_TRUE(q.forme.temps.compound()) << q.texte;
        if (q.verbe.Infinitif != "monter") {
            EXPECT_TRUE(q.alternatives.empty()) << q.texte;
            continue;
        }
        ++monter;
        // avoir, as the option asks; être accepted as well.
        EXPECT_EQ(q.reponse.find("montée"), std::string::npos) << q.reponse;
        ASSERT_EQ(q.alternatives.size(), 1u) << q.texte;
        EXPECT_NE(q.alternatives[0], q.reponse);
    }
    EXPECT_GT(monter, 5);
}

// The verbs of the shipped list whose forms a learner may write in two ways, or whose pronoun is
// an indirect object: what the drill expects and what it accepts beside it.
TEST(AutresReponses, OfTheShippedList) {
    const TVerbes liste = ChargerVerbes(std::string(CONJER_DATA_DIR) + "/verbesER.txt").verbes;
    FichiersModeles modeles(CONJER_DATA_DIR);
    const TVerbe modele = VerbeModele(liste);
    struct Cas {
        std::string_view verbe;
        Voice voix;
        SentenceForm forme;
        std::string_view mode, temps, nombre, personne, genre;
        ConjugationOptions options;
        std::string_view attendue;
        std::vector<std::string> alternatives;
    };
    const std::vector<Cas> cas{
        // A pronoun that may be a direct object as well as an indirect one: both agreements.
        {"donner",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         F,
         {},
         "elles se sont donné",
         {"elles se sont données"}},
        {"acheter",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         F,
         {},
         "elles se sont acheté",
         {"elles se sont achetées"}},
        // Indirect only: no agreement, nothing else accepted.
        {"succéder",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         M,
         {},
         "ils se sont succédé",
         {}},
        {"ressembler",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         F,
         {},
         "elles se sont ressemblé",
         {}},
        {"téléphoner",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         F,
         {},
         "elles se sont téléphoné",
         {}},
        {"pardonner",
         Voice::Pronominal,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Pl,
         P3,
         M,
         {},
         "ils se sont pardonné",
         {}},
        // entrer takes être, or avoir with a direct object.
        {"entrer",
         Voice::Active,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Sg,
         P3,
         F,
         {},
         "elle est entrée",
         {"elle a entré"}},
        {"entrer",
         Voice::Active,
         SentenceForm::Affirmative,
         Ind,
         "passé composé",
         Sg,
         P3,
         F,
         {.avoirDeuxAuxiliaires = true},
         "elle a entré",
         {"elle est entrée"}},
        // pas before or after the auxiliary of a negative infinitive.
        {"aimer",
         Voice::Active,
         SentenceForm::Negative,
         "infinitif",
         "passé",
         "-",
         "-",
         M,
         {},
         "ne pas avoir aimé",
         {"n'avoir pas aimé"}},
        {"laver",
         Voice::Pronominal,
         SentenceForm::Negative,
         "infinitif",
         "passé",
         "-",
         "-",
         F,
         {},
         "ne pas s'être lavée",
         {"ne s'être pas lavée"}},
        {"aimer",
         Voice::Active,
         SentenceForm::Negative,
         "infinitif",
         "présent",
         "-",
         "-",
         M,
         {},
         "ne pas aimer",
         {}},
    };
    for (const Cas& c : cas) {
        const TVerbe verbe = ChercherVerbe(c.verbe, liste);
        ASSERT_NE(verbe.Classe, VerbClass::Unknown) << c.verbe;
        ChoisirFichierModele(modeles, verbe, modele);
        const FormRequest demande{.verb = verbe,
                                  .model = modele,
                                  .voice = c.voix,
                                  .tense = TempsDe(c.mode, c.temps),
                                  .form = c.forme,
                                  .number = NombreDe(c.nombre),
                                  .person = PersonneDe(c.personne),
                                  .gender = GenreDe(c.genre),
                                  .options = c.options};
        const std::string attendue = SansMarques(Conjuguer(demande, LecteursDe(modeles)));
        EXPECT_EQ(attendue, c.attendue) << c.verbe;
        EXPECT_EQ(AutresReponses(demande, LecteursDe(modeles), attendue), c.alternatives)
            << c.verbe << " : " << attendue;
    }
}

}  // namespace
