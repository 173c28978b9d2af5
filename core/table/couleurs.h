// The font colours of the cells of the conjugation table: red for an irregular form, orange for
// a spelling exception. Every front-end draws them from ValeurCouleur.
#pragma once

#include <string_view>

#include "data/verbe.h"

// Defaut is the toolkit's (or terminal's) own text colour.
enum class CouleurCellule { Defaut, Rouge, Orange };

struct CouleurRvb {
    int rouge = 0;
    int vert = 0;
    int bleu = 0;
    bool operator==(const CouleurRvb&) const = default;
};
// Rouge (255, 0, 0) and Orange (255, 128, 0); Defaut has no triple of its own and gives (0, 0, 0).
CouleurRvb ValeurCouleur(CouleurCellule couleur);

// The colour of a cell for the verb shown and the raw engine result of that cell: the stem of
// the form is compared with the stem of the infinitive.
CouleurCellule CouleurForme(const TVerbe& verbe, std::string_view resultat,
                            bool couleurIrregularites, bool couleurExceptions);
