// The conjugation table as text: title, tense labels and cells in aligned columns.
#pragma once

#include <string>
#include <string_view>

#include "table/tableau.h"

// Columns are aligned on characters (code points). With `couleurs`, the cell colours of the
// window become terminal colours, the title is bold and the mood headings underlined.
std::string TexteTableau(const Tableau& tableau, bool couleurs);

// The width of a text in characters (code points).
std::size_t LargeurTexte(std::string_view texte);
