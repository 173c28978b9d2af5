// Options shared by the subcommands and the taking of a verb as the verb-choice flow takes it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "data/datadir.h"
#include "data/verbe.h"
#include "donnees.h"
#include "engine/conjengine.h"
#include "text/langue.h"
#include "text/message.h"
#include "verbchoice/verbeinconnu.h"
#include "vocabulary/categories.h"

struct OptionsCommunes {
    std::optional<std::filesystem::path> dossierDonnees;  // --data
    // The answers to the unknown-verb dialog; what is not given keeps the dialog's first state.
    UnknownVerbAnswers inconnu;
    bool garderY = false;               // --garder-y
    bool reforme1990 = true;            // --orthographe 1990|traditionnelle
    bool avoirDeuxAuxiliaires = false;  // --auxiliaire-avoir
    bool aide = false;                  // --help

    ConjugationOptions Conjugaison() const { return {reforme1990, garderY, avoirDeuxAuxiliaires}; }
};

// --data, --nature, --auxiliaire, --passif, --sans-passif, --pronominal, --sans-pronominal,
// --h-aspire, --pronom-indirect, --garder-y, --orthographe, --auxiliaire-avoir, --help.
void AjouterOptionsCommunes(std::vector<OptionLigne>& options, OptionsCommunes& communes);
// The text of these options for --help.
std::string_view AideOptionsCommunes(Langue langue);

// The folder given by --data, else the data folder found from the executable's.
EmplacementDonnees DossierDonnees(const OptionsCommunes& communes);

// Applies the options and returns the other arguments; nothing when --help was given, the help
// being then written on the standard output.
std::optional<std::vector<std::string>> AnalyserCommande(const std::vector<std::string>& arguments,
                                                         const std::vector<OptionLigne>& options,
                                                         const OptionsCommunes& communes);

// The data files of the folder, with the problems of the verb list reported as warnings.
DonneesConjugaison OuvrirDonnees(const OptionsCommunes& communes);

struct VerbePris {
    std::optional<TVerbe> verbe;   // the verb to conjugate, without its pronoun
    std::optional<Message> refus;  // why it was refused
};

// Refusal, pronoun, lookup and, for a verb that is not in the list, the unknown-verb dialog
// answered with the options; the dialog's corrections reach `avertir` in order.
VerbePris PrendreVerbe(std::string_view saisi, const TVerbes& liste,
                       const UnknownVerbAnswers& reponses,
                       const std::function<void(const Message&)>& avertir);

// The same, reporting the refusal and the dialog's messages on standard error.
std::optional<TVerbe> PrendreVerbeOuSignaler(std::string_view saisi, const TVerbes& liste,
                                             const UnknownVerbAnswers& reponses);

// The category named by the value of an option, among the labels of its table (the message of
// the ErreurUsage lists them).
Voice LireVoix(std::string_view option, std::string_view valeur);
SentenceForm LireForme(std::string_view option, std::string_view valeur);
TenseKind LireSorteDeTemps(std::string_view option, std::string_view valeur);
Gender LireGenre(std::string_view option, std::string_view valeur);

// "conjer-cli: VERBE: Titre : texte" on standard error; warnings say so.
void SignalerVerbe(std::string_view saisi, const Message& message, bool avertissement);
// The problems found in the data files, as warnings on standard error.
void SignalerProblemes(const std::vector<std::string>& problemes);
// "conjer-cli: texte" on standard error.
// Writes "conjer-cli: " and the message on standard error, in the language of the messages.
void SignalerErreur(std::string_view texte);
// The language of the messages: the one the locale asks for (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), French when it asks for neither French nor English.
Langue LangueDesMessages();
