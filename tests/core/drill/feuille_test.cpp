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
