#include "papier.h"

Papier PapierDuLieu(const QLocale& lieu) {
    return lieu.measurementSystem() == QLocale::MetricSystem ? Papier::A4 : Papier::Lettre;
}

QPageSize TaillePage(Papier papier) {
    return QPageSize(papier == Papier::Lettre ? QPageSize::Letter : QPageSize::A4);
}
