// The PDF module of conjer-cli: the worksheets and tables laid out by Qt, returned in memory.
#include "modulepdf.h"

#include <exception>

#include "application.h"
#include "documentpdf.h"

namespace {

Papier Choisir(PapierDemande papier) {
    switch (papier) {
        case PapierDemande::A4:
            return Papier::A4;
        case PapierDemande::Lettre:
            return Papier::Lettre;
        case PapierDemande::DuLieu:
            break;
    }
    return PapierDuLieu();
}

template <typename Document, typename Rendu>
bool Rendre(const Document& document, PapierDemande papier, std::string& pdf, std::string& erreur,
            Rendu rendu) {
    try {
        const auto application = AssurerApplicationGraphique();
        pdf = rendu(document, Choisir(papier));
        return true;
    } catch (const std::exception& e) {
        erreur = e.what();
    } catch (...) {
        erreur = "erreur inconnue";
    }
    return false;
}

}  // namespace

#ifdef _WIN32
#define CONJER_EXPORTE extern "C" __declspec(dllexport)
#else
#define CONJER_EXPORTE extern "C" __attribute__((visibility("default")))
#endif

CONJER_EXPORTE int conjer_version_pdf() { return VersionModulePdf; }

CONJER_EXPORTE bool conjer_feuille_pdf(const FeuilleExercices& feuille, PapierDemande papier,
                                       std::string& pdf, std::string& erreur) {
    return Rendre(feuille, papier, pdf, erreur, FeuillePdf);
}

CONJER_EXPORTE bool conjer_tableau_pdf(const Tableau& tableau, PapierDemande papier,
                                       std::string& pdf, std::string& erreur) {
    return Rendre(tableau, papier, pdf, erreur, TableauPdf);
}

CONJER_EXPORTE bool conjer_classe_pdf(const RapportClasse& rapport, PapierDemande papier,
                                      std::string& pdf, std::string& erreur) {
    return Rendre(rapport, papier, pdf, erreur, ClassePdf);
}

// Each entry point has the type the program calls it through.
static_assert(std::is_same_v<decltype(&conjer_feuille_pdf), FonctionFeuillePdf>);
static_assert(std::is_same_v<decltype(&conjer_tableau_pdf), FonctionTableauPdf>);
static_assert(std::is_same_v<decltype(&conjer_classe_pdf), FonctionClassePdf>);
static_assert(std::is_same_v<decltype(&conjer_version_pdf), FonctionVersionPdf>);
