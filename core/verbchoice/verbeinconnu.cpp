#include "verbchoice/verbeinconnu.h"

#include "verbchoice/choixverbe.h"

namespace {

constexpr std::string_view TitreSelectionInvalide = "Sélection invalide";

using enum UnknownVerbChoice;

}  // namespace

ModeleVerbeInconnu::ModeleVerbeInconnu(Rapporteur rapporteur)
    : rapporteur_(std::move(rapporteur)) {}

void ModeleVerbeInconnu::signaler(TypeMessage type, std::string texte) {
    if (rapporteur_)
        rapporteur_(Message{type, std::string(TitreSelectionInvalide), std::move(texte)});
}

void ModeleVerbeInconnu::Set(UnknownVerbChoice c, bool valeur) {
    if (etats_[indice(c)] == valeur) return;
    etats_[indice(c)] = valeur;
    if (observateur_) observateur_(c, valeur);
    if (c == Impersonal) natureImpersonnelleChangee();
    if (c == PronominalVerb) naturePronominaleChangee();
}

bool ModeleVerbeInconnu::InfinitifPronominal() const {
    return !SeparerPronom(VerbeSaisi.Infinitif).pronom.empty();
}

bool ModeleVerbeInconnu::DemandeHAspire(const ListeHAspires& hAspires) const {
    const VerbeEtPronom separe = SeparerPronom(VerbeSaisi.Infinitif);
    return separe.pronom.empty() && separe.verbe.starts_with('h') &&
           !hAspires.Contient(separe.verbe);
}

bool ModeleVerbeInconnu::DemandePronomIndirect() const {
    return IsSet(PronominalVerb) || IsSet(PronominalVoice);
}

std::string ModeleVerbeInconnu::TexteExplication() const {
    return "Le verbe \"" + VerbeSaisi.Infinitif +
           "\" n'est pas connu du programme. Pour assurer une conjugaison correcte, vérifiez "
           "et modifiez s'il y a lieu les paramètres ci-dessous. Le programme détecte lui-même "
           "les changements d'orthographe, comme ceux des verbes en -ger ou en -eler/-eter.";
}

void ModeleVerbeInconnu::natureImpersonnelleChangee() {
    if (IsSet(Impersonal)) Set(PronominalVerb, false);
}

// The pronominal nature always ends equal to the pronoun test of the infinitive, and the two
// natures are never both set.
void ModeleVerbeInconnu::naturePronominaleChangee() {
    const bool pronominal = InfinitifPronominal();
    const bool silencieux = Resultat == "cancel";
    if (IsSet(PronominalVerb) && !pronominal) {
        if (!silencieux)
            signaler(TypeMessage::Erreur,
                     "Le verbe " + VerbeSaisi.Infinitif +
                         " n'est pas pronominal. Utilisez le pronom \"se\", s'il vous plaît.");
        Set(PronominalVerb, false);
    }
    if (!IsSet(PronominalVerb) && pronominal) {
        if (!silencieux)
            signaler(TypeMessage::Erreur,
                     "Les verbes commençant par \"se\" sont forcément pronominaux.");
        Set(PronominalVerb, true);
    }
    if (IsSet(PronominalVerb)) Set(Impersonal, false);
}

VerbNature ModeleVerbeInconnu::nature() const {
    if (IsSet(Impersonal)) return VerbNature::Impersonal;
    return IsSet(PronominalVerb) ? VerbNature::Pronominal : VerbNature::Ordinary;
}

// Unknown when no auxiliary is set.
Auxiliary ModeleVerbeInconnu::auxiliaire() const {
    if (IsSet(AuxAvoir)) return IsSet(AuxEtre) ? Auxiliary::Either : Auxiliary::Avoir;
    return IsSet(AuxEtre) ? Auxiliary::Etre : Auxiliary::Unknown;
}

void ModeleVerbeInconnu::Open() {
    NatureInitiale = nature();
    if (auxiliaire() != Auxiliary::Unknown) AuxiliaireInitial = auxiliaire();
    PassifInitial = IsSet(PassiveVoice);
    PronominalInitial = IsSet(PronominalVoice);
    HAspireInitial = IsSet(AspiratedH);
    PronomIndirectInitial = IsSet(IndirectReflexive);

    // Each verb is asked about its h and its reflexive pronoun afresh.
    const VerbeEtPronom separe = SeparerPronom(VerbeSaisi.Infinitif);
    Set(AspiratedH, separe.verbe.starts_with('h') && separe.pronom == "se ");
    Set(IndirectReflexive, false);
    if (InfinitifPronominal()) {
        Set(PronominalVerb, true);
        Set(AuxEtre, true);
        Set(AuxAvoir, false);
        Set(PronominalVoice, true);
        Set(PassiveVoice, false);
    } else {
        Set(PronominalVerb, false);
    }
}

void ModeleVerbeInconnu::Answer(const UnknownVerbAnswers& r) {
    if (r.nature) {
        if (*r.nature == VerbNature::Impersonal) {
            Set(Impersonal, true);
        } else if (*r.nature == VerbNature::Pronominal) {
            Set(PronominalVerb, true);
        } else {
            Set(Impersonal, false);
            Set(PronominalVerb, false);
        }
    }
    if (r.auxiliary) {
        const Auxiliary a = *r.auxiliary;
        Set(AuxAvoir, a == Auxiliary::Avoir || a == Auxiliary::Either);
        Set(AuxEtre, a == Auxiliary::Etre || a == Auxiliary::Either);
    }
    if (r.passive) Set(PassiveVoice, *r.passive);
    if (r.pronominal) Set(PronominalVoice, *r.pronominal);
    if (r.hAspire) Set(AspiratedH, *r.hAspire);
    if (r.pronomIndirect) Set(IndirectReflexive, *r.pronomIndirect);
}

bool ModeleVerbeInconnu::corrigerImpersonnel() {
    if (!IsSet(Impersonal) || (!IsSet(PassiveVoice) && !IsSet(PronominalVoice))) return true;
    if (IsSet(PassiveVoice)) {
        signaler(TypeMessage::Avertissement,
                 "Les verbes impersonnels n'ont pas de passif! Voix passive désélectionnée.");
        Set(PassiveVoice, false);
    }
    if (IsSet(PronominalVoice)) {
        signaler(TypeMessage::Avertissement,
                 "Les verbes impersonnels ne sont pas pronominaux! Voix pronominale "
                 "désélectionnée.");
        Set(PronominalVoice, false);
    }
    return false;
}

bool ModeleVerbeInconnu::corrigerPronominal() {
    if (!IsSet(PronominalVerb) || (!IsSet(AuxAvoir) && IsSet(AuxEtre))) return true;
    signaler(TypeMessage::Avertissement,
             !IsSet(AuxEtre) ? "Les verbes pronominaux se conjuguent avec être! Auxiliaire être "
                               "sélectionné automatiquement."
                             : "Les verbes pronominaux se conjuguent avec être! Auxiliaire avoir "
                               "désélectionné.");
    Set(AuxEtre, true);
    Set(AuxAvoir, false);
    return false;
}

bool ModeleVerbeInconnu::corrigerEtreSeul() {
    if (!IsSet(AuxEtre) || IsSet(AuxAvoir)) return true;
    bool valide = true;
    if (IsSet(PassiveVoice)) {
        signaler(TypeMessage::Avertissement,
                 "Les verbes conjugués avec être n'ont pas de passif! Voix passive "
                 "désélectionnée.");
        Set(PassiveVoice, false);
        valide = false;
    }
    if (!IsSet(PronominalVerb) && IsSet(PronominalVoice)) {
        signaler(TypeMessage::Avertissement,
                 "Les verbes conjugués avec être n'ont pas de voix pronominale! Voix "
                 "pronominale désélectionnée.");
        Set(PronominalVoice, false);
        valide = false;
    }
    return valide;
}

// Each correction sees those before it: a pronominal verb with avoir gets être, then loses its
// passive voice.
bool ModeleVerbeInconnu::corriger() {
    bool valide = true;
    if (auxiliaire() == Auxiliary::Unknown) {
        signaler(TypeMessage::Erreur, "Vous devez choisir un auxiliaire!");
        valide = false;
    } else {
        valide = corrigerImpersonnel() && valide;
        valide = corrigerPronominal() && valide;
        valide = corrigerEtreSeul() && valide;
    }
    if (IsSet(PronominalVerb)) Set(PronominalVoice, true);
    return valide;
}

TVerbe ModeleVerbeInconnu::verbeComplete() const {
    TVerbe verbe = VerbeSaisi;
    verbe.Nature = nature();
    verbe.Auxiliaire = auxiliaire();
    verbe.Passif = IsSet(PassiveVoice);
    verbe.Pronominal = IsSet(PronominalVoice);
    verbe.Classe = VerbClass::Unknown;
    verbe.HAspire = IsSet(AspiratedH) && RetirerPronom(VerbeSaisi.Infinitif).starts_with('h');
    verbe.PronomIndirect = IsSet(IndirectReflexive) && verbe.Pronominal;
    return verbe;
}

bool ModeleVerbeInconnu::Confirm() {
    Resultat = "ok";
    if (!corriger()) {
        Resultat.clear();
        return false;
    }
    VerbeSaisi = verbeComplete();
    return true;
}

void ModeleVerbeInconnu::Cancel() {
    Resultat = "cancel";
    switch (NatureInitiale) {
        case VerbNature::Ordinary:
        case VerbNature::Impersonal:
        case VerbNature::Pronominal:
            Set(Impersonal, NatureInitiale == VerbNature::Impersonal);
            Set(PronominalVerb, NatureInitiale == VerbNature::Pronominal);
            break;
        default:
            break;
    }
    if (AuxiliaireInitial == Auxiliary::Avoir || AuxiliaireInitial == Auxiliary::Etre ||
        AuxiliaireInitial == Auxiliary::Either) {
        Set(AuxAvoir, AuxiliaireInitial != Auxiliary::Etre);
        Set(AuxEtre, AuxiliaireInitial != Auxiliary::Avoir);
    }
    Set(PassiveVoice, PassifInitial);
    Set(PronominalVoice, PronominalInitial);
    Set(AspiratedH, HAspireInitial);
    Set(IndirectReflexive, PronomIndirectInitial);
}

std::optional<TVerbe> ModeleVerbeInconnu::Completer(const TVerbe& verbe,
                                                    const UnknownVerbAnswers& reponses,
                                                    Rapporteur rapporteur) {
    ModeleVerbeInconnu dialogue(std::move(rapporteur));
    dialogue.VerbeSaisi = verbe;
    dialogue.Open();
    dialogue.Answer(reponses);
    dialogue.corriger();
    if (dialogue.auxiliaire() == Auxiliary::Unknown) return std::nullopt;
    return dialogue.verbeComplete();
}
