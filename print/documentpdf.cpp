#include "documentpdf.h"

#include <QBuffer>
#include <QPdfWriter>

#include "dessinclasse.h"
#include "dessinfeuille.h"
#include "dessintableau.h"
#include "mise_en_page.h"

namespace {

template <class Dessiner>
std::string Pdf(const std::string& titre, Papier papier, Dessiner dessiner) {
    QByteArray octets;
    {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&tampon);
        pdf.setTitle(Texte(titre));
        pdf.setCreator(QStringLiteral("conjer"));
        pdf.setResolution(600);
        pdf.setPageSize(TaillePage(papier));
        dessiner(pdf);
    }
    return octets.toStdString();
}

}  // namespace

std::string FeuillePdf(const FeuilleExercices& feuille, Papier papier) {
    return Pdf(feuille.titre, papier,
               [&](QPagedPaintDevice& appareil) { DessinerFeuille(feuille, appareil); });
}

std::string TableauPdf(const Tableau& tableau, Papier papier) {
    return Pdf(tableau.titre, papier,
               [&](QPagedPaintDevice& appareil) { DessinerTableau(tableau, appareil); });
}

std::string ClassePdf(const RapportClasse& rapport, Papier papier) {
    return Pdf(rapport.titre, papier,
               [&](QPagedPaintDevice& appareil) { DessinerClasse(rapport, appareil); });
}
