// The coloured texts of the windows are readable in a light and in a dark palette: the contrast
// of each coloured control's text against its own background, read from the real controls.
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "conj.h"
#include "conjER.h"
#include "drill/teintes.h"
#include "harness.h"
#include "table/couleurs.h"
#include "teintes.h"

namespace {

// A dark palette as dark desktop themes give it (Fusion's roles, dark greys, light text).
QPalette PaletteSombre() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(42, 42, 42));
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    return p;
}

// Fusion in its own light palette or in the dark one.
void Palette(bool sombre) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(sombre ? PaletteSombre() : QApplication::style()->standardPalette());
}

double ContrasteDe(const QLineEdit* e) {
    const QPalette p = e->palette();
    return Contraste(VersRvb(p.color(QPalette::Active, QPalette::Text)),
                     VersRvb(p.color(QPalette::Active, QPalette::Base)));
}

void VerifierLisible(const QLineEdit* e) {
    const double c = ContrasteDe(e);
    QVERIFY2(c >= ContrasteMinimal, qPrintable(e->objectName() + " « " + e->text() +
                                               " »: " + e->palette().color(QPalette::Text).name() +
                                               " sur " + e->palette().color(QPalette::Base).name() +
                                               ", contraste " + QString::number(c)));
}

QString Attendue() { return QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse); }

// Draws a question and answers it right or wrong.
void Repondre(bool juste) {
    Cliquer("btQuestion");
    Edit("edAnswer")->setText(juste ? Attendue() : QString("faux"));
    Cliquer("btAnswer");
}

void AfficherVerbe(const QString& verbe) {
    Activer(&fConjER());
    const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                                        auto* edit = Enfant<QLineEdit>(d, "edVerbe");
                                        edit->setText(verbe);
                                        CliquerDans(d, "btOK");
                                    }});
    QCOMPARE(vus.size(), 1);
    Activer(&fConj());
}

// The cells of the table whose text has a colour of its own; each one readable.
int CellulesColoreesLisibles() {
    const QColor parDefaut = QApplication::palette(&fConj()).color(QPalette::Text);
    int colorees = 0;
    for (const QLineEdit* e : fConj().findChildren<QLineEdit*>()) {
        if (e->palette().color(QPalette::Text) == parDefaut) continue;
        ++colorees;
        VerifierLisible(e);
    }
    return colorees;
}

}  // namespace

// Each test runs on the program started afresh in the palette its row names ("sombre ..." or the
// light one).
class ContrasteTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        Palette(QString(QTest::currentDataTag()).startsWith("sombre"));
        DemarrerProgramme();
    }
    void cleanup() { ArreterProgramme(); }
    void cleanupTestCase() { Palette(false); }

    void evaluationEtReussite_data() {
        QTest::addColumn<bool>("sombre");
        QTest::newRow("claire") << false;
        QTest::newRow("sombre") << true;
    }
    void evaluationEtReussite() {
        QFETCH(bool, sombre);
        QCOMPARE(ThemeDe(&fConjER()), sombre ? Theme::Sombre : Theme::Clair);
        Edit("edQuestions")->setText("4");
        Repondre(true);  // 100%: green
        QCOMPARE(fConjER().SeanceEnCours().Justes(), 1);
        VerifierLisible(Edit("edEvaluation"));
        VerifierLisible(Edit("edSuccess"));
        Repondre(false);  // 50%: yellow
        QCOMPARE(fConjER().SeanceEnCours().Fausses(), 1);
        VerifierLisible(Edit("edEvaluation"));
        VerifierLisible(Edit("edSuccess"));
        Repondre(false);  // 33%: red
        QCOMPARE(fConjER().SeanceEnCours().Fausses(), 2);
        VerifierLisible(Edit("edEvaluation"));
        VerifierLisible(Edit("edSuccess"));
    }

    void cellulesDuTableau_data() {
        QTest::addColumn<bool>("sombre");
        QTest::addColumn<QString>("verbe");
        for (const bool sombre : {false, true}) {
            const char* nom = sombre ? "sombre" : "claire";
            // aller: irregular forms (red); appeler, manger: spelling changes (orange).
            for (const char* verbe : {"aller", "appeler", "manger"})
                QTest::addRow("%s %s", nom, verbe) << sombre << QString(verbe);
        }
    }
    void cellulesDuTableau() {
        QFETCH(bool, sombre);
        QFETCH(QString, verbe);
        AfficherVerbe(verbe);
        QCOMPARE(ThemeDe(&fConj()), sombre ? Theme::Sombre : Theme::Clair);
        QVERIFY(CellulesColoreesLisibles() > 0);
        for (const char* nom : {"btActif", "btAffirmatif", "btTSimples", "btMasculin"}) {
            const QPalette p = Enfant<QPushButton>(&fConj(), nom)->palette();
            QVERIFY2(
                Contraste(VersRvb(p.color(QPalette::Active, QPalette::ButtonText)),
                          VersRvb(p.color(QPalette::Active, QPalette::Button))) >= ContrasteMinimal,
                nom);
        }
    }

    // Colours already shown take the shades of a palette that comes afterwards.
    void changementDePalette() {
        Edit("edQuestions")->setText("3");
        Repondre(true);
        AfficherVerbe("aller");
        const QColor rougeClair = VersQColor(ValeurCouleur(CouleurCellule::Rouge, Theme::Clair));
        QCOMPARE(Enfant<QLineEdit>(&fConj(), "edIndPres11")->palette().color(QPalette::Text),
                 rougeClair);
        // The windows' palette changes, as a new desktop theme changes it.
        for (QWidget* fenetre :
             {static_cast<QWidget*>(&fConjER()), static_cast<QWidget*>(&fConj())})
            fenetre->setPalette(PaletteSombre());
        QCOMPARE(Edit("edEvaluation")->palette().color(QPalette::Text),
                 VersQColor(CouleurEvaluation(true, Theme::Sombre)));
        QCOMPARE(Edit("edSuccess")->palette().color(QPalette::Base),
                 VersQColor(TeintesDuTaux(CouleurReussite::Vert, Theme::Sombre).fond));
        QCOMPARE(Enfant<QLineEdit>(&fConj(), "edIndPres11")->palette().color(QPalette::Text),
                 VersQColor(ValeurCouleur(CouleurCellule::Rouge, Theme::Sombre)));
        VerifierLisible(Edit("edEvaluation"));
        VerifierLisible(Edit("edSuccess"));
        QVERIFY(CellulesColoreesLisibles() > 0);
    }
};

CONJER_TEST_MAIN(ContrasteTest)
#include "contraste_test.moc"
