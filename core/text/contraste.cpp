#include "text/contraste.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr CouleurRvb Noir{0, 0, 0};
constexpr CouleurRvb Blanc{255, 255, 255};

// One sRGB channel (0..255) in linear light.
double Lineaire(int canal) {
    const double c = std::clamp(canal, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double Luminance(CouleurRvb couleur) {
    return 0.2126 * Lineaire(couleur.rouge) + 0.7152 * Lineaire(couleur.vert) +
           0.0722 * Lineaire(couleur.bleu);
}

double Contraste(CouleurRvb a, CouleurRvb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Theme ThemeDuFond(CouleurRvb fond) {
    return Contraste(Blanc, fond) > Contraste(Noir, fond) ? Theme::Sombre : Theme::Clair;
}

CouleurRvb TexteLisibleSur(CouleurRvb fond) {
    return ThemeDuFond(fond) == Theme::Sombre ? Blanc : Noir;
}
