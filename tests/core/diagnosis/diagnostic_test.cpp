// The diagnosis of wrong answers: the mistakes learners of French make, each with the rules it
// breaks, and the property that a right answer is never given a fault.
#include "diagnosis/diagnostic.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "donneesdiagnostic.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;

// Labels for the `forme` field of Cas. They reach FormFromLabel as text and its result goes
// through Lu, so each must be spelled, accents included, as the library spells it. The combined
// form "interrogative-négative" has no constant here and is written out in the one test that needs
// it.
constexpr std::string_view Aff = "affirmative";
constexpr std::string_view Neg = "négative";
constexpr std::string_view Int = "interrogative";

// One question with the answer typed to it. Rows fill the fields by position, and all ten have the
// same type, so two swapped values still compile. The fields are views: the text behind them must
// outlive the case, which holds for literals and for the local array of typed texts. `codes` is
// the exact comma-joined list expected from Codes, and stays empty in the tests that do not read
// it. Participles carry "-" for number and person.
struct Cas {
    std::string_view verbe, voix, forme, mode, temps, nombre, personne, genre, reponse, codes;
};

// GoogleTest finds this printer by argument-dependent lookup, so it must stay in the namespace of
// Cas. It serves both the parameter shown when a row of Erreurs fails and the explicit
// PrintToString of a later test. Without it a failure would show the raw bytes of the views. The
// expected codes are left out of the text.
void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.verbe << ", " << c.voix << ", " << c.mode << " " << c.temps << ", " << c.nombre << ", "
        << c.personne << ", " << c.genre << ", forme " << c.forme << " : « " << c.reponse << " »";
}

// Turns the labels of a case into a FormRequest, then calls the library's function of the same
// name; the argument list picks the overload. The caller looks the verb up and passes it in. No
// options are set, so these cases run under the defaults of FormRequest, and a test that needs a
// spelling or auxiliary option has to build its own request.
Diagnostic Diagnostiquer(const Cas& c, const TVerbe& verbe) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    // Designated initializers have to follow the order in which FormRequest declares its members,
    // so a line moved here no longer compiles.
    const FormRequest demande{.verb = verbe,
                              .model = d.Modele(),
                              .voice = VoixDe(c.voix),
                              .tense = TempsDe(c.mode, c.temps),
                              .form = Lu(FormFromLabel(c.forme), c.forme),
                              .number = NombreDe(c.nombre),
                              .person = PersonneDe(c.personne),
                              .gender = GenreDe(c.genre)};
    // The readers are made from the same verb as the request; a pair taken from two verbs would
    // describe two different conjugations. The answer travels as a view with its length, so a zero
    // byte inside it does not cut it short.
    return Diagnostiquer(demande, d.Lecteurs(verbe), c.reponse);
}

// Holds no state: it only ties the parameter type Cas to the TEST_P below, which runs once for
// each row of the instantiation.
class Erreurs : public ::testing::TestWithParam<Cas> {};

// Checks three things for each row: the answer is refused, the rules named are exactly those
// listed, and every sentence quotes the expected answer. The loop over the findings passes on an
// empty list, so it is the comparison of codes that catches a fault left unexplained.
TEST_P(Erreurs, AreNamedByTheRulesTheyBreak) {
    const Cas& c = GetParam();
    const TVerbe verbe = DonneesDiagnostic::Toutes().Verbe(c.verbe);
    const Diagnostic d = Diagnostiquer(c, verbe);
    EXPECT_FALSE(d.juste);
    // The joined text is compared whole, so the order of the codes counts as well: "Que je relèv"
    // must give "terminaison,majuscules" and not the reverse. The expected answer is printed on
    // failure, because the row itself does not hold it.
    EXPECT_EQ(Codes(d), c.codes) << "attendue : " << d.attendue;
    for (const Constat& constat : d.constats) {
        // Each sentence ends with the expected answer and names the verb or shows it conjugated.
        EXPECT_NE(constat.phrase.find(d.attendue), std::string::npos) << constat.phrase;
        // A sentence closes on the expected answer, and an interrogative one brings its own mark:
        // for "a il aimé ?" the text ends with "a-t-il aimé ?" and no full stop follows.
        EXPECT_TRUE(constat.phrase.ends_with('.') || constat.phrase.ends_with('?'))
            << constat.phrase;
    }
}

// Each row is a wrong answer with the rules it must be charged with, grouped by rule. Near pairs
// fix the borders between rules: "elles ont allé" and "elles ont allées" are both charged with the
// auxiliary alone, while "elles ont aimées", whose auxiliary is right, is charged with the
// agreement. GoogleTest numbers the rows by position, so a row inserted in the middle renames the
// tests after it.
INSTANTIATE_TEST_SUITE_P(
    FautesCourantes, Erreurs,
    ::testing::Values(
        // orthographe: the spelling changes of the verb's kind
        Cas{"appeler", "actif", Aff, Ind, "présent", Sg, P1, M, "j'appele", "orthographe"},
        Cas{"jeter", "actif", Aff, Ind, "futur simple", Sg, P1, M, "je jeterai", "orthographe"},
        Cas{"manger", "actif", Aff, Ind, "présent", Pl, P1, M, "nous mangons", "orthographe"},
        Cas{"placer", "actif", Aff, Ind, "imparfait", Sg, P1, M, "je placais", "orthographe"},
        Cas{"acheter", "actif", Aff, Ind, "présent", Sg, P1, M, "j'achete", "orthographe"},
        Cas{"céder", "actif", Aff, Ind, "présent", Sg, P3, M, "il céde", "orthographe"},
        Cas{"payer", "actif", Aff, Ind, "présent", Pl, P3, M, "ils payent", "orthographe"},
        // accents
        Cas{"aimer", "actif", Aff, Ind, "passé simple", Pl, P1, M, "nous aimames", "accents"},
        Cas{"aimer", "actif", Aff, Ind, "passé composé", Sg, P1, M, "j'ai aime", "accents"},
        Cas{"être", "actif", Aff, Ind, "imparfait", Sg, P1, M, "j'etais", "accents"},
        // terminaison: the ending of another person, number or tense
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P2, M, "tu aime", "terminaison"},
        Cas{"aimer", "actif", Aff, Ind, "futur simple", Pl, P3, M, "ils aimerons", "terminaison"},
        Cas{"aimer", "actif", Aff, Ind, "imparfait", Sg, P1, M, "j'aimai", "temps"},
        Cas{"aimer", "actif", Aff, Ind, "futur simple", Sg, P1, M, "j'aimerais", "temps"},
        Cas{"aimer", "actif", Aff, Ind, "passé composé", Sg, P1, M, "j'ai aimer", "terminaison"},
        Cas{"aller", "actif", Aff, Ind, "présent", Sg, P1, M, "je va", "terminaison"},
        Cas{"avoir", "actif", Aff, Ind, "présent", Sg, P3, M, "il as", "terminaison"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Pl, P1, M, "nous aimont", "terminaison"},
        Cas{"avoir", "actif", Aff, Sub, "présent", Sg, P3, M, "qu'il ait eu", "temps"},
        Cas{"aimer", "actif", Aff, Ind, "passé composé", Sg, P1, M, "j'aimai", "temps"},
        Cas{"relever", "actif", Aff, Sub, "présent", Sg, P1, M, "Que je relèv",
            "terminaison,majuscules"},
        // auxiliaire
        Cas{"aller", "actif", Aff, Ind, "passé composé", Sg, P3, M, "il a allé", "auxiliaire"},
        Cas{"aller", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles ont allé", "auxiliaire"},
        Cas{"aimer", "actif", Aff, Ind, "passé composé", Sg, P1, M, "je suis aimé", "auxiliaire"},
        Cas{"monter", "actif", Aff, Ind, "plus-que-parfait", Sg, P3, M, "il avait monté",
            "auxiliaire"},
        Cas{"laver", "pronominal", Aff, Ind, "passé composé", Sg, P1, M, "je m'ai lavé",
            "auxiliaire"},
        // accord: the agreement of the past participle
        Cas{"aller", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles sont allé", "accord"},
        Cas{"arriver", "actif", Aff, Ind, "passé composé", Sg, P1, F, "je suis arrivé", "accord"},
        Cas{"aimer", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles ont aimées", "accord"},
        Cas{"laver", "pronominal", Aff, Ind, "passé composé", Pl, P3, M, "ils se sont lavé",
            "accord"},
        Cas{"aller", "actif", Aff, Part, "passé", "-", "-", F, "allé", "accord"},
        Cas{"aimer", "passif", Aff, Part, "passé", "-", "-", F, "aimé", "accord"},
        // elision
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "je aime", "elision"},
        Cas{"hacher", "actif", Aff, Ind, "présent", Sg, P1, M, "j'hache", "elision"},
        Cas{"aimer", "pronominal", Aff, Ind, "présent", Pl, P3, M, "ils se aiment", "elision"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P3, M, "il ne aime pas", "elision"},
        Cas{"aimer", "actif", Aff, Sub, "présent", Sg, P3, M, "que il aime", "elision"},
        // pronom
        Cas{"laver", "pronominal", Aff, Ind, "présent", Sg, P1, M, "je lave", "pronom"},
        Cas{"laver", "pronominal", Aff, Ind, "présent", Sg, P1, M, "je se lave", "pronom"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P3, F, "il aime", "pronom"},
        Cas{"en aller", "pronominal", Aff, Ind, "présent", Sg, P1, M, "je me vais", "pronom"},
        Cas{"y aller", "actif", Aff, Ind, "présent", Sg, P1, M, "je vais", "pronom"},
        Cas{"y aller", "actif", Aff, Ind, "futur simple", Sg, P1, M, "j'y irai", "pronom"},
        Cas{"laver", "pronominal", Aff, Imp, "présent", Sg, P2, M, "lave toi", "pronom"},
        Cas{"en aller", "pronominal", Aff, Imp, "présent", Sg, P2, M, "va-t-en", "elision"},
        // negation
        Cas{"aimer", "actif", Neg, Ind, "passé composé", Sg, P1, M, "je n'ai aimé pas", "negation"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P1, M, "j'aime pas", "negation"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'aime", "negation"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "je n'aime pas", "negation"},
        // inversion
        Cas{"aimer", "actif", Int, Ind, "passé composé", Sg, P3, M, "a il aimé ?", "inversion"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P3, M, "aime-il ?", "inversion"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P2, M, "aimes tu ?", "inversion"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P2, M, "tu aimes ?", "inversion"},
        // espaces and majuscules
        Cas{"aimer", "pronominal", Aff, Ind, "présent", Pl, P3, F, "Elles s'aiment", "majuscules"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "j' aime", "espaces"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Pl, P1, M, " nous  aimons", "espaces"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P3, M, "aime-t-il  ?", "espaces"},
        // several rules at once
        Cas{"manger", "actif", Aff, Ind, "présent", Pl, P1, M, "Nous mangons",
            "orthographe,majuscules"},
        Cas{"aller", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles ont allées",
            "auxiliaire"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "Je aime", "elision,majuscules"},
        Cas{"aller", "actif", Aff, Ind, "passé composé", Sg, P3, M, "Il a allé",
            "auxiliaire,majuscules"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P2, M, "tu n'aime pas", "terminaison"},
        Cas{"appeler", "actif", Aff, Ind, "présent", Pl, P3, M, "ils appele",
            "orthographe,terminaison"},
        // autre; a typographic apostrophe is no fault of its own
        Cas{"aimer", "actif", Aff, Ind, "imparfait", Sg, P1, M, "j’aimai", "temps"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "je chante", "autre"},
        Cas{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "", "autre"}));

// The sentences are French written for the learner, with the verb of the question.
TEST(Phrases, UseTheVerbOfTheQuestion) {
    // Pairs a case with the whole sentence expected. The last field of each case, the codes, is
    // empty because this test reads only the text; most of these answers also stand in the table
    // above with their codes.
    const struct {
        Cas cas;
        std::string_view phrase;
    } exemples[] = {
        {{"appeler", "actif", Aff, Ind, "présent", Sg, P1, M, "j'appele", ""},
         "appeler double le l devant un e muet : j'appelle."},
        {{"aller", "actif", Aff, Ind, "passé composé", Sg, P3, M, "il a allé", ""},
         "aller se conjugue avec être aux temps composés : il est allé."},
        {{"aller", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles sont allé", ""},
         "Avec être, le participe passé d'aller s'accorde avec le sujet : elles sont allées."},
        {{"hacher", "actif", Aff, Ind, "présent", Sg, P1, M, "j'hache", ""},
         "Le h de hacher est aspiré, donc « je » ne s'élide pas : je hache."},
        {{"aimer", "actif", Aff, Ind, "présent", Sg, P1, M, "je aime", ""},
         "Devant une voyelle ou un h muet, « je » devient « j' » : j'aime."},
        {{"aimer", "actif", Aff, Ind, "futur simple", Pl, P3, M, "ils aimerons", ""},
         "Cette terminaison est celle d'une autre forme : aimer au futur simple, 3e personne du "
         "pluriel, donne ils aimeront."},
        {{"aimer", "actif", Int, Ind, "passé composé", Sg, P3, M, "a il aimé ?", ""},
         "Entre un verbe terminé par une voyelle et il, elle ou on, on intercale -t- : "
         "a-t-il aimé ?"},
        {{"manger", "actif", Aff, Ind, "présent", Pl, P1, M, "nous mangons", ""},
         "manger garde un e après le g devant a et o : nous mangeons."},
        {{"en aller", "pronominal", Aff, Imp, "présent", Sg, P2, M, "va-t-en", ""},
         "Après l'impératif, t' est le pronom te élidé : il prend une apostrophe, pas un trait "
         "d'union : va-t'en."},
        {{"aimer", "actif", Aff, Ind, "présent", Pl, P1, M, "nous aimont", ""},
         "La terminaison ne convient pas : aimer au présent de l'indicatif, 1ère personne du "
         "pluriel, donne nous aimons."},
        {{"aller", "actif", Aff, Part, "passé", "-", "-", F, "allé", ""},
         "Employé seul, le participe passé d'aller s'accorde ici au féminin singulier : allée."},
        {{"y aller", "actif", Aff, Ind, "futur simple", Sg, P1, M, "j'y irai", ""},
         "Au futur et au conditionnel, y aller ne prend pas de y devant ir- : j'irai."},
        {{"laver", "pronominal", Aff, Ind, "présent", Sg, P1, M, "je lave", ""},
         "se laver demande ici le pronom me : je me lave."},
    };
    for (const auto& e : exemples) {
        const Diagnostic d = Diagnostiquer(e.cas, DonneesDiagnostic::Toutes().Verbe(e.cas.verbe));
        // Calling front() on an empty vector is undefined behaviour, so the test stops here when
        // there is no finding. The typed answer is printed to tell which row it was.
        ASSERT_FALSE(d.constats.empty()) << e.cas.reponse;
        // Only the first finding is compared, so these rows also depend on the order in which the
        // findings come.
        EXPECT_EQ(d.constats.front().phrase, e.phrase);
    }
}

// The sentences follow what the expected form depends on: the list of the indirect reflexives
// (no agreement) and the option that gives avoir to the verbs with two auxiliaries.
TEST(Phrases, FollowTheIndirectReflexivesAndTheAvoirOption) {
    DonneesDiagnostic& donnees = DonneesDiagnostic::Toutes();
    // Fixes the third person plural of the passé composé and leaves the form at its default, so
    // that the verb, the voice, the gender, the avoir option and the answer are all that varies
    // between the three checks below.
    const auto premiere = [&](std::string_view verbe, Voice voix, Gender genre, bool avoirPourDeux,
                              std::string_view reponse) {
        const TVerbe v = donnees.Verbe(verbe);
        const FormRequest demande{.verb = v,
                                  .model = donnees.Modele(),
                                  .voice = voix,
                                  .tense = TempsDe(Ind, "passé composé"),
                                  .number = Number::Plural,
                                  .person = Person::Third,
                                  .gender = genre,
                                  .options = {.avoirDeuxAuxiliaires = avoirPourDeux}};
        const Diagnostic d = Diagnostiquer(demande, donnees.Lecteurs(v), reponse);
        // With no finding this gives an empty string, so the comparison fails with a readable
        // message instead of calling front() on an empty vector.
        return d.constats.empty() ? std::string() : d.constats.front().phrase;
    };
    // "elles se sont parlées" makes the participle agree, which is right for "elles se sont
    // lavées" but not for a verb whose reflexive pronoun is an indirect object. The sentence must
    // give that reason, not the general rule of agreement.
    EXPECT_EQ(
        premiere("parler", Voice::Pronominal, Gender::Feminine, false, "elles se sont parlées"),
        "Le pronom réfléchi de se parler est complément d'objet indirect, donc le participe "
        "passé ne s'accorde pas : elles se sont parlé.");
    // With the option on, "ont" is the right auxiliary for monter, so the one fault left in "elles
    // ont montées" is the agreement with the subject.
    EXPECT_EQ(premiere("monter", Voice::Active, Gender::Feminine, true, "elles ont montées"),
              "Avec avoir, le participe passé de monter ne s'accorde pas avec le sujet : elles ont "
              "monté.");
    // The reverse of the default: in the table of Erreurs, without the option, "il avait monté" is
    // the answer charged with the auxiliary. Here "ils sont montés" is refused, and the sentence
    // must name the option, as être would otherwise be accepted for this verb.
    EXPECT_EQ(premiere("monter", Voice::Active, Gender::Masculine, true, "ils sont montés"),
              "Avec l'option « avoir » des verbes à deux auxiliaires, monter se conjugue avec "
              "avoir aux temps composés : ils ont monté.");
}

// The rule named and its sentence follow what the answer actually is: the form of another tense,
// the change of the stem it misses or adds, under the spelling and auxiliary options.
TEST(Phrases, NameTheTenseGivenAndTheChangeOfTheStemMissed) {
    // Each constant sets one option and leaves the others at their defaults. Trad states
    // `reforme1990` as false in full, so its rows keep their meaning whatever the default is.
    constexpr ConjugationOptions Trad{.reforme1990 = false};
    constexpr ConjugationOptions R1990{.reforme1990 = true};
    constexpr ConjugationOptions Avoir{.avoirDeuxAuxiliaires = true};
    // Adds the options to the case, because the same kind of answer can be right or wrong by them.
    // For ficeler, "il ficèle" is the fault under Trad and "il ficelle" under R1990, each being
    // the answer expected by the other. "nous jettons" stands under both, since the doubled t has
    // no place there in either spelling. The codes are filled in here and checked along with the
    // sentence.
    const struct {
        Cas cas;
        ConjugationOptions options;
        std::string_view phrase;
    } exemples[] = {
        // temps: another tense or mood, same person
        {{"aimer", "actif", Aff, Sub, "plus-que-parfait", Sg, P3, M, "qu'il ait aimé", "temps"},
         Trad,
         "C'est le subjonctif passé ; aimer au plus-que-parfait du subjonctif, 3e personne du "
         "singulier, donne qu'il eût aimé."},
        {{"chanter", "actif", Aff, Ind, "imparfait", Sg, P3, M, "il chanta", "temps"},
         Trad,
         "C'est le passé simple ; chanter à l'imparfait, 3e personne du singulier, donne il "
         "chantait."},
        {{"chanter", "actif", Aff, Ind, "imparfait", Pl, P1, M, "nous chantons", "temps"},
         Trad,
         "C'est le présent de l'indicatif ; chanter à l'imparfait, 1ère personne du pluriel, "
         "donne nous chantions."},
        {{"aimer", "actif", Aff, Sub, "imparfait", Sg, P1, M, "que j'aime", "temps"},
         Trad,
         "C'est le subjonctif présent ; aimer à l'imparfait du subjonctif, 1ère personne du "
         "singulier, donne que j'aimasse."},
        {{"aller", "actif", Aff, Ind, "passé composé", Sg, P3, M, "il était allé", "temps"},
         Trad,
         "C'est le plus-que-parfait ; aller au passé composé, 3e personne du singulier, donne il "
         "est allé."},
        {{"aimer", "actif", Aff, Ind, "futur simple", Pl, P3, M, "ils aimerons", "terminaison"},
         Trad,
         "Cette terminaison est celle d'une autre forme : aimer au futur simple, 3e personne du "
         "pluriel, donne ils aimeront."},
        {{"aimer", "actif", Aff, Ind, "présent", Sg, P2, M, "tu aime", "terminaison"},
         Trad,
         "Cette terminaison est celle d'une autre forme : aimer au présent de l'indicatif, 2e "
         "personne du singulier, donne tu aimes."},
        // orthographe: the stem's change, missed or added where it has no place
        {{"jeter", "actif", Aff, Ind, "présent", Pl, P1, M, "nous jettons", "orthographe"},
         Trad,
         "jeter ne double le t que devant un e muet : nous jetons."},
        {{"jeter", "actif", Aff, Ind, "présent", Pl, P1, M, "nous jettons", "orthographe"},
         R1990,
         "jeter ne double le t que devant un e muet : nous jetons."},
        {{"appeler", "actif", Aff, Ind, "imparfait", Pl, P2, M, "vous appelliez", "orthographe"},
         Trad,
         "appeler ne double le l que devant un e muet : vous appeliez."},
        {{"appeler", "actif", Aff, Ind, "présent", Pl, P1, M, "nous appellons", "orthographe"},
         Trad,
         "appeler ne double le l que devant un e muet : nous appelons."},
        {{"jeter", "actif", Aff, Ind, "futur simple", Sg, P1, M, "je jeterai", "orthographe"},
         R1990,
         "jeter double le t devant un e muet : je jetterai."},
        {{"geler", "actif", Aff, Ind, "présent", Sg, P3, M, "il gelle", "orthographe"},
         Trad,
         "geler change le e en è devant une syllabe muette, sans doubler le l : il gèle."},
        {{"geler", "actif", Aff, Ind, "présent", Pl, P1, M, "nous gellons", "orthographe"},
         R1990,
         "geler ne double jamais le l : nous gelons."},
        {{"acheter", "actif", Aff, Ind, "présent", Sg, P1, M, "j'achette", "orthographe"},
         Trad,
         "acheter change le e en è devant une syllabe muette, sans doubler le t : j'achète."},
        {{"acheter", "actif", Aff, Ind, "présent", Pl, P1, M, "nous achètons", "orthographe"},
         Trad,
         "acheter ne change le e en è que devant une syllabe muette : nous achetons."},
        {{"ficeler", "actif", Aff, Ind, "présent", Sg, P3, M, "il ficèle", "orthographe"},
         Trad,
         "En orthographe traditionnelle, ficeler double le l devant un e muet : il ficelle."},
        {{"ficeler", "actif", Aff, Ind, "présent", Sg, P3, M, "il ficelle", "orthographe"},
         R1990,
         "En orthographe de 1990, ficeler change le e en è devant une syllabe muette, sans "
         "doubler le l : il ficèle."},
        {{"protéger", "actif", Aff, Ind, "présent", Pl, P1, M, "nous protégons", "orthographe"},
         Trad,
         "protéger garde un e après le g devant a et o : nous protégeons."},
        {{"protéger", "actif", Aff, Ind, "présent", Sg, P1, M, "je protége", "orthographe"},
         Trad,
         "protéger change le é en è devant une syllabe muette : je protège."},
        {{"protéger", "actif", Aff, Ind, "présent", Pl, P1, M, "nous protègeons", "orthographe"},
         R1990,
         "protéger ne change le é en è que devant une syllabe muette : nous protégeons."},
        {{"piéger", "actif", Aff, Ind, "imparfait", Sg, P3, M, "il piégait", "orthographe"},
         Trad,
         "piéger garde un e après le g devant a et o : il piégeait."},
        {{"siéger", "actif", Aff, Ind, "présent", Pl, P3, M, "ils siégent", "orthographe"},
         Trad,
         "siéger change le é en è devant une syllabe muette : ils siègent."},
        {{"abréger", "actif", Aff, Ind, "présent", Sg, P3, M, "il abrége", "orthographe"},
         Trad,
         "abréger change le é en è devant une syllabe muette : il abrège."},
        {{"rapiécer", "actif", Aff, Ind, "présent", Pl, P1, M, "nous rapiécons", "orthographe"},
         Trad,
         "rapiécer prend une cédille sous le c devant a et o : nous rapiéçons."},
        {{"rapiécer", "actif", Aff, Ind, "présent", Sg, P1, M, "je rapiéce", "orthographe"},
         Trad,
         "rapiécer change le é en è devant une syllabe muette : je rapièce."},
        {{"dépecer", "actif", Aff, Ind, "imparfait", Sg, P1, M, "je dépecais", "orthographe"},
         Trad,
         "dépecer prend une cédille sous le c devant a et o : je dépeçais."},
        {{"dépecer", "actif", Aff, Ind, "présent", Sg, P1, M, "je dépece", "orthographe"},
         Trad,
         "dépecer change le e en è devant une syllabe muette : je dépèce."},
        {{"dépecer", "actif", Aff, Ind, "imparfait", Pl, P1, M, "nous dépeçions", "orthographe"},
         Trad,
         "dépecer ne prend une cédille sous le c que devant a et o : nous dépecions."},
        {{"céder", "actif", Aff, Ind, "présent", Pl, P1, M, "nous cèdons", "orthographe"},
         R1990,
         "céder ne change le é en è que devant une syllabe muette : nous cédons."},
        {{"céder", "actif", Aff, Ind, "futur simple", Sg, P1, M, "je cèderai", "orthographe"},
         Trad,
         "céder garde son é au futur et au conditionnel en orthographe traditionnelle : je "
         "céderai."},
        {{"céder", "actif", Aff, Ind, "futur simple", Sg, P1, M, "je céderai", "orthographe"},
         R1990,
         "En orthographe de 1990, céder change le é en è devant une syllabe muette, au futur et "
         "au conditionnel aussi : je cèderai."},
        // accord under the avoir option; the pronoun's place in the negative imperative
        {{"monter", "actif", Aff, Ind, "passé composé", Pl, P3, F, "elles ont montées", "accord"},
         Avoir,
         "Avec avoir, le participe passé de monter ne s'accorde pas avec le sujet : elles ont "
         "monté."},
        {{"lever", "pronominal", Neg, Imp, "présent", Sg, P2, M, "ne lève-toi pas", "pronom"},
         Trad,
         "À l'impératif négatif, le pronom se place devant le verbe : ne te lève pas."},
        {{"lever", "pronominal", Neg, Imp, "présent", Pl, P1, M, "ne levons-nous pas", "pronom"},
         R1990,
         "À l'impératif négatif, le pronom se place devant le verbe : ne nous levons pas."},
    };
    DonneesDiagnostic& donnees = DonneesDiagnostic::Toutes();
    for (const auto& e : exemples) {
        const Cas& c = e.cas;
        const TVerbe verbe = donnees.Verbe(c.verbe);
        // Built here and not through the helper that takes a Cas, since that one has no way to
        // pass the options on.
        const FormRequest demande{.verb = verbe,
                                  .model = donnees.Modele(),
                                  .voice = VoixDe(c.voix),
                                  .tense = TempsDe(c.mode, c.temps),
                                  .form = Lu(FormFromLabel(c.forme), c.forme),
                                  .number = NombreDe(c.nombre),
                                  .person = PersonneDe(c.personne),
                                  .gender = GenreDe(c.genre),
                                  .options = e.options};
        const Diagnostic d = Diagnostiquer(demande, donnees.Lecteurs(verbe), c.reponse);
        // Adds the question to each failure message until the end of this turn of the loop. The
        // text comes from PrintTo, which knows nothing of the options, so the two rows for "nous
        // jettons" give the same trace.
        SCOPED_TRACE(testing::PrintToString(c));
        EXPECT_FALSE(d.juste);
        EXPECT_EQ(Codes(d), c.codes);
        // Guards the front() below. A failure leaves the whole test, so the rows after it are not
        // run, whereas a wrong code or sentence lets the loop go on.
        ASSERT_FALSE(d.constats.empty());
        EXPECT_EQ(d.constats.front().phrase, e.phrase);
    }
}

// Right answers, and the question mark the check lets the learner leave out.
// Right answers, with the question mark the check lets the learner leave out and the
// typographic apostrophe it reads as the straight one.
TEST(Diagnostic, NeverFaultsARightAnswer) {
    // The mark may follow a space, touch the word or be absent. The tolerance stops there: in the
    // table of Erreurs, two spaces before the mark are charged with "espaces".
    for (std::string_view reponse : {"a-t-il aimé ?", "a-t-il aimé?", "a-t-il aimé"}) {
        const Cas c{"aimer", "actif", Int, Ind, "passé composé", Sg, P3, M, reponse, ""};
        const Diagnostic d = Diagnostiquer(c, DonneesDiagnostic::Toutes().Verbe("aimer"));
        EXPECT_TRUE(d.juste) << reponse;
        // Checked apart from `juste`, because the two are separate fields: an answer held right
        // must not come with an explanation of a fault.
        EXPECT_TRUE(d.constats.empty()) << reponse;
    }
    // Joins both tolerances in one answer: the curly apostrophe, three bytes in UTF-8 where the
    // straight one takes a single byte, with the question mark present and then left out.
    for (std::string_view reponse : {"n’as-tu pas aimé ?", "n’as-tu pas aimé"}) {
        const Cas c{"aimer", "actif", "interrogative-négative", Ind, "passé composé", Sg, P2, M,
                    reponse, ""};
        const Diagnostic d = Diagnostiquer(c, DonneesDiagnostic::Toutes().Verbe("aimer"));
        EXPECT_TRUE(d.juste) << reponse;
        EXPECT_TRUE(d.constats.empty()) << reponse;
    }
}

// The caller can pass further accepted answers as a last argument. Without them "paye" is a fault
// for payer, as the row "ils payent" of the table shows with "orthographe"; with them, "je paye"
// is right.
TEST(Diagnostic, AcceptsTheOtherSpellingsItIsGiven) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    const TVerbe payer = d.Verbe("payer");
    const FormRequest demande{.verb = payer,
                              .model = d.Modele(),
                              .tense = TempsDe(Ind, "présent"),
                              .number = Number::Singular,
                              .person = Person::First};
    const std::string autres[] = {"je paye"};
    EXPECT_TRUE(Diagnostiquer(demande, d.Lecteurs(payer), "je paye", autres).juste);
    // One capital away from the alternative. The answer is explained against "je paye", the
    // accepted spelling it resembles, so the capital is the only fault named. Explained against
    // another spelling of the form, it would be charged with more than "majuscules".
    const Diagnostic faux = Diagnostiquer(demande, d.Lecteurs(payer), "je Paye", autres);
    EXPECT_FALSE(faux.juste);
    EXPECT_EQ(faux.attendue, "je paye");
    EXPECT_EQ(Codes(faux), "majuscules");
}

// Every form the engine gives is right against itself, and its hint is a proper start of it;
// another form of the same verb is wrong and always explained. A deterministic sample of the list,
// all voices, tenses, persons and sentence forms.
TEST(Diagnostic, NoFormOfTheEngineIsFaultedAgainstItself) {
    // Feeds the output of the engine back as the typed answer, so no table of right answers is
    // needed. The loops go from verb to voice, mood, simple or compound, rank of the tense,
    // number, person and sentence form, and each level skips the combinations that do not exist.
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    int verifiees = 0, expliquees = 0;
    int rangVerbe = 0;
    for (const TVerbe& verbe : d.Liste()) {
        // Takes the verbs of rank 0, 7, 14 and so on, plus each one whose class is not Regular.
        // The increment must stay on the left of ||, where it runs for every verb; on the right it
        // would be skipped after an irregular verb and the sample would shift.
        const bool echantillon = rangVerbe++ % 7 == 0 || verbe.Classe != VerbClass::Regular;
        if (!echantillon) continue;
        const ModelReaders lecteurs = d.Lecteurs(verbe);
        for (Voice voix : AllVoices) {
            if (!HasVoice(verbe, voix)) continue;
            for (Mood mode : AllMoods)
                for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound})
                    for (int rang = 1; rang <= static_cast<int>(SimpleTensesOf(mode).size());
                         ++rang) {
                        // Ranks start at 1. The compound tenses are reached with the ranks of the
                        // simple ones of the same mood, so a pair may have no named tense; the
                        // next line drops those, along with the tenses the voice does not have.
                        const Tense temps = TenseOf(mode, rang, sorte);
                        if (IsUnnamed(temps) || !VoixExiste(voix, temps)) continue;
                        // Infinitives and participles are asked for with number and person None.
                        // The loops below still run for them: the three persons repeat one
                        // request, and the number only chooses the gender, so each form is checked
                        // and counted several times.
                        const bool personnel = mode != Mood::Infinitive && mode != Mood::Participle;
                        for (Number nombre : {Number::Singular, Number::Plural})
                            for (Person personne : {Person::First, Person::Second, Person::Third})
                                for (SentenceForm forme : AllForms) {
                                    if (!FormeExiste(forme, temps)) continue;
                                    // The imperative has the 2nd person singular and the 1st
                                    // and 2nd plural only.
                                    const bool imperatifSansPersonne =
                                        mode == Mood::Imperative &&
                                        (personne == Person::Third ||
                                         (nombre == Number::Singular && personne == Person::First));
                                    if (imperatifSansPersonne) continue;
                                    // The gender follows the number, masculine in the singular and
                                    // feminine in the plural. A participle that agrees thus shows
                                    // either no ending or both marks, as in "allé" and "allées";
                                    // the two other pairings are not visited here.
                                    const FormRequest f{
                                        .verb = verbe,
                                        .model = d.Modele(),
                                        .voice = voix,
                                        .tense = temps,
                                        .form = forme,
                                        .number = personnel ? nombre : Number::None,
                                        .person = personnel ? personne : Person::None,
                                        .gender = nombre == Number::Plural ? Gender::Feminine
                                                                           : Gender::Masculine};
                                    const std::string juste = SansMarques(Conjuguer(f, lecteurs));
                                    // The engine answers with this value when the verb lacks the
                                    // form. It is no answer to type, so the combination is passed
                                    // over before it is counted.
                                    if (juste == NonDisponible) continue;
                                    const Diagnostic diag = Diagnostiquer(f, lecteurs, juste);
                                    ++verifiees;
                                    // An assertion and not an expectation: a fault in the
                                    // diagnosis could touch thousands of forms, and the first one
                                    // is enough to read.
                                    ASSERT_TRUE(diag.juste && diag.constats.empty())
                                        << verbe.Infinitif << " : " << juste;
                                    // The hint is a proper start of the answer; it may be
                                    // empty only where the verb word opens the answer.
                                    const std::string indice = Indice(f, lecteurs);
                                    // Lists where the hint may be empty. "ai-je" is such a case:
                                    // the verb comes first and gives no common start. The negative
                                    // interrogative is not listed, since its answer opens with
                                    // "ne" or "n'" before the verb, which leaves something to
                                    // show.
                                    const bool verbeEnTete = forme == SentenceForm::Interrogative ||
                                                             mode == Mood::Imperative || !personnel;
                                    // The strict comparison of sizes forbids a hint that gives the
                                    // whole answer away, and starts_with compares bytes, so
                                    // accents have to match too.
                                    ASSERT_TRUE((!indice.empty() || verbeEnTete) &&
                                                indice.size() < juste.size() &&
                                                juste.starts_with(indice))
                                        << verbe.Infinitif << " " << Label(voix) << " "
                                        << Label(temps) << " " << Label(forme) << " : " << juste
                                        << " / " << indice;
                                    // One wrong answer in 400: the form of the first person
                                    // singular, explained by at least one code.
                                    if (verifiees % 400 != 0 || !personnel) continue;
                                    // A copy with only the number and person changed. The gender
                                    // stays, so a plural sample is compared with a feminine first
                                    // person singular.
                                    FormRequest autre = f;
                                    autre.number = Number::Singular;
                                    autre.person = Person::First;
                                    const std::string faux =
                                        SansMarques(Conjuguer(autre, lecteurs));
                                    // The two persons can share one text, above all when the
                                    // sampled form is itself the first person singular, and the
                                    // imperative has no such person. Neither gives a wrong answer
                                    // to explain.
                                    if (faux == juste || faux == NonDisponible) continue;
                                    const Diagnostic d2 = Diagnostiquer(f, lecteurs, faux);
                                    EXPECT_FALSE(d2.juste) << faux;
                                    EXPECT_FALSE(d2.constats.empty()) << faux;
                                    ++expliquees;
                                }
                    }
        }
    }
    // These floors keep the test from passing on an empty or shrunken list. One form in 400 is a
    // candidate for a wrong answer, so more than 25 explained needs at least 26 candidates, that
    // is 10,400 forms checked, and more once the skipped candidates are counted.
    EXPECT_GT(verifiees, 10000);
    EXPECT_GT(expliquees, 25);
}

// Whatever is typed is explained without failing: broken UTF-8, control characters, a huge text.
TEST(Diagnostic, AnyTypedTextIsExplained) {
    // The first text has a lead byte followed by "(", which cannot continue it; the third has a
    // whole curly apostrophe, then a sequence cut after two bytes. The length 8 keeps the zero
    // byte in the middle: the literal has seven characters and the eighth byte is its own
    // terminator, so a larger number would read past the array. The long text is 1,048,576
    // letters.
    const std::string textes[] = {std::string("j'\xC3\x28ime"),
                                  std::string("j'a\0ime", 8),
                                  "\xE2\x80\x99\xE2\x80",
                                  std::string(1 << 20, 'a'),
                                  "a-t-il-t-il ? ? ?",
                                  "''''--  --''",
                                  "?"};
    for (const std::string& texte : textes) {
        // The case only views `texte`, which belongs to the array and so lives longer than the
        // case.
        const Cas c{"aimer", "actif", Int, Ind, "passé composé", Sg, P3, M, texte, ""};
        const Diagnostic d = Diagnostiquer(c, DonneesDiagnostic::Toutes().Verbe("aimer"));
        EXPECT_FALSE(d.juste);
        EXPECT_FALSE(d.constats.empty());
        // The expected answer depends on the question alone and must stay intact whatever was
        // typed.
        EXPECT_EQ(d.attendue, "a-t-il aimé ?");
        // Called on the raw text, since this function also receives typed input and must cope with
        // broken UTF-8 by itself. None of the texts equals the expected answer, so something has
        // to be marked.
        EXPECT_FALSE(LettresDifferentes(texte, d.attendue).empty());
    }
}

// The hint keeps what stands before the verb word, then the letters that word shares with the
// other forms. For "j'ai aimé" it gives the auxiliary whole and "aim"; for "nous avons été" it
// ends after the auxiliary, with no trailing space. An interrogative has nothing before the verb,
// so only "aim" is left of "aime-t-il ?".
TEST(Indice, GivesTheStartOfTheAnswerBeforeTheStemChanges) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    const struct {
        std::string_view verbe, voix, mode, temps, nombre, personne;
        SentenceForm forme;
        std::string_view indice;
    } cas[] = {
        {"aimer", "actif", Ind, "présent", Sg, P1, SentenceForm::Affirmative, "j'aim"},
        {"aimer", "actif", Ind, "futur simple", Pl, P1, SentenceForm::Affirmative, "nous aim"},
        {"aimer", "actif", Ind, "passé composé", Sg, P1, SentenceForm::Affirmative, "j'ai aim"},
        {"aimer", "actif", Ind, "passé composé", Sg, P1, SentenceForm::Negative, "je n'ai pas aim"},
        {"laver", "pronominal", Ind, "passé composé", Sg, P3, SentenceForm::Affirmative,
         "il s'est lav"},
        {"aimer", "passif", Ind, "présent", Sg, P3, SentenceForm::Affirmative, "il est aim"},
        {"aimer", "actif", Ind, "présent", Sg, P3, SentenceForm::Interrogative, "aim"},
        // vais shares no letter with the stem of aller.
        {"en aller", "pronominal", Ind, "présent", Sg, P1, SentenceForm::Affirmative, "je m'en"},
        {"avoir", "actif", Ind, "présent", Sg, P1, SentenceForm::Affirmative, "j'"},
        // ai shares no letter with every form of the present of avoir (ont): no hint.
        {"avoir", "actif", Ind, "présent", Sg, P1, SentenceForm::Interrogative, ""},
        {"être", "actif", Ind, "passé composé", Pl, P1, SentenceForm::Affirmative, "nous avons"},
    };
    for (const auto& c : cas) {
        const TVerbe verbe = d.Verbe(c.verbe);
        // The gender is not set, so the default of FormRequest applies to every row.
        const FormRequest f{.verb = verbe,
                            .model = d.Modele(),
                            .voice = VoixDe(c.voix),
                            .tense = TempsDe(c.mode, c.temps),
                            .form = c.forme,
                            .number = NombreDe(c.nombre),
                            .person = PersonneDe(c.personne)};
        EXPECT_EQ(Indice(f, d.Lecteurs(verbe)), c.indice) << c.verbe << " " << c.temps;
    }
}

// A Plage is a pair of byte offsets into the expected answer, the second one excluded. In
// "j'appelle" the letters l stand at 6 and 7, and the missing one is marked as {6, 7}. The extra
// parentheses around each vector keep the preprocessor from splitting the macro arguments at the
// comma inside the braces.
TEST(LettresDifferentes, MarkTheCharactersOfTheExpectedAnswerThatDiffer) {
    // One letter missing, one accent (two bytes), one letter wrong, identical texts.
    EXPECT_EQ(LettresDifferentes("j'appele", "j'appelle"), (std::vector<Plage>{{6, 7}}));
    // The è fills bytes 5 and 6, and the range covers both: a range of one byte would cut the
    // character in two when the text is displayed.
    EXPECT_EQ(LettresDifferentes("j'achete", "j'achète"), (std::vector<Plage>{{5, 7}}));
    EXPECT_EQ(LettresDifferentes("ils aimerons", "ils aimeront"), (std::vector<Plage>{{11, 12}}));
    EXPECT_TRUE(LettresDifferentes("j'aime", "j'aime").empty());
    // With nothing typed the whole answer is marked, and the neighbouring letters come as one
    // range, not as {0, 1} and {1, 2}.
    EXPECT_EQ(LettresDifferentes("", "tu"), (std::vector<Plage>{{0, 2}}));
    // An extra letter in the given answer marks nothing in the expected one.
    EXPECT_TRUE(LettresDifferentes("j'aimme", "j'aime").empty());
}

}  // namespace
