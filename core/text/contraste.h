// Colours of text and the contrast between them (WCAG 2.1): the light or dark kind of a background,
// and the ratio that tells whether a text is readable on it.
#pragma once

struct CouleurRvb {
    int rouge = 0;
    int vert = 0;
    int bleu = 0;
    bool operator==(const CouleurRvb&) const = default;
};

// The two families of shades: dark text on a light background, light text on a dark one.
enum class Theme { Clair, Sombre };

// The smallest contrast at which a coloured text counts as readable (WCAG 2.1, level AA, normal
// text).
inline constexpr double ContrasteMinimal = 4.5;

// Relative luminance of a colour, from 0 (black) to 1 (white).
double Luminance(CouleurRvb couleur);

// Contrast ratio of two colours, from 1 (same luminance) to 21 (black on white); symmetric.
double Contraste(CouleurRvb a, CouleurRvb b);

// The theme a background calls for: dark when white text stands out on it better than black.
Theme ThemeDuFond(CouleurRvb fond);

// Black or white, whichever stands out better on `fond`.
CouleurRvb TexteLisibleSur(CouleurRvb fond);
