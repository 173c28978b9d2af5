// The paper a document is laid out on: A4, or US Letter where the locale measures in inches.
#pragma once

#include <QLocale>
#include <QPageSize>

enum class Papier { A4, Lettre };

// US Letter for the locales whose measurement system is not metric (the United States and a
// few others), A4 elsewhere.
Papier PapierDuLieu(const QLocale& lieu = QLocale::system());

QPageSize TaillePage(Papier papier);
