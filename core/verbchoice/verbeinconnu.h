// The rules of the unknown-verb dialog without its window: what the user states about a verb
// that is not in the list (its nature, its auxiliary, its voices), the corrections that keep
// these choices consistent, and the completed record. Messages are handed to a callback in the
// order they occur; a window keeps its controls in step with the choices through the observer.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "data/verbe.h"
#include "data/verbeshaspires.h"
#include "text/message.h"

enum class UnknownVerbChoice {
    Impersonal,         // impersonal verb
    PronominalVerb,     // pronominal verb (only for an infinitive that begins with "se "/"s'")
    PassiveVoice,       // the passive voice exists
    PronominalVoice,    // the pronominal voice exists
    AuxAvoir,           // conjugated with avoir
    AuxEtre,            // conjugated with être
    AspiratedH,         // the initial h is aspirated (asked for a verb beginning with h)
    IndirectReflexive,  // the reflexive pronoun is an indirect object (asked for a pronominal verb)
};

// Answers given at once instead of through the dialog; what is not given keeps the state the
// dialog opens with.
struct UnknownVerbAnswers {
    std::optional<VerbNature> nature{};  // Impersonal, Pronominal or Ordinary
    std::optional<Auxiliary> auxiliary{};
    std::optional<bool> passive{};
    std::optional<bool> pronominal{};
    std::optional<bool> hAspire{};
    std::optional<bool> pronomIndirect{};
};

class ModeleVerbeInconnu {
  public:
    using Rapporteur = std::function<void(const Message&)>;
    using Observateur = std::function<void(UnknownVerbChoice, bool)>;

    // The choices start as the dialog first shows them: passive and pronominal voices and avoir
    // set, the rest not.
    explicit ModeleVerbeInconnu(Rapporteur rapporteur = {});

    void DefinirRapporteur(Rapporteur rapporteur) { rapporteur_ = std::move(rapporteur); }
    // Told of every change of a choice, whatever caused it.
    void DefinirObservateur(Observateur observateur) { observateur_ = std::move(observateur); }

    TVerbe VerbeSaisi;
    std::string Resultat;  // "ok", "cancel", or "" while the dialog is open
    // The choices when the dialog was opened, for Cancel.
    VerbNature NatureInitiale{};
    Auxiliary AuxiliaireInitial{};
    bool PassifInitial = false;
    bool PronominalInitial = false;
    bool HAspireInitial = false;
    bool PronomIndirectInitial = false;

    bool IsSet(UnknownVerbChoice c) const { return etats_[indice(c)]; }
    // Sets a choice; when a nature changes, its rule runs (and may set other choices).
    void Set(UnknownVerbChoice c, bool valeur);

    // Whether the infinitive begins with "se " or "s'".
    bool InfinitifPronominal() const;
    // Whether the dialog asks if the h is aspirated: the infinitive begins with h, the verb is
    // in neither the verb list nor `hAspires`, and no pronoun says it ("se hacker": aspirated,
    // "s'harmoniser": mute).
    bool DemandeHAspire(const ListeHAspires& hAspires) const;
    // Whether the dialog asks if the reflexive pronoun is indirect: the verb is pronominal or
    // has the pronominal voice.
    bool DemandePronomIndirect() const;
    // The explanation shown to the user for the current VerbeSaisi.
    std::string TexteExplication() const;

    // When the dialog opens: saves the choices and sets those of a pronominal infinitive; the h
    // is taken as mute unless "se " before it says it is aspirated, and the reflexive pronoun
    // as direct.
    void Open();
    // Sets the answers given, in the order nature, auxiliary, passive, pronominal, aspirated h,
    // indirect reflexive.
    void Answer(const UnknownVerbAnswers& reponses);
    // OK: true when the choices are accepted (Resultat "ok", VerbeSaisi completed); false when
    // choices were corrected or an auxiliary is missing (Resultat emptied).
    bool Confirm();
    // Puts the choices back as they were at the opening, silently; Resultat "cancel".
    void Cancel();

    // The dialog opened on a verb that is not in the list, answered and confirmed: the
    // completed record, with the dialog's messages reported in the same order. The corrections
    // of a first OK always leave choices that the next OK accepts, so the record is made from
    // them at once. Nothing when the answers leave no auxiliary.
    static std::optional<TVerbe> Completer(const TVerbe& verbe, const UnknownVerbAnswers& reponses,
                                           Rapporteur rapporteur);

  private:
    static std::size_t indice(UnknownVerbChoice c) { return static_cast<std::size_t>(c); }
    void signaler(TypeMessage type, std::string texte);
    void natureImpersonnelleChangee();
    void naturePronominaleChangee();
    VerbNature nature() const;
    Auxiliary auxiliaire() const;
    // The corrections of OK, with their messages; false when one was needed.
    bool corriger();
    bool corrigerImpersonnel();
    bool corrigerPronominal();
    bool corrigerEtreSeul();
    TVerbe verbeComplete() const;

    std::array<bool, 8> etats_{false, false, true, true, true, false, false, false};
    Rapporteur rapporteur_;
    Observateur observateur_;
};
