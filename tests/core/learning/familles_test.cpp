// The skills of the verbs of the 2nd and 3rd groups: one kind per model family ("verbes comme
// prendre"), recorded, read back and reviewed beside the kinds of the -er verbs.
#include <gtest/gtest.h>

#include <set>

#include "data/donneesdemarrage.h"
#include "dossier_temporaire.h"
#include "learning/competence.h"
#include "learning/parcours.h"
#include "learning/progression.h"

namespace {

using namespace std::chrono_literals;
const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));
const Tense Present{SimpleTense::IndicativePresent, TenseKind::Simple};

struct Banc {
    DossierTemporaire dossier;
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Progression progression{dossier.Base(), ReglagesApprentissage{0.9, 20}};
    std::int64_t profil = progression.Profils()[0].id;
    Aleatoire alea{17};

    TVerbe Verbe(std::string_view nom) const { return ChercherVerbe(nom, donnees.verbes.verbes); }
};

// The verbs of the 3rd group, in the simple tenses of the indicative, active, affirmative.
SelectionExercice TroisiemeGroupeIndicatifSimple() {
    VerbKinds k{false, false, false, false, false, false, false, false, false, true};
    SelectionExercice sel;
    sel.verbes = VerbesExercice::DesSortes(k);
    sel.reglages.selSubj = false;
    sel.reglages.selMOthers = false;
    sel.reglages.selTComp = false;
    return sel;
}

TEST(FamillesModeles, AVerbsKindIsTheFamilyOfItsModel) {
    Banc b;
    const auto prendre = SorteDuVerbe(b.Verbe("prendre"));
    ASSERT_TRUE(prendre);
    EXPECT_EQ(SorteDuVerbe(b.Verbe("comprendre")), prendre);
    EXPECT_EQ(SorteDuVerbe(b.Verbe("apprendre")), prendre);
    EXPECT_EQ(NomSorte(*prendre), "verbes comme prendre");
    EXPECT_EQ(ModeleDeLaFamille(*prendre), "prendre");
    EXPECT_NE(SorteDuVerbe(b.Verbe("venir")), prendre);
    EXPECT_EQ(NomSorte(*SorteDuVerbe(b.Verbe("devenir"))), "verbes comme venir");
    // The 2nd group: finir, and mûrir and rafraîchir, which only spell it otherwise.
    const auto finir = SorteDuVerbe(b.Verbe("finir"));
    ASSERT_TRUE(finir);
    EXPECT_EQ(NomSorte(*finir), "verbes comme finir");
    EXPECT_EQ(SorteDuVerbe(b.Verbe("choisir")), finir);
    EXPECT_EQ(SorteDuVerbe(b.Verbe("murir")), finir);
    EXPECT_EQ(SorteDuVerbe(b.Verbe("rafraichir")), finir);
    EXPECT_EQ(NomSorte(*SorteDuVerbe(b.Verbe("haïr"))), "verbes comme haïr");
    // Every verb of the two lists has a family; the kinds of the -er verbs keep their values.
    for (const TVerbe& v : b.donnees.verbes.verbes.AutresGroupes())
        EXPECT_TRUE(SorteDuVerbe(v)) << v.Infinitif;
    EXPECT_EQ(static_cast<int>(SorteVerbe::Reguliers), 1);
    EXPECT_EQ(static_cast<int>(SorteVerbe::Etre), 10);
    EXPECT_EQ(SorteDuVerbe(b.Verbe("appeler")), SorteVerbe::Eler);
    EXPECT_TRUE(SorteConnue(1) && SorteConnue(10) && SorteConnue(PremiereFamille));
    EXPECT_FALSE(SorteConnue(0) || SorteConnue(11) || SorteConnue(PremiereFamille - 1) ||
                 SorteConnue(PremiereFamille + static_cast<int>(FamillesModeles.size())));
}

TEST(FamillesModeles, AnswersOnPrendreAndComprendreLandInOneSkill) {
    Banc b;
    const FormeQuestion f{Voice::Active, Present,           Number::Plural,
                          Person::Third, Gender::Masculine, SentenceForm::Affirmative};
    const ReglagesExercice r;
    const QuestionTiree prendre = ConstruireQuestionExacte(b.Verbe("prendre"), b.donnees.modele, f,
                                                           r, true, b.donnees.modeles);
    const QuestionTiree comprendre = ConstruireQuestionExacte(
        b.Verbe("comprendre"), b.donnees.modele, f, r, true, b.donnees.modeles);
    EXPECT_EQ(prendre.reponse, "ils prennent");
    EXPECT_EQ(comprendre.reponse, "ils comprennent");
    b.progression.Enregistrer(b.profil, ReponseA(prendre, "ils prennent", true, false, Debut));
    b.progression.Enregistrer(b.profil,
                              ReponseA(comprendre, "ils comprendent", false, false, Debut + 1h));
    // An answer on aimer keeps its own skill, with its old key.
    const QuestionTiree aimer =
        ConstruireQuestionExacte(b.Verbe("aimer"), b.donnees.modele, f, r, true, b.donnees.modeles);
    b.progression.Enregistrer(b.profil, ReponseA(aimer, "ils aiment", true, false, Debut + 2h));

    const auto etats = b.progression.Competences(b.profil);
    ASSERT_EQ(etats.size(), 2u);
    EXPECT_EQ(etats[0].competence.sorte, SorteVerbe::Reguliers);
    EXPECT_EQ(etats[0].reponses, 1);
    EXPECT_EQ(etats[1].competence.sorte, *SorteDuVerbe(b.Verbe("prendre")));
    EXPECT_EQ(etats[1].competence.temps, Present);
    EXPECT_EQ(etats[1].reponses, 2);
    EXPECT_EQ(etats[1].justes, 1);
}

TEST(FamillesModeles, TheSkillsOfTheThirdGroupAreItsFamilies) {
    Banc b;
    const auto competences =
        CompetencesDeLaSelection(TroisiemeGroupeIndicatifSimple(), b.donnees.verbes.verbes);
    const SorteVerbe prendre = *SorteDuVerbe(b.Verbe("prendre"));
    const SorteVerbe finir = *SorteDuVerbe(b.Verbe("finir"));
    std::set<SorteVerbe> sortes;
    for (const CompetenceTirable& c : competences) {
        sortes.insert(c.competence.sorte);
        EXPECT_EQ(c.competence.temps.mood(), Mood::Indicative);
        EXPECT_FALSE(c.competence.temps.compound());
        for (const TVerbe& v : c.verbes) {
            EXPECT_EQ(v.Groupe, GroupeVerbe::Troisieme) << v.Infinitif;
            EXPECT_EQ(SorteDuVerbe(v), c.competence.sorte) << v.Infinitif;
        }
        if (c.competence.sorte == prendre) {
            std::set<std::string> noms;
            for (const TVerbe& v : c.verbes) noms.insert(v.Infinitif);
            EXPECT_TRUE(noms.contains("comprendre") && noms.contains("apprendre"));
        }
    }
    EXPECT_TRUE(sortes.contains(prendre));
    EXPECT_FALSE(sortes.contains(finir));
    EXPECT_GE(sortes.size(), 60u);
}

TEST(FamillesModeles, ADefectiveVerbHasNoSkillInATenseWhereItHasNoForm) {
    Banc b;
    SelectionExercice sel = TroisiemeGroupeIndicatifSimple();
    sel.reglages.selTComp = true;
    const SorteVerbe gesir = *SorteDuVerbe(b.Verbe("gésir"));
    const Tense passeCompose{SimpleTense::IndicativePresent, TenseKind::Compound};
    const auto aLaCompetence = [&](const std::vector<CompetenceTirable>& competences, Tense t) {
        for (const CompetenceTirable& c : competences)
            if (c.competence.sorte == gesir && c.competence.temps == t) return true;
        return false;
    };
    const auto avecFormes =
        CompetencesDeLaSelection(sel, b.donnees.verbes.verbes, &b.donnees.modeles);
    EXPECT_TRUE(aLaCompetence(avecFormes, Present));  // il gît
    EXPECT_FALSE(aLaCompetence(avecFormes, passeCompose));
}

TEST(FamillesModeles, AReviewOfAFamilyAsksVerbsOfThatFamily) {
    Banc b;
    Parcours revue(std::make_unique<Revision>(
                       b.progression, b.profil, TroisiemeGroupeIndicatifSimple(),
                       DonneesRevision{b.donnees.verbes.verbes, b.donnees.modele, b.donnees.modeles,
                                       b.alea, true, [] { return Debut; }},
                       Revision::Sorte::Competences, 15),
                   Enregistreur(b.progression, b.profil, nullptr, [] { return Debut; }));
    std::set<SorteVerbe> vues;
    int n = 0;
    while (const QuestionTiree* q = revue.QuestionSuivante()) {
        const auto& c = revue.CompetenceEnCours();
        ASSERT_TRUE(c);
        EXPECT_EQ(SorteDuVerbe(q->verbe), c->sorte) << q->texte;
        EXPECT_FALSE(ModeleDeLaFamille(c->sorte).empty());
        EXPECT_EQ(q->forme.temps, Present);
        EXPECT_TRUE(revue.Repondre(q->reponse).juste) << q->texte;
        vues.insert(c->sorte);
        ++n;
    }
    EXPECT_EQ(n, 15);
    EXPECT_EQ(vues.size(), 15u);
    // Each answer updated its family's skill.
    const auto etats = b.progression.Competences(b.profil);
    EXPECT_EQ(etats.size(), 15u);
    for (const auto& e : etats) EXPECT_EQ(e.reponses, 1);
}

}  // namespace
