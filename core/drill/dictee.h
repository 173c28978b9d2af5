// A drill question heard rather than read: what a dictation drill shows and what it says.
#pragma once

#include <string>

#include "drill/exercice.h"

struct QuestionDictee {
    // The form asked for without its verb, which is heard: "indicatif imparfait, 3e pers pl".
    std::string affichee;
    // The expected answer, its subject with it: "ils mangeaient".
    std::string parlee;
};

QuestionDictee QuestionEntendue(const QuestionTiree& question);
