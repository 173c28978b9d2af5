// The negative, interrogative and interrogative-negative forms, written out from French grammar
// for every family of verbs, on the program's data files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;

constexpr std::string_view Aff = "affirmative";
constexpr std::string_view Neg = "négative";
constexpr std::string_view Int = "interrogative";
constexpr std::string_view IntNeg = "interrogative-négative";

// The program's verb list and model files.
class Donnees {
  public:
    static Donnees& Toutes() {
        static Donnees donnees;
        return donnees;
    }

    // A verb of the list, or one of the records below for the verbs it lacks.
    TVerbe Verbe(std::string_view nom) const {
        for (const TVerbe& v : {Hurler, Habler, Herser, Houer, Hisser, Yodler, Yperiser})
            if (v.Infinitif == nom) return v;
        const TVerbe verbe = ChercherVerbe(nom, liste_);
        EXPECT_NE(verbe.Classe, VerbClass::Unknown) << nom << " manque dans la liste";
        return verbe;
    }

    std::string Forme(const TVerbe& verbe, std::string_view voix, std::string_view forme,
                      std::string_view mode, std::string_view temps, std::string_view nombre,
                      std::string_view personne, std::string_view genre) {
        ChoisirFichierModele(fichiers_, verbe, modele_);
        return Conjuguer(FormRequest{.verb = verbe,
                                     .model = modele_,
                                     .voice = VoixDe(voix),
                                     .tense = TempsDe(mode, temps),
                                     .form = libelles::Lu(FormFromLabel(forme), forme),
                                     .number = NombreDe(nombre),
                                     .person = PersonneDe(personne),
                                     .gender = GenreDe(genre)},
                         LecteursDe(fichiers_));
    }

  private:
    Donnees()
        : liste_(ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes),
          modele_(VerbeModele(liste_)),
          fichiers_(CONJER_DATA_DIR) {}

    // Typed verbs, as the unknown-verb dialog completes them.
    const TVerbe Hurler = libelles::Verbe("hurler", true, false, '-', 'A', '?');
    const TVerbe Habler = libelles::Verbe("hâbler", false, false, '-', 'A', '?');
    const TVerbe Herser = libelles::Verbe("herser", true, false, '-', 'A', '?');
    const TVerbe Houer = libelles::Verbe("houer", true, false, '-', 'A', '?');
    const TVerbe Hisser = libelles::Verbe("hisser", true, true, '-', 'A', '?');
    const TVerbe Yodler = libelles::Verbe("yodler", false, false, '-', 'A', '?');
    const TVerbe Yperiser = libelles::Verbe("ypériser", true, false, '-', 'A', '?');

    TVerbes liste_;
    TVerbe modele_;
    FichiersModeles fichiers_;
};

struct Cas {
    std::string_view verbe, voix, forme, mode, temps, nombre, personne, genre, attendu;
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.verbe << ", " << c.voix << ", forme " << c.forme << ", " << c.mode << " " << c.temps
        << ", " << c.nombre << ", " << c.personne << ", " << c.genre;
}

class FormesDePhrase : public ::testing::TestWithParam<Cas> {};

TEST_P(FormesDePhrase, AreWrittenAsFrenchGrammarSays) {
    const Cas& c = GetParam();
    Donnees& d = Donnees::Toutes();
    const std::string forme =
        d.Forme(d.Verbe(c.verbe), c.voix, c.forme, c.mode, c.temps, c.nombre, c.personne, c.genre);
    EXPECT_EQ(SansMarques(forme), c.attendu) << forme;
}

INSTANTIATE_TEST_SUITE_P(
    NegativeModesPersonnels, FormesDePhrase,
    ::testing::Values(
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'aime pas"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P2, M, "tu n'aimes pas"},
        Cas{"aimer", "actif", Neg, Ind, "présent", Sg, P3, F, "elle n'aime pas"},
        Cas{"aimer", "actif", Neg, Sub, "présent", Sg, P1, M, "que je n'aime pas"},
        Cas{"aimer", "actif", Neg, Sub, "présent", Sg, P3, F, "qu'elle n'aime pas"},
        Cas{"aimer", "actif", Neg, Ind, "passé composé", Sg, P1, M, "je n'ai pas aimé"},
        Cas{"aimer", "actif", Neg, Sub, "passé", Sg, P1, M, "que je n'aie pas aimé"},
        Cas{"aimer", "actif", Neg, Ind, "conditionnel passé", Pl, P3, F,
            "elles n'auraient pas aimé"},
        Cas{"manger", "actif", Neg, Ind, "présent", Pl, P1, M, "nous ne mangeons pas"},
        Cas{"commencer", "actif", Neg, Ind, "imparfait", Sg, P3, M, "il ne commençait pas"},
        Cas{"appeler", "actif", Neg, Ind, "futur simple", Sg, P2, M, "tu n'appelleras pas"},
        Cas{"payer", "actif", Neg, Sub, "présent", Pl, P3, M, "qu'ils ne paient pas"},
        Cas{"jeter", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne jette pas"},
        Cas{"hurler", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne hurle pas"},
        Cas{"hurler", "actif", Neg, Ind, "passé composé", Sg, P1, M, "je n'ai pas hurlé"},
        Cas{"hâbler", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne hâble pas"},
        Cas{"herser", "actif", Neg, Sub, "présent", Sg, P1, M, "que je ne herse pas"},
        Cas{"houer", "actif", Neg, Ind, "imparfait", Sg, P3, F, "elle ne houait pas"},
        Cas{"habiter", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'habite pas"},
        Cas{"yodler", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne yodle pas"},
        Cas{"ypériser", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'ypérise pas"},
        Cas{"laver", "pronominal", Neg, Ind, "présent", Sg, P1, M, "je ne me lave pas"},
        Cas{"laver", "pronominal", Neg, Ind, "passé composé", Sg, P3, F, "elle ne s'est pas lavée"},
        Cas{"laver", "pronominal", Neg, Ind, "futur simple", Pl, P2, F, "vous ne vous laverez pas"},
        Cas{"lever", "pronominal", Neg, Ind, "présent", Sg, P1, M, "je ne me lève pas"},
        Cas{"hisser", "pronominal", Neg, Ind, "présent", Sg, P3, M, "il ne se hisse pas"},
        Cas{"en aller", "pronominal", Neg, Ind, "présent", Sg, P1, M, "je ne m'en vais pas"},
        Cas{"en aller", "pronominal", Neg, Ind, "passé composé", Sg, P1, M,
            "je ne m'en suis pas allé"},
        Cas{"en aller", "pronominal", Neg, Sub, "présent", Sg, P3, F, "qu'elle ne s'en aille pas"},
        Cas{"aller", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne vais pas"},
        Cas{"aller", "actif", Neg, Ind, "futur simple", Sg, P1, M, "je n'irai pas"},
        Cas{"y aller", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'y vais pas"},
        Cas{"y aller", "actif", Neg, Ind, "passé composé", Sg, P1, M, "je n'y suis pas allé"},
        Cas{"y aller", "actif", Neg, Ind, "futur simple", Sg, P1, M, "je n'irai pas"},
        Cas{"y aller", "actif", Neg, Sub, "présent", Pl, P1, M, "que nous n'y allions pas"},
        Cas{"envoyer", "actif", Neg, Ind, "futur simple", Sg, P1, M, "je n'enverrai pas"},
        Cas{"renvoyer", "actif", Neg, Ind, "présent", Sg, P1, M, "je ne renvoie pas"},
        Cas{"avoir", "actif", Neg, Ind, "présent", Sg, P1, M, "je n'ai pas"},
        Cas{"avoir", "actif", Neg, Ind, "passé composé", Sg, P3, M, "il n'a pas eu"},
        Cas{"être", "actif", Neg, Ind, "imparfait", Sg, P1, M, "je n'étais pas"},
        Cas{"être", "actif", Neg, Sub, "présent", Pl, P3, F, "qu'elles ne soient pas"},
        Cas{"arriver", "actif", Neg, Ind, "passé composé", Pl, P3, F, "elles ne sont pas arrivées"},
        Cas{"aimer", "passif", Neg, Ind, "présent", Sg, P1, M, "je ne suis pas aimé"},
        Cas{"aimer", "passif", Neg, Ind, "passé composé", Sg, P1, M, "je n'ai pas été aimé"},
        Cas{"aimer", "passif", Neg, Sub, "plus-que-parfait", Sg, P3, F,
            "qu'elle n'eût pas été aimée"},
        Cas{"neiger", "actif", Neg, Ind, "présent", Sg, P3, M, "il ne neige pas"},
        Cas{"neiger", "actif", Neg, Ind, "passé composé", Sg, P3, M, "il n'a pas neigé"},
        Cas{"neiger", "actif", Neg, Ind, "présent", Sg, P1, M, "n/a"}));

INSTANTIATE_TEST_SUITE_P(
    NegativeImperatif, FormesDePhrase,
    ::testing::Values(
        Cas{"aimer", "actif", Neg, Imp, "présent", Sg, P2, M, "n'aime pas"},
        Cas{"aimer", "actif", Neg, Imp, "présent", Pl, P1, M, "n'aimons pas"},
        Cas{"aimer", "actif", Neg, Imp, "passé", Sg, P2, M, "n'aie pas aimé"},
        Cas{"laver", "pronominal", Neg, Imp, "présent", Sg, P2, M, "ne te lave pas"},
        Cas{"laver", "pronominal", Neg, Imp, "présent", Pl, P1, M, "ne nous lavons pas"},
        Cas{"en aller", "pronominal", Neg, Imp, "présent", Sg, P2, M, "ne t'en va pas"},
        Cas{"en aller", "pronominal", Neg, Imp, "présent", Pl, P2, M, "ne vous en allez pas"},
        // vas-y loses its s: the s only links va to the y that follows it.
        Cas{"y aller", "actif", Neg, Imp, "présent", Sg, P2, M, "n'y va pas"},
        Cas{"y aller", "actif", Neg, Imp, "présent", Pl, P1, M, "n'y allons pas"},
        Cas{"y aller", "actif", Neg, Imp, "passé", Sg, P2, F, "n'y sois pas allée"},
        Cas{"aimer", "passif", Neg, Imp, "présent", Sg, P2, M, "ne sois pas aimé"},
        Cas{"hurler", "actif", Neg, Imp, "présent", Sg, P2, M, "ne hurle pas"},
        Cas{"envoyer", "actif", Neg, Imp, "présent", Sg, P2, M, "n'envoie pas"},
        Cas{"avoir", "actif", Neg, Imp, "présent", Sg, P2, M, "n'aie pas"},
        Cas{"être", "actif", Neg, Imp, "présent", Pl, P2, M, "ne soyez pas"},
        // The passive past imperative: n'aie pas été aimé(e), n'ayons pas été aimé(e)s.
        Cas{"aimer", "passif", Neg, Imp, "passé", Sg, P2, M, "n'aie pas été aimé"},
        Cas{"aimer", "passif", Neg, Imp, "passé", Pl, P1, F, "n'ayons pas été aimées"},
        Cas{"aimer", "passif", Neg, Imp, "passé", Pl, P2, M, "n'ayez pas été aimés"},
        Cas{"hurler", "passif", Neg, Imp, "passé", Sg, P2, F, "n'aie pas été hurlée"},
        Cas{"laver", "pronominal", Neg, Imp, "passé", Sg, P2, M, "n/a"},
        Cas{"neiger", "actif", Neg, Imp, "présent", Sg, P2, M, "n/a"}));

INSTANTIATE_TEST_SUITE_P(
    NegativeInfinitifEtParticipes, FormesDePhrase,
    ::testing::Values(
        Cas{"aimer", "actif", Neg, Inf, "présent", "-", "-", M, "ne pas aimer"},
        Cas{"aimer", "actif", Neg, Inf, "passé", "-", "-", M, "ne pas avoir aimé"},
        Cas{"laver", "pronominal", Neg, Inf, "présent", "-", "-", M, "ne pas se laver"},
        Cas{"laver", "pronominal", Neg, Inf, "passé", "-", "-", M, "ne pas s'être lavé"},
        Cas{"hisser", "pronominal", Neg, Inf, "présent", "-", "-", M, "ne pas se hisser"},
        Cas{"en aller", "pronominal", Neg, Inf, "présent", "-", "-", M, "ne pas s'en aller"},
        Cas{"y aller", "actif", Neg, Inf, "présent", "-", "-", M, "ne pas y aller"},
        Cas{"y aller", "actif", Neg, Inf, "passé", "-", "-", M, "ne pas y être allé"},
        Cas{"aimer", "passif", Neg, Inf, "présent", "-", "-", M, "ne pas être aimé"},
        Cas{"aimer", "passif", Neg, Inf, "passé", "-", "-", M, "ne pas avoir été aimé"},
        Cas{"arriver", "actif", Neg, Inf, "passé", "-", "-", F, "ne pas être arrivée"},
        Cas{"aimer", "actif", Neg, Part, "présent", "-", "-", M, "n'aimant pas"},
        Cas{"hurler", "actif", Neg, Part, "présent", "-", "-", M, "ne hurlant pas"},
        Cas{"laver", "pronominal", Neg, Part, "présent", "-", "-", M, "ne se lavant pas"},
        Cas{"en aller", "pronominal", Neg, Part, "présent", "-", "-", M, "ne s'en allant pas"},
        Cas{"y aller", "actif", Neg, Part, "présent", "-", "-", M, "n'y allant pas"},
        Cas{"aimer", "passif", Neg, Part, "présent", "-", "-", M, "n'étant pas aimé"},
        Cas{"aimer", "actif", Neg, Part, "passé composé", "-", "-", M, "n'ayant pas aimé"},
        Cas{"laver", "pronominal", Neg, Part, "passé composé", "-", "-", M, "ne s'étant pas lavé"},
        Cas{"aimer", "passif", Neg, Part, "passé composé", "-", "-", F, "n'ayant pas été aimée"},
        // The past participle alone has no negative form: it stays as it is.
        Cas{"aimer", "actif", Neg, Part, "passé", "-", "-", M, "aimé"},
        Cas{"arriver", "actif", Neg, Part, "passé", "-", "-", F, "arrivée"},
        Cas{"aimer", "passif", Neg, Part, "passé", "-", "-", F, "aimée"},
        Cas{"laver", "pronominal", Neg, Part, "passé", "-", "-", M, "n/a"}));

INSTANTIATE_TEST_SUITE_P(
    Interrogative, FormesDePhrase,
    ::testing::Values(
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P2, M, "aimes-tu ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P3, M, "aime-t-il ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P3, F, "aime-t-elle ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Pl, P1, M, "aimons-nous ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Pl, P2, M, "aimez-vous ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Pl, P3, M, "aiment-ils ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Pl, P3, F, "aiment-elles ?"},
        Cas{"aimer", "actif", Int, Ind, "imparfait", Sg, P3, M, "aimait-il ?"},
        Cas{"aimer", "actif", Int, Ind, "passé simple", Sg, P3, M, "aima-t-il ?"},
        Cas{"aimer", "actif", Int, Ind, "futur simple", Sg, P3, M, "aimera-t-il ?"},
        Cas{"aimer", "actif", Int, Ind, "conditionnel présent", Sg, P3, F, "aimerait-elle ?"},
        Cas{"aimer", "actif", Int, Ind, "passé composé", Sg, P2, M, "as-tu aimé ?"},
        Cas{"aimer", "actif", Int, Ind, "passé composé", Sg, P3, M, "a-t-il aimé ?"},
        Cas{"aimer", "actif", Int, Ind, "passé composé", Sg, P1, M, "ai-je aimé ?"},
        Cas{"aimer", "actif", Int, Ind, "futur antérieur", Sg, P3, F, "aura-t-elle aimé ?"},
        Cas{"manger", "actif", Int, Ind, "présent", Pl, P1, M, "mangeons-nous ?"},
        Cas{"appeler", "actif", Int, Ind, "présent", Sg, P2, M, "appelles-tu ?"},
        Cas{"envoyer", "actif", Int, Ind, "futur simple", Sg, P3, M, "enverra-t-il ?"},
        Cas{"hurler", "actif", Int, Ind, "présent", Sg, P3, M, "hurle-t-il ?"},
        Cas{"arriver", "actif", Int, Ind, "passé composé", Sg, P3, F, "est-elle arrivée ?"},
        Cas{"arriver", "actif", Int, Ind, "passé composé", Sg, P1, M, "suis-je arrivé ?"},
        Cas{"laver", "pronominal", Int, Ind, "présent", Sg, P2, M, "te laves-tu ?"},
        Cas{"laver", "pronominal", Int, Ind, "présent", Sg, P3, M, "se lave-t-il ?"},
        Cas{"laver", "pronominal", Int, Ind, "passé composé", Sg, P2, M, "t'es-tu lavé ?"},
        Cas{"laver", "pronominal", Int, Ind, "passé composé", Sg, P3, F, "s'est-elle lavée ?"},
        Cas{"laver", "pronominal", Int, Ind, "passé composé", Pl, P1, M,
            "nous sommes-nous lavés ?"},
        Cas{"en aller", "pronominal", Int, Ind, "présent", Sg, P2, M, "t'en vas-tu ?"},
        Cas{"en aller", "pronominal", Int, Ind, "présent", Sg, P3, M, "s'en va-t-il ?"},
        Cas{"en aller", "pronominal", Int, Ind, "passé composé", Sg, P1, M, "m'en suis-je allé ?"},
        Cas{"y aller", "actif", Int, Ind, "présent", Sg, P2, M, "y vas-tu ?"},
        Cas{"y aller", "actif", Int, Ind, "présent", Sg, P3, M, "y va-t-il ?"},
        Cas{"y aller", "actif", Int, Ind, "passé composé", Sg, P2, M, "y es-tu allé ?"},
        Cas{"y aller", "actif", Int, Ind, "futur simple", Sg, P2, M, "iras-tu ?"},
        Cas{"y aller", "actif", Int, Ind, "futur simple", Sg, P3, M, "ira-t-il ?"},
        Cas{"aimer", "passif", Int, Ind, "présent", Sg, P2, M, "es-tu aimé ?"},
        Cas{"aimer", "passif", Int, Ind, "passé composé", Sg, P3, M, "a-t-il été aimé ?"},
        Cas{"neiger", "actif", Int, Ind, "présent", Sg, P3, M, "neige-t-il ?"},
        Cas{"neiger", "actif", Int, Ind, "passé composé", Sg, P3, M, "a-t-il neigé ?"},
        Cas{"avoir", "actif", Int, Ind, "présent", Sg, P3, M, "a-t-il ?"},
        Cas{"avoir", "actif", Int, Ind, "futur simple", Sg, P3, F, "aura-t-elle ?"},
        Cas{"être", "actif", Int, Ind, "présent", Sg, P3, M, "est-il ?"},
        Cas{"être", "actif", Int, Ind, "futur simple", Sg, P3, M, "sera-t-il ?"},
        // Only the indicative has an interrogative form.
        Cas{"aimer", "actif", Int, Sub, "présent", Sg, P1, M, "n/a"},
        Cas{"aimer", "actif", Int, Imp, "présent", Sg, P2, M, "n/a"},
        Cas{"aimer", "actif", Int, Inf, "présent", "-", "-", M, "n/a"},
        Cas{"aimer", "actif", Int, Part, "passé", "-", "-", M, "n/a"},
        Cas{"aimer", "actif", IntNeg, Part, "présent", "-", "-", M, "n/a"},
        Cas{"neiger", "actif", Int, Ind, "présent", Pl, P3, M, "n/a"}));

// In the first person singular of the present, only ai, suis and vais are inverted; any other
// verb takes "est-ce que" (aimé-je is literary). The other tenses invert as usual.
INSTANTIATE_TEST_SUITE_P(
    PremierePersonneDuPresent, FormesDePhrase,
    ::testing::Values(
        Cas{"avoir", "actif", Int, Ind, "présent", Sg, P1, M, "ai-je ?"},
        Cas{"être", "actif", Int, Ind, "présent", Sg, P1, M, "suis-je ?"},
        Cas{"aller", "actif", Int, Ind, "présent", Sg, P1, M, "vais-je ?"},
        Cas{"y aller", "actif", Int, Ind, "présent", Sg, P1, M, "y vais-je ?"},
        Cas{"en aller", "pronominal", Int, Ind, "présent", Sg, P1, M, "m'en vais-je ?"},
        Cas{"aimer", "passif", Int, Ind, "présent", Sg, P1, F, "suis-je aimée ?"},
        Cas{"aimer", "actif", Int, Ind, "présent", Sg, P1, M, "est-ce que j'aime ?"},
        Cas{"laver", "pronominal", Int, Ind, "présent", Sg, P1, M, "est-ce que je me lave ?"},
        Cas{"envoyer", "actif", Int, Ind, "présent", Sg, P1, M, "est-ce que j'envoie ?"},
        Cas{"hurler", "actif", Int, Ind, "présent", Sg, P1, M, "est-ce que je hurle ?"},
        Cas{"aimer", "actif", Int, Ind, "imparfait", Sg, P1, M, "aimais-je ?"},
        Cas{"aimer", "actif", Int, Ind, "passé simple", Sg, P1, M, "aimai-je ?"},
        Cas{"aimer", "actif", Int, Ind, "futur simple", Sg, P1, M, "aimerai-je ?"},
        Cas{"aimer", "actif", Int, Ind, "conditionnel présent", Sg, P1, M, "aimerais-je ?"},
        Cas{"avoir", "actif", IntNeg, Ind, "présent", Sg, P1, M, "n'ai-je pas ?"},
        Cas{"être", "actif", IntNeg, Ind, "présent", Sg, P1, M, "ne suis-je pas ?"},
        Cas{"aller", "actif", IntNeg, Ind, "présent", Sg, P1, M, "ne vais-je pas ?"},
        Cas{"en aller", "pronominal", IntNeg, Ind, "présent", Sg, P1, M, "ne m'en vais-je pas ?"},
        Cas{"aimer", "actif", IntNeg, Ind, "présent", Sg, P1, M, "est-ce que je n'aime pas ?"},
        Cas{"laver", "pronominal", IntNeg, Ind, "présent", Sg, P1, M,
            "est-ce que je ne me lave pas ?"}));

INSTANTIATE_TEST_SUITE_P(
    InterrogativeNegative, FormesDePhrase,
    ::testing::Values(
        Cas{"aimer", "actif", IntNeg, Ind, "présent", Sg, P2, M, "n'aimes-tu pas ?"},
        Cas{"aimer", "actif", IntNeg, Ind, "présent", Sg, P3, M, "n'aime-t-il pas ?"},
        Cas{"aimer", "actif", IntNeg, Ind, "présent", Pl, P3, F, "n'aiment-elles pas ?"},
        Cas{"aimer", "actif", IntNeg, Ind, "passé composé", Sg, P2, M, "n'as-tu pas aimé ?"},
        Cas{"aimer", "passif", IntNeg, Ind, "passé composé", Sg, P3, M, "n'a-t-il pas été aimé ?"},
        Cas{"laver", "pronominal", IntNeg, Ind, "présent", Sg, P2, M, "ne te laves-tu pas ?"},
        Cas{"laver", "pronominal", IntNeg, Ind, "passé composé", Sg, P3, F,
            "ne s'est-elle pas lavée ?"},
        Cas{"laver", "pronominal", IntNeg, Ind, "passé composé", Pl, P1, M,
            "ne nous sommes-nous pas lavés ?"},
        Cas{"en aller", "pronominal", IntNeg, Ind, "présent", Sg, P2, M, "ne t'en vas-tu pas ?"},
        Cas{"y aller", "actif", IntNeg, Ind, "présent", Sg, P2, M, "n'y vas-tu pas ?"},
        Cas{"y aller", "actif", IntNeg, Ind, "passé composé", Sg, P1, M, "n'y suis-je pas allé ?"},
        Cas{"y aller", "actif", IntNeg, Ind, "futur simple", Sg, P2, M, "n'iras-tu pas ?"},
        Cas{"arriver", "actif", IntNeg, Ind, "passé composé", Sg, P3, F,
            "n'est-elle pas arrivée ?"},
        Cas{"neiger", "actif", IntNeg, Ind, "présent", Sg, P3, M, "ne neige-t-il pas ?"},
        Cas{"hurler", "actif", IntNeg, Ind, "présent", Sg, P3, M, "ne hurle-t-il pas ?"},
        Cas{"hâbler", "actif", IntNeg, Ind, "imparfait", Pl, P2, M, "ne hâbliez-vous pas ?"},
        Cas{"habiter", "actif", IntNeg, Ind, "présent", Sg, P3, M, "n'habite-t-il pas ?"},
        Cas{"envoyer", "actif", IntNeg, Ind, "conditionnel présent", Pl, P1, M,
            "n'enverrions-nous pas ?"},
        Cas{"être", "actif", IntNeg, Ind, "imparfait", Sg, P3, F, "n'était-elle pas ?"},
        Cas{"aimer", "actif", IntNeg, Sub, "présent", Sg, P3, M, "n/a"}));

// The affirmative reads as it always has, whatever the other forms do.
// The passive has a past imperative in the affirmative and the negative, and no interrogative.
INSTANTIATE_TEST_SUITE_P(
    ImperatifPasseDuPassif, FormesDePhrase,
    ::testing::Values(Cas{"aimer", "passif", Aff, Imp, "passé", Sg, P2, M, "aie été aimé"},
                      Cas{"aimer", "passif", Aff, Imp, "passé", Sg, P2, F, "aie été aimée"},
                      Cas{"aimer", "passif", Aff, Imp, "passé", Pl, P1, M, "ayons été aimés"},
                      Cas{"aimer", "passif", Aff, Imp, "passé", Pl, P2, F, "ayez été aimées"},
                      Cas{"appeler", "passif", Aff, Imp, "passé", Pl, P2, M, "ayez été appelés"},
                      Cas{"envoyer", "passif", Aff, Imp, "passé", Sg, P2, M, "aie été envoyé"},
                      Cas{"aimer", "passif", Int, Imp, "passé", Sg, P2, M, "n/a"},
                      Cas{"aimer", "passif", IntNeg, Imp, "passé", Pl, P2, M, "n/a"},
                      Cas{"aimer", "pronominal", Aff, Imp, "passé", Sg, P2, M, "n/a"}));

// The reflexive pronoun of these verbs is an indirect object: the participle does not agree
// (elles se sont parlé, elle s'est acheté une robe), in every sentence form; the other
// pronominal verbs agree (elles se sont lavées).
INSTANTIATE_TEST_SUITE_P(
    PronomReflechiIndirect, FormesDePhrase,
    ::testing::Values(
        Cas{"parler", "pronominal", Aff, Ind, "passé composé", Pl, P3, F, "elles se sont parlé"},
        Cas{"acheter", "pronominal", Aff, Ind, "passé composé", Sg, P3, F, "elle s'est acheté"},
        Cas{"envoyer", "pronominal", Aff, Ind, "passé composé", Pl, P1, M,
            "nous nous sommes envoyé"},
        Cas{"demander", "pronominal", Int, Ind, "passé composé", Sg, P3, F, "s'est-elle demandé ?"},
        Cas{"donner", "pronominal", IntNeg, Ind, "passé composé", Pl, P2, F,
            "ne vous êtes-vous pas donné ?"},
        Cas{"parler", "pronominal", Neg, Ind, "plus-que-parfait", Pl, P3, F,
            "elles ne s'étaient pas parlé"},
        Cas{"parler", "pronominal", Aff, Sub, "passé", Pl, P3, F, "qu'elles se soient parlé"},
        Cas{"parler", "pronominal", Aff, Inf, "passé", "-", "-", F, "s'être parlé"},
        Cas{"parler", "pronominal", Aff, Ind, "présent", Pl, P1, M, "nous nous parlons"},
        Cas{"laver", "pronominal", Aff, Ind, "passé composé", Pl, P3, F, "elles se sont lavées"},
        // The passive still agrees: elle a été achetée.
        Cas{"acheter", "passif", Aff, Ind, "passé composé", Sg, P3, F, "elle a été achetée"}));

INSTANTIATE_TEST_SUITE_P(
    Affirmative, FormesDePhrase,
    ::testing::Values(Cas{"y aller", "actif", Aff, Imp, "présent", Sg, P2, M, "vas-y"},
                      Cas{"en aller", "pronominal", Aff, Imp, "présent", Pl, P1, M,
                          "allons-nous-en"},
                      Cas{"hâbler", "actif", Aff, Ind, "présent", Sg, P1, M, "je hâble"},
                      Cas{"herser", "actif", Aff, Sub, "présent", Sg, P1, M, "que je herse"},
                      Cas{"houer", "actif", Aff, Ind, "présent", Sg, P1, M, "je houe"},
                      Cas{"hisser", "pronominal", Aff, Inf, "présent", "-", "-", M, "se hisser"},
                      Cas{"yodler", "actif", Aff, Ind, "présent", Sg, P1, M, "je yodle"},
                      Cas{"ypériser", "actif", Aff, Ind, "présent", Sg, P1, M, "j'ypérise"}));

// The verb words keep the marks of the model files, which the table shows as separators.
TEST(FormesDePhrase, VerbWordsKeepTheirMarks) {
    Donnees& d = Donnees::Toutes();
    const TVerbe aimer = d.Verbe("aimer");
    EXPECT_EQ(d.Forme(aimer, "actif", Neg, Ind, "présent", Sg, P1, M), "je n'aim--e pas");
    EXPECT_EQ(d.Forme(aimer, "actif", Int, Ind, "présent", Sg, P3, M), "aim--e-t-il ?");
    EXPECT_EQ(d.Forme(aimer, "actif", IntNeg, Ind, "passé composé", Pl, P2, F),
              "n'avez-vous pas aim--é ?");
    EXPECT_EQ(d.Forme(d.Verbe("manger"), "actif", Int, Ind, "présent", Pl, P1, M),
              "mange--ons-nous ?");
    EXPECT_EQ(d.Forme(d.Verbe("y aller"), "actif", Neg, Ind, "présent", Sg, P1, M),
              "je n'y va--is pas");
}

}  // namespace
