// The conjugation table as text: title, tense labels and cells in aligned columns.
#pragma once

#include <string>

#include "table/tableau.h"

// Columns are aligned on characters (code points). With `couleurs`, the cell colours of the
// table become terminal colours of the same values, the title is bold and the mood headings
// underlined.
std::string TexteTableau(const Tableau& tableau, bool couleurs);
