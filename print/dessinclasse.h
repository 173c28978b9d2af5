// The layout of a class report on one page of a paged device: the title, a bar per learner of
// the share of right answers, then the table of the learners' results.
#pragma once

#include <QPagedPaintDevice>

#include "learning/classe.h"

// Draws the report on a device that has no painter yet, in portrait; the bars and rows get
// smaller as the learners get more numerous, so that the report keeps to one page.
void DessinerClasse(const RapportClasse& rapport, QPagedPaintDevice& appareil);
