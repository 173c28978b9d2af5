// Drills and reviews run as one course, their answers recorded through one recorder with one
// failure policy.
#include "learning/parcours.h"

#include <gtest/gtest.h>

#include "data/donneesdemarrage.h"
#include "dossier_temporaire.h"

namespace {

const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));

struct Banc {
    DossierTemporaire dossier;
    DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Progression progression{dossier.Base(), ReglagesApprentissage{0.9, 6}};
    std::int64_t profil = progression.Profils()[0].id;
    Aleatoire alea{7};

    SelectionExercice Selection() const {
        SelectionExercice sel;
        sel.verbes =
            VerbesExercice::DesSortes({false, false, false, false, false, false, true, false});
        sel.reglages.selSubj = false;
        sel.reglages.selMOthers = false;
        sel.reglages.selTComp = false;
        return sel;
    }
    Parcours Exercice(int nombre, Enregistreur e, ModeQuestions mode = ModeQuestions::Lues) {
        return Parcours(ContexteExercice(donnees.verbes.verbes, Selection(), donnees.modele),
                        nombre, donnees.modeles, alea, std::move(e), mode);
    }
    Parcours Revue(std::int64_t qui, Revision::Sorte sorte, Enregistreur e) {
        return Parcours(std::make_unique<Revision>(
                            progression, qui, Selection(),
                            DonneesRevision{donnees.verbes.verbes, donnees.modele, donnees.modeles,
                                            alea, true, [] { return Debut; }},
                            sorte),
                        std::move(e));
    }
};

// Answers every question of the course, right when `juste` says so, and returns how many.
int Repondre(Parcours& p, const std::function<bool(int)>& juste) {
    int n = 0;
    while (const QuestionTiree* q = p.QuestionSuivante()) {
        EXPECT_LT(n, 50);
        if (n >= 50) break;
        p.Repondre(juste(n) ? q->reponse : "faux");
        ++n;
    }
    return n;
}

TEST(Parcours, ADrillAndAReviewRecordThroughTheSameRecorder) {
    Banc b;
    int echecs = 0;
    const Enregistreur enregistreur(
        b.progression, b.profil, [&](const ErreurProgres&) { ++echecs; }, [] { return Debut; });
    Parcours exercice = b.Exercice(3, enregistreur);
    EXPECT_STREQ(exercice.ModeleEnTete(), "Exercice %1 / %2");
    // The first answer is right after the hint: wrong in the score, Hard in the record.
    const QuestionTiree* q = exercice.QuestionSuivante();
    ASSERT_TRUE(exercice.DonnerIndice());
    EXPECT_FALSE(exercice.Repondre(q->reponse).CompteeJuste());
    EXPECT_EQ(Repondre(exercice, [](int) { return true; }), 2);
    EXPECT_TRUE(exercice.Terminee());
    EXPECT_EQ(exercice.Comptees(), 3);
    EXPECT_EQ(exercice.Justes(), 2);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 3);

    Parcours revue = b.Revue(b.profil, Revision::Sorte::Competences, enregistreur);
    EXPECT_STREQ(revue.ModeleEnTete(), "Révision %1 / %2");
    const int posees = Repondre(revue, [](int n) { return n != 0; });
    EXPECT_GT(posees, 0);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 3 + posees);
    // The record keeps the answer given after the hint (Hard for its skill), not counted right.
    EXPECT_EQ(b.progression.TotalReponses(b.profil).justes, 2 + posees - 1);
    EXPECT_EQ(echecs, 0);
}

TEST(Parcours, AFailingRecordIsReportedOnceAndTheCoursesGoOnUnrecorded) {
    Banc b;
    // Answers of a profile deleted meanwhile: the record refuses each of them.
    const std::int64_t parti = b.progression.CreerProfil("Parti").id;
    b.progression.SupprimerProfil(parti);
    std::vector<std::string> echecs;
    const Enregistreur enregistreur(b.progression, parti,
                                    [&](const ErreurProgres& e) { echecs.push_back(e.what()); });
    ASSERT_TRUE(enregistreur.Actif());
    Parcours exercice = b.Exercice(4, enregistreur);
    EXPECT_EQ(Repondre(exercice, [](int n) { return n % 2 == 0; }), 4);
    EXPECT_EQ(exercice.Comptees(), 4);
    EXPECT_EQ(exercice.Justes(), 2);
    EXPECT_FALSE(exercice.Enregistre());
    EXPECT_EQ(echecs.size(), 1u);

    // A review with the same recorder: nothing more reported.
    Parcours revue = b.Revue(parti, Revision::Sorte::Competences, enregistreur);
    EXPECT_GT(Repondre(revue, [](int) { return false; }), 0);
    EXPECT_TRUE(revue.Terminee());
    EXPECT_EQ(echecs.size(), 1u);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 0);
}

// A dictation says the expected answer and shows the form asked for without its verb; its
// answers are judged, diagnosed and recorded as a drill's are.
TEST(Parcours, ADictationSaysTheAnswerAndRecordsLikeADrill) {
    Banc b;
    int echecs = 0;
    const Enregistreur enregistreur(
        b.progression, b.profil, [&](const ErreurProgres&) { ++echecs; }, [] { return Debut; });
    Parcours dictee = b.Exercice(4, enregistreur, ModeQuestions::Entendues);
    EXPECT_TRUE(dictee.EnDictee());
    EXPECT_STREQ(dictee.ModeleEnTete(), "Dictée %1 / %2");
    EXPECT_FALSE(dictee.TexteParle());
    int n = 0;
    while (const QuestionTiree* q = dictee.QuestionSuivante()) {
        ASSERT_LT(n, 4);
        const std::string verbe = q->texte.substr(0, q->texte.find(','));
        EXPECT_EQ(dictee.TexteAffiche(), q->texte.substr(verbe.size() + 2));
        EXPECT_EQ(dictee.TexteAffiche().find(verbe), std::string::npos) << q->texte;
        EXPECT_EQ(dictee.TexteParle(), q->reponse);
        // The answer is heard only once given.
        EXPECT_FALSE(dictee.ReponseAEcouter());
        const ReponseEvaluee r = dictee.Repondre(n % 2 == 0 ? q->reponse : q->reponse + "s");
        EXPECT_EQ(r.juste, n % 2 == 0);
        if (!r.juste) {
            EXPECT_TRUE(r.diagnostic) << q->texte;
        }
        EXPECT_EQ(dictee.ReponseAEcouter(), q->reponse);
        EXPECT_EQ(dictee.TexteParle(), q->reponse);
        ++n;
    }
    EXPECT_EQ(n, 4);
    EXPECT_EQ(dictee.Justes(), 2);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).reponses, 4);
    EXPECT_EQ(b.progression.TotalReponses(b.profil).justes, 2);
    EXPECT_EQ(echecs, 0);

    // A drill read as usual says nothing of its questions, and shows their text.
    Parcours exercice = b.Exercice(1, enregistreur);
    const QuestionTiree* q = exercice.QuestionSuivante();
    ASSERT_TRUE(q);
    EXPECT_EQ(exercice.TexteAffiche(), q->texte);
    EXPECT_FALSE(exercice.TexteParle());
    EXPECT_FALSE(exercice.ReponseAEcouter());
    exercice.Repondre(q->reponse);
    EXPECT_EQ(exercice.ReponseAEcouter(), q->reponse);
}

TEST(Parcours, NothingUnderWayAsksNothing) {
    Parcours p;
    EXPECT_EQ(p.QuestionSuivante(), nullptr);
    EXPECT_TRUE(p.Terminee());
    EXPECT_EQ(p.Comptees(), 0);
    EXPECT_FALSE(p.Enregistre());
    EXPECT_EQ(p.TexteAffiche(), "");
    EXPECT_FALSE(p.ReponseAEcouter());
}

}  // namespace
