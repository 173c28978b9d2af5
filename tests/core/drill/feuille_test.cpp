#include "drill/feuille.h"

#include <gtest/gtest.h>

#include "drill/typeexercice.h"

namespace {

using namespace std::chrono;

TEST(Feuille, DateEnLettres) {
    const std::vector<std::pair<year_month_day, std::string>> cas{
        {2026y / March / 1d, "1er mars 2026"},
        {2026y / December / 15d, "15 décembre 2026"},
        {2027y / February / 2d, "2 février 2027"},
        {2025y / August / 31d, "31 août 2025"},
    };
    for (const auto& [date, texte] : cas) EXPECT_EQ(DateEnLettres(date), texte);
}

struct CasSelection {
    VerbesExercice verbes;
    std::string texte;
};

TEST(Feuille, VerbesEnMots) {
    VerbKinds quelques;
    quelques.envoyer = false;
    quelques.cer = false;
    quelques.ger = false;
    quelques.eler = false;
    const std::vector<CasSelection> cas{
        {VerbesExercice(), "Verbes\u00a0: tous les verbes de la liste"},
        {VerbesExercice::Verbe("avoir"), "Verbe\u00a0: avoir"},
        {VerbesExercice::Verbe("aller"), "Verbe\u00a0: aller"},
        {VerbesExercice::DesSortes(quelques),
         "Verbes\u00a0: les verbes réguliers\u00a0; aller, s'en aller, y aller\u00a0; les verbes "
         "en -e*er, -é*er\u00a0; les verbes en -ayer, -oyer, -uyer"},
        {*LireTypeExercice("er_noreg+allirr+nospec"),
         "Verbes\u00a0: aller, s'en aller, y aller\u00a0; envoyer, "
         "renvoyer"},
        {*LireTypeExercice("groupe3"), "Verbes\u00a0: les verbes du 3e groupe"},
        {*LireTypeExercice("groupe2+groupe3"),
         "Verbes\u00a0: les verbes du 2e groupe\u00a0; les verbes du 3e groupe"},
        {*LireTypeExercice("er_all+groupe2"),
         "Verbes\u00a0: tous les verbes en -er\u00a0; les verbes du 2e groupe"},
        {*LireTypeExercice("er_allreg+noirr+nospec+groupe3"),
         "Verbes\u00a0: les verbes réguliers\u00a0; les verbes du 3e groupe"},
    };
    const TVerbes liste;
    for (const CasSelection& c : cas) {
        const ContexteExercice contexte(liste, c.verbes, TVerbe{});
        EXPECT_EQ(SelectionEnMots(contexte).front(), c.texte) << TexteTypeExercice(c.verbes);
    }
}

TEST(Feuille, CategoriesEnMots) {
    ReglagesExercice r;
    r.selPassif = true;
    r.selSubj = false;
    r.selTSimp = false;
    r.selMasc = false;
    r.selFNeg = true;
    r.selFIntNeg = true;
    const TVerbes liste;
    const ContexteExercice contexte(liste, VerbesExercice(), TVerbe{}, r);
    const std::vector<std::string> attendu{
        "Verbes\u00a0: tous les verbes de la liste",
        "Voix\u00a0: active et passive",
        "Modes\u00a0: indicatif, infinitif, participe et impératif",
        "Temps\u00a0: composés",
        "Genres\u00a0: féminin",
        "Formes\u00a0: affirmative, négative et interrogative-négative",
    };
    EXPECT_EQ(SelectionEnMots(contexte), attendu);
}

// What the pupils read: the tenses by name, the voices and the kinds of sentences only when
// there is more than the active affirmative, no genders, no moods, no seed.
TEST(Feuille, SelectionPourEleves) {
    struct Cas {
        ReglagesExercice reglages;
        std::vector<std::string> lignes;
    };
    ReglagesExercice defaut;
    ReglagesExercice subjonctifCompose;
    subjonctifCompose.selInd = false;
    subjonctifCompose.selMOthers = false;
    subjonctifCompose.selTSimp = false;
    subjonctifCompose.selPron = true;
    subjonctifCompose.selFNeg = true;
    ReglagesExercice indicatifSimple;
    indicatifSimple.selSubj = false;
    indicatifSimple.selMOthers = false;
    indicatifSimple.selTComp = false;
    indicatifSimple.selActif = false;
    indicatifSimple.selPassif = true;
    indicatifSimple.selFAff = false;
    indicatifSimple.selFInt = true;
    indicatifSimple.selFIntNeg = true;
    const std::vector<Cas> cas{
        {defaut,
         {"Verbes\u00a0: tous les verbes de la liste",
          "Temps\u00a0: présent, imparfait, passé simple, futur simple, conditionnel présent, "
          "passé composé, plus-que-parfait, passé antérieur, futur antérieur, conditionnel "
          "passé, subjonctif présent, subjonctif imparfait, subjonctif passé, subjonctif "
          "plus-que-parfait, infinitif présent, participe présent, participe passé, impératif "
          "présent, infinitif passé, participe passé composé et impératif passé"}},
        {subjonctifCompose,
         {"Verbes\u00a0: tous les verbes de la liste",
          "Temps\u00a0: subjonctif passé et subjonctif plus-que-parfait",
          "Voix\u00a0: active et pronominale", "Phrases\u00a0: affirmatives et négatives"}},
        {indicatifSimple,
         {"Verbes\u00a0: tous les verbes de la liste",
          "Temps\u00a0: présent, imparfait, passé simple, futur simple et conditionnel présent",
          "Voix\u00a0: passive", "Phrases\u00a0: interrogatives et interrogatives-négatives"}},
    };
    const TVerbes liste;
    for (const Cas& c : cas)
        EXPECT_EQ(
            SelectionPourEleves(ContexteExercice(liste, VerbesExercice(), TVerbe{}, c.reglages)),
            c.lignes);
    VerbKinds kinds;
    kinds.regular = false;
    kinds.aller = false;
    kinds.envoyer = false;
    kinds.cer = false;
    kinds.ger = false;
    kinds.eler = false;
    kinds.ayer = false;
    EXPECT_EQ(
        SelectionPourEleves(ContexteExercice(liste, VerbesExercice::DesSortes(kinds), TVerbe{}))
            .front(),
        "Verbes\u00a0: les verbes comme lever et céder");
}

TEST(Feuille, TitreDuProfesseur) {
    const TVerbes liste;
    const ContexteExercice contexte(liste, VerbesExercice(), TVerbe{});
    const auto date = 2026y / December / 15d;
    const std::vector<std::pair<std::string, std::string>> cas{
        {"", "Exercices de conjugaison"},
        {"   ", "Exercices de conjugaison"},
        {"  Contrôle n° 3 : l'imparfait ", "Contrôle n° 3 : l'imparfait"},
        {"Deux\nlignes", "Deux lignes"},
    };
    for (const auto& [donne, titre] : cas)
        EXPECT_EQ(PreparerFeuille(contexte, 1, date, donne).titre, titre) << donne;
    const FeuilleExercices f = PreparerFeuille(contexte, 1, date);
    EXPECT_EQ(f.eleve, (std::vector<std::string>{"Nom", "Classe", "Date"}));
    EXPECT_EQ(f.consignes, SelectionPourEleves(contexte));
    EXPECT_EQ(f.selection, SelectionEnMots(contexte));
    EXPECT_EQ(f.parties, PartiesFeuille::QuestionsEtCorrige);
}

TEST(Feuille, EnTeteEtLignesNumerotees) {
    const TVerbes liste;
    const ContexteExercice contexte(liste, VerbesExercice(), TVerbe{});
    FeuilleExercices f = PreparerFeuille(contexte, 4077, 2026y / December / 15d);
    EXPECT_EQ(f.date, "15 décembre 2026");
    EXPECT_EQ(f.graine, "Graine\u00a0: 4077");
    EXPECT_EQ(f.titreCorrige, "Corrigé");
    QuestionTiree q;
    q.texte = "aimer, présent, 1ère pers sg";
    q.reponse = "j'aime";
    f.Ajouter(q);
    ASSERT_EQ(f.questions.size(), 1u);
    EXPECT_EQ(LigneQuestionFeuille(12, f.questions[0]), "12. aimer, présent, 1ère pers sg");
    EXPECT_EQ(LigneCorrigeFeuille(12, f.questions[0]), "12. aimer, présent, 1ère pers sg: j'aime");
}

}  // namespace
