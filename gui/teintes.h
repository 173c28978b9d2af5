// The core's shades in the windows: the theme of a window's palette and the colour of a control's
// text or background.
#pragma once

#include <QColor>
#include <QPalette>

#include "text/contraste.h"

class QEvent;
class QWidget;

QColor VersQColor(CouleurRvb couleur);
CouleurRvb VersRvb(const QColor& couleur);

// The theme of the widget's palette, from the background of its edit boxes.
Theme ThemeDe(const QWidget* widget);

// Gives the control's palette these roles in these colours, the others following its window's.
void Colorer(QWidget* controle,
             std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles);
// Gives the control back its window's palette.
void Decolorer(QWidget* controle);

// Whether the event tells that the widget's palette, or the application's, has changed.
bool ChangementDePalette(const QEvent* evenement);
