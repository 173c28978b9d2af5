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

    // At a laptop's size the whole table shows without scrolling, every choice button and
    // "Fermer" included, in every sentence form. The longest forms of the verb list: the
    // pronominal agenouiller and the passive communiquer, compound tenses, feminine.
    void tableauALaTailleDUnPortable_data() {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<QString>("voix");
        QTest::addColumn<QString>("forme");
        QTest::addColumn<QString>("cellule");
        QTest::addColumn<QString>("texte");  // one of the longest forms, shown whole
        QTest::addRow("affirmative") << "agenouiller"
                                     << "btActif"
                                     << "btAffirmatif"
                                     << "edSubjImpf23"
                                     << "qu'elles se fussent agenouill-ées";
        QTest::addRow("négative") << "agenouiller"
                                  << "btActif"
                                  << "btNegatif"
                                  << "edSubjImpf21"
                                  << "que nous ne nous fussions pas agenouill-ées";
        QTest::addRow("interrogative") << "agenouiller"
                                       << "btActif"
                                       << "btInterrogatif"
                                       << "edIndCond21"
                                       << "nous serions-nous agenouill-ées ?";
        QTest::addRow("interrogative-négative") << "agenouiller"
                                                << "btActif"
                                                << "btIntNegatif"
                                                << "edIndCond21"
                                                << "ne nous serions-nous pas agenouill-ées ?";
        QTest::addRow("passif négative") << "communiquer"
                                         << "btPassif"
                                         << "btNegatif"
                                         << "edSubjImpf21"
                                         << "que nous n'eussions pas été communiqu-ées";
        QTest::addRow("passif interrogative-négative")
            << "communiquer"
            << "btPassif"
            << "btIntNegatif"
            << "edIndCond23"
            << "n'auraient-elles pas été communiqu-ées ?";
    }
    void tableauALaTailleDUnPortable() {
        QFETCH(QString, verbe);
        QFETCH(QString, voix);
        QFETCH(QString, forme);
        QFETCH(QString, cellule);
        QFETCH(QString, texte);
        AfficherVerbe(verbe);
        Activer(&fConj());
        for (const QString& bouton : {voix, forme, QString("btTComposes"), QString("btFeminin")})
            CliquerDans(&fConj(), bouton);
        fConj().resize(Portable);
        QCoreApplication::processEvents();
        auto* defilement = Enfant<QScrollArea>(&fConj(), "defilement");
        QCOMPARE(Enfant<QLineEdit>(&fConj(), cellule)->text(), texte);
        const QSize contenu = defilement->widget()->minimumSizeHint();
        qInfo("tableau : contenu au moins %dx%d", contenu.width(), contenu.height());
        QCOMPARE(defilement->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(defilement->verticalScrollBar()->maximum(), 0);
        for (const char* nom :
             {"btActif", "btPassif", "btAffirmatif", "btNegatif", "btInterrogatif", "btIntNegatif",
              "btTSimples", "btTComposes", "btMasculin", "btFeminin", "btClose"}) {
            auto* bouton = Enfant<QPushButton>(&fConj(), nom);
            QVERIFY2(bouton->visibleRegion().boundingRect() == bouton->rect(), nom);
        }
        // Every form is shown whole.
        for (QLineEdit* c : defilement->widget()->findChildren<QLineEdit*>())
            if (c->isVisible())
                QVERIFY2(TexteEntier(c), qPrintable(c->objectName() + " : " + c->text()));
        CliquerDans(&fConj(), "btClose");
        QVERIFY(!fConj().isVisible());
    }

    // A typed verb longer than any of the list: its cells grow past the design's width and
    // still show their whole forms; the table scrolls, the buttons within reach.
    void verbeTapePlusLongQueLaListe() {
        RepondreModaux([] { Declencher("mConjConj"); },
                       {[](QWidget* d) {
                            Enfant<QLineEdit>(d, "edVerbe")->setText("désinstitutionnaliser");
                            CliquerDans(d, "btOK");
                        },
                        [](QWidget* d) { CliquerDans(d, "btOK"); }});
        QVERIFY(QTest::qWaitForWindowExposed(&fConj()));
        Activer(&fConj());
        for (const char* bouton : {"btPassif", "btNegatif", "btTComposes", "btFeminin"})
            CliquerDans(&fConj(), bouton);
        fConj().resize(Portable);
        QCoreApplication::processEvents();
        auto* longue = Enfant<QLineEdit>(&fConj(), "edSubjImpf21");
        QCOMPARE(longue->text(), QString("que nous n'eussions pas été désinstitutionnalis-ées"));
        QVERIFY(longue->width() > 272);
        // The whole column widens with it.
        for (const char* voisine : {"edSubjImpf11", "edSubjImpf23", "edIndImpf11", "edParticipe"})
            QCOMPARE(Enfant<QLineEdit>(&fConj(), voisine)->width(), longue->width());
        auto* defilement = Enfant<QScrollArea>(&fConj(), "defilement");
        for (QLineEdit* c : defilement->widget()->findChildren<QLineEdit*>())
            if (c->isVisible())
                QVERIFY2(TexteEntier(c), qPrintable(c->objectName() + " : " + c->text()));
        QVERIFY(defilement->horizontalScrollBar()->maximum() > 0);
        for (const char* nom : {"btActif", "btIntNegatif", "btFeminin", "btClose"}) {
            auto* bouton = Enfant<QPushButton>(&fConj(), nom);
            defilement->ensureWidgetVisible(bouton);
            QVERIFY2(bouton->visibleRegion().boundingRect() == bouton->rect(), nom);
        }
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
