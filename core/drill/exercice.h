// Drill questions: the settings, the check that a question can be drawn, and the drawing of a
// verb and of its form.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "drill/aleatoire.h"
#include "drill/formequestion.h"
#include "drill/reglages.h"
#include "drill/selection.h"
#include "engine/conjengine.h"
#include "text/message.h"
#include "vocabulary/categories.h"

// "1ère pers sg, fém" and the like; "" for a masculine form without person.
std::string DecrirePersonne(Number nombre, Person personne, Gender genre);

struct QuestionTiree {
    TVerbe verbe;
    std::string texte;
    std::string reponse;  // the form the options choose, shown as the correction
    // The other correct answers, without marks, that the options do not choose: the other
    // auxiliary of a verb with two in a compound tense, the other spelling of a form the 1990
    // reform changed, the other spelling of an -ayer verb (je paie, je paye).
    std::vector<std::string> alternatives;
    // The form asked for, as drawn.
    FormeQuestion forme;
};

// Raised by the generator when no question can be drawn with the settings in force.
class SelectionImpossible : public std::runtime_error {
  public:
    explicit SelectionImpossible(Message m) : std::runtime_error(m.texte), message_(std::move(m)) {}
    const Message& message() const { return message_; }

  private:
    Message message_;
};

// Everything a draw reads besides the generator and the model files.
struct ContexteExercice {
    ContexteExercice(const TVerbes& liste, VerbesExercice verbes, TVerbe modele,
                     ReglagesExercice reglages = {}, bool masquerIndicatif = true)
        : liste(liste),
          verbes(std::move(verbes)),
          modele(std::move(modele)),
          reglages(reglages),
          masquerIndicatif(masquerIndicatif) {}
    ContexteExercice(const TVerbes& liste, const SelectionExercice& selection, TVerbe modele,
                     bool masquerIndicatif = true)
        : ContexteExercice(liste, selection.verbes, std::move(modele), selection.reglages,
                           masquerIndicatif) {}

    const TVerbes& liste;
    VerbesExercice verbes;
    TVerbe modele;
    ReglagesExercice reglages;
    bool masquerIndicatif = true;  // "Ne pas afficher \"Indicatif\"" checked
};

// Where the user changes the drill settings, as the messages below name it.
inline constexpr std::string_view LieuSelection =
    "par le menu Conjugaison, «\u00a0Exercices \"verbes -er\"\u00a0»";

// Decides whether any question can be drawn: a deterministic scan of the list and the settings,
// sentence forms included (the interrogative ones exist in the indicative only). Returns the
// French message explaining what to change (`ou`: where) when none can.
std::optional<Message> VerifierSelection(const ContexteExercice& contexte,
                                         std::string_view ou = LieuSelection);

// Draws questions for one set of settings; the settings are checked once, on construction,
// which throws SelectionImpossible when no question can be drawn. Every draw then ends.
class GenerateurQuestions {
  public:
    explicit GenerateurQuestions(ContexteExercice contexte);
    // Draws the verb, then its form (voice, mood and tense, number and person, gender, then the
    // sentence form among the ticked ones that exist in the tense), builds the question text
    // (", forme négative" and the like at its end for a form other than the affirmative) and asks
    // the engine for the answer.
    QuestionTiree Tirer(FichiersModeles& modeles, Aleatoire& aleatoire) const;
    const ContexteExercice& Contexte() const { return contexte_; }

  private:
    // One draw, whose answer may be missing for a defective verb.
    QuestionTiree TirerUne(FichiersModeles& modeles, Aleatoire& aleatoire) const;

    ContexteExercice contexte_;
    // Indexed by the number a verb draw gives: the verb on which a question can be asked, none
    // for a number the draw refuses.
    std::vector<std::optional<TVerbe>> verbesTirables_;
};

// One question; throws SelectionImpossible when the settings admit none.
QuestionTiree GenererQuestion(const ContexteExercice& contexte, FichiersModeles& modeles,
                              Aleatoire& aleatoire);

// --- Questions of a fixed form (reviews) -----------------------------------------------------

// Whether a question can be asked on the verb in the voice and tense with the genders of the
// settings: the verb has the voice, the voice has forms in the tense, and an impersonal verb is
// asked neither in the imperative nor in the feminine alone.
bool VerbeSeConjugue(const TVerbe& verbe, Voice voix, Tense temps, const ReglagesExercice& s);

// A question on the verb in the given voice, tense and sentence form (which VerbeSeConjugue and
// FormeExiste admit); number, person and gender are drawn as a drill draws them.
QuestionTiree TirerQuestionFixee(const TVerbe& verbe, const TVerbe& modele, Voice voix, Tense temps,
                                 SentenceForm forme, const ReglagesExercice& s,
                                 bool masquerIndicatif, FichiersModeles& modeles, Aleatoire& alea);

// The question of exactly that form, as a drill would have asked it.
QuestionTiree ConstruireQuestionExacte(const TVerbe& verbe, const TVerbe& modele,
                                       const FormeQuestion& forme, const ReglagesExercice& s,
                                       bool masquerIndicatif, FichiersModeles& modeles);

// The other correct answers of a form (QuestionTiree::alternatives): the form under every other
// choice of the options that can change it, without marks, each once, the expected one aside.
std::vector<std::string> AutresReponses(const FormRequest& demande, const ModelReaders& lecteurs,
                                        std::string_view attendue);
