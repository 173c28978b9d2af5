// The layout of a conjugation table on one page of a paged device (a PDF or a printer), as the
// table window shows it: the title, the infinitive, participles and imperative, then the
// indicative and the subjunctive in columns, with the cells' marks and colours.
#pragma once

#include <QPagedPaintDevice>

#include "table/tableau.h"

// Draws the table on a device that has no painter yet, on its page size: in portrait when the
// columns fit its width, else in landscape, and smaller when they fit neither.
void DessinerTableau(const Tableau& tableau, QPagedPaintDevice& appareil);
