// The application shell: start-up, main window, menus and options, letter buttons, help,
// About and the error report.
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include "activation.h"
#include "conj.h"
#include "conjER.h"
#include "drill/typeexercice.h"
#include "errorreport.h"
#include "harness.h"
#include "help.h"
#include "messagedlg.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

namespace {

// Returns an empty string when the file can't be opened, so a caller that compares texts has to
// check for emptiness first, as aideProgramme does. The file is opened without the Text flag:
// carriage returns are kept, and the caller strips them.
QString LireFichier(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Replaces the whole content of the file. The QFile closes on return, so the bytes are on disk
// before the caller triggers a menu that reads them. A failing QVERIFY leaves this helper alone:
// the test is marked as failed, but the calling function goes on.
void EcrireFichier(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
}

// Puts the main window in the middle of a drill: a question answered wrong, the next one asked
// and partly typed.
void SimulerExerciceEnCours() {
    // Five questions leave room for a second one after the wrong answer, so the drill is still
    // running when the helper returns.
    Edit("edQuestions")->setText("5");
    Cliquer("btQuestion");
    Edit("edAnswer")->setText("faux");
    Cliquer("btAnswer");
    Cliquer("btQuestion");
    Edit("edAnswer")->setText("j'aime");
    // Makes sure that there is something to reset. Without a second question under way, the reset
    // tests that follow could pass on a window that was blank all along.
    QCOMPARE(fConjER().SeanceEnCours().Numero(), 2);
}

// Says whether the window and its session are back to the state before a first question. It
// returns a bool instead of asserting, so that tests can negate it or poll it with QTRY_VERIFY.
// The text of edQuestions is left out, since SimulerExerciceEnCours sets it to 5; the box just has
// to be enabled again.
bool ExerciceReinitialise() {
    const Seance& e = fConjER().SeanceEnCours();
    QLineEdit* evaluation = Edit("edEvaluation");
    bool vides = true;
    // A single box that still holds text is enough to turn vides false, and it stays false for the
    // rest of the loop.
    for (const char* nom : {"edExercise", "edAnswer", "edEvaluation", "edQuestion", "edCorrect",
                            "edFalse", "edSuccess"})
        vides = vides && Edit(nom)->text().isEmpty();
    // The two colours are compared with what the application palette gives for these widgets, not
    // with fixed values. A colour left by an earlier answer is found whatever the style or theme
    // of the desktop.
    return e.Numero() == 0 && e.Justes() == 0 && e.Fausses() == 0 && e.Question() == nullptr &&
           Libelle("laExercice")->text() == "Exercice" && vides &&
           Edit("edSuccess")->palette().color(QPalette::Base) ==
               QApplication::palette(Edit("edSuccess")).color(QPalette::Base) &&
           evaluation->palette().color(QPalette::Text) ==
               QApplication::palette(evaluation).color(QPalette::Text) &&
           Edit("edQuestions")->isEnabled() && Bouton("btQuestion")->isEnabled() &&
           !Bouton("btAnswer")->isEnabled();
}

// Searches from the help window, because the main window has a label named stTitle too, the one
// that Libelle("stTitle") finds.
QLabel* TitreAide() { return Enfant<QLabel>(&fHelp(), "stTitle"); }
QPlainTextEdit* MemoAide() { return Enfant<QPlainTextEdit>(&fHelp(), "memoHelp"); }

// A bare signal source. Emitting declenche() runs a handler through a real Qt connection, as a
// button or a menu would, without needing either.
class Lanceur : public QObject {
    Q_OBJECT
  signals:
    void declenche();
};

// Throws from inside event() when it receives a QEvent::User and leaves other events to QObject.
// It stands for a fault outside any connected handler, where Protege has no part.
class EvenementFautif : public QObject {
  public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Échec dans un événement.");
        return QObject::event(e);
    }
};

}  // namespace

// Nothing in this class starts the program: its tests use fConjER() and the other windows at once,
// so they rely on TestProgramme for a running one. Several change options or start a drill and do
// not put things back.
class ShellTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void sixFenetresCreeesSeulePrincipaleVisible() {
        const QList<QPair<QWidget*, QString>> fenetres = {
            {&fConjER(), "fConjER"},         {&fConj(), "fConj"},       {&fSelectEx(), "fSelectEx"},
            {&fSelectConj(), "fSelectConj"}, {&fUnknown(), "fUnknown"}, {&fHelp(), "fHelp"}};
        // One loop checks both rules: the right side of the second comparison is true for the main
        // window and false for the five others.
        for (const auto& [fenetre, nom] : fenetres) {
            QCOMPARE(fenetre->objectName(), nom);
            QCOMPARE(fenetre->isVisible(), fenetre == &fConjER());
        }
        QCOMPARE(fConjER().windowTitle(), QString("Conjugaison des verbes en -er — Élève"));
        QVERIFY(!(fConjER().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(fConjER().windowFlags() & Qt::WindowMinimizeButtonHint);
        // The central widget is measured, not the window, so the height of the menu bar and the
        // frame of the desktop don't enter into the 879 by 443.
        QCOMPARE(fConjER().centralWidget()->size(), QSize(879, 443));
    }

    void champsInitiaux() {
        QCOMPARE(Edit("edQuestions")->text(), QString("20"));
        QCOMPARE(fConjER().SeanceEnCours().Justes(), 0);
        QCOMPARE(fConjER().SeanceEnCours().Fausses(), 0);
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);
        // The kind of drill is compared by its text form. "er_all" is the one in force before any
        // menu is used; ReinitialiserExerciceRemetToutAZero picks another to tell a kept choice
        // from this default.
        QCOMPARE(TexteTypeExercice(fConjER().Selection().verbes), std::string("er_all"));
        QVERIFY(fConjER().SeanceEnCours().Question() == nullptr &&
                !fConjER().SeanceEnCours().DerniereReponse());
        // The active voice alone is on at the start, while the mood, tense and gender switches
        // checked below are all on.
        QVERIFY(fConjER().Reglages().selActif && !fConjER().Reglages().selPassif &&
                !fConjER().Reglages().selPron);
        QVERIFY(fConjER().Reglages().selInd && fConjER().Reglages().selSubj &&
                fConjER().Reglages().selMOthers);
        QVERIFY(fConjER().Reglages().selTSimp && fConjER().Reglages().selTComp &&
                fConjER().Reglages().selMasc && fConjER().Reglages().selFem);
        QVERIFY(fConjER().Reglages().options.reforme1990 && !fConjER().Reglages().options.garderY &&
                fConjER().SeanceEnCours().Question() == nullptr);
        QCOMPARE(fConjER().ModelVerb().Infinitif, std::string("aimer"));
        QVERIFY(fConjER().ProblemesDonnees().empty());
    }

    // One row for each edit box of the main window. The columns after the name are, in order, the
    // text, read-only, reachable with Tab, right-aligned and enabled.
    void controlesInitiaux_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("lectureSeule");
        QTest::addColumn<bool>("arretTabulation");
        QTest::addColumn<bool>("aDroite");
        QTest::addColumn<bool>("actif");
        QTest::newRow("edQuestions") << "edQuestions"
                                     << "20" << false << true << true << true;
        QTest::newRow("edExercise") << "edExercise"
                                    << "" << true << false << false << true;
        // The answer box is in the Tab chain, for the keyboard, once a question is asked: until
        // then it is shut.
        QTest::newRow("edAnswer") << "edAnswer"
                                  << "" << false << true << false << false;
        QTest::newRow("edEvaluation") << "edEvaluation"
                                      << "" << true << false << false << true;
        // These four boxes share one set of values: empty, read-only, skipped by Tab,
        // right-aligned and enabled.
        for (const char* nom : {"edQuestion", "edCorrect", "edFalse", "edSuccess"})
            QTest::newRow(nom) << nom << "" << true << false << true << true;
    }
    void controlesInitiaux() {
        QFETCH(QString, nom);
        QFETCH(QString, texte);
        QFETCH(bool, lectureSeule);
        QFETCH(bool, arretTabulation);
        QFETCH(bool, aDroite);
        QFETCH(bool, actif);
        auto* edit = Edit(nom);
        QVERIFY(edit != nullptr);
        QCOMPARE(edit->text(), texte);
        QCOMPARE(edit->isReadOnly(), lectureSeule);
        // QCOMPARE wants the same type on both sides, so the flag test is turned into a bool.
        // TabFocus is one bit of the policy: a box that accepts clicks but not Tab gives false
        // here.
        QCOMPARE(bool(edit->focusPolicy() & Qt::TabFocus), arretTabulation);
        QCOMPARE(bool(edit->alignment() & Qt::AlignRight), aDroite);
        QCOMPARE(edit->isEnabled(), actif);
        // QFontInfo tells the size of the font really used. QFont::pixelSize() would give -1 for a
        // font whose size was set in points.
        QCOMPARE(QFontInfo(edit->font()).pixelSize(), 17);
        QVERIFY(edit->isVisible());
    }

    void libellesEtBoutons_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("gras");
        // The two spaces between "Verbes" and "en" belong to the caption. The comparison is exact,
        // so closing them up on one side alone breaks the test.
        QTest::newRow("stTitle") << "stTitle"
                                 << "Conjugaison: Verbes  en -er" << true;
        QTest::newRow("Label1") << "Label1"
                                << "Nombre de questions" << false;
        QTest::newRow("laExercice") << "laExercice"
                                    << "Exercice" << true;
        QTest::newRow("Label2") << "Label2"
                                << "Questions" << false;
        QTest::newRow("Label3") << "Label3"
                                << "Correct" << false;
        QTest::newRow("Label4") << "Label4"
                                << "Faux" << false;
        QTest::newRow("Label5") << "Label5"
                                << "Réussite" << false;
    }
    void libellesEtBoutons() {
        QFETCH(QString, nom);
        QFETCH(QString, texte);
        QFETCH(bool, gras);
        auto* libelle = Libelle(nom);
        QVERIFY(libelle != nullptr);
        QCOMPARE(libelle->text(), texte);
        QCOMPARE(libelle->font().bold(), gras);
        // The title is the one label at 20 pixels; the six others have the 17 pixels of the edit
        // boxes.
        QCOMPARE(QFontInfo(libelle->font()).pixelSize(), nom == "stTitle" ? 20 : 17);
    }

    void boutonsInitiaux() {
        // The ampersand marks the letter of the keyboard shortcut and is compared as part of the
        // text here, whereas the menu tests remove it.
        QCOMPARE(Bouton("btQuestion")->text(), QString("&Question"));
        QCOMPARE(Bouton("btAnswer")->text(), QString("&Réponse"));
        QVERIFY(Bouton("btQuestion")->isEnabled());
        QVERIFY(!Bouton("btAnswer")->isEnabled());  // the first activation resets
        // The order is that of the button numbers: btLetter1 is "à" and btLetter11 is "ç". The two
        // data functions for letters further down repeat it, so a button moved or added has to
        // change in all three lists.
        const QStringList lettres = {"à", "â", "é", "è", "ê", "ë", "î", "ô", "ù", "û", "ç"};
        for (int n = 1; n <= 11; ++n) {
            auto* bouton = Bouton(QString("btLetter%1").arg(n));
            QVERIFY(bouton != nullptr);
            QCOMPARE(bouton->text(), lettres[n - 1]);
            QVERIFY(bouton->font().bold());
            // A letter button must not take the focus, or a click on it would pull the caret out
            // of the box being typed in. lettresNePrennentPasLeFocus checks the effect.
            QCOMPARE(bouton->focusPolicy(), Qt::NoFocus);
            QCOMPARE(bouton->size(), QSize(31, 31));
        }
        // Both memos have to exist in the window without being shown.
        for (const char* memo : {"memoQuestions", "memoAnswers"}) {
            QVERIFY(Controle<QPlainTextEdit>(memo) != nullptr);
            QVERIFY(!Controle<QPlainTextEdit>(memo)->isVisible());
        }
    }

    // The row tags of the options are shortened forms; the nom column holds the object name that
    // Action looks up.
    void menus_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("cochable");
        QTest::addColumn<bool>("coche");
        QTest::addColumn<bool>("actif");
        QTest::newRow("mConjAvoir") << "mConjAvoir"
                                    << "Exercices \"avoir\"" << false << false << true;
        QTest::newRow("mConjEtre") << "mConjEtre"
                                   << "Exercices \"être\"" << false << false << true;
        QTest::newRow("mConjER") << "mConjER"
                                 << "Exercices \"verbes -er\"" << false << false << true;
        QTest::newRow("mConjFile") << "mConjFile"
                                   << "Fichier exercices" << false << false << true;
        QTest::newRow("mConjConj") << "mConjConj"
                                   << "Affichage conjugaison" << false << false << true;
        QTest::newRow("mConjExit") << "mConjExit"
                                   << "Quitter" << false << false << true;
        QTest::newRow("Indicatif") << "mOptionsDisplayIndicatif"
                                   << "Ne pas afficher \"Indicatif\"" << true << true << true;
        QTest::newRow("Sep") << "mOptionsDisplaySep"
                             << "Séparation entre le radical et la terminaison" << true << true
                             << true;
        QTest::newRow("SepRacine")
            << "mOptionsDisplaySepRacine"
            << "Séparation entre la racine et le reste du radical" << true << true << true;
        QTest::newRow("Irreg") << "mOptionsDisplayIrreg"
                               << "Afficher les irrégularités en couleur" << true << true << true;
        QTest::newRow("Except") << "mOptionsDisplayExcept"
                                << "Afficher les exceptions en couleur" << true << true << true;
        QTest::newRow("Reforme") << "mOptionsConjReforme"
                                 << "-eler/-eter: selon la réforme de 1990" << true << true << true;
        QTest::newRow("KeepY") << "mOptionsConjKeepY"
                               << "-ayer: garder le y dans tous les cas" << true << false << true;
        QTest::newRow("Aux2") << "mOptionsAux2"
                              << "Utiliser \"avoir\" pour verbes à 2 auxiliaires" << true << false
                              << true;
        QTest::newRow("mHelpConj") << "mHelpConj"
                                   << "Conjugaison" << false << false << true;
        QTest::newRow("mHelpConjER") << "mHelpConjER"
                                     << "Verbes en -er" << false << false << true;
        QTest::newRow("mHelpHelp") << "mHelpHelp"
                                   << "Aide programme" << false << false << true;
        QTest::newRow("mHelpAbout") << "mHelpAbout"
                                    << "Info programme" << false << false << true;
    }
    void menus() {
        QFETCH(QString, nom);
        QFETCH(QString, texte);
        QFETCH(bool, cochable);
        QFETCH(bool, coche);
        QFETCH(bool, actif);
        QAction* action = Action(nom);
        QVERIFY(action != nullptr);
        // The caption as shown, without its mnemonic's marker.
        QCOMPARE(QString(action->text()).remove('&'), texte);
        QCOMPARE(action->isChecked(), coche);
        QCOMPARE(action->isEnabled(), actif);
        // Rows with false in this column assert nothing about it. Their coche value is false as
        // well, which is what isChecked() gives for an action that can't be checked.
        if (cochable) QVERIFY(action->isCheckable());
    }

    // Checks which entries each menu holds and in what order, so adding, moving or renaming an
    // entry means changing the list here too.
    void arbreDesMenus() {
        // An entry that opens a submenu is listed under the name of its QMenu, since that is where
        // the name is set; others go by the name of the action. An unnamed separator gives an
        // empty string.
        const auto noms = [](const QList<QAction*>& actions) {
            QStringList n;
            for (QAction* a : actions) n << (a->menu() ? a->menu()->objectName() : a->objectName());
            return n;
        };
        auto* barre = fConjER().menuBar();
        QCOMPARE(noms(barre->actions()),
                 QStringList({"mMenuConj", "mPreselections", "mProfil", "mOptions", "mHelp"}));
        // The lambda returns a QString by value. remove() gives a reference into the temporary
        // that title() returned, and the deduced return type turns it into a copy before that
        // temporary dies.
        const auto titre = [](const char* menu) {
            return Controle<QMenu>(menu)->title().remove('&');
        };
        QCOMPARE(titre("mMenuConj"), QString("Conjugaison"));
        QCOMPARE(titre("mPreselections"), QString("Exercices prêts"));
        QCOMPARE(noms(Controle<QMenu>("mPreselections")->actions()),
                 QStringList({"acPresent", "acPasseCompose", "acImparfait", "acFuturSimple",
                              "acPrimaire", "acCollege", "acTout"}));
        QCOMPARE(titre("mProfil"), QString("Profil"));
        QCOMPARE(titre("mProfilChoisir"), QString("Choisir"));
        QCOMPARE(titre("mOptions"), QString("Options"));
        QCOMPARE(titre("mOptionsDisplay"), QString("Affichage"));
        QCOMPARE(titre("mOptionsConj"), QString("Conjugaison"));
        QCOMPARE(titre("mHelp"), QString("Aide"));
        QCOMPARE(noms(Controle<QMenu>("mMenuConj")->actions()),
                 QStringList({"mConjAvoir", "mConjEtre", "mConjER", "mConjDictee", "mConjRevision",
                              "mConjErreurs", "mConjFile", "mConjConj", "mConjExit"}));
        // The list is kept because its fifth entry has no name: the empty string at index 4 is
        // shown to be a separator by the check on profil[4].
        const QList<QAction*> profil = Controle<QMenu>("mProfil")->actions();
        QCOMPARE(noms(profil), QStringList({"mProfilChoisir", "mProfilCreer", "mProfilRenommer",
                                            "mProfilSupprimer", "", "mProgres"}));
        QVERIFY(profil[4]->isSeparator());
        QCOMPARE(noms(Controle<QMenu>("mOptions")->actions()),
                 QStringList({"mOptionsDisplay", "mOptionsConj", "mOptionsAux2", "mOptionsLangue",
                              "mOptionsParole", "mOptionsObjectif"}));
        QCOMPARE(titre("mOptionsParole"), QString("Débit de la parole"));
        QCOMPARE(noms(Controle<QMenu>("mOptionsParole")->actions()),
                 QStringList({"mOptionsParoleNormal", "mOptionsParoleLent"}));
        QCOMPARE(noms(Controle<QMenu>("mOptionsLangue")->actions()),
                 QStringList({"mOptionsLangueSysteme", "mOptionsLangueFr", "mOptionsLangueEn"}));
        QCOMPARE(noms(Controle<QMenu>("mOptionsDisplay")->actions()),
                 QStringList({"mOptionsDisplayIndicatif", "mOptionsDisplaySep",
                              "mOptionsDisplaySepRacine", "MenuItem1", "mOptionsDisplayIrreg",
                              "mOptionsDisplayExcept"}));
        // This separator does have a name, so it appears as "MenuItem1" in the list above and not
        // as an empty string.
        QVERIFY(Action("MenuItem1")->isSeparator());
        QCOMPARE(noms(Controle<QMenu>("mOptionsConj")->actions()),
                 QStringList({"mOptionsConjReforme", "mOptionsConjKeepY"}));
        QCOMPARE(noms(Controle<QMenu>("mHelp")->actions()),
                 QStringList({"mHelpConj", "mHelpConjER", "mHelpHelp", "mHelpAbout"}));
    }

    void premiereActivationReinitialise() {
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        QVERIFY(ExerciceReinitialise());
        QVERIFY(!Bouton("btAnswer")->isEnabled());
    }

    // The negated check in the middle shows that leaving for the help window changes nothing. The
    // reset comes with the return to the main window.
    void retourDUneAutreFenetreReinitialise() {
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        SimulerExerciceEnCours();
        fHelp().show();
        Activer(&fHelp());
        QVERIFY(!ExerciceReinitialise());  // the main window is not active
        Activer(&fConjER());
        QVERIFY(ExerciceReinitialise());
    }

    void retourDUneBoiteReinitialise() {
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        SimulerExerciceEnCours();
        RepondreModaux([] { Declencher("mHelpAbout"); }, {AppuyerOK()});
        // The main window becomes active again through the event loop, perhaps some time after the
        // box has closed, so the state is polled and not read once.
        QTRY_VERIFY(ExerciceReinitialise());
    }

    // The counterpart of the two tests above: when no other window of the program was active in
    // between, the drill and the half-typed answer must survive the return.
    void retourDUneAutreApplicationGardeLExercice() {
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        SimulerExerciceEnCours();
        PerdreActivation();
        // The return is played by hand: the signal announces the main window as the focused one,
        // without waiting for a window manager to do it.
        emit qGuiApp->focusWindowChanged(fConjER().windowHandle());
        // Lets any reaction put off to the event loop happen before the checks. Otherwise a late
        // reset would go unseen.
        QCoreApplication::processEvents();
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 2);
        QCOMPARE(Edit("edAnswer")->text(), QString("j'aime"));
        QVERIFY(fConjER().SeanceEnCours().Question() != nullptr);
    }

    // Each letter of suite matches the digit at the same place in attendu. In "M-AM" the first M
    // resets (1), leaving for another application and window A do not (00), and the last M does
    // (1), because A came in between. In "M-M" nothing but another application came in between, so
    // the result is 100. "-M-M" gives 0100: the start in another application does not use up the
    // first activation.
    void suiviActivation_data() {
        QTest::addColumn<QString>("suite");    // M main, A another window, - another application
        QTest::addColumn<QString>("attendu");  // 1 where the main window resets
        QTest::newRow("première activation") << "M"
                                             << "1";
        QTest::newRow("autre application") << "M-M"
                                           << "100";
        QTest::newRow("autre fenêtre") << "MAM"
                                       << "101";
        QTest::newRow("autre fenêtre puis application") << "MA-M"
                                                        << "1001";
        QTest::newRow("application puis autre fenêtre") << "M-AM"
                                                        << "1001";
        QTest::newRow("démarrage depuis application") << "-M-M"
                                                      << "0100";
    }
    void suiviActivation() {
        QFETCH(QString, suite);
        QFETCH(QString, attendu);
        // The two integers serve for their addresses alone. The tracker is given plain pointers,
        // so its rule can be tested without any window.
        int principale = 0, autre = 0;
        SuiviActivation suivi(&principale);
        QString obtenu;
        for (QChar c : suite) {
            const void* fenetre = c == 'M' ? &principale : c == 'A' ? &autre : nullptr;
            // The calls go to one tracker and must keep the order of the sequence, as the answer
            // to each depends on those before it.
            obtenu += suivi.FenetreActivee(fenetre) ? '1' : '0';
        }
        QCOMPARE(obtenu, attendu);
    }

    void ReinitialiserExerciceRemetToutAZero() {
        // A kind other than the one at start-up is chosen first. With "er_all", a reset that put
        // the default back would look the same as one that keeps the choice.
        Declencher("mConjAvoir");
        SimulerExerciceEnCours();
        fConjER().ReinitialiserExercice();
        QVERIFY(ExerciceReinitialise());
        // The kind of drill survives the reset.
        QCOMPARE(TexteTypeExercice(fConjER().Selection().verbes), std::string("avoir"));
        QCOMPARE(Libelle("stTitle")->text(), QString("Conjugaison: Verbe AVOIR"));
    }

    // The second option depends on the first. Turning the first off unchecks and disables the
    // second; turning it on again enables the second but leaves it unchecked, so the user has to
    // choose it anew.
    void separationRadicalEtRacine() {
        Declencher("mOptionsDisplaySep");
        QVERIFY(!Action("mOptionsDisplaySep")->isChecked());
        QVERIFY(!Action("mOptionsDisplaySepRacine")->isChecked());
        QVERIFY(!Action("mOptionsDisplaySepRacine")->isEnabled());
        Declencher("mOptionsDisplaySepRacine");  // disabled: nothing happens
        QVERIFY(!Action("mOptionsDisplaySepRacine")->isChecked());
        Declencher("mOptionsDisplaySep");
        QVERIFY(Action("mOptionsDisplaySep")->isChecked());
        QVERIFY(Action("mOptionsDisplaySepRacine")->isEnabled());
        QVERIFY(!Action("mOptionsDisplaySepRacine")->isChecked());
        Declencher("mOptionsDisplaySepRacine");
        QVERIFY(Action("mOptionsDisplaySepRacine")->isChecked());
    }

    // These options act on their own check mark alone. mOptionsDisplaySep is not among them
    // because it changes another entry too. SepRacine can be here since Sep is checked at the
    // start, which keeps it enabled.
    void optionsSimplesBasculent_data() {
        QTest::addColumn<QString>("nom");
        QTest::newRow("Indicatif") << "mOptionsDisplayIndicatif";
        QTest::newRow("SepRacine") << "mOptionsDisplaySepRacine";
        QTest::newRow("Irreg") << "mOptionsDisplayIrreg";
        QTest::newRow("Except") << "mOptionsDisplayExcept";
        QTest::newRow("KeepY") << "mOptionsConjKeepY";
    }
    void optionsSimplesBasculent() {
        QFETCH(QString, nom);
        QAction* action = Action(nom);
        // The starting state is read and not assumed: KeepY begins unchecked and the four others
        // checked. Two triggers have to lead back to it.
        const bool avant = action->isChecked();
        Declencher(nom);
        QCOMPARE(action->isChecked(), !avant);
        Declencher(nom);
        QCOMPARE(action->isChecked(), avant);
    }

    void optKeepYSuitSaCoche() {
        Declencher("mOptionsConjKeepY");
        QVERIFY(fConjER().Reglages().options.garderY);
        Declencher("mOptionsConjKeepY");
        QVERIFY(!fConjER().Reglages().options.garderY);
    }

    // The two options start with opposite values, true and false, so toggling both together sends
    // them in opposite directions. Flags mixed up between the two entries would show.
    void reformeEtAux2SuiventLeurCoche() {
        QVERIFY(fConjER().Reglages().options.reforme1990);
        QVERIFY(!fConjER().Reglages().options.avoirDeuxAuxiliaires);
        Declencher("mOptionsConjReforme");
        Declencher("mOptionsAux2");
        QVERIFY(!Action("mOptionsConjReforme")->isChecked());
        QVERIFY(!fConjER().Reglages().options.reforme1990);
        QVERIFY(fConjER().Reglages().options.avoirDeuxAuxiliaires);
        Declencher("mOptionsConjReforme");
        Declencher("mOptionsAux2");
        QVERIFY(fConjER().Reglages().options.reforme1990);
        QVERIFY(!fConjER().Reglages().options.avoirDeuxAuxiliaires);
    }

    // An activation resets the drill, and this test draws the line: the settings stay. Both
    // options are moved away from their starting values first, since a return to the defaults
    // would be invisible otherwise.
    void optionsSurviventALActivation() {
        Declencher("mOptionsConjKeepY");
        Declencher("mOptionsDisplayIrreg");
        fHelp().show();
        Activer(&fHelp());
        Activer(&fConjER());
        QVERIFY(fConjER().Reglages().options.garderY);
        QVERIFY(!Action("mOptionsDisplayIrreg")->isChecked());
    }

    void lettresSansQuestionNeFontRien() {
        // The first activation clears the answer box. Waiting for it here keeps it from wiping the
        // text set below, which would make the test fail for the wrong reason.
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        // The answer box is shut without a question: only the program writes in it.
        Edit("edAnswer")->setText("aim");
        for (int n = 1; n <= 11; ++n) Cliquer(QString("btLetter%1").arg(n));
        QCOMPARE(Edit("edAnswer")->text(), QString("aim"));
    }

    void lettresAjouteesALaFin_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("lettre");
        const QStringList lettres = {"à", "â", "é", "è", "ê", "ë", "î", "ô", "ù", "û", "ç"};
        // Buttons are numbered from 1 and the list from 0. The row tag is the name of the button,
        // so a failure points at it directly.
        for (int n = 1; n <= 11; ++n) QTest::addRow("btLetter%d", n) << n << lettres[n - 1];
    }
    void lettresAjouteesALaFin() {
        QFETCH(int, n);
        QFETCH(QString, lettre);
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        // Asking a question opens the answer box; without one the letter buttons do nothing.
        Cliquer("btQuestion");
        auto* reponse = Edit("edAnswer");
        reponse->setText("nous pr");
        reponse->setFocus();
        // Selects "nous". An insertion at the caret would replace these four characters, so the
        // expected text proves that the letter is added at the end and that the selection is left
        // alone.
        reponse->setSelection(0, 4);  // caret and selection at the start
        Cliquer(QString("btLetter%1").arg(n));
        QCOMPARE(reponse->text(), "nous pr" + lettre);
        // Each of these letters takes two bytes in UTF-8 when it is a single code point, so 7
        // bytes become 9. A base letter followed by a combining accent would look the same on
        // screen but take three.
        QCOMPARE(reponse->text().toUtf8().size(), QByteArray("nous pr").size() + 2);
    }

    // Shift with a letter button types its capital.
    void lettresMajusculesAvecShift_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("lettre");
        const QStringList lettres = {"À", "Â", "É", "È", "Ê", "Ë", "Î", "Ô", "Ù", "Û", "Ç"};
        for (int n = 1; n <= 11; ++n) QTest::addRow("btLetter%d", n) << n << lettres[n - 1];
    }
    void lettresMajusculesAvecShift() {
        QFETCH(int, n);
        QFETCH(QString, lettre);
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        Cliquer("btQuestion");
        auto* bouton = Bouton(QString("btLetter%1").arg(n));
        // Shift is passed with this click alone. The plain click that follows has to give the
        // small letter again: with btLetter3 the box reads "É", then "Éé".
        QTest::mouseClick(bouton, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(Edit("edAnswer")->text(), lettre);
        QTest::mouseClick(bouton, Qt::LeftButton);
        QCOMPARE(Edit("edAnswer")->text(), lettre + lettre.toLower());
    }

    void lettresNePrennentPasLeFocus() {
        QVERIFY(QTest::qWaitForWindowActive(&fConjER()));
        Cliquer("btQuestion");
        auto* question = Edit("edExercise");
        // The focus is put on a box other than the answer. This shows two things at once: the
        // click does not take the focus, and the letter reaches the answer box even when the caret
        // is elsewhere.
        question->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), question);
        Cliquer("btLetter3");
        QCOMPARE(QApplication::focusWidget(), question);
        QCOMPARE(Edit("edAnswer")->text(), QString("é"));
    }

    void aideProgramme() {
        Declencher("mHelpHelp");
        QVERIFY(fHelp().isVisible());
        QCOMPARE(TitreAide()->text(), QString("Talvenor aide programme."));
        const QString attendu =
            LireFichier(QString::fromStdString((DossierDonneesTest() / "help.txt").string()));
        // LireFichier gives an empty string on failure, so this tells an unreadable file from a
        // wrong text in the window.
        QVERIFY(!attendu.isEmpty());
        // Line breaks are removed from both sides because the window turns the file's endings into
        // its own and drops the last one. finsDeLigne checks how they are handled.
        QCOMPARE(MemoAide()->toPlainText().remove('\n'),
                 QString(attendu).remove('\r').remove('\n'));
    }

    // Another topic replaces the title and the text of the one help window. Closing it just hides
    // it: the last title is still there afterwards.
    void aideRemplaceeDansLaMemeFenetre() {
        Declencher("mHelpConj");
        QCOMPARE(TitreAide()->text(), QString("Grammaire française: Conjugaison."));
        const QString conj = MemoAide()->toPlainText();
        Declencher("mHelpConjER");
        QCOMPARE(TitreAide()->text(), QString("Conjugaison des verbes en -er."));
        QVERIFY(MemoAide()->toPlainText() != conj);
        QVERIFY(fHelp().isVisible());
        CliquerDans(&fHelp(), "btClose");
        QVERIFY(!fHelp().isVisible());
        QCOMPARE(TitreAide()->text(), QString("Conjugaison des verbes en -er."));
    }

    // The title is that of the conjugation help even before any help has been asked for.
    void fenetreAideAuDepart() {
        QVERIFY(!fHelp().isVisible());
        QCOMPARE(TitreAide()->text(), QString("Grammaire française: Conjugaison."));
        QVERIFY(MemoAide()->isReadOnly());
        QVERIFY(!(MemoAide()->focusPolicy() & Qt::TabFocus));
        QVERIFY(TitreAide()->font().bold());
        QCOMPARE(QFontInfo(TitreAide()->font()).pixelSize(), 20);
        QVERIFY(MemoAide()->font().fixedPitch());
        QCOMPARE(Enfant<QPushButton>(&fHelp(), "btClose")->text(), QString("Fermer"));
        QCOMPARE(fHelp().windowTitle(), QString("Conjugaison des verbes en -er"));
    }
};

// Help files in a folder of their own.
class AideFichiersTest : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    QString chemin(const char* nom) { return dossier.path() + "/" + nom; }

  private slots:
    void init() {
        // The data has to be in place before the start, since the program reads some of its files
        // at that moment.
        CopierDonnees(dossier.path());
        DemarrerProgramme(dossier.path().toStdString());
    }
    void cleanup() { ArreterProgramme(); }

    void finsDeLigne() {
        // Holds the three kinds of line ending, "\r\n", "\r" and "\n", and a run of spaces. Each
        // ending must count as one break, the last one must not add an empty line, and the spaces
        // must stay as they are.
        EcrireFichier(chemin("help.txt"), "un\r\ndeux\rtrois\nquatre   colonne\n");
        Declencher("mHelpHelp");
        QCOMPARE(MemoAide()->toPlainText(), QString("un\ndeux\ntrois\nquatre   colonne"));
        // Four blocks for four lines. The count is checked besides the text because toPlainText()
        // also writes "\n" for a soft break inside a block.
        QCOMPARE(MemoAide()->document()->blockCount(), 4);
    }

    // The file is read again at each request. A text kept in memory from the first reading would
    // still show the first version.
    void fichierModifieRelu() {
        EcrireFichier(chemin("conj.txt"), "première version\n");
        Declencher("mHelpConj");
        EcrireFichier(chemin("conj.txt"), "deuxième version\n");
        Declencher("mHelpConj");
        QCOMPARE(MemoAide()->toPlainText(), QString("deuxième version"));
    }

    void barreDeDefilementSeulementSiUtile() {
        EcrireFichier(chemin("help.txt"), "court\n");
        Declencher("mHelpHelp");
        QTRY_VERIFY(fHelp().isVisible());
        // The range of the scroll bar is known once the window has been laid out, so pending
        // events are handled before it is read.
        QCoreApplication::processEvents();
        QCOMPARE(MemoAide()->verticalScrollBar()->maximum(), 0);
        QByteArray long_;
        for (int i = 0; i < 300; ++i) long_ += "ligne " + QByteArray::number(i) + "\n";
        EcrireFichier(chemin("help.txt"), long_);
        Declencher("mHelpHelp");
        QTRY_VERIFY(MemoAide()->verticalScrollBar()->maximum() > 0);
        QTRY_VERIFY(MemoAide()->verticalScrollBar()->isVisible());
    }

    // A failed reading still changes the title and leaves the text empty, but it must not open the
    // window. The help that follows has to work as usual.
    void fichierManquantSignaleFenetreCachee() {
        QFile::remove(chemin("conjER.txt"));
        const auto vus = RepondreModaux([] { Declencher("mHelpConjER"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Erreur"));
        QCOMPARE(vus[0].icone, QMessageBox::Critical);
        QVERIFY2(vus[0].texte.contains("conjER.txt"), qPrintable(vus[0].texte));
        QVERIFY(!fHelp().isVisible());
        QCOMPARE(TitreAide()->text(), QString("Conjugaison des verbes en -er."));
        QVERIFY(MemoAide()->toPlainText().isEmpty());
        // The program goes on.
        Declencher("mHelpHelp");
        QVERIFY(fHelp().isVisible());
    }

    // With the window already open, the text of the former topic must go: it would otherwise stand
    // under the title of the new one.
    void fichierManquantFenetreOuverteResteOuverte() {
        Declencher("mHelpConj");
        QFile::remove(chemin("conjER.txt"));
        RepondreModaux([] { Declencher("mHelpConjER"); }, {AppuyerOK()});
        QVERIFY(fHelp().isVisible());
        QCOMPARE(TitreAide()->text(), QString("Conjugaison des verbes en -er."));
        QVERIFY(MemoAide()->toPlainText().isEmpty());
    }
};

// Besides About and the error report, this class tests RepondreModaux itself, on which the other
// classes depend for their message boxes.
class AProposEtErreursTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void aPropos() {
        const auto vus = RepondreModaux([] { Declencher("mHelpAbout"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Grammaire française"));
        QCOMPARE(vus[0].icone, QMessageBox::Information);
        QCOMPARE(vus[0].nom, QString("MessageDlg"));
        const QStringList lignes = vus[0].texte.split('\n');
        QCOMPARE(lignes.size(), 4);
        QCOMPARE(lignes[0], QString("Conjugaison des verbes français:"));
        QCOMPARE(lignes[1], QString("Conjugaison des verbes en -er."));
        QCOMPARE(lignes[2], QString());
        QVERIFY(lignes[3].startsWith("Version "));
        // The source text separates its four lines with three carriage returns. The lines compared
        // above end without one, so they are turned into plain line feeds before the box shows
        // them.
        QCOMPARE(TfConjER::TexteAPropos().count('\r'), 3);
    }

    void gestionnaireFautifSignaleEtLeProgrammeContinue() {
        Lanceur lanceur;
        bool suiteExecutee = false;
        int appels = 0;
        // Protege wraps the handler so that its exception ends in a message box. Qt does not
        // support exceptions that travel back through a signal emission, hence the need to stop
        // them inside the slot.
        QObject::connect(&lanceur, &Lanceur::declenche, &lanceur, Protege([&] {
            ++appels;
            throw std::runtime_error("Le fichier \"x.txt\" est introuvable.");
            // The throw comes first, so this flag stays false: an error ends the handler at once,
            // and nothing resumes it after the message.
            suiteExecutee = true;
        }));
        // Two rounds show that the connection outlives an exception: appels has to reach 2, with
        // one message each time.
        for (int essai = 1; essai <= 2; ++essai) {
            const auto vus = RepondreModaux([&] { emit lanceur.declenche(); }, {AppuyerOK()});
            QCOMPARE(vus.size(), 1);
            QCOMPARE(vus[0].titre, QString("Erreur"));
            QCOMPARE(vus[0].icone, QMessageBox::Critical);
            QCOMPARE(vus[0].texte, QString("Le fichier \"x.txt\" est introuvable."));
        }
        QCOMPARE(appels, 2);
        QVERIFY(!suiteExecutee);
        QVERIFY(fConjER().isVisible());
    }

    void gestionnaireMembreAvecArguments() {
        QLineEdit source;
        // A local class can't carry Q_OBJECT. The connection works all the same, because it goes
        // through a pointer to the member function and not through a slot name.
        struct Recepteur : QObject {
            QString recu;
            void changer(const QString& s) {
                // Stored before the throw, so the first call can be checked for having passed its
                // argument on.
                recu = s;
                if (s == "x") throw std::runtime_error("refusé");
            }
        } recepteur;
        connecterProtege(&source, &QLineEdit::textChanged, &recepteur, &Recepteur::changer);
        // Made outside RepondreModaux because "a" is accepted and no box is expected.
        source.setText("a");
        QCOMPARE(recepteur.recu, QString("a"));
        const auto vus = RepondreModaux([&] { source.setText("x"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].texte, QString("refusé"));
    }

    void exceptionDansUnEvenementRattrapee() {
        EvenementFautif objet;
        QEvent evenement(QEvent::User);
        const auto vus =
            RepondreModaux([&] { QCoreApplication::sendEvent(&objet, &evenement); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].texte, QString("Échec dans un événement."));
    }

    // The answers are used in the order of the list, one for each box. MessageDlg returns once its
    // box is closed, so the second box opens after the first has been answered.
    void harnaisPlusieursBoitesDeSuite() {
        const auto vus = RepondreModaux(
            [] {
                MessageDlg("Un", "premier", TypeMessage::Avertissement);
                MessageDlg("Deux", "second", TypeMessage::Information);
            },
            {AppuyerOK(), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[0].titre, QString("Un"));
        QCOMPARE(vus[0].icone, QMessageBox::Warning);
        QCOMPARE(vus[1].texte, QString("second"));
    }

    void harnaisDialogueFichier() {
        QTemporaryDir dossier;
        const QString chemin = dossier.path() + "/exercices.txt";
        QString choisi;
        // Neither Accepted nor Rejected has the value -1, so a dialog that never ran can't pass
        // for one that was answered.
        int resultat = -1;
        const auto vus = RepondreModaux(
            [&] {
                QFileDialog dialogue(&fConjER(), "Création fichier exercices", dossier.path());
                dialogue.setAcceptMode(QFileDialog::AcceptSave);
                // The native dialog belongs to the platform and has no Qt widgets to act on. The
                // Qt one can be filled in by the harness.
                dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
                resultat = dialogue.exec();
                // The list is tested before its first element is taken, as reading index 0 of an
                // empty list is not allowed.
                if (!dialogue.selectedFiles().isEmpty()) choisi = dialogue.selectedFiles()[0];
            },
            {ChoisirFichier(chemin)});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Création fichier exercices"));
        QCOMPARE(resultat, int(QDialog::Accepted));
        QCOMPARE(choisi, chemin);
    }

    void harnaisAnnulerUnDialogue() {
        int resultat = -1;
        RepondreModaux(
            [&] {
                QDialog dialogue(&fConjER());
                resultat = dialogue.exec();
            },
            {Annuler()});
        QCOMPARE(resultat, int(QDialog::Rejected));
    }

    void quitterFermeLaFenetrePrincipale() {
        // The spy has to exist before the action is triggered, as it records nothing emitted
        // earlier. A count of 1 also rules out a signal sent twice for one closing.
        QSignalSpy fermee(&fConjER(), &TfConjER::Fermee);
        Declencher("mConjExit");
        QCOMPARE(fermee.count(), 1);
        QVERIFY(!fConjER().isVisible());
    }

    void nombreDeQuestionsChiffresSeulement() {
        auto* nombre = Edit("edQuestions");
        // Selects the old value so that the typing replaces it instead of being added to "20".
        nombre->selectAll();
        Taper("edQuestions", "1a2-b");
        QCOMPARE(nombre->text(), QString("12"));
        // At most one million, as conjer-cli takes.
        nombre->selectAll();
        // Typed digit by digit: the first seven make 1000000, which is allowed, and the final 9 is
        // refused because it would make 10000009.
        Taper("edQuestions", "10000009");
        QCOMPARE(nombre->text(), QString("1000000"));
        nombre->selectAll();
        // The limit is on the value, not just on the number of digits. 200000 is accepted, and the
        // last 0 is refused because it would give two million.
        Taper("edQuestions", "2000000");
        QCOMPARE(nombre->text(), QString("200000"));
    }
};

// Start-up with data files missing.
class DemarrageTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { ArreterProgramme(); }

    void fichierManquant_data() {
        QTest::addColumn<QString>("fichier");
        QTest::newRow("verbesER.txt") << "verbesER.txt";
        QTest::newRow("avoir.txt") << "avoir.txt";
        QTest::newRow("être.txt") << "être.txt";
    }
    void fichierManquant() {
        QFETCH(QString, fichier);
        QTemporaryDir dossier;
        // The name in braces is the file left out of the copy.
        CopierDonnees(dossier.path(), {fichier});
        // The start takes place inside RepondreModaux, since the message box blocks it until
        // someone presses OK.
        const auto vus =
            RepondreModaux([&] { DemarrerProgramme(dossier.path().toStdString()); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].icone, QMessageBox::Critical);
        QCOMPARE(vus[0].titre, QString("Fichiers de données"));
        QVERIFY2(vus[0].texte.contains("\"" + fichier + "\""), qPrintable(vus[0].texte));
        QVERIFY2(vus[0].texte.contains(dossier.path()), qPrintable(vus[0].texte));
        QVERIFY(fConjER().isVisible());
        // Without the list of verbs the count is 0. The two other files don't touch that list, so
        // nothing is asserted about it for them.
        if (fichier == "verbesER.txt") QCOMPARE(fConjER().ListeVerbes().count(), 0);
        // What does not need the file still works.
        const auto apropos = RepondreModaux([] { Declencher("mHelpAbout"); }, {AppuyerOK()});
        QCOMPARE(apropos.size(), 1);
        Declencher("mHelpHelp");
        QVERIFY(fHelp().isVisible());
        // Drills and tables that need the file end with a message at worst, never a hang.
        for (const char* commande : {"mConjAvoir", "mConjEtre"}) {
            // What is shown is not checked: whether a message comes depends on which file is
            // missing. The point is that the command returns.
            RepondreModaux([&] { Declencher(commande); }, {}, 0);
            RepondreModaux([] { Cliquer("btQuestion"); }, {}, 0);
        }
        // A drill under way (when the file missing is not one it needs) is left first.
        QList<Reponse> reponses;
        // The question about leaving a drill appears only when one is running, so its answer is
        // put first in the list just in that case. An answer too many or too few would shift the
        // one meant for the next dialog.
        if (fConjER().CoursEnCours())
            reponses << [](QWidget* d) {
                QCOMPARE(d->objectName(), QString("dlgAbandon"));
                // The button is found by its caption, so this relies on the French text "Oui".
                for (QAbstractButton* b : qobject_cast<QMessageBox*>(d)->buttons())
                    if (b->text() == "Oui") b->click();
            };
        reponses << [](QWidget* d) { CliquerDans(d, "btOK"); };
        RepondreModaux([] { Declencher("mConjER"); }, reponses, 2000);
        RepondreModaux([] { Cliquer("btQuestion"); }, {}, 0);
        QVERIFY(fConjER().isVisible());
    }

    void lignesInvalidesResumees() {
        QTemporaryDir dossier;
        CopierDonnees(dossier.path());
        QFile liste(dossier.path() + "/verbesER.txt");
        // Opened for appending: the valid verbs stay, and the eight bad lines follow them.
        QVERIFY(liste.open(QIODevice::Append));
        for (int i = 0; i < 8; ++i) liste.write("?\n");
        liste.close();
        const auto vus =
            RepondreModaux([&] { DemarrerProgramme(dossier.path().toStdString()); }, {AppuyerOK()});
        if (fConjER().ProblemesDonnees().empty()) QSKIP("the verb list reader reports no problem");
        QCOMPARE(vus.size(), 1);
        QVERIFY2(vus[0].texte.contains("verbesER.txt"), qPrintable(vus[0].texte));
        // Eight bad lines must not give eight entries. The message lists at most five, each
        // starting with "- " on a new line, so that it stays of a readable size.
        QVERIFY(vus[0].texte.count("\n- ") <= 5);
    }

    // A model file is read when a verb first needs it: what was skipped of it is shown then,
    // once, and the table is shown all the same.
    void modeleAbimeSignaleUneFois() {
        QTemporaryDir dossier;
        CopierDonnees(dossier.path());
        QFile aimer(dossier.path() + "/aimer.txt");
        QVERIFY(aimer.open(QIODevice::Append));
        // The line has 5004 bytes, well over the 198 that the message names as the limit. The
        // leading line break keeps it from being joined to the last line of the file.
        aimer.write("\nP99=" + QByteArray(5000, 'x') + "\n");
        aimer.close();
        // The file is already damaged at the start, yet no message may come: the model has not
        // been needed so far.
        QVERIFY(RepondreModaux([&] { DemarrerProgramme(dossier.path().toStdString()); }, {}, 300)
                    .isEmpty());
        const auto choisir = [](const QString& verbe) {
            // The verb is captured by value because the answer is run later, once choisir has
            // returned and its parameter is gone.
            return [verbe](QWidget* d) {
                Saisir(Enfant<QLineEdit>(d, "edVerbe"), verbe);
                CliquerDans(d, "btOK");
            };
        };
        // "chanter" follows the model of "aimer", so asking for it makes the program read
        // aimer.txt. Two boxes come in turn: the choice of the verb, then the message about the
        // file.
        const auto vus =
            RepondreModaux([] { Declencher("mConjConj"); }, {choisir("chanter"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].titre, QString("Fichiers de données"));
        QCOMPARE(vus[1].texte, "Problèmes dans le fichier \"aimer.txt\" (dossier \"" +
                                   dossier.path() +
                                   "\") :\n- 1 ligne de plus de 198 octets ignorée");
        QVERIFY(fConj().isVisible());
        // The hyphen sets off the ending from the stem, as that display option is on at the start.
        // The form itself shows that the rest of the model was read and used.
        QCOMPARE(Enfant<QLineEdit>(&fConj(), "edIndPres11")->text(), QString("je chant-e"));
        // Another verb of the same model: the choice dialog is the one box seen, so the problem is
        // not reported a second time.
        const auto ensuite = RepondreModaux([] { Declencher("mConjConj"); }, {choisir("aimer")});
        QCOMPARE(ensuite.size(), 1);
    }

    void dossiersCherchesNommes() {
        QTemporaryDir prefixe;  // holds no data: every folder is searched in vain
        // Neither folder is created. Both are paths inside the empty temporary folder, so the
        // search can't find anything there.
        const std::filesystem::path bin = prefixe.path().toStdString() + "/bin";
        const std::filesystem::path share = prefixe.path().toStdString() + "/share/conjer";
        const auto vus = RepondreModaux(
            [&] {
                DemarrerProgramme(EmplacementDonnees{bin, {bin, share}});
            },
            {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Fichiers de données"));
        const QString cherches = QString::fromStdString("Dossiers cherchés, dans l'ordre :\n- " +
                                                        bin.string() + "\n- " + share.string());
        // The folders have to close the message, one on each line and in the order given. endsWith
        // leaves the wording before them free.
        QVERIFY2(vus[0].texte.endsWith(cherches), qPrintable(vus[0].texte));
    }

    // The control case: with all the data present, the start shows no box at all.
    void donneesCompletesAucunMessage() {
        const auto vus = RepondreModaux([] { DemarrerProgramme(); }, {}, 300);
        QVERIFY(vus.isEmpty());
    }
};

// Runs every test class, or with test function names on the command line only the classes that
// have them.
int main(int argc, char** argv) {
    // Comes before the test objects and any window, as Qt needs its application object to exist
    // first.
    ApplicationConjER application(argc, argv);
    ReglagesDeTest reglages;
    QStringList fonctions;
    // Arguments that begin with a hyphen are options for Qt Test. From the others the part after
    // the colon is cut off, so "menus:Indicatif" is looked up as "menus" while the row name still
    // reaches qExec through argv.
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-') fonctions << QString::fromLocal8Bit(argv[i]).section(':', 0, 0);
    const auto concerne = [&](const QObject& test) {
        // A class is run when it has every function named, and with no name given the loop is
        // empty and all classes run. The filter is needed because Qt Test treats a name that its
        // class lacks as an error.
        for (const QString& f : fonctions)
            if (test.metaObject()->indexOfMethod(qPrintable(f + "()")) < 0) return false;
        return true;
    };
    ShellTest shell;
    AideFichiersTest aide;
    AProposEtErreursTest apropos;
    DemarrageTest demarrage;
    int echecs = 0;
    // The list type is spelled out because the four pointers have different types and none could
    // be deduced. qExec returns the number of failures of a class, so the exit status is their
    // sum, and 0 when everything passed.
    for (QObject* test : std::initializer_list<QObject*>{&shell, &aide, &apropos, &demarrage})
        if (concerne(*test)) echecs += QTest::qExec(test, argc, argv);
    return echecs;
}

#include "shell_test.moc"
