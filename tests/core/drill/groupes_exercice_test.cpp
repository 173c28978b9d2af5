// Drills of the verbs of the 2nd and 3rd groups: their type codes, the verbs drawn, the answers
// expected and the answers accepted.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/donneesdemarrage.h"
#include "drill/exercice.h"
#include "drill/seance.h"
#include "drill/textequestion.h"
#include "drill/typeexercice.h"
#include "engine/specialverbs.h"
#include "judge/reponse.h"
#include "text/marks.h"

namespace {

VerbKinds Groupes(bool deux, bool trois) {
    VerbKinds k{false, false, false, false, false, false, false, false, false, false};
    k.groupe2 = deux;
    k.groupe3 = trois;
    return k;
}

TEST(TypeExerciceGroupes, TheCodesOfTheGroupsReadBackToTheSameVerbs) {
    for (const std::string code :
         {"groupe2", "groupe3", "groupe2+groupe3", "er_all+groupe3", "er_all+groupe2+groupe3",
          "er_allreg+noirr+nospec+groupe2", "er_noreg+someirr+nospec+groupe3"}) {
        const auto verbes = LireTypeExercice(code, VerbKinds{});
        ASSERT_TRUE(verbes) << code;
        EXPECT_EQ(TexteTypeExercice(*verbes), code);
        EXPECT_EQ(LireTypeExercice(TexteTypeExercice(*verbes), VerbKinds{}), verbes) << code;
    }
    for (const std::string code : {"groupe4", "groupe3+groupe2", "+groupe2", "er_all+", "groupe2+",
                                   "aller+groupe2", "er_allreg+groupe2"})
        EXPECT_FALSE(LireTypeExercice(code)) << code;
    // The -er codes stay as they were.
    EXPECT_EQ(TexteTypeExercice(VerbesExercice{}), "er_all");
    EXPECT_EQ(*LireTypeExercice("er_all"), VerbesExercice{});
}

TEST(TypeExerciceGroupes, TheBoxesOfTheGroupsAdmitTheirVerbsOnly) {
    const DonneesDemarrage d = ChargerDonnees(CONJER_DATA_DIR);
    const TVerbes& liste = d.verbes.verbes;
    const TVerbe finir = ChercherVerbe("finir", liste);
    const TVerbe prendre = ChercherVerbe("prendre", liste);
    const TVerbe aimer = ChercherVerbe("aimer", liste);
    const VerbesExercice deux = VerbesExercice::DesSortes(Groupes(true, false));
    EXPECT_EQ(TexteTypeExercice(deux), "groupe2");
    EXPECT_TRUE(deux.Admet(finir));
    EXPECT_FALSE(deux.Admet(prendre));
    EXPECT_FALSE(deux.Admet(aimer));
    // The default drill asks the -er verbs alone.
    EXPECT_FALSE(VerbesExercice{}.Admet(finir));
    EXPECT_FALSE(VerbesExercice{}.Admet(prendre));
    EXPECT_TRUE(VerbesExercice{}.Admet(aimer));
    // aller with the 3rd group is a kind of verbs, not the verb aller alone.
    VerbKinds allerEtTrois = Groupes(false, true);
    allerEtTrois.aller = true;
    const VerbesExercice v = VerbesExercice::DesSortes(allerEtTrois);
    EXPECT_FALSE(v.NommeVerbe());
    EXPECT_TRUE(v.Admet(ChercherVerbe("aller", liste)));
    EXPECT_TRUE(v.Admet(prendre));
    EXPECT_FALSE(v.Admet(aimer));
}

struct Banc {
    DonneesDemarrage d = ChargerDonnees(CONJER_DATA_DIR);

    ContexteExercice Contexte(const VerbKinds& sortes, ReglagesExercice r = {}) {
        return ContexteExercice(d.verbes.verbes, VerbesExercice::DesSortes(sortes), d.modele, r);
    }
};

// Every category of the forms, every voice and sentence form.
ReglagesExercice Tout(bool reforme1990) {
    ReglagesExercice r;
    r.selPassif = r.selPron = true;
    r.selFNeg = r.selFInt = r.selFIntNeg = true;
    r.options.reforme1990 = reforme1990;
    return r;
}

TEST(ExerciceGroupes, SeededQuestionsOfBothGroupsHaveTheEnginesFormsAcrossManyModels) {
    Banc b;
    for (const bool reforme : {true, false}) {
        const ContexteExercice ctx = b.Contexte(Groupes(true, true), Tout(reforme));
        const GenerateurQuestions generateur(ctx);
        Aleatoire alea(2024);
        std::set<std::string> modeles;
        std::set<GroupeVerbe> groupes;
        for (int i = 0; i < 200; ++i) {
            const QuestionTiree q = generateur.Tirer(b.d.modeles, alea);
            ASSERT_NE(q.verbe.Groupe, GroupeVerbe::Premier) << q.texte;
            ASSERT_FALSE(q.verbe.Modele.empty()) << q.texte;
            EXPECT_EQ(q.reponse.find(NonDisponible), std::string::npos) << q.texte;
            modeles.insert(q.verbe.Modele);
            groupes.insert(q.verbe.Groupe);
            // The text names the form asked, which the engine conjugates to the answer.
            const auto lue = LireQuestion(q.texte, b.d.verbes.verbes, *b.d.modeles.HAspires());
            ASSERT_TRUE(lue) << q.texte;
            EXPECT_EQ(lue->verbe.Infinitif, q.verbe.Infinitif);
            EXPECT_EQ(lue->forme, q.forme) << q.texte;
            ChoisirFichierModele(b.d.modeles, q.verbe, b.d.modele);
            const FormRequest demande = Demande(q.verbe, b.d.modele, q.forme, ctx.reglages.options);
            EXPECT_EQ(SansMarques(Conjuguer(demande, LecteursDe(b.d.modeles))), q.reponse)
                << q.texte;
            for (const std::string& f : FormesAcceptees(demande, LecteursDe(b.d.modeles)))
                EXPECT_TRUE(ReponseAcceptee(SansMarques(f), q.reponse, q.alternatives)) << q.texte;
        }
        EXPECT_EQ(groupes.size(), 2u);
        EXPECT_GE(modeles.size(), 30u);
    }
}

TEST(ExerciceGroupes, WithoutTheGroupsNoVerbOfThemIsDrawn) {
    Banc b;
    const GenerateurQuestions generateur(b.Contexte(VerbKinds{}, Tout(true)));
    Aleatoire alea(5);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(generateur.Tirer(b.d.modeles, alea).verbe.Groupe, GroupeVerbe::Premier);
}

TEST(ExerciceGroupes, TheOneGroupTickedIsTheOneDrawn) {
    Banc b;
    for (const bool deux : {true, false}) {
        const GenerateurQuestions generateur(b.Contexte(Groupes(deux, !deux)));
        Aleatoire alea(11);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(generateur.Tirer(b.d.modeles, alea).verbe.Groupe,
                      deux ? GroupeVerbe::Deuxieme : GroupeVerbe::Troisieme);
    }
}

// The forms written here by hand, against the question the drill would ask.
TEST(ExerciceGroupes, QuestionsOfChosenFormsExpectTheseAnswersAndAcceptTheOtherSpellingAndForm) {
    Banc b;
    const Tense present{SimpleTense::IndicativePresent, TenseKind::Simple};
    const Tense passeCompose{SimpleTense::IndicativePresent, TenseKind::Compound};
    const Tense futur{SimpleTense::IndicativeFuture, TenseKind::Simple};
    const Tense subjonctif{SimpleTense::SubjunctivePresent, TenseKind::Simple};
    struct Cas {
        const char* verbe;
        Voice voix;
        Tense temps;
        Number nombre;
        Person personne;
        Gender genre;
        bool reforme;
        std::string attendue;
        std::vector<std::string> aussi;  // other answers accepted
    } cas[] = {
        {"prendre",
         Voice::Active,
         present,
         Number::Plural,
         Person::Third,
         Gender::Masculine,
         true,
         "ils prennent",
         {}},
        {"finir",
         Voice::Active,
         present,
         Number::Plural,
         Person::First,
         Gender::Masculine,
         true,
         "nous finissons",
         {}},
        {"venir",
         Voice::Active,
         passeCompose,
         Number::Singular,
         Person::First,
         Gender::Feminine,
         true,
         "je suis venue",
         {}},
        {"voir",
         Voice::Active,
         futur,
         Number::Singular,
         Person::First,
         Gender::Masculine,
         true,
         "je verrai",
         {}},
        {"faire",
         Voice::Active,
         subjonctif,
         Number::Singular,
         Person::First,
         Gender::Masculine,
         true,
         "que je fasse",
         {}},
        {"asseoir",
         Voice::Pronominal,
         present,
         Number::Singular,
         Person::First,
         Gender::Masculine,
         true,
         "je m'assieds",
         {"je m'assois"}},
        {"connaitre",
         Voice::Active,
         present,
         Number::Singular,
         Person::Third,
         Gender::Masculine,
         true,
         "il connait",
         {"il connaît"}},
        {"connaitre",
         Voice::Active,
         present,
         Number::Singular,
         Person::Third,
         Gender::Masculine,
         false,
         "il connaît",
         {"il connait"}},
        {"plaire",
         Voice::Active,
         present,
         Number::Singular,
         Person::Third,
         Gender::Masculine,
         true,
         "il plait",
         {"il plaît"}},
    };
    for (const Cas& c : cas) {
        ReglagesExercice r = Tout(c.reforme);
        const TVerbe verbe = ChercherVerbe(c.verbe, b.d.verbes.verbes);
        ASSERT_FALSE(verbe.Modele.empty()) << c.verbe;
        const FormeQuestion f{c.voix,     c.temps, c.nombre,
                              c.personne, c.genre, SentenceForm::Affirmative};
        const QuestionTiree q =
            ConstruireQuestionExacte(verbe, b.d.modele, f, r, true, b.d.modeles);
        EXPECT_EQ(q.reponse, c.attendue) << c.verbe;
        EXPECT_TRUE(ReponseAcceptee(c.attendue, q.reponse, q.alternatives)) << c.verbe;
        for (const std::string& autre : c.aussi)
            EXPECT_TRUE(ReponseAcceptee(autre, q.reponse, q.alternatives))
                << c.verbe << ": " << autre;
        // A wrong form stays wrong.
        EXPECT_FALSE(ReponseAcceptee(c.attendue + "s", q.reponse, q.alternatives)) << c.verbe;
    }
}

TEST(ExerciceGroupes, ADefectiveVerbIsNeverAskedAFormItLacks) {
    Banc b;
    // clore, choir, gésir and the like among the 3rd group, in every tense: no "n/a" answer.
    const GenerateurQuestions generateur(b.Contexte(Groupes(false, true), Tout(true)));
    Aleatoire alea(99);
    for (int i = 0; i < 1000; ++i) {
        const QuestionTiree q = generateur.Tirer(b.d.modeles, alea);
        ASSERT_EQ(q.reponse.find(NonDisponible), std::string::npos) << q.texte;
    }
}

TEST(ExerciceGroupes, AWholeDrillOfTheThirdGroupTakesTheRightAnswers) {
    Banc b;
    Aleatoire alea(3);
    Seance s(b.Contexte(Groupes(false, true)), 30, b.d.modeles, alea);
    while (const QuestionTiree* q = s.QuestionSuivante()) {
        const std::string reponse = q->alternatives.empty() ? q->reponse : q->alternatives.back();
        EXPECT_TRUE(s.Repondre(reponse).juste) << q->texte << ": " << reponse;
    }
    EXPECT_EQ(s.Justes(), 30);
}

}  // namespace
