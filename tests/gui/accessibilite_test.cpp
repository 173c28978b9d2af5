// The windows for screen readers and the keyboard: the names of the controls, the order of the
// Tab key, the mnemonics of the menus and buttons.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "conj.h"
#include "conjER.h"
#include "harness.h"

namespace {

void AfficherVerbe(const QString& verbe) {
    Activer(&fConjER());
    const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                                        Enfant<QLineEdit>(d, "edVerbe")->setText(verbe);
                                        CliquerDans(d, "btOK");
                                    }});
    QCOMPARE(vus.size(), 1);
    Activer(&fConj());
}

// The letter of a caption's mnemonic, lower case; none when it has no single one.
QChar Mnemonique(const QString& texte) {
    const QString sansDoubles = QString(texte).replace("&&", "");
    if (sansDoubles.count('&') != 1) return {};
    const qsizetype i = sansDoubles.indexOf('&');
    return i + 1 < sansDoubles.size() ? sansDoubles[i + 1].toLower() : QChar();
}

// Every caption has one mnemonic, each a letter of its own.
void VerifierMnemoniques(const QString& lieu, const QStringList& textes) {
    QSet<QChar> lettres;
    for (const QString& t : textes) {
        const QChar c = Mnemonique(t);
        QVERIFY2(!c.isNull(), qPrintable(lieu + ": « " + t + " » sans touche d'accès"));
        QVERIFY2(!lettres.contains(c), qPrintable(lieu + ": « " + t + " » reprend la lettre " + c));
        lettres.insert(c);
    }
}

void VerifierMenu(QMenu* menu) {
    // The profiles' names are the users' own text: that list is reached with the arrow keys.
    if (menu->objectName() == "mProfilChoisir") return;
    QStringList textes;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        textes << (a->menu() ? a->menu()->title() : a->text());
        if (a->menu()) VerifierMenu(a->menu());
    }
    VerifierMnemoniques(menu->objectName(), textes);
}

// The widgets the Tab key goes through from `depart`, until it comes back to it.
QStringList ChaineTabulation(QWidget* fenetre, QWidget* depart) {
    QStringList noms;
    QWidget* w = depart;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
            w->window() == fenetre)
            noms << w->objectName();
        w = w->nextInFocusChain();
    } while (w != depart && noms.size() < 100);
    return noms;
}

}  // namespace

class AccessibiliteTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void champsDeLExerciceNommes_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("edQuestions") << "edQuestions"
                                     << "Nombre de questions";
        QTest::newRow("edExercise") << "edExercise"
                                    << "Question";
        QTest::newRow("edAnswer") << "edAnswer"
                                  << "Votre réponse";
        QTest::newRow("edEvaluation") << "edEvaluation"
                                      << "Évaluation de la réponse";
        QTest::newRow("edQuestion") << "edQuestion"
                                    << "Questions posées";
        QTest::newRow("edCorrect") << "edCorrect"
                                   << "Réponses correctes";
        QTest::newRow("edFalse") << "edFalse"
                                 << "Réponses fausses";
        QTest::newRow("edSuccess") << "edSuccess"
                                   << "Taux de réussite";
        const QStringList lettres{"a accent grave",
                                  "a accent circonflexe",
                                  "e accent aigu",
                                  "e accent grave",
                                  "e accent circonflexe",
                                  "e tréma",
                                  "i accent circonflexe",
                                  "o accent circonflexe",
                                  "u accent grave",
                                  "u accent circonflexe",
                                  "c cédille"};
        for (int i = 0; i < lettres.size(); ++i) {
            const QString nom = QString("btLetter%1").arg(i + 1);
            QTest::newRow(qPrintable(nom)) << nom << lettres[i];
        }
    }
    void champsDeLExerciceNommes() {
        QFETCH(QString, nom);
        QFETCH(QString, attendu);
        QWidget* w = Controle(nom);
        QVERIFY(w != nullptr);
        QCOMPARE(w->accessibleName(), attendu);
    }

    void cellulesNommees() {
        for (const char* temps : {"btTSimples", "btTComposes"}) {
            AfficherVerbe("aimer");
            CliquerDans(&fConj(), temps);
            QSet<QString> noms;
            for (const QLineEdit* e : fConj().findChildren<QLineEdit*>()) {
                if (!e->isVisible() || e->text().isEmpty()) continue;
                QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
                QVERIFY2(!noms.contains(e->accessibleName()), qPrintable(e->accessibleName()));
                noms.insert(e->accessibleName());
            }
            QVERIFY(noms.size() >= 40);
        }
        AfficherVerbe("aimer");
        QCOMPARE(Enfant<QLineEdit>(&fConj(), "edIndPres11")->accessibleName(),
                 QString("Indicatif présent, 1re personne du singulier"));
        QCOMPARE(Enfant<QLineEdit>(&fConj(), "edInfinitif")->accessibleName(),
                 QString("Infinitif présent"));
    }

    void ordreDeTabulation() {
        // The answer box stays shut until there is a question.
        QCOMPARE(ChaineTabulation(&fConjER(), Edit("edQuestions")),
                 QStringList({"edQuestions", "btQuestion"}));
        Cliquer("btQuestion");
        QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
        QCOMPARE(ChaineTabulation(&fConjER(), Edit("edAnswer")),
                 QStringList({"edAnswer", "btIndice", "btQuestion", "btAnswer"}));
        // The Tab key follows it.
        QTest::keyClick(Edit("edAnswer"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Bouton("btIndice"));
        QTest::keyClick(Bouton("btIndice"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Bouton("btQuestion"));
        QTest::keyClick(Bouton("btQuestion"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Bouton("btAnswer"));
    }

    void raccourcisDeLExercice() {
        Activer(&fConjER());
        QTest::keyClick(fConjER().windowHandle(), Qt::Key_Q, Qt::AltModifier);
        // A mnemonic clicks its button as the mouse would, pressed for a moment.
        QTRY_COMPARE(fConjER().SeanceEnCours().Numero(), 1);
        QTest::keyClick(fConjER().windowHandle(), Qt::Key_I, Qt::AltModifier);
        QTRY_VERIFY(fConjER().SeanceEnCours().IndiceDonne());
        Edit("edAnswer")
            ->setText(QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        QTest::keyClick(fConjER().windowHandle(), Qt::Key_R, Qt::AltModifier);
        // Right, but after the hint: counted wrong.
        QTRY_COMPARE(fConjER().SeanceEnCours().Fausses(), 1);
    }

    void mnemoniquesDesMenus() {
        QStringList titres;
        for (QAction* a : fConjER().menuBar()->actions()) {
            titres << a->menu()->title();
            VerifierMenu(a->menu());
        }
        VerifierMnemoniques("barre de menus", titres);
    }

    void raccourcisDuTableau() {
        AfficherVerbe("aimer");
        QStringList textes;
        for (const char* nom :
             {"btActif", "btPassif", "btPronominal", "btAffirmatif", "btNegatif", "btInterrogatif",
              "btIntNegatif", "btTSimples", "btTComposes", "btMasculin", "btFeminin"})
            textes << Enfant<QPushButton>(&fConj(), nom)->text();
        VerifierMnemoniques("tableau", textes);
        QTest::keyClick(fConj().windowHandle(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(Enfant<QLineEdit>(&fConj(), "edIndPres11")->text().endsWith(" pas"));
        QTest::keyClick(fConj().windowHandle(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(Enfant<QPushButton>(&fConj(), "btTComposes")->font().bold());
    }
};

CONJER_TEST_MAIN(AccessibiliteTest)
#include "accessibilite_test.moc"
