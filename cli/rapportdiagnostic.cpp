#include "rapportdiagnostic.h"

std::string LignesDiagnostic(const Diagnostic& diagnostic) {
    std::string texte = "diagnostic: ";
    for (std::size_t k = 0; k < diagnostic.constats.size(); ++k) {
        if (k > 0) texte.push_back(',');
        texte.append(NomCode(diagnostic.constats[k].code));
    }
    texte.push_back('\n');
    for (const Constat& c : diagnostic.constats) texte.append(c.phrase).push_back('\n');
    return texte;
}
