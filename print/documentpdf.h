// Worksheets and tables rendered to PDF in memory, for the program's file writer.
#pragma once

#include <string>

#include "drill/feuille.h"
#include "learning/classe.h"
#include "papier.h"
#include "table/tableau.h"

// The bytes of the PDF; fonts are embedded. A QGuiApplication must exist.
std::string FeuillePdf(const FeuilleExercices& feuille, Papier papier);
std::string TableauPdf(const Tableau& tableau, Papier papier);
std::string ClassePdf(const RapportClasse& rapport, Papier papier);
