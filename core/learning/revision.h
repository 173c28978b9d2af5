// The course of a review: which question comes next and what an answer records.
//
// A review of skills asks first the skills of the selection that are due, the least likely to
// be remembered first, then skills never practised (at most ReglagesApprentissage::
// nouvellesParJour a day); it ends when none is left. Each question is drawn within its skill:
// a verb of its kind, then number, person and gender. A review of mistakes asks again the exact
// questions answered wrong in the last 30 days, until each is answered right once.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/aleatoire.h"
#include "drill/exercice.h"
#include "learning/competence.h"
#include "learning/progression.h"

// Among the skills of a selection, the one to ask next, or none. Pure: the states are those of
// the database, `nouvellesDuJour` the skills already started today.
std::optional<Competence> ChoisirCompetence(const std::vector<CompetenceTirable>& selection,
                                            const std::vector<EtatCompetence>& etats,
                                            int nouvellesDuJour, Instant maintenant,
                                            const ReglagesApprentissage& reglages);

struct QuestionRevision {
    QuestionTiree question;
    std::optional<Competence> competence;  // none in a review of mistakes
};

struct Evaluation {
    bool juste = false;
    std::string texte;  // "Bonne réponse!" or "Faux! La conjugaison correcte est: ..."
};

// The evaluation a drill shows for an answer.
Evaluation Evaluer(std::string_view saisie, std::string_view attendue);

// What a review needs of the program's data.
struct SourceQuestions {
    const TVerbes& liste;
    const TVerbe& modele;
    FichiersModeles& modeles;
    bool masquerIndicatif = true;
};

class Revision {
  public:
    enum class Sorte { Competences, Erreurs };

    // Reads what the review needs from the database; throws SelectionImpossible when the
    // selection admits no skill (review of skills only).
    Revision(Progression& progression, std::int64_t profil, SelectionRevision selection,
             SourceQuestions source, Sorte sorte, Instant maintenant);

    // The next question, or none when the review is over.
    std::optional<QuestionRevision> Suivante(Aleatoire& alea, Instant maintenant);
    // Checks and records the answer to the question last given (throws ErreurProgres when it
    // cannot be recorded: the evaluation is then lost with it).
    Evaluation Repondre(const QuestionRevision& question, std::string_view saisie, bool indice,
                        Instant maintenant);

    int Questions() const { return questions_; }
    int Justes() const { return justes_; }

  private:
    Progression& progression_;
    std::int64_t profil_;
    SelectionRevision selection_;
    SourceQuestions source_;
    Sorte sorte_;
    std::vector<CompetenceTirable> competences_;
    std::deque<QuestionManquee> erreurs_;
    int questions_ = 0;
    int justes_ = 0;
};
