// Test harness for the program's windows (QtTest, offscreen platform).
//
// It starts the real windows with the program's own start-up (Fenetres), finds controls
// and menu items by object name, clicks and types, and answers the modal dialogs that the
// program opens (message boxes, file dialogs, the program's own modal dialogs), reporting the
// caption, icon and text of each.
//
//   // Each test runs on the program started afresh (data from the source tree's data/, the
//   // drill's generator seeded with GraineTest); cleanup fails on boxes nobody answered.
//   class FenetreTest : public TestProgramme {
//       Q_OBJECT
//   private slots:
//       void apropos() {
//           const auto vus = RepondreModaux([] { Declencher("mHelpAbout"); }, {AppuyerOK()});
//           QCOMPARE(vus.size(), 1);
//           QCOMPARE(vus[0].titre, QString("Grammaire française"));
//           QCOMPARE(vus[0].icone, QMessageBox::Information);
//       }
//   };
//   CONJER_TEST_MAIN(FenetreTest)
//   #include "montest.moc"
//
// RepondreModaux runs the action and gives the modal dialogs it opens, in order, the answers of
// the list: AppuyerOK() (message box OK, or accept), Annuler() (reject), ChoisirFichier(path)
// (file dialog: choose the file and accept) or any function of the dialog, e.g.
//   [](QWidget* d) { Enfant<QCheckBox>(d, "cbPassif")->setChecked(true); CliquerDans(d, "btOK"); }
// It waits until every expected dialog has come and closed (boxes opened after the action
// returned, such as the start-up report, are waited for too). Dialogs beyond the list are
// answered with OK and appear in the result, so a test can check their number.
// A modal dialog still open after four seconds (nobody answered it, or the answer did not close
// it) is closed by a watchdog and listed by ModauxImprevus(); ArreterProgramme() fails the test
// if there was any. So a test fails instead of hanging.
// The windows are reached through their owner, Programme(), or fConjER(), fHelp() ..., or by
// object name (Controle, Enfant). The drill's generator is seeded (GraineTest unless a test
// gives its own seed), so the questions a test draws are the same on every run.
// The offscreen platform gives the activation back to no window when one closes; Activer(w)
// does what a window manager would (message boxes of MessageDlg do it themselves).
//
// Tests that need a data folder of their own copy the real one with CopierDonnees (leaving out
// or replacing files) and pass it to DemarrerProgramme, answering the start-up report:
//   QTemporaryDir dossier;
//   CopierDonnees(dossier.path(), {"avoir.txt"});
//   auto vus = RepondreModaux([&] { DemarrerProgramme(dossier.path().toStdString()); },
//                             {AppuyerOK()});
#pragma once

#include <QAction>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "data/datadir.h"
#include "startup.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TfConj;
class TfConjER;
class TfHelp;
class TfSelectConj;
class TfSelectEx;
class TfUnknown;

// The data folder of the source tree.
std::filesystem::path DossierDonneesTest();

// Copies the data files of the source tree into `dossier`, except those named in `sauf`.
void CopierDonnees(const QString& dossier, const QStringList& sauf = {});

// The seed of the drill's generator in the window tests.
inline constexpr std::uint64_t GraineTest = 1;

// A folder of the test's own, the program's HOME, with XDG_DATA_HOME (the learner's record) and
// XDG_CONFIG_HOME (the settings) inside it. DemarrerProgramme makes it unless the test made it
// first (to fill a record before the start); it stays through restarts, and ArreterProgramme
// removes it.
QString DossierPersonnel();

// Creates the six windows as the program does, shows the main window and waits until it is
// active. Boxes opened during start-up must be answered by wrapping this call in RepondreModaux.
void DemarrerProgramme(const std::filesystem::path& dossierDonnees = DossierDonneesTest(),
                       std::uint64_t graine = GraineTest);
// The same with the data folder as the search found it, among the folders it tried.
void DemarrerProgramme(const EmplacementDonnees& donnees, std::uint64_t graine = GraineTest);
// Closes what is still open and destroys the windows; fails the test on unexpected dialogs.
void ArreterProgramme();
// The windows of the program started by DemarrerProgramme, and each of them by the name of its
// instance.
Fenetres& Programme();
TfConjER& fConjER();
TfConj& fConj();
TfSelectEx& fSelectEx();
TfSelectConj& fSelectConj();
TfUnknown& fUnknown();
TfHelp& fHelp();

// The control named `nom`, searched in the open modal dialog, then the main window, then the
// other windows (nullptr if none). A name used by several windows (stTitle, btClose...) is
// better found with Enfant(&fHelp(), "stTitle").
QWidget* ControleNomme(const QString& nom);
template <typename T = QWidget>
T* Controle(const QString& nom) {
    return qobject_cast<T*>(ControleNomme(nom));
}
// The same for the kinds of controls that tests read most.
QLineEdit* Edit(const QString& nom);
QPushButton* Bouton(const QString& nom);
QLabel* Libelle(const QString& nom);
// The child `nom` of a given window or dialog.
template <typename T = QWidget>
T* Enfant(QWidget* fenetre, const QString& nom) {
    return fenetre ? fenetre->findChild<T*>(nom) : nullptr;
}
// Whether an edit box shows its whole text: the text fits in the box's text area, so that the
// box scrolls none of it out of sight.
bool TexteEntier(const QLineEdit* edit);
// The check boxes `noms` of a window as a string, 'x' for a ticked box and '.' for another.
QString Coches(QWidget* fenetre, const QStringList& noms);
// The menu item `nom` of any window (nullptr if none).
QAction* Action(const QString& nom);

// Clicks a button with the mouse (or by program when its window is hidden).
void Cliquer(const QString& nomBouton);
void CliquerDans(QWidget* fenetre, const QString& nomBouton);
// Chooses a menu item, as a click on it would (nothing happens when it is disabled).
void Declencher(const QString& nomAction);
// Types `texte` key by key into an edit box, at the caret, after giving it the focus.
void Taper(const QString& nomEdit, const QString& texte);
void Saisir(QLineEdit* edit, const QString& texte);

// What a test saw of a modal dialog.
struct ModalVu {
    QString classe;  // class name, e.g. "QMessageBox", "TfSelectEx"
    QString nom;     // object name, "MessageDlg" for the program's message boxes
    QString titre;   // caption
    QString texte;   // message box text ("" for other dialogs)
    QMessageBox::Icon icone = QMessageBox::NoIcon;
};

using Reponse = std::function<void(QWidget* dialogue)>;
Reponse AppuyerOK();
Reponse Annuler();
Reponse ChoisirFichier(const QString& chemin);

QList<ModalVu> RepondreModaux(const std::function<void()>& action, const QList<Reponse>& reponses,
                              int delaiMs = 5000);
// Answers `nombre` boxes with OK.
QList<ModalVu> RepondreBoites(const std::function<void()>& action, int nombre = 1);

// Dialogs the watchdog had to close since DemarrerProgramme.
QList<ModalVu> ModauxImprevus();

// Activation: makes a window of the program the active one and waits until it is.
void Activer(QWidget* fenetre);
// The program loses the activation to another application.
void PerdreActivation();

// Base of the window test classes whose every test runs on the program started afresh, with the
// data of the source tree.
class TestProgramme : public QObject {
    Q_OBJECT

  private slots:
    void init() { DemarrerProgramme(); }
    void cleanup() { ArreterProgramme(); }
};

// The user's settings of the program during the tests: in a temporary folder of their own, with
// the windows in French whatever the machine's language (a test may choose another).
class ReglagesDeTest {
  public:
    ReglagesDeTest();
    ~ReglagesDeTest();
    ReglagesDeTest(const ReglagesDeTest&) = delete;
    ReglagesDeTest& operator=(const ReglagesDeTest&) = delete;

  private:
    QString dossier_;
};

// main() for a test class, with the program's application object.
#define CONJER_TEST_MAIN(Classe)                         \
    int main(int argc, char** argv) {                    \
        ApplicationConjER application(argc, argv);       \
        application.setAttribute(Qt::AA_Use96Dpi, true); \
        ReglagesDeTest reglages;                         \
        Classe test;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                       \
        return QTest::qExec(&test, argc, argv);          \
    }
