#include "messagedlg.h"

#include <QApplication>
#include <QMessageBox>

#include "langue.h"
#include "text/catalogue.h"

namespace {

QMessageBox::Icon Icone(TypeMessage type) {
    switch (type) {
        case TypeMessage::Erreur:
            return QMessageBox::Critical;
        case TypeMessage::Avertissement:
            return QMessageBox::Warning;
        case TypeMessage::Information:
            break;
    }
    return QMessageBox::Information;
}

// A label shows "\n" as a line break but not a lone "\r".
QString LignesAffichables(QString texte) {
    texte.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

}  // namespace

void MessageDlg(const QString& titre, const QString& texte, TypeMessage type, QWidget* parent) {
    if (parent == nullptr) parent = QApplication::activeWindow();
    QMessageBox boite(Icone(type), titre, LignesAffichables(texte), QMessageBox::Ok, parent);
    boite.setObjectName(QLatin1String(NomBoiteMessage));
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
    // Give the activation back to the window below, as window managers do; platforms without
    // one (offscreen) would otherwise leave the program without an active window.
    if (parent != nullptr && QApplication::activeWindow() == nullptr)
        parent->window()->activateWindow();
}

void MessageDlg(const Message& message, QWidget* parent) {
    // The core writes its messages in French; the catalogue gives them in the windows' language.
    const Langue langue = LangueCourante();
    MessageDlg(QString::fromStdString(Traduire(message.titre, langue)),
               QString::fromStdString(Traduire(message.texte, langue)), message.type, parent);
}
