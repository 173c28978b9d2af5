// The help texts and the About message of the main window.
#include "conjER.h"
#include "help.h"
#include "messagedlg.h"

#ifndef CONJER_VERSION
#define CONJER_VERSION "1.0.0"
#endif

QString TfConjER::TitreAide(const std::string& Nom) {
    if (Nom == "conj") return QStringLiteral("Grammaire française: Conjugaison.");
    if (Nom == "conjER") return QStringLiteral("Conjugaison des verbes en -er.");
    return QStringLiteral("Talvenor aide programme.");
}

void TfConjER::AfficherAide(const std::string& Nom) {
    fenetres_.aide.Afficher(TitreAide(Nom), donnees_.Emplacement().dossier / (Nom + ".txt"));
}

void TfConjER::mHelpConjClick() { AfficherAide("conj"); }
void TfConjER::mHelpConjERClick() { AfficherAide("conjER"); }
void TfConjER::mHelpHelpClick() { AfficherAide("help"); }

QString TfConjER::TexteAPropos() {
    return QStringLiteral(
        "Conjugaison des verbes français:\r"
        "Conjugaison des verbes en -er.\r"
        "\r"
        "Version " CONJER_VERSION " (décembre 2026)");
}

void TfConjER::mHelpAboutClick() {
    MessageDlg(QStringLiteral("Grammaire française"), TexteAPropos(), TypeMessage::Information,
               this);
}
