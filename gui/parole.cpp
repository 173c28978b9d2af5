#include "parole.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QSettings>

#include "errorreport.h"
#include "messagedlg.h"
#include "reglages.h"
#include "sortieaudio.h"

namespace {

const QString CleDebit = QStringLiteral("parole/debit");

std::optional<DisponibiliteParole> imposee;
std::function<void(const std::string&, Debit)> ecoute;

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
            .sortieAudio = SortieAudioPresente()};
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
    return ReglagesUtilisateur().value(CleDebit).toString() == QLatin1String("lent")
               ? Debit::Lent
               : Debit::Normal;
}

void ChoisirDebit(Debit debit) {
    QSettings reglages = ReglagesUtilisateur();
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
        JouerSon(synthetiseur->Prononcer(texte, DebitChoisi()));
    } catch (const ErreurSynthese& e) {
        MessageDlg(QCoreApplication::translate("Parole", "Écouter"), QString::fromUtf8(e.what()),
                   TypeMessage::Erreur, parent);
    }
}

QMenu* CreerMenuDebitParole(QWidget* parent) { return new MenuDebit(parent); }
