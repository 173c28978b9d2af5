// What the documents share on the page: their font, margins and page-number footer.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QString>
#include <string_view>

class QPainter;

QString Texte(std::string_view utf8);

// DejaVu Sans (installed with the program's packages), else the system's sans-serif font.
QFont PoliceDocument(qreal points, bool gras = false);

// Millimetres in the device's units.
qreal Millimetres(const QPaintDevice& appareil, qreal mm);

// Sets the paper, the orientation and margins of 15 mm.
void PreparerPage(QPagedPaintDevice& appareil, const QPageSize& taille,
                  QPageLayout::Orientation orientation);

// "Page n / total", centred at the foot of the page.
void DessinerNumeroPage(QPainter& peintre, const QPaintDevice& appareil, int page, int total);
