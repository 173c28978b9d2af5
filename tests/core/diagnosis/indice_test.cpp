// The hint given before answering: the subject, the pronouns and the auxiliary, then the start of
// the verb word that no spelling rule, irregular stem or spelling option changes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "diagnosis/diagnostic.h"
#include "donneesdiagnostic.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;

constexpr SentenceForm Aff = SentenceForm::Affirmative;
constexpr SentenceForm Neg = SentenceForm::Negative;
constexpr SentenceForm Int = SentenceForm::Interrogative;
constexpr SentenceForm IntNeg = SentenceForm::InterrogativeNegative;

struct CasIndice {
    std::string_view verbe, voix, mode, temps, nombre, personne;
    SentenceForm forme;
    bool reforme1990;
    std::string_view reponse;  // the expected answer, to show what the hint leaves out
    std::string_view indice;
};

void PrintTo(const CasIndice& c, std::ostream* os) {
    *os << c.verbe << ", " << c.voix << ", " << c.mode << " " << c.temps << ", " << c.nombre << ", "
        << c.personne << (c.reforme1990 ? "" : ", traditionnelle") << " : « " << c.reponse << " »";
}

FormRequest Demande(const CasIndice& c, const TVerbe& verbe) {
    const bool personnel = c.nombre != "-";
    return FormRequest{.verb = verbe,
                       .model = DonneesDiagnostic::Toutes().Modele(),
                       .voice = VoixDe(c.voix),
                       .tense = TempsDe(c.mode, c.temps),
                       .form = c.forme,
                       .number = personnel ? NombreDe(c.nombre) : Number::None,
                       .person = personnel ? PersonneDe(c.personne) : Person::None,
                       .options = {.reforme1990 = c.reforme1990}};
}

class Indices : public ::testing::TestWithParam<CasIndice> {};

TEST_P(Indices, StopBeforeTheLetterTheQuestionTests) {
    const CasIndice& c = GetParam();
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    const TVerbe verbe = d.Verbe(c.verbe);
    const FormRequest demande = Demande(c, verbe);
    const ModelReaders lecteurs = d.Lecteurs(verbe);
    ASSERT_EQ(SansMarques(Conjuguer(demande, lecteurs)), c.reponse);
    EXPECT_EQ(Indice(demande, lecteurs), c.indice);
}

INSTANTIATE_TEST_SUITE_P(
    Regles, Indices,
    ::testing::Values(
        // e → è: the accent is what the conditional of geler tests.
        CasIndice{"geler", "actif", Ind, "conditionnel présent", Sg, P1, Aff, true, "je gèlerais",
                  "je g"},
        CasIndice{"geler", "actif", Ind, "présent", Pl, P1, Aff, true, "nous gelons", "nous g"},
        // é → è, and the traditional spelling that keeps é in the future.
        CasIndice{"céder", "actif", Ind, "présent", Sg, P3, Aff, true, "il cède", "il c"},
        CasIndice{"céder", "actif", Ind, "futur simple", Sg, P1, Aff, false, "je céderai", "je c"},
        // The doubled consonant.
        CasIndice{"jeter", "actif", Ind, "présent", Sg, P1, Aff, true, "je jette", "je jet"},
        CasIndice{"appeler", "actif", Ind, "futur simple", Pl, P3, Aff, true, "ils appelleront",
                  "ils appel"},
        // c → ç, g → ge.
        CasIndice{"placer", "actif", Ind, "présent", Pl, P1, Aff, true, "nous plaçons", "nous pla"},
        CasIndice{"placer", "actif", Ind, "présent", Pl, P2, Aff, true, "vous placez", "vous pla"},
        CasIndice{"manger", "actif", Ind, "présent", Pl, P1, Aff, true, "nous mangeons",
                  "nous mang"},
        // y → i.
        CasIndice{"payer", "actif", Ind, "présent", Sg, P1, Aff, true, "je paie", "je pa"},
        CasIndice{"envoyer", "actif", Ind, "présent", Sg, P1, Aff, true, "j'envoie", "j'envo"},
        CasIndice{"envoyer", "actif", Ind, "futur simple", Sg, P1, Aff, true, "j'enverrai",
                  "j'env"},
        // Irregular stems of the 3rd group, and the -iss- of the 2nd.
        CasIndice{"prendre", "actif", Ind, "présent", Pl, P3, Aff, true, "ils prennent",
                  "ils pren"},
        CasIndice{"prendre", "actif", Ind, "présent", Sg, P3, Aff, true, "il prend", "il pren"},
        CasIndice{"venir", "actif", Ind, "présent", Sg, P1, Aff, true, "je viens", "je v"},
        CasIndice{"finir", "actif", Ind, "présent", Pl, P1, Aff, true, "nous finissons",
                  "nous fin"},
        CasIndice{"finir", "actif", Ind, "présent", Sg, P1, Aff, true, "je finis", "je fin"},
        // The circumflex of the passé simple.
        CasIndice{"aimer", "actif", Ind, "passé simple", Pl, P1, Aff, true, "nous aimâmes",
                  "nous aim"},
        // A compound tense: the auxiliary, then the participle's stem.
        CasIndice{"aimer", "actif", Ind, "passé composé", Sg, P1, Aff, true, "j'ai aimé",
                  "j'ai aim"},
        CasIndice{"prendre", "actif", Ind, "passé composé", Sg, P1, Aff, true, "j'ai pris",
                  "j'ai pr"},
        CasIndice{"venir", "actif", Sub, "plus-que-parfait", Pl, P3, Aff, true,
                  "qu'ils fussent venus", "qu'ils fussent ven"},
        CasIndice{"aimer", "passif", Sub, "passé", Pl, P3, Aff, true, "qu'ils aient été aimés",
                  "qu'ils aient été aim"},
        // The pronouns, ne and the -t- as they stand in the answer.
        CasIndice{"laver", "pronominal", Ind, "présent", Sg, P3, IntNeg, true,
                  "ne se lave-t-il pas ?", "ne se lav"},
        CasIndice{"laver", "pronominal", Ind, "passé composé", Sg, P3, IntNeg, true,
                  "ne s'est-il pas lavé ?", "ne s'est-il pas lav"},
        CasIndice{"jeter", "actif", Ind, "présent", Sg, P1, Neg, true, "je ne jette pas",
                  "je ne jet"},
        // The imperative.
        CasIndice{"jeter", "actif", Imp, "présent", Sg, P2, Aff, true, "jette", "jet"},
        CasIndice{"venir", "actif", Imp, "présent", Pl, P1, Aff, true, "venons", "v"},
        // The 1990 and the traditional spelling of connaitre: the i or î is left out.
        CasIndice{"connaitre", "actif", Ind, "présent", Sg, P3, Aff, true, "il connait",
                  "il conna"},
        CasIndice{"connaitre", "actif", Ind, "présent", Sg, P3, Aff, false, "il connaît",
                  "il conna"},
        CasIndice{"connaitre", "actif", Ind, "futur simple", Sg, P1, Aff, false, "je connaîtrai",
                  "je conna"},
        // A word without a stem of its own gives the pronouns only, or nothing when it opens
        // the answer.
        CasIndice{"avoir", "actif", Ind, "présent", Sg, P1, Aff, true, "j'ai", "j'"},
        CasIndice{"être", "actif", Ind, "présent", Sg, P1, Int, true, "suis-je ?", ""},
        CasIndice{"en aller", "pronominal", Ind, "présent", Sg, P1, Aff, true, "je m'en vais",
                  "je m'en"}));

// The stem of the infinitive in both spellings, as the model files mark it; none when the
// infinitive has no mark.
std::vector<std::string> RadicauxInfinitif(const FormRequest& f, const ModelReaders& lecteurs) {
    std::vector<std::string> radicaux;
    for (const bool reforme1990 : {true, false}) {
        const std::string infinitif =
            FormeVerbale(WordRequest{.verb = f.verb,
                                     .model = f.model,
                                     .tense = SimpleTense::InfinitivePresent,
                                     .options = {.reforme1990 = reforme1990}},
                         lecteurs);
        const std::size_t espace = infinitif.rfind(' ');
        const std::string_view mot =
            std::string_view(infinitif).substr(espace == std::string::npos ? 0 : espace + 1);
        if (mot.find(Marque) != std::string_view::npos) radicaux.push_back(RadicalDuMot(mot));
    }
    return radicaux;
}

// The main verb word of a marked answer: the word of its last mark, as [start, end) bytes.
std::pair<std::size_t, std::size_t> MotPrincipal(std::string_view forme) {
    const std::size_t marque = forme.rfind(Marque);
    std::size_t debut = marque;
    while (debut > 0) {
        const char c = forme[debut - 1];
        if (c == '-' && debut >= 2 && forme[debut - 2] == '-') {
            debut -= 2;
            continue;
        }
        if (c == ' ' || c == '\'' || c == '-') break;
        --debut;
    }
    std::size_t fin = marque + Marque.size();
    while (fin < forme.size() && forme[fin] != ' ' && forme[fin] != '-') ++fin;
    return {debut, fin};
}

// Over a bounded sample of verbs and every form of theirs: the hint is a start of the answer,
// never the whole of it, and gives of the main verb word neither its ending nor the letter where
// it first differs from the infinitive's stem.
TEST(Indice, NeverGivesTheEndingNorALetterTheStemChanges) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    std::vector<TVerbe> verbes;
    for (std::string_view nom : {"geler",  "acheter", "céder",     "jeter", "appeler", "étiqueter",
                                 "placer", "manger",  "protéger",  "payer", "envoyer", "prendre",
                                 "venir",  "finir",   "connaitre", "faire", "voir",    "pouvoir",
                                 "mourir", "haïr",    "assoir",    "aller", "avoir",   "être"})
        verbes.push_back(d.Verbe(nom));
    std::size_t rang = 0;
    for (const TVerbe& verbe : d.Liste())
        if (rang++ % 97 == 0) verbes.push_back(verbe);
    int verifiees = 0, dansLeMot = 0;
    for (const TVerbe& verbe : verbes) {
        const ModelReaders lecteurs = d.Lecteurs(verbe);
        for (Voice voix : AllVoices) {
            if (!HasVoice(verbe, voix)) continue;
            for (SimpleTense simple : AllSimpleTenses)
                for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound}) {
                    const Tense temps{simple, sorte};
                    const Mood mode = temps.mood();
                    if (IsUnnamed(temps) || !VoixExiste(voix, temps)) continue;
                    const bool personnel = mode != Mood::Infinitive && mode != Mood::Participle;
                    for (Number nombre : {Number::Singular, Number::Plural})
                        for (Person personne : {Person::First, Person::Second, Person::Third})
                            for (SentenceForm forme : {Aff, IntNeg})
                                for (const bool reforme1990 : {true, false}) {
                                    if (!FormeExiste(forme, temps)) continue;
                                    if (!personnel &&
                                        (nombre != Number::Singular || personne != Person::First))
                                        continue;
                                    // The imperative has the 2nd person singular and the 1st
                                    // and 2nd plural only.
                                    if (mode == Mood::Imperative &&
                                        (personne == Person::Third ||
                                         (nombre == Number::Singular && personne == Person::First)))
                                        continue;
                                    const FormRequest f{
                                        .verb = verbe,
                                        .model = d.Modele(),
                                        .voice = voix,
                                        .tense = temps,
                                        .form = forme,
                                        .number = personnel ? nombre : Number::None,
                                        .person = personnel ? personne : Person::None,
                                        .options = {.reforme1990 = reforme1990}};
                                    const std::string marquee = Conjuguer(f, lecteurs);
                                    if (marquee.empty() || marquee == NonDisponible) continue;
                                    const std::string juste = SansMarques(marquee);
                                    const std::string indice = Indice(f, lecteurs);
                                    ++verifiees;
                                    ASSERT_TRUE(juste.starts_with(indice) &&
                                                indice.size() < juste.size())
                                        << juste << " / " << indice;
                                    if (marquee.find(Marque) == std::string::npos) continue;
                                    const auto [debut, fin] = MotPrincipal(marquee);
                                    const std::size_t avant =
                                        SansMarques(std::string_view(marquee).substr(0, debut))
                                            .size();
                                    if (indice.size() <= avant) continue;
                                    ++dansLeMot;
                                    const std::string_view mot =
                                        std::string_view(marquee).substr(debut, fin - debut);
                                    const std::string donne = indice.substr(avant);
                                    EXPECT_TRUE(RadicalDuMot(mot).starts_with(donne))
                                        << juste << " / " << indice;
                                    for (const std::string& radical :
                                         RadicauxInfinitif(f, lecteurs))
                                        EXPECT_TRUE(radical.starts_with(donne))
                                            << juste << " / " << indice << " / " << radical;
                                }
                }
        }
    }
    EXPECT_GT(verifiees, 3000);
    EXPECT_GT(dansLeMot, 1000);
}

}  // namespace
