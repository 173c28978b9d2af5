// The windows on a high-density screen: run with QT_SCALE_FACTOR=2 on a screen of 2732 x 1536
// pixels (1366 x 768 device-independent pixels), every window keeps its layout: no control
// clipped by the one that holds it, none overlapping another.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "conj.h"
#include "conjER.h"
#include "harness.h"
#include "help.h"
#include "langue.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"

namespace {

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

// The controls of the form: visible, and not the inner parts of Qt's own widgets (a scroll
// area's viewport and bars, a menu bar's extension button...).
QList<QWidget*> Controles(QWidget* parent) {
    QList<QWidget*> controles;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow() || !w->isVisible() || w->objectName().isEmpty() ||
            w->objectName().startsWith("qt_"))
            continue;
        controles << w;
    }
    return controles;
}

QString Nom(const QWidget* w) {
    const QRect g = w->geometry();
    return QString("%1 (%2,%3 %4x%5)")
        .arg(w->objectName())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

// Every control inside its parent, beside its siblings, down the whole tree.
void VerifierDisposition(QWidget* parent, QStringList& fautes) {
    const QList<QWidget*> controles = Controles(parent);
    for (int i = 0; i < controles.size(); ++i) {
        QWidget* w = controles[i];
        // What a scroll area shows is meant to be larger than its window on the content.
        const bool defile = qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr;
        if (!defile && !parent->rect().contains(w->geometry()))
            fautes << Nom(w) + " dépasse de " + Nom(parent);
        for (int j = i + 1; j < controles.size(); ++j)
            if (w->geometry().intersects(controles[j]->geometry()))
                fautes << Nom(w) + " chevauche " + Nom(controles[j]);
        // A caption cut short: a push button narrower than its text, a label or a check box
        // narrower than it asks to be.
        int largeurTexte = 0;
        if (const auto* bouton = qobject_cast<QPushButton*>(w))
            largeurTexte =
                bouton->fontMetrics().horizontalAdvance(QString(bouton->text()).remove('&')) + 4;
        else if (qobject_cast<QAbstractButton*>(w))
            largeurTexte = w->minimumSizeHint().width();
        else if (const auto* libelle = qobject_cast<QLabel*>(w); libelle && !libelle->wordWrap())
            largeurTexte = w->minimumSizeHint().width();
        if (w->width() < largeurTexte)
            fautes << Nom(w) + " coupe son texte (" + QString::number(largeurTexte) + " de large)";
        if (!qobject_cast<QAbstractScrollArea*>(w)) VerifierDisposition(w, fautes);
    }
}

}  // namespace

class EchelleTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void ecranHauteDensite() {
        QCOMPARE(fConjER().devicePixelRatio(), 2.0);
        QCOMPARE(fConjER().screen()->size(), QSize(1366, 768));
    }

    // In both languages: the English captions are not those the forms were drawn for.
    void dispositionGardee_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("anglais");
        for (const bool anglais : {false, true})
            for (const char* nom :
                 {"fConjER", "fConj", "fSelectEx", "fSelectConj", "fUnknown", "fHelp"})
                QTest::addRow("%s %s", nom, anglais ? "en" : "fr") << nom << anglais;
    }
    void dispositionGardee() {
        QFETCH(QString, nom);
        QFETCH(bool, anglais);
        if (anglais) {
            Programme().Langues().Appliquer(Langue::Anglais);
            QCOMPARE(Programme().Langues().Active(), Langue::Anglais);
        }
        if (nom == "fConj") AfficherVerbe("renvoyer");
        QWidget* fenetre = Fenetre(nom);
        fenetre->show();  // a dialog too, without its modal loop
        QVERIFY(QTest::qWaitForWindowExposed(fenetre));
        QCOMPARE(fenetre->devicePixelRatio(), 2.0);
        QStringList fautes;
        VerifierDisposition(fenetre, fautes);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
        QVERIFY(Controles(fenetre).size() > 0);
        fenetre->hide();
        Programme().Langues().Appliquer(Langue::Francais);
    }

    // The check finds a control overlapping another, one past its parent's edge, and a button
    // too narrow for its caption.
    void laVerificationVoitLesFautes() {
        QWidget parent;
        parent.resize(200, 100);
        auto* a = new QWidget(&parent);
        a->setObjectName("a");
        a->setGeometry(0, 0, 100, 50);
        auto* b = new QWidget(&parent);
        b->setObjectName("b");
        b->setGeometry(90, 40, 150, 20);
        auto* c = new QPushButton("Un texte bien trop long", &parent);
        c->setObjectName("c");
        c->setGeometry(0, 70, 20, 20);
        parent.show();
        QStringList fautes;
        VerifierDisposition(&parent, fautes);
        QCOMPARE(fautes.size(), 3);
    }
};

CONJER_TEST_MAIN(EchelleTest)
#include "echelle_test.moc"
