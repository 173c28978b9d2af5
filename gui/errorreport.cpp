#include "errorreport.h"

#include "messagedlg.h"

void RapporterErreur(std::exception_ptr erreur) noexcept {
    QString texte;
    try {
        std::rethrow_exception(erreur);
    } catch (const std::exception& e) {
        texte = QString::fromUtf8(e.what());
    } catch (...) {
        texte = QStringLiteral("Erreur inattendue.");
    }
    try {
        MessageDlg(QString::fromUtf8(TitreErreur), texte, TypeMessage::Erreur);
    } catch (...) {
        // The report itself failed (out of memory): nothing more can be shown.
    }
}

ErreurFichier::ErreurFichier(const std::string& chemin)
    : std::runtime_error("Impossible d'ouvrir le fichier \"" + chemin + "\".") {}
