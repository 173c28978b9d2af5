// The colours of a drill's results, in shades readable on a light or a dark background: the
// evaluation of an answer (green right, red wrong) and the score box (red, yellow or green
// background as the success rate goes).
#pragma once

#include "drill/reussite.h"
#include "text/contraste.h"

// The text colour of the evaluation, at a contrast of at least ContrasteMinimal on a background
// of the theme.
CouleurRvb CouleurEvaluation(bool juste, Theme theme);

// The colour of the letters marked in the diagnosis of a wrong answer (a red), at a contrast of
// at least ContrasteMinimal on a background of the theme.
CouleurRvb CouleurMarque(Theme theme);

// The score box's background in the rate's colour, and its text.
struct TeintesReussite {
    CouleurRvb fond;
    CouleurRvb texte;
};
TeintesReussite TeintesDuTaux(CouleurReussite couleur, Theme theme);
