// The look shared by the windows: the design's font sizes and the way a window takes its design
// size on screens that are large enough.
#pragma once

#include <QSize>

class QWidget;

// Font sizes of the design, in points: 17 and 20 pixels on a screen of 96 dots per inch, scaled
// with the screen's density and the device pixel ratio.
namespace taillepolice {
inline constexpr double Texte = 12.75;  // edit boxes, labels, check boxes, letter buttons
inline constexpr double Titre = 15;     // the title line of the main and the help window
}  // namespace taillepolice

// Sets the control's font to `points`, bold and underlined as asked.
void FixerPolice(QWidget* controle, double points, bool gras = false, bool souligne = false);

// Resizes a window to its design size, or to what the screen it stands on leaves free (the
// desktop's panels and the window's own frame taken off) when that is smaller.
void TailleDeDepart(QWidget* fenetre, QSize design);
