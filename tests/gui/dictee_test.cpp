// Listening in the main window: the dictation drill (the form heard, what is asked shown
// without the verb, the answers recorded as in any drill) and the expected answer heard once
// answered. What the window asks to say is caught instead of the synthesizer.
#include "speech/dictee.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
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

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::int64_t Eleve(const Progression& p) { return p.TrouverProfil(ProfilInitial)->id; }

}  // namespace

// Answers "Oui" to the question that a drill under way is to be left.
Reponse AbandonnerLExercice() {
    return [](QWidget* d) {
        QCOMPARE(d->objectName(), QString("dlgAbandon"));
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(d)->buttons())
            if (b->text() == "Oui") b->click();
    };
}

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

        // The drill of the selection dialog's menu reads its questions, once the learner agrees to
        // leave the dictation under way.
        RepondreModaux([] { Declencher("mConjER"); },
                       {AbandonnerLExercice(), [](QWidget* d) { CliquerDans(d, "btOK"); }});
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

    // The drill-file dialog's check box writes the dictation of the same questions with the
    // pair, beside it; the answers file is its key.
    void fichierDeDictee() {
        const auto synthetiseur = Synthetiseur::Trouver();
        if (!synthetiseur) QSKIP("espeak-ng is not installed (scripts/setup.sh installs it)");
        QTemporaryDir maison;
        QVERIFY(QDir(maison.path()).mkdir("Documents"));
        const QByteArray ancienneMaison = qgetenv("HOME");
        qputenv("HOME", maison.path().toUtf8());
        const auto rendre = qScopeGuard([&] { qputenv("HOME", ancienneMaison); });
        Edit("edQuestions")->setText("3");
        // A drill left under way by an earlier test is first given up.
        const bool enCours =
            fConjER().ParcoursEnCours().Numero() > 0 && !fConjER().ParcoursEnCours().Terminee();
        QList<Reponse> dialogues;
        if (enCours) dialogues << AbandonnerLExercice();
        dialogues << Reponse{[&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            QVERIFY(d != nullptr);
            auto* choix = d->findChild<QCheckBox*>("cbDictee");
            QVERIFY(choix && choix->isEnabled());
            choix->setChecked(true);
            d->findChild<QLineEdit*>("fileNameEdit")->setText("exo");
            static_cast<QDialog*>(d)->accept();
            if (d->isVisible()) d->reject();
        }} << AppuyerOK();
        const auto vus = RepondreModaux([] { Declencher("mConjFile"); }, dialogues, 20000);
        // The dialog, then the message that says where the files went, the dictation among them.
        QCOMPARE(vus.size(), enCours ? 3 : 2);
        QVERIFY2(vus.back().texte.contains("exo (Dictée).wav"), qPrintable(vus.back().texte));
        const QString documents = maison.path() + "/Documents/";
        const QByteArray wav = Lire(documents + "exo (Dictée).wav");
        std::vector<std::string> reponses;
        for (const QByteArray& ligne : Lire(documents + "exo (Réponses).txt").split('\n'))
            if (const qsizetype i = ligne.lastIndexOf(": "); i >= 0)
                reponses.push_back(ligne.mid(i + 2).chopped(1).toStdString());
        QCOMPARE(reponses.size(), std::size_t{3});
        QVERIFY(wav.toStdString() == EcrireWav(Dictee(*synthetiseur, reponses)));
    }
};

CONJER_TEST_MAIN(DicteeTest)
#include "dictee_test.moc"
