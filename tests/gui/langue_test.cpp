// The language of the windows: chosen in the Options menu, remembered between runs, and the help
// texts in that language.
#include "langue.h"

#include <QAction>
#include <QPlainTextEdit>

#include "harness.h"
#include "help.h"

namespace {

QString TexteAide() { return Enfant<QPlainTextEdit>(&fHelp(), "memoHelp")->toPlainText(); }

QString Fichier(const char* nom) { return TfHelp::LireTexte(DossierDonneesTest() / nom); }

void Redemarrer() {
    ArreterProgramme();
    DemarrerProgramme();
}

}  // namespace

class LangueTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void cleanup() {
        EnregistrerChoix(ChoixLangue::Francais);
        ArreterProgramme();
    }

    void choixRetenu() {
        QVERIFY(Action("mOptionsLangueFr")->isChecked());
        QCOMPARE(Programme().Langues().Active(), Langue::Francais);

        Declencher("mOptionsLangueEn");
        QCOMPARE(ChoixEnregistre(), ChoixLangue::Anglais);
        // The translation is found beside the program.
        QCOMPARE(Programme().Langues().Active(), Langue::Anglais);

        Redemarrer();
        QVERIFY(Action("mOptionsLangueEn")->isChecked());
        QVERIFY(!Action("mOptionsLangueFr")->isChecked());
        QCOMPARE(Programme().Langues().Active(), Langue::Anglais);

        Declencher("mOptionsLangueSysteme");
        QCOMPARE(ChoixEnregistre(), ChoixLangue::Systeme);
        QCOMPARE(Programme().Langues().Active(), LangueDuChoix(ChoixLangue::Systeme));

        Declencher("mOptionsLangueFr");
        QCOMPARE(ChoixEnregistre(), ChoixLangue::Francais);
        QCOMPARE(Programme().Langues().Active(), Langue::Francais);
    }

    void aideDansLaLangue_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("aide") << "mHelpHelp"
                              << "help";
        QTest::newRow("conjugaison") << "mHelpConj"
                                     << "conj";
        QTest::newRow("verbes en -er") << "mHelpConjER"
                                       << "conjER";
    }
    void aideDansLaLangue() {
        QFETCH(QString, action);
        QFETCH(QString, fichier);
        Declencher(action);
        QCOMPARE(TexteAide(), Fichier(qPrintable(fichier + ".txt")));
        Declencher("mOptionsLangueEn");
        Declencher(action);
        QCOMPARE(TexteAide(), Fichier(qPrintable(fichier + "_en.txt")));
        QVERIFY(TexteAide() != Fichier(qPrintable(fichier + ".txt")));
    }
};

CONJER_TEST_MAIN(LangueTest)
#include "langue_test.moc"
