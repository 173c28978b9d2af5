// The first start and the end of a drill: the line that says how to begin, the answer box shut
// until there is a question, the ready-made selections of the menu "Exercices prêts", and the
// summary of a drill with its mistakes asked again.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <vector>

#include "conjER.h"
#include "drill/preselections.h"
#include "harness.h"

namespace {

QString Attendue() { return QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse); }

void Repondre(const QString& texte) {
    Edit("edAnswer")->setText(texte);
    Cliquer("btAnswer");
}

// Answers "Oui" to the question whether to give up the drill under way.
Reponse Abandonner() {
    return [](QWidget* d) {
        QCOMPARE(d->objectName(), QString("dlgAbandon"));
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(d)->buttons())
            if (b->text() == "Oui") b->click();
    };
}

// What a test read of the summary before closing it.
struct BilanVu {
    QString score;
    QString fautes;
    QList<QStringList> lignes;  // question, expected, given, rule
    bool revoir = false;        // the "ask again" button can be used
};

Reponse LireBilan(BilanVu& vu, bool revoir) {
    return [&vu, revoir](QWidget* d) {
        QCOMPARE(d->objectName(), QString("dlgBilan"));
        vu.score = Enfant<QLabel>(d, "laScore")->text();
        vu.fautes = Enfant<QLabel>(d, "laFautes")->text();
        auto* table = Enfant<QTableWidget>(d, "twFautes");
        for (int l = 0; table->isVisibleTo(d) && l < table->rowCount(); ++l) {
            QStringList ligne;
            for (int c = 0; c < table->columnCount(); ++c) ligne << table->item(l, c)->text();
            vu.lignes << ligne;
        }
        auto* bouton = Enfant<QPushButton>(d, "btRevoir");
        vu.revoir = bouton->isVisibleTo(d) && bouton->isEnabled();
        if (revoir)
            bouton->click();
        else
            CliquerDans(d, "btFermer");
    };
}

}  // namespace

class AccueilTest : public TestProgramme {
    Q_OBJECT

  private slots:
    // Until the first question, a line says how to start and the answer box is shut.
    void premierDemarrage() {
        auto* consigne = Libelle("laConsigne");
        QVERIFY(consigne->isVisible());
        QVERIFY(consigne->text().contains("Exercices prêts"));
        QVERIFY(consigne->text().contains("Question"));
        QVERIFY(!Edit("edAnswer")->isEnabled());
        // The default selection at the start is as it has always been.
        QCOMPARE(fConjER().Selection(), SelectionExercice{});

        Cliquer("btQuestion");
        QVERIFY(Edit("edAnswer")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
        QVERIFY(!consigne->isVisible());
        // A new drill does not bring it back.
        QCOMPARE(RepondreModaux([] { Declencher("mConjAvoir"); }, {Abandonner()}).size(), 1);
        QVERIFY(!Edit("edAnswer")->isEnabled());
        QVERIFY(!consigne->isVisible());
    }

    void preselections_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("preselection");
        const std::vector<std::pair<const char*, Preselection>> cas{
            {"acPresent", Preselection::Present},
            {"acPasseCompose", Preselection::PasseCompose},
            {"acImparfait", Preselection::Imparfait},
            {"acFuturSimple", Preselection::FuturSimple},
            {"acPrimaire", Preselection::Primaire},
            {"acCollege", Preselection::College},
            {"acTout", Preselection::Tout}};
        for (const auto& [action, p] : cas) QTest::newRow(action) << action << static_cast<int>(p);
    }
    // Each ready-made selection starts its drill at once: every question drawn is of its tenses.
    void preselections() {
        QFETCH(QString, action);
        QFETCH(int, preselection);
        const auto p = static_cast<Preselection>(preselection);
        QVERIFY(Action(action) != nullptr);
        auto* menu = fConjER().findChild<QMenu*>(QStringLiteral("mPreselections"));
        QVERIFY(menu != nullptr && menu->actions().contains(Action(action)));
        Declencher(action);
        QCOMPARE(fConjER().Reglages(), ReglagesDeLaPreselection(p, ReglagesExercice{}));
        const std::vector<Tense> temps = TempsDeLaPreselection(p);
        for (int i = 0; i < 12; ++i) {
            const QuestionTiree* q = fConjER().SeanceEnCours().Question();
            QVERIFY(q != nullptr);
            QVERIFY(Edit("edAnswer")->isEnabled());
            QCOMPARE(Edit("edExercise")->text(), QString::fromStdString(q->texte));
            if (!temps.empty())
                QVERIFY2(std::find(temps.begin(), temps.end(), q->forme.temps) != temps.end(),
                         q->texte.c_str());
            Cliquer("btQuestion");
        }
    }

    // A ready-made selection chosen during a drill asks first; its drill then goes on.
    void preselectionPendantUnExercice() {
        Edit("edQuestions")->setText("5");
        Cliquer("btQuestion");
        const auto vus = RepondreModaux([] { Declencher("acImparfait"); }, {Abandonner()});
        QCOMPARE(vus.size(), 1);
        QTest::qWait(50);  // the main window's activation comes back
        const QuestionTiree* q = fConjER().SeanceEnCours().Question();
        QVERIFY(q != nullptr);
        QCOMPARE(q->forme.temps, (Tense{SimpleTense::IndicativeImperfect, TenseKind::Simple}));
        QCOMPARE(Libelle("laExercice")->text(), QString("Exercice 1 / 5"));
        // The other settings stay: the selection dialog's boxes still choose the whole drill.
        QCOMPARE(fConjER().Selection().verbes, VerbesExercice{});
    }

    // The end of a drill shows its score and its mistakes with their rules; "Revoir ces erreurs
    // maintenant" asks exactly those questions again.
    void bilanEtReprise() {
        Edit("edQuestions")->setText("3");
        QStringList questions, attendues, donnees;
        BilanVu vu;
        for (int n = 1; n <= 3; ++n) {
            if (n == 1) Cliquer("btQuestion");
            questions << Edit("edExercise")->text();
            attendues << Attendue();
            const QString donnee = n == 2 ? Attendue() : Attendue() + "s";
            donnees << donnee;
            if (n < 3) {
                Repondre(donnee);
                Cliquer("btQuestion");
            } else {
                const auto vus = RepondreModaux([&] { Repondre(donnee); }, {LireBilan(vu, true)});
                QCOMPARE(vus.size(), 1);
                QCOMPARE(vus[0].titre, QString("Exercice terminé"));
            }
        }
        QVERIFY(vu.score.contains("Questions : 3"));
        QVERIFY(vu.score.contains("Correct : 1"));
        QVERIFY(vu.score.contains("Faux : 2"));
        QVERIFY(vu.score.contains("33"));
        QCOMPARE(vu.lignes.size(), 2);
        QVERIFY(vu.revoir);
        for (int i = 0; i < 2; ++i) {
            const int n = i == 0 ? 0 : 2;
            QCOMPARE(vu.lignes[i][0], questions[n]);
            QCOMPARE(vu.lignes[i][1], attendues[n]);
            QCOMPARE(vu.lignes[i][2], donnees[n]);
            QVERIFY2(!vu.lignes[i][3].isEmpty(), qPrintable(attendues[n]));
        }

        // The new course asks the two mistakes, in their order, then ends without one.
        QTest::qWait(50);  // the main window's activation comes back
        QVERIFY(fConjER().CoursEnCours());
        QCOMPARE(fConjER().SeanceEnCours().NombreQuestions(), 2);
        QCOMPARE(Edit("edExercise")->text(), questions[0]);
        QVERIFY(Edit("edAnswer")->isEnabled());
        Repondre(Attendue());
        Cliquer("btQuestion");
        QCOMPARE(Edit("edExercise")->text(), questions[2]);
        BilanVu fin;
        const auto vus = RepondreModaux([] { Repondre(Attendue()); }, {LireBilan(fin, false)});
        QCOMPARE(vus.size(), 1);
        QVERIFY(fin.lignes.isEmpty());
        QCOMPARE(fin.fautes, QString("Aucune faute : toutes les réponses sont justes."));
        QVERIFY(!fin.revoir);
        QVERIFY(fin.score.contains("Réussite : 100%"));
        QVERIFY(!Edit("edAnswer")->isEnabled());
    }

    // A question left without an answer is a mistake too, said so.
    void questionLaissee() {
        Edit("edQuestions")->setText("1");
        Cliquer("btQuestion");
        const QString question = Edit("edExercise")->text();
        BilanVu vu;
        const auto vus = RepondreModaux([] { Cliquer("btQuestion"); }, {LireBilan(vu, false)});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vu.lignes.size(), 1);
        QCOMPARE(vu.lignes[0][0], question);
        QCOMPARE(vu.lignes[0][2], QString("(aucune)"));
        QCOMPARE(vu.lignes[0][3], QString("Question laissée sans réponse."));
    }
};

CONJER_TEST_MAIN(AccueilTest)
#include "accueil_test.moc"
