/*
 * Runs the program's real windows inside a test process and drives them by object name, with the
 * window set, the personal folder, the watchdog and the list of unexpected dialogs held in
 * file-level variables. A test calls DemarrerProgramme, acts through the search and click
 * functions, then calls ArreterProgramme, which destroys the windows and reports what nobody
 * answered. Modal dialogs block the code that opened them, so they are answered from timers:
 * RepondreModaux polls for those a test expects, and a slower watchdog closes those left open. A
 * property set on the dialog tells the polling timer which ones are already dealt with.
 */
#include "harness.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "conjER.h"
#include "langue.h"

namespace {

// A dialog that was never marked has no such property; reading it gives an invalid QVariant, whose
// toBool() is false, so it counts as unanswered.
const char* const ProprieteRepondu = "harnaisRepondu";

// The program reuses its dialogs: the mark of an answered dialog goes when it closes, so that
// its next use is answered again.
class EffaceurMarque : public QObject {
  public:
    // Returning false lets the dialog still process its own Hide event.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Hide) objet->setProperty(ProprieteRepondu, false);
        return false;
    }
};

// The mark must be set before the answer runs: RepondreModaux polls every 10 ms and would
// otherwise answer the same open dialog again.
void Marquer(QWidget* dialogue) {
    static EffaceurMarque effaceur;
    dialogue->installEventFilter(&effaceur);  // installed once however often it is called
    dialogue->setProperty(ProprieteRepondu, true);
}

// Filled by the watchdog and by ArreterProgramme, emptied at each start and stop.
QList<ModalVu> imprevus;
// Owned here and null outside a start/stop pair; the searches by name accept null, Programme()
// does not.
Fenetres* programme = nullptr;
QTemporaryDir* personnel = nullptr;
QTimer* chien = nullptr;  // watchdog for dialogs nobody answers

// Called before the dialog is answered, since the answer may change or destroy it. Only a
// QMessageBox gives a text and an icon; the others keep the defaults of ModalVu.
ModalVu Decrire(QWidget* dialogue) {
    ModalVu vu;
    vu.classe = QString::fromLatin1(dialogue->metaObject()->className());
    vu.nom = dialogue->objectName();
    vu.titre = dialogue->windowTitle();
    if (auto* boite = qobject_cast<QMessageBox*>(dialogue)) {
        vu.texte = boite->text();
        vu.icone = boite->icon();
    }
    return vu;
}

// The OK button is clicked so that the code behind the message box sees OK as the result. A
// message box without OK is itself a QDialog and falls through to reject(), as does every other
// dialog.
void Fermer(QWidget* dialogue) {
    if (auto* boite = qobject_cast<QMessageBox*>(dialogue)) {
        if (auto* ok = boite->button(QMessageBox::Ok)) {
            ok->click();
            return;
        }
    }
    if (auto* d = qobject_cast<QDialog*>(dialogue)) {
        d->reject();
        return;
    }
    dialogue->close();
}

// A modal dialog still open after a few seconds (nobody answered it, or the answer did not
// close it) is closed and recorded, so that a test fails instead of hanging.
void SurveillerModaux() {
    // QPointer turns null when the dialog is destroyed, so a new dialog created at the same
    // address does not inherit the elapsed time.
    static QPointer<QWidget> vu;
    static QElapsedTimer depuis;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        vu = nullptr;
        return;
    }
    // The clock restarts whenever the active modal changes: when a nested dialog closes, the one
    // beneath it gets its full four seconds again.
    if (modal != vu) {
        vu = modal;
        depuis.start();
        return;
    }
    if (depuis.elapsed() < 4000) return;
    // Without this restart, a dialog that survives the attempt would be recorded again at every
    // 100 ms tick instead of every four seconds.
    depuis.start();
    Marquer(modal);
    imprevus.append(Decrire(modal));
    qWarning("Dialogue modal fermé faute de réponse : %s", qPrintable(modal->windowTitle()));
    QTimer::singleShot(0, modal, [p = QPointer<QWidget>(modal)] {
        if (!p) return;
        if (auto* d = qobject_cast<QDialog*>(p.data()))
            d->done(QDialog::Rejected);
        else
            p->close();
    });
}

}  // namespace

// CONJER_TEST_DATA names a copy of the data, for a test run by a user who cannot reach the
// checkout.
std::filesystem::path DossierDonneesTest() {
    // An unset and an empty variable both fall back to the folder compiled in as CONJER_DATA_DIR.
    const char* copie = std::getenv("CONJER_TEST_DATA");
    return copie && *copie ? std::filesystem::path(copie) : std::filesystem::path(CONJER_DATA_DIR);
}

// With `sauf` = {"avoir.txt"}, ten of the eleven files are copied. A file named in `sauf` is
// skipped before the removal, so a replacement already in `dossier` stays. A failed copy ends this
// function only; the caller goes on.
void CopierDonnees(const QString& dossier, const QStringList& sauf) {
    const QStringList fichiers = {"verbesER.txt",
                                  "aimer.txt",
                                  "aller.txt",
                                  "envoyer.txt",
                                  "avoir.txt",
                                  "être.txt",
                                  "conj.txt",
                                  "conjER.txt",
                                  "help.txt",
                                  "verbesHAspires.txt",
                                  "verbesPronomIndirect.txt"};
    const QString source = QString::fromStdString(DossierDonneesTest().string());
    for (const QString& f : fichiers) {
        if (sauf.contains(f)) continue;
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(dossier + "/" + f);
        QVERIFY2(QFile::copy(source + "/" + f, dossier + "/" + f), qPrintable(f));
    }
}

void DemarrerProgramme(const std::filesystem::path& dossierDonnees, std::uint64_t graine) {
    DemarrerProgramme(EmplacementDonnees{dossierDonnees, {dossierDonnees}}, graine);
}

// Only the first call after a stop creates the folder and changes the environment; later calls
// return the same path, which is how a record written before the start is found by the program.
QString DossierPersonnel() {
    if (personnel == nullptr) {
        personnel = new QTemporaryDir;
        const QString chemin = personnel->path();
        QDir(chemin).mkpath(QStringLiteral("donnees"));
        QDir(chemin).mkpath(QStringLiteral("config"));
        qputenv("HOME", chemin.toUtf8());
        qputenv("XDG_DATA_HOME", (chemin + QStringLiteral("/donnees")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (chemin + QStringLiteral("/config")).toUtf8());
#ifdef Q_OS_WIN
        // The settings stay where ReglagesDeTest put them, as Qt keeps the first
        // XDG_CONFIG_HOME it reads on Linux.
        qputenv("USERPROFILE", QDir::toNativeSeparators(chemin).toUtf8());
        qputenv("APPDATA", QDir::toNativeSeparators(chemin + QStringLiteral("/donnees")).toUtf8());
#endif
    }
    return personnel->path();
}

void DemarrerProgramme(const EmplacementDonnees& donnees, std::uint64_t graine) {
    // The environment must point to the personal folder before Fenetres is built.
    DossierPersonnel();
    imprevus.clear();
    if (chien == nullptr) {
        // Kept across restarts and merely stopped in between; its parent qApp destroys it.
        chien = new QTimer(qApp);
        chien->setInterval(100);
        QObject::connect(chien, &QTimer::timeout, &SurveillerModaux);
    }
    // Started before the windows are created, so that a box opened during their construction is
    // watched too.
    chien->start();
    // The old windows go before the new ones are made, as two sets would share object names and
    // confuse the searches among the top-level windows.
    delete programme;
    programme = new Fenetres(donnees, graine);
    programme->Montrer();
    QVERIFY(QTest::qWaitForWindowExposed(&programme->ConjER()));
}

void ArreterProgramme() {
    // Each dialog still open counts as unexpected, even if it had not yet reached the watchdog's
    // limit. Processing events lets one closing take effect before the next modal is looked up.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        Marquer(modal);
        imprevus.append(Decrire(modal));
        Fermer(modal);
        QCoreApplication::processEvents();
    }
    // The windows are destroyed while the personal folder still exists; the folder follows.
    delete programme;
    programme = nullptr;
    QCoreApplication::processEvents();
    delete personnel;
    personnel = nullptr;
    if (chien) chien->stop();
    // QVERIFY2 returns on failure, so the list is copied and cleared, and everything else torn
    // down, before the check. Otherwise one failure would leak into the next test.
    const auto vus = imprevus;
    imprevus.clear();
    // The test for an empty list inside the message protects vus[0], since the message may be
    // built even when the check passes.
    QVERIFY2(vus.isEmpty(),
             qPrintable("dialogue imprévu : " +
                        (vus.isEmpty() ? QString() : vus[0].titre + " / " + vus[0].texte)));
}

Fenetres& Programme() {
    // QVERIFY needs a function returning void, so a call without a running program aborts the
    // whole test run.
    if (programme == nullptr) qFatal("Programme() sans DemarrerProgramme()");
    return *programme;
}

// These ask Programme() at each call; a reference kept from before a restart points to a destroyed
// window.
TfConjER& fConjER() { return Programme().ConjER(); }
TfConj& fConj() { return Programme().Conj(); }
TfSelectEx& fSelectEx() { return Programme().SelectEx(); }
TfSelectConj& fSelectConj() { return Programme().SelectConj(); }
TfUnknown& fUnknown() { return Programme().Unknown(); }
TfHelp& fHelp() { return Programme().Help(); }

// The first object with that name wins whatever its type, so Controle<T> gives nullptr if that one
// is not a T, without searching further. Windows may occur twice in the list, which only repeats a
// failed search.
QWidget* ControleNomme(const QString& nom) {
    QList<QWidget*> fenetres = {QApplication::activeModalWidget(),
                                programme ? &programme->ConjER() : nullptr};
    fenetres += QApplication::topLevelWidgets();
    for (QWidget* fenetre : fenetres) {
        if (fenetre == nullptr) continue;
        if (fenetre->objectName() == nom) return fenetre;
        if (auto* trouve = fenetre->findChild<QWidget*>(nom)) return trouve;
    }
    return nullptr;
}

QLineEdit* Edit(const QString& nom) { return Controle<QLineEdit>(nom); }

bool TexteEntier(const QLineEdit* edit) {
    // The text area as QLineEdit paints it: the style's contents rectangle of the framed box,
    // less the text margins and the box's own margin of 2 pixels on each side.
    QStyleOptionFrame cadre;
    // QLineEdit::initStyleOption is protected, so the option is filled by hand with what the box
    // would put in it.
    cadre.initFrom(edit);
    cadre.lineWidth = edit->hasFrame()
                          ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &cadre, edit)
                          : 0;
    cadre.midLineWidth = 0;
    cadre.state |= QStyle::State_Sunken;
    if (edit->isReadOnly()) cadre.state |= QStyle::State_ReadOnly;
    const QRect contenu = edit->style()
                              ->subElementRect(QStyle::SE_LineEditContents, &cadre, edit)
                              .marginsRemoved(edit->textMargins());
    // For a contents rectangle 100 pixels wide, 96 remain: a text of 95 fits with its caret, one
    // of 96 does not.
    constexpr int MargeInterne = 2;
    // QLineEdit scrolls its text once the text and the caret after it are wider than the area.
    return edit->fontMetrics().horizontalAdvance(edit->text()) + 1 <=
           contenu.width() - 2 * MargeInterne;
}
QPushButton* Bouton(const QString& nom) { return Controle<QPushButton>(nom); }
QLabel* Libelle(const QString& nom) { return Controle<QLabel>(nom); }

QString Coches(QWidget* fenetre, const QStringList& noms) {
    QString etat;
    for (const QString& nom : noms) {
        auto* c = Enfant<QCheckBox>(fenetre, nom);
        // One character per name, in order: for three names with the second ticked and the third
        // not found as a check box, the result is ".x?".
        etat += c == nullptr ? '?' : c->isChecked() ? 'x' : '.';
    }
    return etat;
}

// Actions are not widgets, so ControleNomme cannot find them; the main window is searched first
// here too.
QAction* Action(const QString& nom) {
    QList<QWidget*> fenetres = {programme ? &programme->ConjER() : nullptr};
    fenetres += QApplication::topLevelWidgets();
    for (QWidget* fenetre : fenetres)
        if (auto* trouve = fenetre ? fenetre->findChild<QAction*>(nom) : nullptr) return trouve;
    return nullptr;
}

namespace {
// If the click opens a dialog through exec(), this returns only once that dialog has closed, so
// such a click belongs inside RepondreModaux.
void CliquerBouton(QAbstractButton* bouton, const QString& nom) {
    QVERIFY2(bouton != nullptr, qPrintable("bouton introuvable : " + nom));
    if (bouton->isVisible())
        QTest::mouseClick(bouton, Qt::LeftButton);
    else
        bouton->click();
}
}  // namespace

void Cliquer(const QString& nomBouton) {
    CliquerBouton(Controle<QAbstractButton>(nomBouton), nomBouton);
}

void CliquerDans(QWidget* fenetre, const QString& nomBouton) {
    CliquerBouton(Enfant<QAbstractButton>(fenetre, nomBouton), nomBouton);
}

void Declencher(const QString& nomAction) {
    QAction* action = Action(nomAction);
    QVERIFY2(action != nullptr, qPrintable("élément de menu introuvable : " + nomAction));
    action->trigger();
}

void Taper(const QString& nomEdit, const QString& texte) {
    auto* edit = Controle<QLineEdit>(nomEdit);
    QVERIFY2(edit != nullptr, qPrintable("zone de saisie introuvable : " + nomEdit));
    Saisir(edit, texte);
}

void Saisir(QLineEdit* edit, const QString& texte) {
    edit->setFocus();
    for (const QChar c : texte) {
        // 'e' (101) goes as a plain key, 'é' (233) through the event's text.
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else  // keyClick takes Latin-1 only: the letter goes in the event's text
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

Reponse AppuyerOK() {
    return [](QWidget* dialogue) { Fermer(dialogue); };
}

// Unlike AppuyerOK, this rejects a message box even when it has an OK button.
Reponse Annuler() {
    return [](QWidget* dialogue) {
        if (auto* d = qobject_cast<QDialog*>(dialogue))
            d->reject();
        else
            dialogue->close();
    };
}

Reponse ChoisirFichier(const QString& chemin) {
    return [chemin](QWidget* dialogue) {
        auto* d = qobject_cast<QFileDialog*>(dialogue);
        // Another kind of dialog came instead: it is closed and no file is chosen.
        if (d == nullptr) {
            Fermer(dialogue);
            return;
        }
        const QFileInfo fichier(chemin);
        // The folder is set first because the name box receives only the bare file name.
        d->setDirectory(fichier.absolutePath());
        // selectFile leaves the name box alone while it has the focus: type the name instead.
        if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nom->setText(fichier.fileName());
        else
            d->selectFile(fichier.fileName());
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own checks, which can leave the dialog open.
        static_cast<QDialog*>(d)->accept();
        if (d->isVisible()) {
            qWarning("ChoisirFichier : le dialogue a refusé %s", qPrintable(chemin));
            d->reject();  // rather than hang
        }
    };
}

// The action usually blocks in a dialog's own event loop, where the timer keeps ticking and
// supplies the answers. `delaiMs` only limits the wait after the action has returned. A missing
// dialog gives a warning, not a failure, so the test should check the size of the result.
QList<ModalVu> RepondreModaux(const std::function<void()>& action, const QList<Reponse>& reponses,
                              int delaiMs) {
    QList<ModalVu> vus;
    // Guarded pointers, as an answered dialog may be destroyed before the final wait looks at it.
    QList<QPointer<QWidget>> repondus;
    QTimer minuterie;
    minuterie.setInterval(10);
    QObject::connect(&minuterie, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->property(ProprieteRepondu).toBool())
            return;
        Marquer(modal);
        // The number of dialogs seen so far is the index of the answer, so this comes before the
        // append. With two answers, the third dialog finds 2 < 2 false and gets AppuyerOK().
        const Reponse reponse = vus.size() < reponses.size() ? reponses[vus.size()] : AppuyerOK();
        vus.append(Decrire(modal));
        repondus.append(modal);
        // Answered from the event loop, not from this timer, so that the answer may itself
        // open further dialogs that this timer then answers.
        QTimer::singleShot(0, modal, [p = QPointer<QWidget>(modal), reponse] {
            if (p) reponse(p);
        });
    });
    minuterie.start();
    action();
    const auto fini = [&] {
        // With an empty list this passes at once, so a dialog that opens only after the action has
        // returned is not waited for.
        if (vus.size() < reponses.size()) return false;
        for (const auto& p : repondus)
            if (p && p->isVisible()) return false;
        return true;
    };
    (void)QTest::qWaitFor(fini, delaiMs);
    minuterie.stop();
    if (vus.size() < reponses.size())
        qWarning("RepondreModaux : %lld dialogue(s) attendu(s), %lld venu(s)",
                 static_cast<long long>(reponses.size()), static_cast<long long>(vus.size()));
    return vus;
}

// `nombre` sets how many boxes are waited for; further ones that appear meanwhile are answered
// with OK as well.
QList<ModalVu> RepondreBoites(const std::function<void()>& action, int nombre) {
    QList<Reponse> reponses;
    for (int i = 0; i < nombre; ++i) reponses.append(AppuyerOK());
    return RepondreModaux(action, reponses);
}

QList<ModalVu> ModauxImprevus() { return imprevus; }

void Activer(QWidget* fenetre) {
    fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre));
}

void PerdreActivation() {
    // The offscreen platform has no other application: its focus change is announced as the
    // platform would announce it.
    emit qGuiApp->focusWindowChanged(nullptr);
    QCoreApplication::processEvents();
}

ReglagesDeTest::ReglagesDeTest() {
    QTemporaryDir dossier;
    // The local QTemporaryDir dies at the end of this constructor; without this the folder would
    // vanish with it. The destructor of ReglagesDeTest removes it instead.
    dossier.setAutoRemove(false);
    dossier_ = dossier.path();
    qputenv("XDG_CONFIG_HOME", dossier_.toUtf8());
#ifdef Q_OS_WIN
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier_);
#endif
    // Comes after the redirection, so that the choice is written to the temporary folder and not
    // to the user's own settings.
    EnregistrerChoix(ChoixLangue::Francais);
}

ReglagesDeTest::~ReglagesDeTest() { QDir(dossier_).removeRecursively(); }
