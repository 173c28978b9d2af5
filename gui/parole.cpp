#include "parole.h"

#include <QActionGroup>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QMediaDevices>
#include <QMenu>
#include <QSettings>
#include <memory>

#include "errorreport.h"
#include "messagedlg.h"

namespace {

const QString CleDebit = QStringLiteral("parole/debit");

std::optional<DisponibiliteParole> imposee;
std::function<void(const std::string&, Debit)> ecoute;

QSettings Reglages() { return QSettings(QStringLiteral("Talvenor"), QStringLiteral("conjer")); }

// Plays one sound at a time on the default output; a new sound stops the one playing.
class LecteurSon : public QObject {
  public:
    using QObject::QObject;

    void Jouer(const SonPcm& son) {
        Arreter();
        QAudioFormat format;
        format.setSampleRate(static_cast<int>(son.frequence));
        format.setChannelCount(son.canaux);
        format.setSampleFormat(son.bitsParEchantillon == 8 ? QAudioFormat::UInt8
                                                           : QAudioFormat::Int16);
        donnees_ = QByteArray(son.echantillons.data(), qsizetype(son.echantillons.size()));
        tampon_ = std::make_unique<QBuffer>(&donnees_);
        tampon_->open(QIODevice::ReadOnly);
        sortie_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
        sortie_->start(tampon_.get());
    }

  private:
    void Arreter() {
        if (sortie_) sortie_->stop();
        sortie_.reset();
        tampon_.reset();
    }

    QByteArray donnees_;
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QAudioSink> sortie_;
};

LecteurSon& Lecteur() {
    // Owned by the application, so that it goes before the audio system does.
    static LecteurSon* lecteur = new LecteurSon(QCoreApplication::instance());
    return *lecteur;
}

// The speed submenu: its texts follow the language of the windows.
class MenuDebit : public QMenu {
  public:
    explicit MenuDebit(QWidget* parent) : QMenu(parent) {
        setObjectName(QStringLiteral("mOptionsParole"));
        auto* groupe = new QActionGroup(this);
        normal_ = groupe->addAction(QString());
        lent_ = groupe->addAction(QString());
        normal_->setObjectName(QStringLiteral("mOptionsParoleNormal"));
        lent_->setObjectName(QStringLiteral("mOptionsParoleLent"));
        for (QAction* a : {normal_, lent_}) {
            a->setCheckable(true);
            addAction(a);
        }
        (DebitChoisi() == Debit::Lent ? lent_ : normal_)->setChecked(true);
        connect(normal_, &QAction::triggered, this, Protege([] { ChoisirDebit(Debit::Normal); }));
        connect(lent_, &QAction::triggered, this, Protege([] { ChoisirDebit(Debit::Lent); }));
        Traduire();
    }

  protected:
    void changeEvent(QEvent* e) override {
        QMenu::changeEvent(e);
        if (e->type() == QEvent::LanguageChange) Traduire();
    }

  private:
    void Traduire() {
        setTitle(QCoreApplication::translate("Parole", "&Débit de la parole"));
        normal_->setText(QCoreApplication::translate("Parole", "&Normal"));
        lent_->setText(QCoreApplication::translate("Parole", "&Lent"));
    }

    QAction* normal_ = nullptr;
    QAction* lent_ = nullptr;
};

}  // namespace

const std::optional<Synthetiseur>& SynthetiseurInstalle() {
    static const std::optional<Synthetiseur> trouve = Synthetiseur::Trouver();
    return trouve;
}

DisponibiliteParole DisponibiliteActuelle() {
    if (imposee) return *imposee;
    return {.synthetiseur = SynthetiseurInstalle().has_value(),
            .sortieAudio = !QMediaDevices::audioOutputs().isEmpty()};
}

void ImposerDisponibilite(std::optional<DisponibiliteParole> disponibilite) {
    imposee = disponibilite;
}

QString RaisonSansParole(const DisponibiliteParole& d) {
    if (!d.synthetiseur)
        return QCoreApplication::translate(
            "Parole", "Écoute impossible : la synthèse vocale espeak-ng n'est pas installée.");
    if (!d.sortieAudio)
        return QCoreApplication::translate("Parole",
                                           "Écoute impossible : aucune sortie audio n'est "
                                           "disponible.");
    return {};
}

Debit DebitChoisi() {
    return Reglages().value(CleDebit).toString() == QLatin1String("lent") ? Debit::Lent
                                                                          : Debit::Normal;
}

void ChoisirDebit(Debit debit) {
    QSettings reglages = Reglages();
    reglages.setValue(CleDebit,
                      debit == Debit::Lent ? QStringLiteral("lent") : QStringLiteral("normal"));
    reglages.sync();
}

void EcouterParole(std::function<void(const std::string&, Debit)> fonction) {
    ecoute = std::move(fonction);
}

void Dire(QWidget* parent, const std::string& texte) {
    if (ecoute) {
        ecoute(texte, DebitChoisi());
        return;
    }
    const auto& synthetiseur = SynthetiseurInstalle();
    if (!synthetiseur || !RaisonSansParole(DisponibiliteActuelle()).isEmpty()) return;
    try {
        Lecteur().Jouer(synthetiseur->Prononcer(texte, DebitChoisi()));
    } catch (const ErreurSynthese& e) {
        MessageDlg(QCoreApplication::translate("Parole", "Écouter"), QString::fromUtf8(e.what()),
                   TypeMessage::Erreur, parent);
    }
}

QMenu* CreerMenuDebitParole(QWidget* parent) { return new MenuDebit(parent); }
