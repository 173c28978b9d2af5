// The look shared by the windows: the design's font sizes and the way a window takes its design
// size on screens that are large enough.
#pragma once

#include <QSize>

class QWidget;

// Font sizes of the design, in pixels (device-independent: Qt scales them on high-density
// screens).
namespace taillepolice {
inline constexpr int Texte = 17;  // edit boxes, labels, check boxes, letter buttons
inline constexpr int Titre = 20;  // the title line of the main and the help window
}  // namespace taillepolice

// Sets the control's font to `pixels` high, bold and underlined as asked.
void FixerPolice(QWidget* controle, int pixels, bool gras = false, bool souligne = false);

// Resizes a window to its design size, or to what the screen it stands on leaves free (the
// desktop's panels and the window's own frame taken off) when that is smaller.
void TailleDeDepart(QWidget* fenetre, QSize design);
