// What the end of a drill or review shows: the score, and each question counted wrong with the
// expected answer, the answer given and the rules the diagnosis found broken.
#pragma once

#include <string>
#include <vector>

#include "learning/parcours.h"

struct LigneDeFaute {
    std::string question;  // as the question was written
    std::string attendue;
    std::string donnee;  // as typed; empty when left without an answer
    bool sansReponse = false;
    bool apresIndice = false;  // given after the hint
    // The French sentences of the diagnosis, one per rule broken, as the drill showed them.
    std::vector<std::string> regles;
};

struct BilanParcours {
    int questions = 0;  // counted in the score
    int justes = 0;
    std::vector<LigneDeFaute> fautes;

    bool SansFaute() const { return fautes.empty(); }
};

BilanParcours BilanDuParcours(const Parcours& parcours);
