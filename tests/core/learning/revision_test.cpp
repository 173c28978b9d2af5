#include "learning/revision.h"

#include <gtest/gtest.h>

#include <set>

#include "data/donneesdemarrage.h"
#include "dossier_temporaire.h"

namespace {

using namespace std::chrono_literals;
const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));

struct Banc {
    DossierTemporaire dossier;
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Progression progression{dossier.Base(), ReglagesApprentissage{0.9, 6}};
    std::int64_t profil = progression.Profils()[0].id;
    Aleatoire alea{42};

    SourceQuestions Source() {
        return {donnees.verbes.verbes, donnees.modele, donnees.modeles, true};
    }
};

// -eler/-eter verbs, indicative simple tenses: 5 skills.
SelectionRevision Selection() {
    SelectionRevision sel;
    sel.sortes = {false, false, false, false, false, false, true, false};
    sel.typeExercice = ConstruireTypeExercice(sel.sortes);
    sel.reglages.selSubj = false;
    sel.reglages.selMOthers = false;
    sel.reglages.selTComp = false;
    return sel;
}

TEST(Revision, AWholeReviewAsksEachSkillOnceAndSchedulesIt) {
    Banc b;
    Revision r(b.progression, b.profil, Selection(), b.Source(), Revision::Sorte::Competences,
               Debut);
    std::set<std::tuple<int, int>> vues;
    int k = 0;
    while (const auto q = r.Suivante(b.alea, Debut + std::chrono::seconds(k))) {
        ASSERT_LT(k, 50) << "the review does not end";
        ASSERT_TRUE(q->competence);
        EXPECT_EQ(q->competence->sorte, SorteVerbe::Eler);
        EXPECT_EQ(SorteDuVerbe(q->question.verbe), SorteVerbe::Eler);
        EXPECT_EQ(q->question.temps, q->competence->temps);
        EXPECT_TRUE(vues.emplace(static_cast<int>(q->competence->temps.simple), 0).second)
            << "a skill answered right came back the same day";
        // Right, except the first question.
        const std::string saisie = k == 0 ? "faux" : q->question.reponse;
        const Evaluation e = r.Repondre(*q, saisie, false, Debut + std::chrono::seconds(k));
        EXPECT_EQ(e.juste, k != 0);
        ++k;
    }
    EXPECT_EQ(k, 5);
    EXPECT_EQ(r.Questions(), 5);
    EXPECT_EQ(r.Justes(), 4);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 5);
    const auto etats = b.progression.Competences(b.profil);
    ASSERT_EQ(etats.size(), 5u);
    for (const auto& e : etats) EXPECT_GE(e.echeance, Debut + 24h);

    // Two days later, the skill answered wrong is due again, and alone.
    Revision ensuite(b.progression, b.profil, Selection(), b.Source(), Revision::Sorte::Competences,
                     Debut + 48h);
    const auto q = ensuite.Suivante(b.alea, Debut + 48h);
    ASSERT_TRUE(q);
    const auto premier = std::min_element(etats.begin(), etats.end(), [](auto& x, auto& y) {
        return x.memoire.stabilite < y.memoire.stabilite;
    });
    EXPECT_EQ(*q->competence, premier->competence);
}

TEST(Revision, NewSkillsAreLimitedPerDay) {
    Banc b;  // 6 new skills a day
    SelectionRevision sel = Selection();
    sel.reglages.selFNeg = true;  // 10 skills
    Revision r(b.progression, b.profil, sel, b.Source(), Revision::Sorte::Competences, Debut);
    int n = 0;
    while (const auto q = r.Suivante(b.alea, Debut)) {
        ASSERT_LT(n, 50);
        r.Repondre(*q, q->question.reponse, false, Debut);
        ++n;
    }
    EXPECT_EQ(n, 6);
}

TEST(Revision, MistakesAreAskedAgainExactlyUntilAnsweredRight) {
    Banc b;
    std::vector<QuestionTiree> manquees;
    {
        Revision r(b.progression, b.profil, Selection(), b.Source(), Revision::Sorte::Competences,
                   Debut);
        for (int k = 0; k < 3; ++k) {
            const auto q = r.Suivante(b.alea, Debut);
            ASSERT_TRUE(q);
            r.Repondre(*q, "faux", false, Debut);
            manquees.push_back(q->question);
        }
    }
    Revision erreurs(b.progression, b.profil, Selection(), b.Source(), Revision::Sorte::Erreurs,
                     Debut + 1h);
    std::vector<std::string> posees;
    int k = 0;
    while (const auto q = erreurs.Suivante(b.alea, Debut + 1h)) {
        ASSERT_LT(k, 20);
        posees.push_back(q->question.texte);
        // The first one is missed again, and comes back at the end.
        erreurs.Repondre(*q, k == 0 ? "faux" : q->question.reponse, false, Debut + 1h);
        ++k;
    }
    ASSERT_EQ(posees.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(posees[i], manquees[i].texte);
    EXPECT_EQ(posees[3], manquees[0].texte);
    EXPECT_TRUE(b.progression.ErreursARevoir(b.profil, Debut + 2h).empty());
}

}  // namespace
