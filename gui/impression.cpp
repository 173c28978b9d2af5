#include "impression.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "chemintexte.h"
#include "drill/fichiersexercice.h"
#include "papier.h"
#include "writing/ecrituredocument.h"

std::optional<std::filesystem::path> DemanderFichierPdf(QWidget* parent, const QString& titre,
                                                        const QString& nomPropose) {
    const std::filesystem::path dossier = DossierExercices();
    const QDir depart(dossier.empty() ? QDir::currentPath() : TexteChemin(dossier));
    QFileDialog dialogue(parent, titre, depart.filePath(nomPropose),
                         QCoreApplication::translate("Impression", "Documents PDF (*.pdf)"));
    dialogue.setObjectName(QString::fromLatin1(NomDialoguePdf));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(QStringLiteral("pdf"));
    dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return CheminTexte(dialogue.selectedFiles().constFirst());
}

void EcrirePdf(const std::filesystem::path& fichier, const std::string& octets) {
    EcrireDocument(fichier, octets);
}

bool Imprimer(QWidget* parent, const QString& titre,
              const std::function<void(QPagedPaintDevice&)>& dessiner) {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(TaillePage(PapierDuLieu()));
    imprimante.setDocName(titre);
    QPrintDialog dialogue(&imprimante, parent);
    dialogue.setObjectName(QString::fromLatin1(NomDialogueImpression));
    dialogue.setWindowTitle(titre);
    if (dialogue.exec() != QDialog::Accepted) return false;
    dessiner(imprimante);
    return true;
}
