// One judge: a form that is right under some choice of the options is judged right by the drill
// and by the diagnosis, whatever options the question was drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnosis/diagnostic.h"
#include "drill/exercice.h"
#include "engine/specialverbs.h"
#include "judge/reponse.h"
#include "text/marks.h"

namespace {

std::vector<ConjugationOptions> ToutesLesOptions() {
    std::vector<ConjugationOptions> toutes;
    for (const bool reforme : {true, false})
        for (const bool y : {false, true})
            for (const bool avoir : {false, true}) toutes.push_back({reforme, y, avoir});
    return toutes;
}

TEST(UnSeulJuge, NoRightFormIsJudgedWrong) {
    const TVerbes liste = ChargerVerbes(CONJER_DATA_DIR "/verbesER.txt").verbes;
    ASSERT_GT(liste.count(), 200);
    FichiersModeles modeles(CONJER_DATA_DIR);
    const TVerbe modele = VerbeModele(liste);
    int verifiees = 0;
    for (const ConjugationOptions& options : ToutesLesOptions()) {
        ReglagesExercice reglages;
        reglages.options = options;
        const ContexteExercice contexte(liste, VerbesExercice(), modele, reglages);
        GenerateurQuestions generateur(contexte);
        Aleatoire alea(20261218);
        for (int i = 0; i < 150; ++i) {
            const QuestionTiree q = generateur.Tirer(modeles, alea);
            ChoisirFichierModele(modeles, q.verbe, modele);
            const FormRequest demande = Demande(q.verbe, modele, q.forme, options);
            std::vector<std::string> acceptees{q.reponse};
            acceptees.insert(acceptees.end(), q.alternatives.begin(), q.alternatives.end());
            for (const ConjugationOptions& autres : ToutesLesOptions()) {
                const std::string juste = SansMarques(
                    Conjuguer(Demande(q.verbe, modele, q.forme, autres), LecteursDe(modeles)));
                if (juste == NonDisponible) continue;
                ++verifiees;
                EXPECT_TRUE(ReponseAcceptee(juste, q.reponse, q.alternatives))
                    << q.texte << " : " << juste;
                EXPECT_TRUE(Diagnostiquer(demande, LecteursDe(modeles), juste, acceptees).juste)
                    << q.texte << " : " << juste;
            }
        }
    }
    EXPECT_GT(verifiees, 5000);
}

}  // namespace
