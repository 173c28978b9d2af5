// The --pdf and --papier options of conjer-cli: a worksheet or a table written as a PDF.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "drill/feuille.h"
#include "learning/classe.h"
#include "table/tableau.h"

struct DemandePdf {
    std::optional<std::filesystem::path> fichier;  // --pdf
    std::optional<bool> lettre;                    // --papier lettre|a4; else the locale's
};

void AjouterOptionsPdf(std::vector<OptionLigne>& options, DemandePdf& demande);

// A seed for a worksheet drawn without --graine, printed on the sheet so that it can be drawn
// again: 0 .. 2^31 - 2, as --graine accepts.
std::uint64_t GraineDeFeuille();

// Today's date, as the system's clock and time zone give it.
std::chrono::year_month_day DateDuJour();

// The sheet or the table laid out as PDF, on the paper asked for, by the PDF module loaded on
// the first call (ErreurDonnees when it cannot be).
std::string FeuilleEnPdf(const DemandePdf& demande, const FeuilleExercices& feuille);
std::string TableauEnPdf(const DemandePdf& demande, const Tableau& tableau);
std::string ClasseEnPdf(const DemandePdf& demande, const RapportClasse& rapport);

// Writes the PDF alone through the program's writer. Throws ErreurEcriture.
void EcrirePdf(const std::filesystem::path& fichier, std::string_view octets,
               const std::vector<std::filesystem::path>& autres = {});
