// The lines that explain a wrong answer on the command line: the rules broken, then one sentence
// each.
#pragma once

#include <string>

#include "diagnosis/diagnostic.h"

// "diagnostic: CODE,CODE" and one line per sentence, each ending in a newline.
std::string LignesDiagnostic(const Diagnostic& diagnostic);
