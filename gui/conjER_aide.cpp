// The help texts and the About message of the main window.
#include "conjER.h"
#include "help.h"
#include "langue.h"
#include "messagedlg.h"

#ifndef CONJER_VERSION
#define CONJER_VERSION "1.0.0"
#endif

QString TfConjER::TitreAide(const std::string& Nom) {
    if (Nom == "conj") return tr("Grammaire française: Conjugaison.");
    if (Nom == "conjER") return tr("Conjugaison des verbes en -er.");
    return tr("Talvenor aide programme.");
}

void TfConjER::AfficherAide(const std::string& Nom) {
    // The English text beside the French one, when the windows speak English and it is there.
    const std::filesystem::path& dossier = donnees_.Emplacement().dossier;
    std::filesystem::path fichier = dossier / (Nom + ".txt");
    if (langues_.Active() == Langue::Anglais) {
        std::filesystem::path anglais = dossier / (Nom + "_en.txt");
        std::error_code erreur;
        if (std::filesystem::exists(anglais, erreur)) fichier = std::move(anglais);
    }
    fenetres_.aide.Afficher(TitreAide(Nom), fichier);
}

void TfConjER::mHelpConjClick() { AfficherAide("conj"); }
void TfConjER::mHelpConjERClick() { AfficherAide("conjER"); }
void TfConjER::mHelpHelpClick() { AfficherAide("help"); }

QString TfConjER::TexteAPropos() {
    // Written with "\n" for the translation files, which keep no "\r".
    return tr("Conjugaison des verbes français:\n"
              "Conjugaison des verbes en -er.\n"
              "\n"
              "Version %1 (décembre 2026)")
        .arg(QStringLiteral(CONJER_VERSION))
        .replace(QLatin1Char('\n'), QLatin1Char('\r'));
}

void TfConjER::mHelpAboutClick() {
    MessageDlg(tr("Grammaire française"), TexteAPropos(), TypeMessage::Information, this);
}
