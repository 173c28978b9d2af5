// The course of a drill, of a review of skills or of a review of mistakes, as the windows and
// conjer-cli run it: its questions one after the other (the rounds of a review of mistakes
// following each other by themselves), the answers checked and recorded, the counts over every
// round and the verdict of each answer.
//
// Use: QuestionSuivante, then Repondre (or DonnerIndice first), until QuestionSuivante gives
// nothing; a question left without an answer counts as wrong when the next one is asked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/seance.h"
#include "learning/enregistreur.h"
#include "learning/revision.h"

// How the questions of a drill are put: read, or heard as in a dictation (the expected form said
// with its subject, the form asked for shown without its verb).
enum class ModeQuestions { Lues, Entendues };

// The verdict shown for an answer: "Bonne réponse!" or "Faux! La conjugaison correcte est: ..."
// followed by the expected form.
std::string TexteEvaluation(const ReponseEvaluee& reponse);

// A question the score of a course counts as wrong: answered wrong, answered after the hint, or
// left without an answer when the next one was asked.
struct FauteDuParcours {
    // For a question left without an answer: its question and number, nothing typed.
    ReponseEvaluee reponse;
    bool sansReponse = false;
};

class Parcours {
  public:
    // Nothing under way: nothing asked, nothing counted.
    Parcours();
    // A drill of `nombre` questions drawn for the selection of `contexte` by `aleatoire` from
    // `modeles` (both outlive the course); throws SelectionImpossible when questions are to be
    // asked and the selection admits none.
    Parcours(ContexteExercice contexte, int nombre, FichiersModeles& modeles, Aleatoire& aleatoire,
             Enregistreur enregistreur, ModeQuestions mode = ModeQuestions::Lues);
    // A review, round after round for a review of mistakes.
    Parcours(std::unique_ptr<Revision> revision, Enregistreur enregistreur);
    // Exactly these questions again, in this order, with the selection, model verb and options
    // of `regles` and the model files `modeles` for hints and diagnoses (both given, or none).
    Parcours(std::vector<QuestionTiree> questions, const ContexteExercice* regles,
             FichiersModeles* modeles, Enregistreur enregistreur,
             ModeQuestions mode = ModeQuestions::Lues);
    Parcours(Parcours&&) noexcept;
    Parcours& operator=(Parcours&&) noexcept;
    ~Parcours();

    // The heading of the question on display, with %1 for its number and %2 for the questions of
    // its round: "Exercice %1 / %2", "Dictée %1 / %2" or "Révision %1 / %2".
    const char* ModeleEnTete() const;
    // The number of the question on display in its round (0 before the first), and the
    // questions of the round.
    int Numero() const { return seance_.Numero(); }
    int NombreQuestions() const { return seance_.NombreQuestions(); }
    // The questions counted in the score over every round (answered, or left for the next one),
    // and the right ones.
    int Comptees() const { return comptees_ + seance_.Comptees(); }
    int Justes() const { return justes_ + seance_.Justes(); }
    bool Terminee() const { return seance_.Terminee() && tourSuivant_ == 0; }
    bool AttendReponse() const { return seance_.AttendReponse(); }
    // The question on display, or the last one asked; nullptr before the first.
    const QuestionTiree* Question() const { return seance_.Question(); }
    bool IndiceDonne() const { return seance_.IndiceDonne(); }
    // Whether the questions are heard rather than read.
    bool EnDictee() const { return mode_ == ModeQuestions::Entendues; }
    // What is shown of the question on display: its text, or in a dictation the form asked for
    // without its verb; empty before the first.
    std::string TexteAffiche() const;
    // What is said of the question on display in a dictation, to be heard as often as wished:
    // the expected answer with its subject. Nothing in another course or before the first.
    std::optional<std::string> TexteParle() const;
    // The expected answer, to be heard once the question on display is answered; nothing while
    // it waits for its answer.
    std::optional<std::string> ReponseAEcouter() const;
    // The skill of the question on display, in a review of skills.
    std::optional<Competence> CompetenceEnCours() const;
    // The séance of the round under way, and the review, if the course is one.
    const Seance& SeanceDuTour() const { return seance_; }
    const Revision* RevisionEnCours() const { return revision_.get(); }
    // Whether the answers are recorded.
    bool Enregistre() const { return enregistreur_.Actif(); }
    // The questions counted wrong so far, over every round, in the order they were asked.
    const std::vector<FauteDuParcours>& Fautes() const { return fautes_; }
    // A new course asking again exactly the questions of Fautes(), once each, as this one put
    // them (read or heard), its answers recorded by `enregistreur`.
    Parcours ReprendreFautes(Enregistreur enregistreur) const;

    // The next question, in the next round when this one has ended and questions are still
    // missed; nullptr once the course has ended. Throws ErreurProgres when a review cannot read
    // the record.
    const QuestionTiree* QuestionSuivante();
    // Checks the answer to the question on display (Seance::Repondre), records it and returns
    // it. Requires a question waiting for its answer.
    ReponseEvaluee Repondre(std::string_view saisie);
    // The start of the expected answer (Seance::DonnerIndice): the answer then counts as wrong,
    // and Hard for the record when right.
    std::optional<std::string> DonnerIndice() { return seance_.DonnerIndice(); }
    bool IndicePossible() const { return seance_.IndicePossible(); }
    // The conjugation and display options for the next questions of a drill.
    void ChangerOptions(const ConjugationOptions& options, bool masquerIndicatif) {
        seance_.ChangerOptions(options, masquerIndicatif);
    }
    // Called after each answer, once it is recorded.
    void SurReponse(std::function<void(const ReponseEvaluee&)> observateur) {
        observateur_ = std::move(observateur);
    }

  private:
    void PreparerTourSuivant();

    std::unique_ptr<Revision> revision_;
    Enregistreur enregistreur_;
    Seance seance_;
    std::function<void(const ReponseEvaluee&)> observateur_;
    FichiersModeles* modeles_ = nullptr;
    std::vector<FauteDuParcours> fautes_;
    int comptees_ = 0;  // of the rounds before this one
    int justes_ = 0;
    int tourSuivant_ = 0;  // questions of the next round, once this one has ended
    ModeQuestions mode_ = ModeQuestions::Lues;
};
