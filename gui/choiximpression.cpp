#include "choiximpression.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QPushButton>

#include "parole.h"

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

QCheckBox* AjouterChoixDictee(QFileDialog& dialogue) {
    auto* choix = new QCheckBox(
        QCoreApplication::translate("ChoixImpression", "Écrire aussi la dictée (WAV)"), &dialogue);
    choix->setObjectName(QStringLiteral("cbDictee"));
    if (auto* grille = qobject_cast<QGridLayout*>(dialogue.layout()))
        grille->addWidget(choix, grille->rowCount(), 0, 1, grille->columnCount());
    DisponibiliteParole synthese = DisponibiliteActuelle();
    synthese.sortieAudio = true;  // the dictation is written, not played
    const QString raison = RaisonSansParole(synthese);
    choix->setEnabled(raison.isEmpty());
    choix->setToolTip(raison.isEmpty()
                          ? QCoreApplication::translate(
                                "ChoixImpression",
                                "Les réponses dites une à une, numérotées, chacune suivie d'une "
                                "pause pour l'écrire, dans un fichier « (Dictée).wav »")
                          : raison);
    return choix;
}
