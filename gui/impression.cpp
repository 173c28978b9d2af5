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

std::optional<std::filesystem::path> DemanderFichierAEcrire(QWidget* parent, const QString& titre,
                                                            const QString& nomPropose,
                                                            const QString& filtre,
                                                            const QString& suffixe,
                                                            const char* nomDialogue) {
    const std::filesystem::path dossier = DossierExercices();
    const QDir depart(dossier.empty() ? QDir::currentPath() : TexteChemin(dossier));
    QFileDialog dialogue(parent, titre, depart.filePath(nomPropose), filtre);
    dialogue.setObjectName(QString::fromLatin1(nomDialogue));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setDefaultSuffix(suffixe);
    dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    return CheminTexte(dialogue.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> DemanderFichierPdf(QWidget* parent, const QString& titre,
                                                        const QString& nomPropose) {
    return DemanderFichierAEcrire(
        parent, titre, nomPropose,
        QCoreApplication::translate("Impression", "Documents PDF (*.pdf)"), QStringLiteral("pdf"),
        NomDialoguePdf);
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
