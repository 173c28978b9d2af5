#include "help.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>

#include "apparence.h"
#include "chemintexte.h"
#include "errorreport.h"
#include "text/chemins.h"
#include "ui_help.h"

namespace {

constexpr QSize TailleDesign(1298, 721);

QFont PoliceFixe() {
    QFont police = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                       ? QFont(QStringLiteral("Consolas"))
                       : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    police.setPointSizeF(taillepolice::Texte);
    return police;
}

}  // namespace

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TfHelp>()) {
    ui->setupUi(this);
    // A title without buttons: the window is closed with "Fermer".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FixerPolice(ui->stTitle, taillepolice::Titre, true);
    ui->memoHelp->setFont(PoliceFixe());
    TailleDeDepart(this, TailleDesign);
    connecterProtege(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

TfHelp::~TfHelp() = default;

void TfHelp::btCloseClick() { close(); }

void TfHelp::Afficher(const QString& titre, const std::filesystem::path& fichier) {
    ui->stTitle->setText(titre);
    ui->memoHelp->clear();
    ui->memoHelp->setPlainText(LireTexte(fichier));
    show();
    raise();
    activateWindow();
}

QString TfHelp::LireTexte(const std::filesystem::path& fichier) {
    QFile f(TexteChemin(fichier));
    if (!f.open(QIODevice::ReadOnly)) throw ErreurFichier(TexteUtf8(fichier));
    QString texte = QString::fromUtf8(f.readAll());
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texte.endsWith(QLatin1Char('\n'))) texte.chop(1);  // a final line end opens no new line
    return texte;
}

void TfHelp::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    const QString titre = ui->stTitle->text();
    ui->retranslateUi(this);
    ui->stTitle->setText(titre);
}
