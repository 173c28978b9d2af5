// The course of a review, on the drill's séance: which question comes next and what each answer
// records.
//
// A review of skills asks first the skills of the selection that are due, the least likely to
// be remembered first, then skills never practised in the order of AIntroduireAvant (at most
// ReglagesApprentissage::nouvellesParJour a day); it ends when none is left. Each question is drawn
// within its skill: a verb of its kind, then number, person and gender. A review of mistakes asks
// again the exact questions answered wrong in the last 30 days, round after round, until each is
// answered right once. Every answer is recorded in the learner's Progression as soon as the séance
// takes it.
//
// Use: build the Revision, then run its Seance (QuestionSuivante, Repondre) until it ends; for a
// review of mistakes, TourSuivant starts the next round while some are still missed.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "drill/aleatoire.h"
#include "drill/exercice.h"
#include "drill/seance.h"
#include "drill/selection.h"
#include "learning/competence.h"
#include "learning/progression.h"

// Among the skills of a selection, the one to ask next, or none. Pure: the states are those of
// the database (sorted as Competences gives them), `nouvellesDuJour` the skills already started
// on the day of `maintenant`.
std::optional<Competence> ChoisirCompetence(const std::vector<CompetenceTirable>& selection,
                                            const std::vector<EtatCompetence>& etats,
                                            int nouvellesDuJour, Instant maintenant,
                                            const ReglagesApprentissage& reglages);

// How many questions a review of skills asks if each is answered once: the skills due, then
// the new ones the day still allows. An answer never makes a skill due again the same day.
int QuestionsPrevues(const std::vector<CompetenceTirable>& selection,
                     const std::vector<EtatCompetence>& etats, int nouvellesDuJour,
                     Instant maintenant, const ReglagesApprentissage& reglages);

// The evaluation a drill shows for an answer: "Bonne réponse!" or "Faux! La conjugaison correcte
// est: ..." followed by the expected form.
std::string TexteEvaluation(const ReponseEvaluee& reponse);

// What a review needs of the program's data; all of it outlives the review.
struct DonneesRevision {
    const TVerbes& liste;
    const TVerbe& modele;
    FichiersModeles& modeles;
    Aleatoire& aleatoire;
    bool masquerIndicatif = true;
    // The time of each answer, and of the choice of each question.
    std::function<Instant()> horloge = [] { return std::chrono::system_clock::now(); };
};

class Revision {
  public:
    enum class Sorte { Competences, Erreurs };

    // Reads what the review needs from the database and prepares its séance, of at most
    // `maximum` questions when it is positive. Throws SelectionImpossible when the selection
    // admits no skill (review of skills), ErreurProgres when the database cannot be read.
    Revision(Progression& progression, std::int64_t profil, SelectionExercice selection,
             DonneesRevision donnees, Sorte sorte, int maximum = 0);
    Revision(const Revision&) = delete;
    Revision& operator=(const Revision&) = delete;

    Sorte Genre() const { return sorte_; }
    // The séance of the current round. An answer it takes is recorded before Repondre returns
    // (ErreurProgres, thrown through Repondre, when it cannot be).
    Seance& SeanceEnCours() { return seance_; }
    const Seance& SeanceEnCours() const { return seance_; }
    // The skill of the question on display (review of skills).
    const std::optional<Competence>& CompetenceEnCours() const { return competence_; }
    // A hint was shown for the question on display: its answer counts as Hard when right (the
    // séance's own hint, Seance::DonnerIndice, does the same).
    void IndiceMontre() { indice_ = true; }

    // Review of mistakes, once the séance has ended: starts a round with the questions still
    // missed; false when none is left, or the maximum is reached.
    bool TourSuivant();

    // Answers and right answers over every round.
    int Questions() const { return questions_; }
    int Justes() const { return justes_; }

  private:
    QuestionTiree QuestionDeCompetence();
    QuestionTiree QuestionManqueeSuivante();
    void Enregistrer(const ReponseEvaluee& reponse);
    void PreparerSeance(int nombre);

    Progression& progression_;
    std::int64_t profil_;
    SelectionExercice selection_;
    DonneesRevision donnees_;
    Sorte sorte_;
    int maximum_;
    std::vector<CompetenceTirable> competences_;
    std::vector<QuestionManquee> erreurs_;
    std::size_t prochaineErreur_ = 0;
    Seance seance_;
    std::optional<Competence> competence_;
    bool indice_ = false;
    int questions_ = 0;
    int justes_ = 0;
};
