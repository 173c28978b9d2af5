// The subcommands of conjer-cli and their exit statuses.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bilingue.h"
#include "text/langue.h"

inline constexpr int StatutSucces = 0;
inline constexpr int StatutErreurDonnees = 1;  // a data file or the progress database is unusable
inline constexpr int StatutVerbeRefuse = 2;    // at least one verb could not be conjugated
inline constexpr int StatutProfil = 2;         // a profile that does not exist, or a change refused
inline constexpr int StatutFichiersIgnores = 2;  // a learner's file was skipped (the others
                                                 // are reported)
inline constexpr int StatutUsage = 64;           // the command line is wrong

using FonctionCommande = int (*)(const std::vector<std::string>& arguments);

struct Commande {
    std::string_view nom;
    Bilingue syntaxe;  // the arguments after the name, for the help
    Bilingue resume;   // one line of help
    Bilingue aide;     // the command's own options
    FonctionCommande executer;
};

// Every subcommand, in the order of the help.
std::span<const Commande> Commandes();

// The whole help text, in the language of the messages.
std::string TexteAide(Langue langue);

int CommandeFormes(const std::vector<std::string>& arguments);
int CommandeTableau(const std::vector<std::string>& arguments);
int CommandeExercices(const std::vector<std::string>& arguments);
int CommandeProfils(const std::vector<std::string>& arguments);
int CommandeProgres(const std::vector<std::string>& arguments);
int CommandeClasse(const std::vector<std::string>& arguments);
int CommandeRevision(const std::vector<std::string>& arguments);
int CommandeCorriger(const std::vector<std::string>& arguments);
int CommandeDire(const std::vector<std::string>& arguments);
