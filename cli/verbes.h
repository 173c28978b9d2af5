// Options shared by the subcommands and the taking of a verb as the verb-choice flow takes it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "text/message.h"
#include "data/verbe.h"

// The answers to the unknown-verb dialog; what is not given keeps the dialog's first state.
struct OptionsVerbeInconnu {
    std::optional<char> nature;      // 'I', 'P' or '-'
    std::optional<char> auxiliaire;  // 'A', 'E' or 'X'
    std::optional<bool> passif;
    std::optional<bool> pronominal;
};

struct OptionsCommunes {
    std::optional<std::filesystem::path> dossierDonnees;  // --data
    OptionsVerbeInconnu inconnu;
    bool garderY = false;  // --garder-y
    bool aide = false;     // --help
};

// --data, --nature, --auxiliaire, --passif, --sans-passif, --pronominal, --sans-pronominal,
// --garder-y, --help.
void AjouterOptionsCommunes(std::vector<OptionLigne>& options, OptionsCommunes& communes);
// The text of these options for --help.
std::string_view AideOptionsCommunes();

// The folder given by --data, else the folder of the executable.
std::filesystem::path DossierDonnees(const OptionsCommunes& communes);

struct VerbePris {
    std::optional<TVerbe> verbe;   // the verb to conjugate, without its pronoun
    std::optional<Message> refus;  // why it was refused
};

// Refusal, pronoun, lookup and, for a verb that is not in the list, the unknown-verb dialog
// answered with the options; the dialog's corrections reach `avertir` in order.
VerbePris PrendreVerbe(std::string_view saisi, const TVerbes& liste,
                       const OptionsVerbeInconnu& options,
                       const std::function<void(const Message&)>& avertir);

// "conjer-cli: VERBE: Titre : texte" on standard error; warnings say so.
void SignalerVerbe(std::string_view saisi, const Message& message, bool avertissement);
// The problems found in the data files, as warnings on standard error.
void SignalerProblemes(const std::vector<std::string>& problemes);
// "conjer-cli: texte" on standard error.
void SignalerErreur(std::string_view texte);
