// The entry points of the PDF module (conjer-pdf.so), which conjer-cli loads only when a PDF is
// asked for, so that its other commands start without Qt. This header names them and their
// types; it includes no Qt header.
#pragma once

#include <string>

#include "drill/feuille.h"
#include "learning/classe.h"
#include "table/tableau.h"

// The version of these entry points: the program refuses a module of another version.
inline constexpr int VersionModulePdf = 3;

// The paper asked for: the locale's (A4, or US Letter where it measures in inches), A4 or Letter.
enum class PapierDemande { DuLieu = 0, A4 = 1, Lettre = 2 };

// Each returns true and the bytes of the PDF in `pdf`, or false and the reason in `erreur`.
using FonctionVersionPdf = int (*)();
using FonctionFeuillePdf = bool (*)(const FeuilleExercices& feuille, PapierDemande papier,
                                    std::string& pdf, std::string& erreur);
using FonctionTableauPdf = bool (*)(const Tableau& tableau, PapierDemande papier, std::string& pdf,
                                    std::string& erreur);

using FonctionClassePdf = bool (*)(const RapportClasse& rapport, PapierDemande papier,
                                   std::string& pdf, std::string& erreur);

inline constexpr const char* NomVersionPdf = "conjer_version_pdf";
inline constexpr const char* NomFeuillePdf = "conjer_feuille_pdf";
inline constexpr const char* NomTableauPdf = "conjer_tableau_pdf";
inline constexpr const char* NomClassePdf = "conjer_classe_pdf";
