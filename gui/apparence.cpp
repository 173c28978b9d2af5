#include "apparence.h"

#include <QFont>
#include <QScreen>
#include <QWidget>

namespace {

// Room for a title bar and borders, which are not known before the window is first shown.
constexpr QSize CadreFenetre(16, 40);

}  // namespace

void FixerPolice(QWidget* controle, double points, bool gras, bool souligne) {
    QFont police = controle->font();
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setUnderline(souligne);
    controle->setFont(police);
}

void TailleDeDepart(QWidget* fenetre, QSize design) {
    QSize taille = design;
    if (const QScreen* ecran = fenetre->screen())
        taille = taille.boundedTo(ecran->availableGeometry().size() - CadreFenetre);
    fenetre->resize(taille.expandedTo(fenetre->minimumSizeHint()));
}
