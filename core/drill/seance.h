// The séance: the course of one drill or review, from its first question to its score.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/modelfile.h"
#include "diagnosis/diagnostic.h"
#include "drill/aleatoire.h"
#include "drill/exercice.h"
#include "speech/homophones.h"

// Where the questions of a séance come from when they are not drawn for a selection (a review
// of recorded questions, for instance): called once per question.
using SourceQuestions = std::function<QuestionTiree()>;

// One answer, as the séance judged it.
struct ReponseEvaluee {
    int numero = 0;  // of the question, from 1
    QuestionTiree question;
    std::string donnee;        // as typed
    bool juste = false;        // byte for byte the expected answer, as ReponseJuste checks it
    bool apresIndice = false;  // given after the hint: counted as wrong, even when right
    // Why a wrong answer is wrong, for a question drawn for a selection.
    std::optional<Diagnostic> diagnostic;

    const std::string& Attendue() const { return question.reponse; }
    // Whether the score counts it as right.
    bool CompteeJuste() const { return juste && !apresIndice; }
};

// The course of one drill or review: the questions asked, their count and number, the right and
// wrong answers, the end and the score.
//
// A question is asked by QuestionSuivante and answered once by Repondre; a question left without
// an answer counts as wrong when the next one is asked. The séance ends when the last question is
// answered, or when a question is asked past the last.
class Seance {
  public:
    // No drill: nothing asked, nothing counted.
    Seance() = default;
    // `nombre` questions drawn for the selection of `contexte` by `aleatoire`, from `modeles`
    // (both outlive the séance). The selection is checked when questions are to be asked
    // (`nombre` positive): throws SelectionImpossible when it admits none.
    Seance(ContexteExercice contexte, int nombre, FichiersModeles& modeles, Aleatoire& aleatoire);
    // `nombre` questions taken from `source`.
    Seance(SourceQuestions source, int nombre);
    // The same, with the model verb and the options that give the forms of the source's
    // questions, so that the séance can give hints and explain wrong answers.
    Seance(SourceQuestions source, int nombre, ContexteExercice regles, FichiersModeles& modeles);

    int NombreQuestions() const { return nombre_; }
    // The number of the question on display (0 before the first).
    int Numero() const { return numero_; }
    int Justes() const { return justes_; }
    int Fausses() const { return fausses_; }
    // The questions counted in the score: answered, or left for the next one.
    int Comptees() const { return justes_ + fausses_; }
    // The success rate over the questions counted; none before the first is counted.
    std::optional<double> Taux() const;
    bool Terminee() const { return terminee_; }
    // The question on display, or the last one asked; nullptr before the first.
    const QuestionTiree* Question() const { return question_ ? &*question_ : nullptr; }
    // Whether the question on display waits for its answer.
    bool AttendReponse() const { return attendReponse_; }
    // The last answer given, if any.
    const std::optional<ReponseEvaluee>& DerniereReponse() const { return derniere_; }
    // The selection, model verb and options of the questions: the generator's, or those given with
    // a source; nullptr when the séance cannot rebuild the form of a question (no question, or a
    // source given without them).
    const ContexteExercice* Contexte() const;

    // Asks the next question, the one on display counting as wrong when it has no answer;
    // nullptr once the séance has ended (asking past the last question ends it).
    const QuestionTiree* QuestionSuivante();
    // Checks the answer to the question on display, counts it and returns it, with the diagnosis
    // of a wrong answer; an answer given after the hint counts as wrong. The last answer ends the
    // séance. Requires a question waiting for its answer (AttendReponse).
    ReponseEvaluee Repondre(std::string_view saisie);

    // The start of the expected answer (Indice) for the question waiting for its answer; from
    // then on its answer counts as wrong. Nothing, and the answer keeps its count, when no
    // question waits, for a séance fed by a source, or when the hint would give nothing.
    std::optional<std::string> DonnerIndice();
    // Whether DonnerIndice would give a hint for the question waiting for its answer.
    bool IndicePossible() const;
    // Whether the hint was given for the question on display.
    bool IndiceDonne() const { return indiceDonne_; }

    // Called after each answer, with the answer as Repondre returns it.
    void SurReponse(std::function<void(const ReponseEvaluee&)> observateur) {
        observateur_ = std::move(observateur);
    }
    // The conjugation and display options for the next questions of a drill (they do not change
    // which questions the selection admits).
    void ChangerOptions(const ConjugationOptions& options, bool masquerIndicatif);

    // The ear that finds the wrong answers heard as the expected one (homophone): the espeak-ng
    // found on PATH unless told otherwise; none, the diagnosis goes without it.
    void EntendreAvec(Oreille* oreille) { oreille_ = oreille; }

  private:
    QuestionTiree Tirer();
    // The form the question on display asks for, with the model file of its verb open.
    template <class Action>
    auto AvecDemande(Action action) const;
    // The hint of the question waiting for its answer; nothing where none can be given.
    std::optional<std::string> IndiceCalcule() const;

    std::unique_ptr<GenerateurQuestions> generateur_;
    std::unique_ptr<ContexteExercice> reglesSource_;
    FichiersModeles* modeles_ = nullptr;
    Aleatoire* aleatoire_ = nullptr;
    SourceQuestions source_;
    std::function<void(const ReponseEvaluee&)> observateur_;
    Oreille* oreille_ = OreilleDuSysteme();

    int nombre_ = 0;
    int numero_ = 0;
    int justes_ = 0;
    int fausses_ = 0;
    bool terminee_ = false;
    bool attendReponse_ = false;
    bool indiceDonne_ = false;
    std::optional<QuestionTiree> question_;
    std::optional<ReponseEvaluee> derniere_;
};
