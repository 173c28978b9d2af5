// The windows on a laptop screen (the tests' offscreen screen is 1366 x 768): every window can
// be made small enough to fit, opens no larger than the screen, and the conjugation table keeps
// its buttons within reach.
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "conj.h"
#include "conjER.h"
#include "harness.h"
#include "help.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

namespace {

// What a laptop screen of 1366 x 768 leaves to a window once a panel and a title bar are taken.
constexpr QSize Portable(1366, 720);

void AfficherVerbe(const QString& verbe) {
    RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                       Enfant<QLineEdit>(d, "edVerbe")->setText(verbe);
                       CliquerDans(d, "btOK");
                   }});
    QVERIFY(QTest::qWaitForWindowExposed(&fConj()));
}

QWidget* Fenetre(const QString& nom) {
    const QList<QWidget*> fenetres{&fConjER(),     &fConj(),    &fSelectEx(),
                                   &fSelectConj(), &fUnknown(), &fHelp()};
    for (QWidget* f : fenetres)
        if (f->objectName() == nom) return f;
    return nullptr;
}

}  // namespace

class TailleTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void ecranDesTests() { QCOMPARE(fConjER().screen()->size(), QSize(1366, 768)); }

    void chaqueFenetreTientSurUnPortable_data() {
        QTest::addColumn<QString>("nom");
        for (const char* nom :
             {"fConjER", "fConj", "fSelectEx", "fSelectConj", "fUnknown", "fHelp"})
            QTest::newRow(nom) << nom;
    }
    void chaqueFenetreTientSurUnPortable() {
        QFETCH(QString, nom);
        if (nom == "fConj") AfficherVerbe("aimer");
        QWidget* fenetre = Fenetre(nom);
        fenetre->show();  // a dialog too, without its modal loop
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        const QSize minimum = fenetre->minimumSize().expandedTo(fenetre->minimumSizeHint());
        qInfo("%s : taille %dx%d, minimum %dx%d", qPrintable(nom), fenetre->width(),
              fenetre->height(), minimum.width(), minimum.height());
        QVERIFY2(minimum.width() <= Portable.width() && minimum.height() <= Portable.height(),
                 qPrintable(QString("minimum %1x%2").arg(minimum.width()).arg(minimum.height())));
        QVERIFY(fenetre->screen()->availableGeometry().contains(fenetre->frameGeometry()));
        fenetre->hide();
    }

    // At a laptop's size the whole table shows without scrolling, "Fermer" included.
    void tableauALaTailleDUnPortable() {
        // The longest forms of the verb list: "qu'elles se fussent agenouillées".
        AfficherVerbe("agenouiller");
        Activer(&fConj());
        CliquerDans(&fConj(), "btTComposes");
        CliquerDans(&fConj(), "btFeminin");
        fConj().resize(Portable);
        QCoreApplication::processEvents();
        auto* defilement = Enfant<QScrollArea>(&fConj(), "defilement");
        QCOMPARE(defilement->horizontalScrollBar()->maximum(), 0);
        const QSize contenu = defilement->widget()->minimumSizeHint();
        qInfo("tableau : contenu au moins %dx%d, défilement vertical %d", contenu.width(),
              contenu.height(), defilement->verticalScrollBar()->maximum());
        QCOMPARE(defilement->verticalScrollBar()->maximum(), 0);
        QVERIFY(!Enfant<QPushButton>(&fConj(), "btClose")->visibleRegion().isEmpty());
        // Every form is shown whole.
        for (QLineEdit* cellule : defilement->widget()->findChildren<QLineEdit*>())
            QVERIFY2(cellule->fontMetrics().horizontalAdvance(cellule->text()) <
                         cellule->contentsRect().width(),
                     qPrintable(cellule->objectName() + " : " + cellule->text()));
        CliquerDans(&fConj(), "btClose");
        QVERIFY(!fConj().isVisible());
    }

    // A screen smaller still: the table scrolls.
    void tableauDefileSurUnPetitEcran() {
        AfficherVerbe("aimer");
        fConj().resize(640, 400);
        QCoreApplication::processEvents();
        auto* defilement = Enfant<QScrollArea>(&fConj(), "defilement");
        QVERIFY(defilement->verticalScrollBar()->maximum() > 0);
        auto* fermer = Enfant<QPushButton>(&fConj(), "btClose");
        defilement->ensureWidgetVisible(fermer);
        QVERIFY(!fermer->visibleRegion().isEmpty());
    }
};

CONJER_TEST_MAIN(TailleTest)
#include "taille_test.moc"
