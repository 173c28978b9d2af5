// The table window's "Imprimer…" and "Enregistrer en PDF…": the table as the window shows it.
#include <QPagedPaintDevice>

#include "conj.h"
#include "dessintableau.h"
#include "documentpdf.h"
#include "impression.h"
#include "papier.h"

void TfConj::btImprimerClick() {
    const Tableau tableau = ::RemplirTableau(etat_);
    Imprimer(this, tr("Imprimer le tableau"),
             [&tableau](QPagedPaintDevice& appareil) { DessinerTableau(tableau, appareil); });
}

void TfConj::btPdfClick() {
    const Tableau tableau = ::RemplirTableau(etat_);
    const QString nom =
        QString::fromStdString(etat_.VerbeAffiche.Infinitif) + QStringLiteral(".pdf");
    const auto fichier = DemanderFichierPdf(this, tr("Enregistrer le tableau en PDF"), nom);
    if (fichier) EcrirePdf(*fichier, TableauPdf(tableau, PapierDuLieu()));
}
