// The names of the table's cells as a screen reader says them, in the language of the interface:
// "Indicatif présent, 1re personne du singulier", "Indicative present, 1st person singular".
#pragma once

#include <string>
#include <string_view>

#include "table/tableau.h"
#include "text/langue.h"
#include "vocabulary/categories.h"

// The mood and the tense, then the person and the number when the cell has them.
std::string NomCellule(const PositionCellule& position, Langue langue);

// The tense's name as the table's labels write it (lower case): the French label, or its English
// name.
std::string_view NomTemps(Tense temps, Langue langue);
