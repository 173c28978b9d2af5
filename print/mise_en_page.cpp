#include "mise_en_page.h"

#include <QFontDatabase>
#include <QMarginsF>
#include <QPainter>

QString Texte(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont PoliceDocument(qreal points, bool gras) {
    QFont police(QStringLiteral("DejaVu Sans"));
    // Without ligatures, the extracted text spells "fi" and "ff" as the questions files do.
    police.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    police.setPointSizeF(points);
    police.setBold(gras);
    return police;
}

qreal Millimetres(const QPaintDevice& appareil, qreal mm) {
    return mm * appareil.logicalDpiY() / 25.4;
}

void PreparerPage(QPagedPaintDevice& appareil, const QPageSize& taille,
                  QPageLayout::Orientation orientation) {
    appareil.setPageLayout(
        QPageLayout(taille, orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

void DessinerNumeroPage(QPainter& peintre, const QPaintDevice& appareil, int page, int total) {
    peintre.save();
    peintre.setFont(PoliceDocument(9));
    peintre.setPen(Qt::black);
    const QRectF pied(0, appareil.height() - Millimetres(appareil, 6), appareil.width(),
                      Millimetres(appareil, 6));
    peintre.drawText(pied, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Page %1 / %2").arg(page).arg(total));
    peintre.restore();
}
