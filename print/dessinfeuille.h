// The layout of a worksheet on paged devices (a PDF or a printer): the heading and the numbered
// questions, each with a line to write the answer on, then the answer key from a new page.
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>

#include "drill/feuille.h"

// Draws the sheet on a device that has no painter yet, on its page size and in portrait.
void DessinerFeuille(const FeuilleExercices& feuille, QPagedPaintDevice& appareil);
