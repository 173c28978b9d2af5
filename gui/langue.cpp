#include "langue.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include "chemintexte.h"
#include "reglages.h"

namespace {

const QString Cle = QStringLiteral("interface/langue");

Langue courante = Langue::Francais;

}  // namespace

ChoixLangue ChoixEnregistre() {
    const QString valeur = ReglagesUtilisateur().value(Cle).toString();
    if (valeur == QLatin1String("fr")) return ChoixLangue::Francais;
    if (valeur == QLatin1String("en")) return ChoixLangue::Anglais;
    return ChoixLangue::Systeme;
}

void EnregistrerChoix(ChoixLangue choix) {
    QSettings reglages = ReglagesUtilisateur();
    switch (choix) {
        case ChoixLangue::Francais:
            reglages.setValue(Cle, QStringLiteral("fr"));
            break;
        case ChoixLangue::Anglais:
            reglages.setValue(Cle, QStringLiteral("en"));
            break;
        case ChoixLangue::Systeme:
            reglages.setValue(Cle, QStringLiteral("systeme"));
            break;
    }
    reglages.sync();
}

Langue LangueDuChoix(ChoixLangue choix) {
    switch (choix) {
        case ChoixLangue::Francais:
            return Langue::Francais;
        case ChoixLangue::Anglais:
            return Langue::Anglais;
        case ChoixLangue::Systeme:
            break;
    }
    std::vector<std::string> preferences;
    for (const QString& l : QLocale::system().uiLanguages()) preferences.push_back(l.toStdString());
    return LangueDesPreferences(preferences);
}

Langue LangueCourante() { return courante; }

QLocale LocaleDesFenetres() {
    return courante == Langue::Anglais ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                       : QLocale(QLocale::French, QLocale::France);
}

Traduction::Traduction(std::vector<std::filesystem::path> dossiers)
    : dossiers_(std::move(dossiers)) {}

Traduction::~Traduction() {
    if (installe_) QCoreApplication::removeTranslator(&traducteur_);
    if (qtInstalle_) QCoreApplication::removeTranslator(&traducteurQt_);
    courante = Langue::Francais;
}

void Traduction::Appliquer(Langue langue) {
    Installer(langue);
    // The windows are told by posted events: they translate their texts before this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void Traduction::Installer(Langue langue) {
    if (installe_) {
        QCoreApplication::removeTranslator(&traducteur_);
        installe_ = false;
    }
    active_ = courante = Langue::Francais;
    InstallerTextesDeQt(langue);
    if (langue == Langue::Francais) return;
    for (const std::filesystem::path& dossier : dossiers_) {
        if (traducteur_.load(QStringLiteral("conjer_en"), TexteChemin(dossier))) {
            installe_ = QCoreApplication::installTranslator(&traducteur_);
            if (installe_) active_ = courante = langue;
            return;
        }
    }
}

// Qt's texts are English in its sources; their French comes from Qt's own catalogue, looked for
// beside the program first (a self-contained install), then where Qt keeps its translations.
void Traduction::InstallerTextesDeQt(Langue langue) {
    if (qtInstalle_) {
        QCoreApplication::removeTranslator(&traducteurQt_);
        qtInstalle_ = false;
    }
    if (langue != Langue::Francais) return;
    std::vector<QString> dossiers;
    for (const std::filesystem::path& dossier : dossiers_) dossiers.push_back(TexteChemin(dossier));
    dossiers.push_back(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (const QString& dossier : dossiers) {
        if (traducteurQt_.load(QStringLiteral("qtbase_fr"), dossier)) {
            qtInstalle_ = QCoreApplication::installTranslator(&traducteurQt_);
            return;
        }
    }
}
