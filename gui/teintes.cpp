#include "teintes.h"

#include <QEvent>
#include <QWidget>

QColor VersQColor(CouleurRvb couleur) { return QColor(couleur.rouge, couleur.vert, couleur.bleu); }

CouleurRvb VersRvb(const QColor& couleur) {
    return {couleur.red(), couleur.green(), couleur.blue()};
}

Theme ThemeDe(const QWidget* widget) {
    return ThemeDuFond(VersRvb(widget->palette().color(QPalette::Active, QPalette::Base)));
}

void Colorer(QWidget* controle,
             std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
    // A palette with only these roles set: the others go on following the window's palette
    // when the desktop's theme changes.
    QPalette palette;
    palette.setResolveMask(0);
    for (const auto& [role, couleur] : roles) palette.setColor(role, couleur);
    controle->setPalette(palette);
}

void Decolorer(QWidget* controle) { controle->setPalette(QPalette()); }

bool ChangementDePalette(const QEvent* evenement) {
    return evenement->type() == QEvent::PaletteChange ||
           evenement->type() == QEvent::ApplicationPaletteChange;
}
