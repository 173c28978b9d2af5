// Drill type codes, verb eligibility and the random drawing of drill questions.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/message.h"
#include "data/modelfile.h"
#include "data/verbe.h"

// The program's one pseudo-random generator. Random(n) yields 0 .. n-1 with equal probability
// (0 when n < 1). The sequence depends only on the seed, on every platform.
class Aleatoire {
  public:
    Aleatoire();  // seeded from the clock
    explicit Aleatoire(std::uint64_t graine) { Semer(graine); }

    void Randomize();
    void Semer(std::uint64_t graine) { moteur_.seed(graine); }
    int Random(int n);

  private:
    std::mt19937_64 moteur_;
};

// The eight verb boxes of the selection dialog, read when the type code is built and whenever a
// composite code is asked to admit a verb.
struct CasesVerbes {
    bool cbRegular = true;
    bool cbAller = true;
    bool cbEnvoyer = true;
    bool cbCER = true;
    bool cbE_ER = true;
    bool cbGER = true;
    bool cbELER = true;
    bool cbAYER = true;
};

// The drill's categories and the two conjugation options, with the main window's start values.
struct ReglagesExercice {
    bool selActif = true;
    bool selPassif = false;
    bool selPron = false;
    bool selInd = true;
    bool selSubj = true;
    bool selMOthers = true;
    bool selTSimp = true;
    bool selTComp = true;
    bool selMasc = true;
    bool selFem = true;
    bool optReforme = true;
    bool optKeepY = false;
};

std::string ConstruireTypeExercice(const CasesVerbes& cases);

// Families of the special boxes, tested on the infinitive.
bool FamilleCER(std::string_view infinitif);
bool FamilleGER(std::string_view infinitif);
bool FamilleELER(std::string_view infinitif);
bool FamilleAYER(std::string_view infinitif);
bool FamilleE_ER(std::string_view infinitif);

// Whether a code beginning with "er_" admits the verb, the boxes being as given.
bool VerbeAdmis(std::string_view typeExercice, const TVerbe& verbe, const CasesVerbes& cases);

// "1ère pers sg, fém" and the like; "" for a masculine form without person.
std::string DecrirePersonne(std::string_view nombre, std::string_view personne,
                            std::string_view genre);

struct QuestionTiree {
    TVerbe verbe;
    std::string texte;
    std::string reponse;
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
    ContexteExercice(const TVerbes& liste, std::string typeExercice, TVerbe modele,
                     ReglagesExercice reglages = {}, CasesVerbes cases = {},
                     bool masquerIndicatif = true)
        : liste(liste),
          typeExercice(std::move(typeExercice)),
          modele(std::move(modele)),
          reglages(reglages),
          cases(cases),
          masquerIndicatif(masquerIndicatif) {}

    const TVerbes& liste;
    std::string typeExercice;
    TVerbe modele;
    ReglagesExercice reglages;
    CasesVerbes cases;
    bool masquerIndicatif = true;  // "Ne pas afficher \"Indicatif\"" checked
};

// Where the user changes the drill settings, as the messages below name it.
inline constexpr std::string_view LieuSelection =
    "par le menu Conjugaison, «\u00a0Exercices \"verbes -er\"\u00a0»";

// Decides whether any question can be drawn: a deterministic scan of the list and the settings.
// Returns the French message explaining what to change (`ou`: where) when none can.
std::optional<Message> VerifierSelection(const ContexteExercice& contexte,
                                         std::string_view ou = LieuSelection);

// Draws the form of an accepted verb, builds the question text and asks the engine for the
// answer. The voice permissions must leave at least one voice for the verb.
QuestionTiree ConstruireQuestion(const TVerbe& verbe, const TVerbe& modele, bool actif, bool passif,
                                 bool pronominal, const ReglagesExercice& reglages,
                                 bool masquerIndicatif, const FichiersModeles& modeles,
                                 Aleatoire& aleatoire);

// Draws questions for one set of settings; the settings are checked once, on construction,
// which throws SelectionImpossible when no question can be drawn. Every draw then ends.
class GenerateurQuestions {
  public:
    explicit GenerateurQuestions(ContexteExercice contexte);
    QuestionTiree Tirer(FichiersModeles& modeles, Aleatoire& aleatoire) const;

  private:
    ContexteExercice contexte_;
};

// One question; throws SelectionImpossible when the settings admit none.
QuestionTiree GenererQuestion(const ContexteExercice& contexte, FichiersModeles& modeles,
                              Aleatoire& aleatoire);
