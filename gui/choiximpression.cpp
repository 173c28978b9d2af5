#include "choiximpression.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>

void AjouterChoixImpression(QFileDialog& dialogue) {
    auto* boutons = dialogue.findChild<QDialogButtonBox*>();
    if (boutons == nullptr) return;
    const auto ajouter = [&](const QString& nom, const QString& texte, int resultat) {
        QPushButton* bouton = boutons->addButton(texte, QDialogButtonBox::ActionRole);
        bouton->setObjectName(nom);
        bouton->setAutoDefault(false);
        // QFileDialog::done is protected; QDialog's is public and reaches it.
        QDialog& fenetre = dialogue;
        QObject::connect(bouton, &QPushButton::clicked, &dialogue,
                         [&fenetre, resultat] { fenetre.done(resultat); });
    };
    ajouter(QStringLiteral("btPdf"),
            QCoreApplication::translate("ChoixImpression", "Enregistrer en PDF…"), ChoixPdf);
    ajouter(QStringLiteral("btImprimer"),
            QCoreApplication::translate("ChoixImpression", "Imprimer…"), ChoixImprimer);
}
