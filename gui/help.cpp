#include "help.h"

#include <QFile>
#include <QFontDatabase>

#include "errorreport.h"
#include "ui_help.h"

TfHelp* fHelp = nullptr;

namespace {

QFont PoliceFixe() {
    QFont police = QFontDatabase::families().contains(QStringLiteral("Consolas"))
                       ? QFont(QStringLiteral("Consolas"))
                       : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    police.setStyleHint(QFont::Monospace);
    police.setFixedPitch(true);
    police.setPixelSize(17);
    return police;
}

}  // namespace

TfHelp::TfHelp(QWidget* parent) : QWidget(parent), ui(new Ui::TfHelp) {
    ui->setupUi(this);
    // A title without buttons: the window is closed with "Fermer".
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont titre = ui->stTitle->font();
    titre.setPixelSize(20);
    titre.setBold(true);
    ui->stTitle->setFont(titre);
    ui->memoHelp->setFont(PoliceFixe());
    connecterProtege(ui->btClose, &QPushButton::clicked, this, &TfHelp::btCloseClick);
}

TfHelp::~TfHelp() { delete ui; }

void TfHelp::btCloseClick() { close(); }

QString TfHelp::LireTexte(const std::filesystem::path& fichier) {
    QFile f(QString::fromStdString(fichier.string()));
    if (!f.open(QIODevice::ReadOnly)) throw ErreurFichier(fichier.string());
    QString texte = QString::fromUtf8(f.readAll());
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texte.endsWith(QLatin1Char('\n'))) texte.chop(1);  // a final line end opens no new line
    return texte;
}
