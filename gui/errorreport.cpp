#include "errorreport.h"

#include <QCoreApplication>

#include "langue.h"
#include "messagedlg.h"
#include "text/catalogue.h"

void RapporterErreur(std::exception_ptr erreur) noexcept {
    QString texte;
    try {
        std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
        texte = QString::fromStdString(Traduire(e.what(), LangueCourante()));
    } catch (...) {
        texte = QCoreApplication::translate("RapportErreur", "Erreur inattendue.");
    }
    try {
        MessageDlg(QString::fromStdString(Traduire(TitreErreur, LangueCourante())), texte,
                   TypeMessage::Erreur);
    } catch (...) {
        // The report itself failed (out of memory): nothing more can be shown.
    }
}

ErreurFichier::ErreurFichier(const std::string& chemin)
    : std::runtime_error("Impossible d'ouvrir le fichier \"" + chemin + "\".") {}
