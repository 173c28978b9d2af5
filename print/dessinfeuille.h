// The layout of a worksheet on paged devices (a PDF or a printer): the title, the pupil's line
// and the numbered questions in two columns, each with a line to write the answer on, then the
// answer key from a new page, in the same numbering; or either part alone.
#pragma once

#include <QPageSize>
#include <QPagedPaintDevice>

#include "drill/feuille.h"

// The questions of one page of a sheet: two columns of twenty rows, numbered across the rows.
inline constexpr std::size_t QuestionsParPage = 40;

// Draws the sheet on a device that has no painter yet, on its page size and in portrait.
void DessinerFeuille(const FeuilleExercices& feuille, QPagedPaintDevice& appareil);
