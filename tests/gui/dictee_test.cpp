// Listening in the main window: the dictation drill (the form heard, what is asked shown
// without the verb, the answers recorded as in any drill) and the expected answer heard once
// answered. What the window asks to say is caught instead of the synthesizer.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "conjER.h"
#include "harness.h"
#include "learning/progression.h"
#include "parole.h"

namespace {

const QString SansSynthetiseur =
    "Écoute impossible : la synthèse vocale espeak-ng n'est pas installée.";
const QString SansSortieAudio = "Écoute impossible : aucune sortie audio n'est disponible.";

std::vector<std::string> dits;

const QuestionTiree& QuestionAffichee() { return *fConjER().ParcoursEnCours().Question(); }

void Repondre(const QString& texte) {
    Saisir(Edit("edAnswer"), texte);
    Cliquer("btAnswer");
}

std::int64_t Eleve(const Progression& p) { return p.TrouverProfil(ProfilInitial)->id; }

}  // namespace

class DicteeTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dits.clear();
        EcouterParole([](const std::string& texte, Debit) { dits.push_back(texte); });
        ImposerDisponibilite(std::nullopt);
        DemarrerProgramme();
    }
    void cleanup() {
        ArreterProgramme();
        ImposerDisponibilite(std::nullopt);
        EcouterParole({});
    }

    // On the offscreen platform there is no audio output: the dictation runs all the same, its
    // buttons disabled with the reason, and its answers are judged and recorded.
    void uneDicteeEnregistreSesReponses() {
        const DisponibiliteParole ici = DisponibiliteActuelle();
        Edit("edQuestions")->setText("3");
        Declencher("mConjDictee");
        QVERIFY(fConjER().ParcoursEnCours().EnDictee());
        QVERIFY(Bouton("btEcouterQuestion")->isVisible());
        const bool peutParler = ici.synthetiseur && ici.sortieAudio;
        QCOMPARE(Bouton("btEcouterQuestion")->isEnabled(), peutParler);
        if (!peutParler)
            QCOMPARE(Bouton("btEcouterQuestion")->toolTip(),
                     ici.synthetiseur ? SansSortieAudio : SansSynthetiseur);
        QVERIFY(!Bouton("btEcouterReponse")->isEnabled());
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(Libelle("laExercice")->text(), QString("Dictée %1 / 3").arg(n));
            const QuestionTiree& q = QuestionAffichee();
            // Heard: the expected form with its subject; shown: what is asked, without the verb.
            QCOMPARE(dits.size(), std::size_t(n));
            QCOMPARE(dits.back(), q.reponse);
            const QString verbe = QString::fromStdString(q.verbe.Infinitif);
            const QString affiche = Edit("edExercise")->text();
            QVERIFY2(!affiche.isEmpty() && !affiche.contains(verbe), qPrintable(affiche));
            QVERIFY(QString::fromStdString(q.texte).endsWith(affiche));
            const QString reponse = QString::fromStdString(q.reponse);
            if (n == 2) {
                Repondre(reponse + "s");
                QVERIFY(Edit("edEvaluation")->text().startsWith("Faux! "));
                QVERIFY(!Libelle("laDiagnostic")->text().isEmpty());
                Cliquer("btQuestion");
            } else if (n == 1) {
                Repondre(reponse);
                QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
                Cliquer("btQuestion");
            } else {
                const auto vus = RepondreModaux([&] { Repondre(reponse); }, {AppuyerOK()});
                QCOMPARE(vus.size(), 1);
                QCOMPARE(vus[0].titre, QString("Exercice terminé"));
            }
        }
        QCOMPARE(Edit("edCorrect")->text(), QString("2"));
        QCOMPARE(Edit("edFalse")->text(), QString("1"));
        Progression p;
        const auto total = p.TotalReponses(Eleve(p));
        QCOMPARE(total.reponses, 3);
        QCOMPARE(total.justes, 2);
    }

    // The buttons say again the dictated form, and the expected answer once answered; another
    // drill reads its questions again and hides "Réécouter".
    void ecouterEncoreEtEcouterLaReponse() {
        ImposerDisponibilite(DisponibiliteParole{true, true});
        Edit("edQuestions")->setText("2");
        Declencher("mConjDictee");
        const std::string attendue = QuestionAffichee().reponse;
        QVERIFY(Bouton("btEcouterQuestion")->isEnabled());
        QCOMPARE(Bouton("btEcouterQuestion")->toolTip(),
                 QString("Écouter encore la forme dictée (Ctrl+R)"));
        QTest::mouseClick(Bouton("btEcouterQuestion"), Qt::LeftButton);
        QCOMPARE(dits, (std::vector<std::string>{attendue, attendue}));
        QVERIFY(!Bouton("btEcouterReponse")->isEnabled());
        Repondre("faux");
        QVERIFY(Bouton("btEcouterReponse")->isEnabled());
        QCOMPARE(Bouton("btEcouterReponse")->toolTip(),
                 QString("Écouter la réponse attendue (Ctrl+E)"));
        QTest::mouseClick(Bouton("btEcouterReponse"), Qt::LeftButton);
        QCOMPARE(dits.back(), attendue);
        QCOMPARE(dits.size(), std::size_t{3});

        // The drill of the selection dialog's menu reads its questions.
        RepondreModaux([] { Declencher("mConjER"); }, {[](QWidget* d) { CliquerDans(d, "btOK"); }});
        Activer(&fConjER());
        Cliquer("btQuestion");
        QVERIFY(!fConjER().ParcoursEnCours().EnDictee());
        QVERIFY(!Bouton("btEcouterQuestion")->isVisible());
        QCOMPARE(Edit("edExercise")->text(), QString::fromStdString(QuestionAffichee().texte));
        QCOMPARE(dits.size(), std::size_t{3});
        QVERIFY(!Bouton("btEcouterReponse")->isEnabled());
        Repondre(QString::fromStdString(QuestionAffichee().reponse));
        QTest::keyClick(fConjER().windowHandle(), Qt::Key_E, Qt::ControlModifier);
        QTRY_COMPARE(dits.size(), std::size_t{4});
        QCOMPARE(dits.back(), QuestionAffichee().reponse);
    }
};

CONJER_TEST_MAIN(DicteeTest)
#include "dictee_test.moc"
