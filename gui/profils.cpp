#include "profils.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>

#include "chemintexte.h"
#include "drill/seance.h"
#include "errorreport.h"
#include "langue.h"
#include "messagedlg.h"
#include "platform/system.h"
#include "text/catalogue.h"

namespace {

QString Texte(const std::string& s) { return QString::fromStdString(s); }

// A message of the core, in the language of the windows.
QString TexteTraduit(const std::exception& e) {
    return Texte(Traduire(e.what(), LangueCourante()));
}

// The program's settings, in $XDG_CONFIG_HOME/conjer/conjer.conf, on Windows beside the
// learner's record in %APPDATA%\conjer; the path is read at each use so that it follows the
// environment. None when there is no configuration folder (no home): nothing is then
// remembered, rather than written to the working folder.
std::unique_ptr<QSettings> Reglages() {
#ifdef Q_OS_WIN
    const QString dossier = TexteChemin(platform::UserDataFolder());
#else
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
    if (dossier.isEmpty() || QDir::isRelativePath(dossier)) return nullptr;
    return std::make_unique<QSettings>(QDir(dossier).filePath(QStringLiteral("conjer/conjer.conf")),
                                       QSettings::IniFormat);
}

const QString CleProfil = QStringLiteral("profil/courant");
const QString CleObjectif = QStringLiteral("progres/objectif");

}  // namespace

GestionProfils::GestionProfils(QWidget* fenetre, Menu menu)
    : QObject(fenetre), fenetre_(fenetre), menu_(menu), groupe_(new QActionGroup(this)) {
    groupe_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    connecterProteges<QAction>(&QAction::triggered, this,
                               {{menu_.creer, &GestionProfils::Creer},
                                {menu_.renommer, &GestionProfils::Renommer},
                                {menu_.supprimer, &GestionProfils::Supprimer}});
    try {
        progression_ = std::make_unique<Progression>();
        const auto profils = progression_->Profils();
        courant_ = profils.front();
        const auto reglages = Reglages();
        const qint64 memorise = reglages ? reglages->value(CleProfil, qint64{0}).toLongLong() : 0;
        for (const Profil& p : profils)
            if (p.id == memorise) courant_ = p;
    } catch (const ErreurProgres& e) {
        Refuser(e);
    }
    RemplirChoix();
}

GestionProfils::~GestionProfils() = default;

int GestionProfils::Objectif() const {
    const auto reglages = Reglages();
    const int objectif =
        reglages ? reglages->value(CleObjectif, ObjectifParDefaut).toInt() : ObjectifParDefaut;
    return objectif >= 1 && objectif <= ObjectifMaximal ? objectif : ObjectifParDefaut;
}

void GestionProfils::FixerObjectif(int objectif) {
    if (const auto reglages = Reglages()) reglages->setValue(CleObjectif, objectif);
}

QString GestionProfils::TexteTitre() const {
    return progression_ ? Texte(courant_.nom) : tr("non enregistré");
}

void GestionProfils::Refuser(const ErreurProgres& erreur) {
    progression_.reset();
    refus_ = erreur.what();
}

void GestionProfils::SignalerRefus() {
    if (refus_.empty()) return;
    QTimer::singleShot(0, this, Protege([this] {
                           const auto boite = [this] {
                               MessageDlg(
                                   tr("Progrès non enregistrés"),
                                   Texte(Traduire(refus_, LangueCourante())) + "\n\n" +
                                       tr("Les exercices restent possibles, mais leurs réponses ne "
                                          "seront pas enregistrées."),
                                   TypeMessage::Erreur, fenetre_);
                           };
                           if (autourDuRefus_)
                               autourDuRefus_(boite);
                           else
                               boite();
                       }));
}

bool GestionProfils::Disponible(const QString& action) {
    if (progression_) return true;
    MessageDlg(action,
               Texte(Traduire(refus_, LangueCourante())) + "\n\n" +
                   tr("Sans enregistrement des réponses, « %1 » n'est pas possible.").arg(action),
               TypeMessage::Avertissement, fenetre_);
    return false;
}

Enregistreur GestionProfils::NouvelEnregistreur() {
    if (!progression_) return Enregistreur();
    return Enregistreur(*progression_, courant_.id,
                        [this](const ErreurProgres& e) { Abandonner(e); });
}

void GestionProfils::Abandonner(const ErreurProgres& erreur) {
    Refuser(erreur);
    RemplirChoix();
    emit Change();
    SignalerRefus();
}

void GestionProfils::RemplirChoix() {
    for (QAction* a : groupe_->actions()) {
        groupe_->removeAction(a);
        delete a;
    }
    menu_.choisir->clear();
    const bool actif = progression_ != nullptr;
    for (QAction* a : {menu_.creer, menu_.renommer, menu_.supprimer}) a->setEnabled(actif);
    menu_.choisir->setEnabled(actif);
    if (!actif) return;
    for (const Profil& p : progression_->Profils()) {
        auto* action = new QAction(Texte(p.nom), groupe_);
        action->setObjectName(QStringLiteral("mProfilChoix%1").arg(p.id));
        action->setCheckable(true);
        action->setChecked(p.id == courant_.id);
        const std::int64_t id = p.id;
        connect(action, &QAction::triggered, this, Protege([this, id] { Choisir(id); }));
        menu_.choisir->addAction(action);
    }
}

void GestionProfils::MemoriserCourant() const {
    if (const auto reglages = Reglages())
        reglages->setValue(CleProfil, static_cast<qint64>(courant_.id));
}

void GestionProfils::Choisir(std::int64_t id) {
    if (!progression_) return;
    if (id != courant_.id && confirmer_ && !confirmer_()) {
        RemplirChoix();  // the current profile checked again
        return;
    }
    for (const Profil& p : progression_->Profils())
        if (p.id == id) courant_ = p;
    MemoriserCourant();
    RemplirChoix();
    emit Change();
    emit ProfilChoisi();
}

std::optional<std::string> GestionProfils::DemanderNom(const QString& titre,
                                                       const QString& initial) {
    QInputDialog dialogue(fenetre_);
    dialogue.setObjectName(QStringLiteral("dlgNomProfil"));
    dialogue.setWindowTitle(titre);
    dialogue.setLabelText(tr("Nom du profil :"));
    dialogue.setTextValue(initial);
    dialogue.setOkButtonText(tr("OK"));
    dialogue.setCancelButtonText(tr("Annuler"));
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.textValue().toStdString();
}

void GestionProfils::Erreur(const QString& titre, const std::exception& e) {
    MessageDlg(titre, TexteTraduit(e), TypeMessage::Avertissement, fenetre_);
}

void GestionProfils::Creer() {
    const QString titre = tr("Nouveau profil");
    if (!Disponible(titre)) return;
    const auto nom = DemanderNom(titre, QString());
    if (!nom) return;
    try {
        courant_ = progression_->CreerProfil(*nom);
    } catch (const ErreurProgres& e) {
        Erreur(titre, e);
        return;
    }
    MemoriserCourant();
    RemplirChoix();
    emit Change();
    emit ProfilChoisi();
}

void GestionProfils::Renommer() {
    const QString titre = tr("Renommer le profil");
    if (!Disponible(titre)) return;
    const auto nom = DemanderNom(titre, Texte(courant_.nom));
    if (!nom) return;
    try {
        progression_->RenommerProfil(courant_.id, *nom);
    } catch (const ErreurProgres& e) {
        Erreur(titre, e);
        return;
    }
    Choisir(courant_.id);
}

void GestionProfils::Supprimer() {
    const QString titre = tr("Supprimer le profil");
    if (!Disponible(titre)) return;
    QMessageBox confirmation(
        QMessageBox::Question, titre,
        tr("Supprimer le profil « %1 » avec toutes ses réponses et ses progrès ?")
            .arg(Texte(courant_.nom)),
        QMessageBox::Yes | QMessageBox::No, fenetre_);
    confirmation.setObjectName(QStringLiteral("dlgConfirmation"));
    confirmation.button(QMessageBox::Yes)->setText(tr("Supprimer"));
    confirmation.button(QMessageBox::No)->setText(tr("Annuler"));
    confirmation.setDefaultButton(QMessageBox::No);
    if (confirmation.exec() != QMessageBox::Yes) return;
    try {
        progression_->SupprimerProfil(courant_.id);
    } catch (const ErreurProgres& e) {
        Erreur(titre, e);
        return;
    }
    Choisir(progression_->Profils().front().id);
}
