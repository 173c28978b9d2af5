// The typical mistakes of the verbs of the 2nd and 3rd groups, and of aller and envoyer, each
// named by its rule with a sentence true for the form shown.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "diagnosis/diagnostic.h"
#include "donneesdiagnostic.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;

struct CasGroupe {
    std::string_view verbe, mode, temps, nombre, personne, genre, reponse, codes, phrase;
};

void PrintTo(const CasGroupe& c, std::ostream* os) {
    *os << c.verbe << ", " << c.mode << " " << c.temps << ", " << c.nombre << ", " << c.personne
        << " : « " << c.reponse << " »";
}

Diagnostic DiagnostiquerCas(const CasGroupe& c) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    const TVerbe verbe = d.Verbe(c.verbe);
    const bool personnel = c.nombre != "-";
    const FormRequest demande{.verb = verbe,
                              .model = d.Modele(),
                              .tense = TempsDe(c.mode, c.temps),
                              .number = personnel ? NombreDe(c.nombre) : Number::None,
                              .person = personnel ? PersonneDe(c.personne) : Person::None,
                              .gender = GenreDe(c.genre)};
    return Diagnostiquer(demande, d.Lecteurs(verbe), c.reponse);
}

class FautesDesGroupes : public ::testing::TestWithParam<CasGroupe> {};

TEST_P(FautesDesGroupes, AreNamedByTheirRule) {
    const CasGroupe& c = GetParam();
    const Diagnostic d = DiagnostiquerCas(c);
    ASSERT_FALSE(d.juste);
    EXPECT_EQ(Codes(d), c.codes) << "attendue : " << d.attendue;
    ASSERT_FALSE(d.constats.empty());
    EXPECT_EQ(d.constats.front().phrase, c.phrase);
}

constexpr std::string_view Pres = "présent";

INSTANTIATE_TEST_SUITE_P(
    Table, FautesDesGroupes,
    ::testing::Values(
        // The endings of the present singular: -s/-s/-t, -ds/-ds/-d, -x/-x/-t, -cs/-cs/-c.
        CasGroupe{"prendre", Ind, Pres, Sg, P3, M, "il prent", "terminaison",
                  "Au présent de l'indicatif, prendre se termine au singulier par -ds, -ds, -d : "
                  "il prend."},
        CasGroupe{"prendre", Ind, Pres, Sg, P1, M, "je prend", "terminaison",
                  "Au présent de l'indicatif, prendre se termine au singulier par -ds, -ds, -d : "
                  "je prends."},
        CasGroupe{"peindre", Ind, Pres, Sg, P3, M, "il peind", "terminaison",
                  "Au présent de l'indicatif, peindre se termine au singulier par -s, -s, -t : "
                  "il peint."},
        CasGroupe{"résoudre", Ind, Pres, Sg, P3, M, "il résoud", "terminaison",
                  "Au présent de l'indicatif, résoudre se termine au singulier par -s, -s, -t : "
                  "il résout."},
        CasGroupe{"pouvoir", Ind, Pres, Sg, P1, M, "je peus", "terminaison",
                  "Au présent de l'indicatif, pouvoir se termine au singulier par -x, -x, -t : "
                  "je peux."},
        CasGroupe{"vaincre", Ind, Pres, Sg, P3, M, "il vaint", "terminaison",
                  "Au présent de l'indicatif, vaincre se termine au singulier par -cs, -cs, -c : "
                  "il vainc."},
        CasGroupe{"finir", Ind, Pres, Sg, P1, M, "je finit", "terminaison",
                  "Au présent de l'indicatif, finir se termine au singulier par -s, -s, -t : "
                  "je finis."},
        // -iss- of the 2nd group.
        CasGroupe{"finir", Ind, Pres, Pl, P1, M, "nous finons", "terminaison",
                  "Comme les autres verbes du 2e groupe, finir prend ici -iss- entre le radical "
                  "et la terminaison : nous finissons."},
        CasGroupe{"finir", Ind, Pres, Pl, P3, M, "ils finent", "terminaison",
                  "Comme les autres verbes du 2e groupe, finir prend ici -iss- entre le radical "
                  "et la terminaison : ils finissent."},
        CasGroupe{"choisir", Ind, "imparfait", Sg, P1, M, "je choisais", "terminaison",
                  "Comme les autres verbes du 2e groupe, choisir prend ici -iss- entre le radical "
                  "et la terminaison : je choisissais."},
        // Stems that change.
        CasGroupe{"prendre", Ind, Pres, Pl, P3, M, "ils prenent", "irregulier",
                  "Le radical de ce verbe change : prendre au présent de l'indicatif, 3e personne "
                  "du pluriel, se forme sur prenn- : ils prennent."},
        CasGroupe{"venir", Ind, Pres, Pl, P3, M, "ils venent", "irregulier",
                  "Le radical de ce verbe change : venir au présent de l'indicatif, 3e personne "
                  "du pluriel, se forme sur vienn- : ils viennent."},
        CasGroupe{"prendre", Ind, Pres, Pl, P1, M, "nous prennons", "irregulier",
                  "Le radical de ce verbe change : prendre au présent de l'indicatif, 1ère "
                  "personne du pluriel, se forme sur pren- : nous prenons."},
        CasGroupe{"faire", Ind, Pres, Pl, P2, M, "vous faisez", "irregulier",
                  "faire au présent de l'indicatif, 2e personne du pluriel, a une forme "
                  "irrégulière : vous faites."},
        CasGroupe{"aller", Ind, Pres, Pl, P3, M, "ils allent", "irregulier",
                  "aller au présent de l'indicatif, 3e personne du pluriel, a une forme "
                  "irrégulière : ils vont."},
        // Irregular futures and subjunctives.
        CasGroupe{"voir", Ind, "futur simple", Sg, P1, M, "je voirai", "irregulier",
                  "Le radical de ce verbe change : voir au futur simple, 1ère personne du "
                  "singulier, se forme sur verr- : je verrai."},
        CasGroupe{"venir", Ind, "conditionnel présent", Pl, P1, M, "nous venirions", "irregulier",
                  "Le radical de ce verbe change : venir au conditionnel présent, 1ère personne "
                  "du pluriel, se forme sur viendr- : nous viendrions."},
        CasGroupe{"aller", Ind, "futur simple", Sg, P1, M, "j'allerai", "irregulier",
                  "Le radical de ce verbe change : aller au futur simple, 1ère personne du "
                  "singulier, se forme sur ir- : j'irai."},
        CasGroupe{"envoyer", Ind, "futur simple", Sg, P1, M, "j'envoierai", "irregulier",
                  "Le radical de ce verbe change : envoyer au futur simple, 1ère personne du "
                  "singulier, se forme sur enverr- : j'enverrai."},
        CasGroupe{"faire", Sub, Pres, Sg, P1, M, "que je faise", "irregulier",
                  "Le radical de ce verbe change : faire au présent du subjonctif, 1ère personne "
                  "du singulier, se forme sur fass- : que je fasse."},
        CasGroupe{"pouvoir", Sub, Pres, Sg, P3, M, "qu'il pouve", "irregulier",
                  "Le radical de ce verbe change : pouvoir au présent du subjonctif, 3e personne "
                  "du singulier, se forme sur puiss- : qu'il puisse."},
        // Past participles.
        CasGroupe{"prendre", Ind, "passé composé", Sg, P3, M, "il a prendu", "irregulier",
                  "Le participe passé de prendre est pris : il a pris."},
        CasGroupe{"mettre", Ind, "passé composé", Sg, P1, M, "j'ai metté", "irregulier",
                  "Le participe passé de mettre est mis : j'ai mis."},
        CasGroupe{"mourir", Ind, "passé composé", Sg, P3, M, "il est mouru", "irregulier",
                  "Le participe passé de mourir est mort : il est mort."},
        CasGroupe{"ouvrir", Ind, "passé composé", Pl, P3, F, "elles ont ouvri", "irregulier",
                  "Le participe passé d'ouvrir est ouvert : elles ont ouvert."},
        CasGroupe{"naitre", Ind, "passé composé", Sg, P3, F, "elle est naite", "terminaison",
                  "Le participe passé de naitre est né : elle est née."},
        CasGroupe{"finir", Ind, "passé composé", Sg, P1, M, "j'ai finit", "terminaison",
                  "Le participe passé de finir est fini : j'ai fini."},
        // Passé simple in -is, -us, -ins.
        CasGroupe{"prendre", Ind, "passé simple", Sg, P3, M, "il prena", "terminaison",
                  "Le passé simple de prendre est en -is : il prit."},
        CasGroupe{"venir", Ind, "passé simple", Sg, P3, M, "il venit", "terminaison",
                  "Le passé simple de venir est en -ins : il vint."},
        CasGroupe{"courir", Ind, "passé simple", Pl, P3, M, "ils courirent", "terminaison",
                  "Le passé simple de courir est en -us : ils coururent."},
        // The auxiliary être of venir, partir, naître, mourir.
        CasGroupe{"venir", Ind, "passé composé", Sg, P1, M, "j'ai venu", "auxiliaire",
                  "venir se conjugue avec être aux temps composés : je suis venu."},
        CasGroupe{"partir", Ind, "plus-que-parfait", Pl, P1, M, "nous avions parti", "auxiliaire",
                  "partir se conjugue avec être aux temps composés : nous étions partis."},
        CasGroupe{"mourir", Ind, "passé composé", Sg, P3, M, "il a mort", "auxiliaire",
                  "mourir se conjugue avec être aux temps composés : il est mort."},
        CasGroupe{"naitre", Ind, "passé composé", Sg, P1, M, "j'ai né", "auxiliaire",
                  "naitre se conjugue avec être aux temps composés : je suis né."}));

// The verbs of the groups keep the diagnoses of the rules every verb shares.
TEST(FautesDesGroupes, OtherRulesStayTheSame) {
    const CasGroupe cas[] = {
        {"prendre", Ind, Pres, Sg, P1, M, "Je prends", "majuscules", ""},
        {"prendre", Ind, "imparfait", Sg, P1, M, "je prenai", "terminaison", ""},
        {"venir", Ind, "passé composé", Pl, P3, F, "elles sont venu", "accord", ""},
        {"finir", Ind, Pres, Sg, P1, M, "je finissons", "terminaison", ""},
    };
    for (const CasGroupe& c : cas) EXPECT_EQ(Codes(DiagnostiquerCas(c)), c.codes) << c.reponse;
}

}  // namespace

namespace {

// Every form of a sample of the verbs of the 2nd and 3rd groups is right against itself, and
// the form of another person is wrong and explained.
TEST(FautesDesGroupes, RightFormsStayRightAndWrongOnesAreExplained) {
    DonneesDiagnostic& d = DonneesDiagnostic::Toutes();
    int verifiees = 0, expliquees = 0, rang = 0;
    for (const TVerbe& verbe : d.Liste().AutresGroupes()) {
        if (rang++ % 6 != 0) continue;
        const ModelReaders lecteurs = d.Lecteurs(verbe);
        for (const SimpleTense t :
             {SimpleTense::IndicativePresent, SimpleTense::IndicativePastHistoric,
              SimpleTense::IndicativeFuture, SimpleTense::SubjunctivePresent})
            for (const TenseKind sorte : {TenseKind::Simple, TenseKind::Compound})
                for (const Number nombre : {Number::Singular, Number::Plural})
                    for (const Person personne : {Person::First, Person::Third}) {
                        const FormRequest f{.verb = verbe,
                                            .model = d.Modele(),
                                            .tense = Tense{t, sorte},
                                            .number = nombre,
                                            .person = personne};
                        const std::string juste = SansMarques(Conjuguer(f, lecteurs));
                        if (juste.find(NonDisponible) != std::string::npos) continue;
                        ++verifiees;
                        const Diagnostic bon = Diagnostiquer(f, lecteurs, juste);
                        ASSERT_TRUE(bon.juste && bon.constats.empty())
                            << verbe.Infinitif << " : " << juste;
                        FormRequest autre = f;
                        autre.person = personne == Person::First ? Person::Third : Person::First;
                        const std::string faux = SansMarques(Conjuguer(autre, lecteurs));
                        if (faux == juste || faux.find(NonDisponible) != std::string::npos)
                            continue;
                        const Diagnostic d2 = Diagnostiquer(f, lecteurs, faux);
                        EXPECT_FALSE(d2.juste) << faux;
                        EXPECT_FALSE(d2.constats.empty()) << faux;
                        ++expliquees;
                    }
    }
    EXPECT_GT(verifiees, 1000);
    EXPECT_GT(expliquees, 500);
}

}  // namespace
