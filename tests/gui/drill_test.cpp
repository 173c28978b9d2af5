// The drill in the main window: questions, answers, score, end of drill, drill files.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <functional>

#include "conjER.h"
#include "drill/teintes.h"
#include "drill/typeexercice.h"
#include "harness.h"
#include "teintes.h"

namespace {

// Question() is null when no drill question has been drawn, so call this only while a question is
// current. An answered question stays current until the next click on btQuestion, which is why
// tests can still compare the correction with Attendue() after answering.
QString Attendue() { return QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse); }

// Ticks and unticks boxes of the selection dialog, then leaves it with OK.
void Selectionner(const QList<QPair<QString, bool>>& cases) {
    // The selection dialog is modal, so the code that fills it must be handed over before the menu
    // action opens it. The list is captured by value, which keeps the handler independent of the
    // caller's argument.
    const auto vus = RepondreModaux([] { Declencher("mConjER"); }, {[cases](QWidget* d) {
                                        // Boxes are set in list order, and a box that is not
                                        // listed keeps its state. Callers therefore name just what
                                        // differs from the selection already in force.
                                        for (const auto& [nom, coche] : cases)
                                            Enfant<QCheckBox>(d, nom)->setChecked(coche);
                                        CliquerDans(d, "btOK");
                                    }});
    // Exactly one dialog must have been seen: a message raised on OK would make the count 2. A
    // failed check returns from this helper, not from the test that called it.
    QCOMPARE(vus.size(), 1);
}

// A selection that admits no question: envoyer alone, which has no pronominal voice, in the
// pronominal voice alone.
// Restarts the program on a copy of the data whose verb list gives envoyer no pronominal voice,
// so that a drill of envoyer in the pronominal voice alone has no question.
void DemarrerSansEnvoyerPronominal(const QTemporaryDir& dossier) {
    // The caller owns the folder and must keep it alive as long as the restarted program may read
    // its data, since QTemporaryDir deletes the folder when it is destroyed.
    CopierDonnees(dossier.path(), {"verbesER.txt"});
    QFile source(QString::fromStdString((DossierDonneesTest() / "verbesER.txt").string()));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray liste = source.readAll();
    // The leading newline ties the match to the start of a line, so a longer verb ending in
    // "envoyer", such as "renvoyer", is not touched. Both strings have the same length, the last P
    // becoming a dash, so the columns of the list keep their places.
    const QByteArray avec = "\nenvoyer             -IAPP", sans = "\nenvoyer             -IAP-";
    // QByteArray::replace does nothing when the text is absent. Without this check, a change in
    // the layout of the list would leave envoyer its pronominal voice, and the tests would fail
    // later for an unclear reason.
    QVERIFY(liste.contains(avec));
    liste.replace(avec, sans);
    QFile cible(dossier.path() + "/verbesER.txt");
    // WriteOnly truncates, so the altered list replaces the whole content of any file already
    // under that name.
    QVERIFY(cible.open(QIODevice::WriteOnly));
    QCOMPARE(cible.write(liste), liste.size());
    // Closing flushes the buffered bytes. It has to come before the start below, or the program
    // could read a list that is cut short.
    cible.close();
    DemarrerProgramme(dossier.path().toStdString());
}

// Has no feasible question only after DemarrerSansEnvoyerPronominal, which takes the pronominal
// voice away from envoyer. With the unaltered list the same boxes would allow questions.
void SelectionnerEnvoyerPronominal() {
    QList<QPair<QString, bool>> cases{{"cbActif", false}, {"cbPron", true}};
    // Unticking these seven boxes leaves envoyer as the one verb selected, which the comparison at
    // the end confirms. If another verb stayed in, questions could be drawn and the "no question"
    // tests would lose their premise.
    for (const char* nom : {"cbRegular", "cbAller", "cbCER", "cbE_ER", "cbGER", "cbELER", "cbAYER"})
        cases.append({nom, false});
    Selectionner(cases);
    QCOMPARE(TexteTypeExercice(fConjER().Selection().verbes), std::string("envoyer"));
}

// Asks questions, at most `essais`, until the expected answer fits `critere` (skipped questions
// count wrong). The generator is seeded, so the draws are the same on every run.
bool QuestionAvec(const std::function<bool(const QString&)>& critere, int essais) {
    // On success the loop stops with the matching question current and unanswered, ready for
    // Repondre. The criterion gets the expected answer, but may ignore it and look at Question()
    // instead. Since earlier questions are skipped, edQuestions must leave room for the draws, and
    // tests compare counters with a value taken after the search.
    for (int i = 0; i < essais; ++i) {
        Cliquer("btQuestion");
        if (critere(Attendue())) return true;
    }
    return false;
}

// setText replaces whatever the field holds, including the start filled in by a hint. Answering
// the last question opens the modal end message, so that call has to run inside RepondreModaux.
void Repondre(const QString& texte) {
    Edit("edAnswer")->setText(texte);
    Cliquer("btAnswer");
}

// Answers the save dialog with a file name typed in a folder chosen in the dialog.
Reponse Enregistrer(const QString& dossier, const QString& nom) {
    // The handler runs after this function has returned, so both strings are captured by value.
    return [dossier, nom](QWidget* w) {
        // The cast gives null if another dialog, such as an error message, came up in place of the
        // file dialog. The check then stops the handler before it uses the pointer.
        auto* d = qobject_cast<QFileDialog*>(w);
        QVERIFY(d != nullptr);
        d->setDirectory(dossier);
        // "fileNameEdit" is the object name of the line edit inside Qt's own file dialog. A native
        // system dialog has no such child widget.
        if (auto* saisie = d->findChild<QLineEdit*>("fileNameEdit")) saisie->setText(nom);
        // QFileDialog declares accept() protected, whereas it is public in QDialog. As the method
        // is virtual, the call through the base class still runs the file dialog's own version,
        // with its checks on the name.
        static_cast<QDialog*>(d)->accept();
        if (d->isVisible()) d->reject();  // the name was not taken: fail rather than hang
    };
}

// Base is the palette role behind the text of an entry field and Text the role of its letters;
// Window would give the colour around the field instead.
QColor Fond(QLineEdit* e) { return e->palette().color(QPalette::Base); }
QColor Encre(QLineEdit* e) { return e->palette().color(QPalette::Text); }
// The score box's background for a rate's colour, in the light palette of the tests.
QColor FondReussite(CouleurReussite c) { return VersQColor(TeintesDuTaux(c, Theme::Clair).fond); }

// A home folder of the test's own, the program's HOME while it lives.
struct Maison {
    QTemporaryDir dossier;
    // With `documents` false the home folder has no Documents folder, which is the case where the
    // program writes to its working directory.
    explicit Maison(bool documents = true) {
        if (documents) QDir(dossier.path()).mkdir("Documents");
        qputenv("HOME", dossier.path().toUtf8());
#ifdef Q_OS_WIN
        // Windows names the user's folder in USERPROFILE, written with backslashes, so setting
        // HOME alone might leave the program looking at the real one.
        qputenv("USERPROFILE", QDir::toNativeSeparators(dossier.path()).toUtf8());
#endif
    }
    QString Chemin() const { return dossier.path(); }
    QString Documents() const { return dossier.path() + "/Documents/"; }
    // Hidden entries and folders are listed too, so a leftover temporary file would break the
    // comparisons with an empty list. entryList sorts by name by default, which lets tests compare
    // with a list in fixed order.
    QStringList Fichiers() const {
        return QDir(Documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

// "Fichier exercices" for `nombre` questions, the dialogs answered as given.
QList<ModalVu> FichierExercices(const QString& nombre, const QList<Reponse>& reponses,
                                int delaiMs = 5000) {
    // The count is set before the menu action is triggered, because the program reads it then. The
    // replies are used in the order in which dialogs appear: the save dialog first, then the
    // closing message, or a message alone when the request is refused.
    Edit("edQuestions")->setText(nombre);
    return RepondreModaux([] { Declencher("mConjFile"); }, reponses, delaiMs);
}

// The colour of the marks in the diagnosis, read from its rich text.
QColor CouleurDesMarques(const QString& html) {
    // Matches the first span that has both a colour and an underline, so a colour used elsewhere
    // in the text is not mistaken for a mark.
    const QRegularExpressionMatch m =
        QRegularExpression("color:(#[0-9a-fA-F]{6}); text-decoration:underline").match(html);
    // Without a match the result is an invalid QColor, which callers can tell from a real colour
    // with isValid().
    return m.hasMatch() ? QColor(m.captured(1)) : QColor();
}

// The contrast ratio of two colours (WCAG 2), written out again for the test.
double Contraste(const QColor& a, const QColor& b) {
    // Computes relative luminance: v undoes the sRGB curve of one channel, then the channels are
    // weighted by how bright they look. For a grey of 32, the channel is 32 / 255 = 0.125, which
    // gives a luminance of about 0.014.
    const auto l = [](const QColor& c) {
        const auto v = [](double x) {
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * v(c.redF()) + 0.7152 * v(c.greenF()) + 0.0722 * v(c.blueF());
    };
    // The lighter colour goes on top whatever the order of the arguments. The ratio runs from 1
    // for equal colours to 21 for white on black: (1 + 0.05) / (0 + 0.05).
    return (std::max(l(a), l(b)) + 0.05) / (std::min(l(a), l(b)) + 0.05);
}

// Answers the first question with its first letter made a capital.
QString RepondreAvecMajuscule() {
    // Three questions leave two after this answer, so the drill does not end here and a test can
    // go on to the next question.
    Edit("edQuestions")->setText("3");
    Cliquer("btQuestion");
    const QString faute = Attendue().left(1).toUpper() + Attendue().mid(1);
    // If the first character has no capital, the text would be the right answer. The empty result
    // reports that, and the callers check for it before they look at the diagnosis.
    if (faute == Attendue()) return {};
    Repondre(faute);
    return faute;
}

// A missing file yields "<absent>", so it cannot pass for an empty one and shows up plainly in a
// failed comparison.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table for the
// slot of the same name, which then runs once per row and reads its values with QFETCH.
class DrillTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void questionAndRightAnswer() {
        Edit("edQuestions")->setText("3");
        Cliquer("btQuestion");
        QCOMPARE(Libelle("laExercice")->text(), QString("Exercice 1 / 3"));
        QCOMPARE(Edit("edExercise")->text(),
                 QString::fromStdString(fConjER().SeanceEnCours().Question()->texte));
        QVERIFY(!Attendue().isEmpty());
        QVERIFY(!Attendue().contains("--"));
        QVERIFY(Bouton("btAnswer")->isEnabled());
        // The number of questions is locked once the drill has begun, since the score and the "1 /
        // 3" label depend on it.
        QVERIFY(!Edit("edQuestions")->isEnabled());
        QVERIFY(fConjER().SeanceEnCours().Question() != nullptr);

        Repondre(Attendue());
        QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        QCOMPARE(Encre(Edit("edEvaluation")), VersQColor(CouleurEvaluation(true, Theme::Clair)));
        QCOMPARE(Edit("edQuestion")->text(), QString("1"));
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
        QCOMPARE(Edit("edFalse")->text(), QString("0"));
        QCOMPARE(Edit("edSuccess")->text(), QString("100%"));
        QCOMPARE(Fond(Edit("edSuccess")), FondReussite(CouleurReussite::Vert));
        // The two buttons take turns: after an answer the same question cannot be answered again,
        // and the way on is the next question.
        QVERIFY(!Bouton("btAnswer")->isEnabled());
        QVERIFY(Bouton("btQuestion")->isEnabled());
    }

    // Below "Faux!", the expected answer with the letters that differ marked in colour and
    // underlined, and one sentence per rule broken.
    void wrongAnswerIsExplainedWithTheDifferingLettersMarked() {
        const QString faute = RepondreAvecMajuscule();
        QVERIFY(!faute.isEmpty());
        // The correction is compared with Attendue() after the answer, which works because the
        // question stays current until the next one is drawn.
        QCOMPARE(Edit("edEvaluation")->text(), "Faux! La conjugaison correcte est: " + Attendue());
        const auto& reponse = fConjER().SeanceEnCours().DerniereReponse();
        QVERIFY(reponse && reponse->diagnostic);
        // A capital is the one rule broken, so a single finding is expected. A second one would
        // mean that the same difference was reported twice or under another rule as well.
        QCOMPARE(reponse->diagnostic->constats.size(), std::size_t{1});
        QCOMPARE(reponse->diagnostic->constats.front().code, CodeDiagnostic::Majuscules);
        const QString html = Libelle("laDiagnostic")->text();
        QVERIFY2(html.contains(QString::fromStdString(reponse->diagnostic->constats.front().phrase)
                                   .toHtmlEscaped()),
                 qPrintable(html));
        // Only the first letter differs.
        QVERIFY2(html.contains("font-weight:bold\">" + Attendue().left(1) + "</span>" +
                               Attendue().mid(1).toHtmlEscaped()),
                 qPrintable(html));
        // One span means that the unchanged letters carry no markup. For an expected "aime"
        // answered "Aime", the "a" is marked and "ime" follows as plain text.
        QCOMPARE(html.count("<span"), 1);
        const QColor fond = Libelle("laDiagnostic")->palette().color(QPalette::Window);
        // 4.5 is the lowest contrast that WCAG 2 accepts at level AA for text of normal size. The
        // background is taken from the label itself, not assumed to be white.
        QVERIFY(Contraste(CouleurDesMarques(html), fond) >= 4.5);

        // The next question clears it; a right answer shows none.
        Cliquer("btQuestion");
        QVERIFY(Libelle("laDiagnostic")->text().isEmpty());
        Repondre(Attendue());
        QVERIFY(Libelle("laDiagnostic")->text().isEmpty());
    }

    void marksStayReadableOnADarkPalette() {
        QPalette sombre;
        sombre.setColor(QPalette::Window, QColor(32, 32, 32));
        sombre.setColor(QPalette::WindowText, QColor(230, 230, 230));
        // The palette has to be in place before the answer is given, because the rich text then
        // built holds the colour of the marks as a fixed value.
        fConjER().setPalette(sombre);
        QVERIFY(!RepondreAvecMajuscule().isEmpty());
        const QColor fond = Libelle("laDiagnostic")->palette().color(QPalette::Window);
        // Makes sure that the label has taken over the dark background. Otherwise the contrast
        // below would be measured against a colour the test did not mean.
        QCOMPARE(fond, QColor(32, 32, 32));
        const QColor marque = CouleurDesMarques(Libelle("laDiagnostic")->text());
        QVERIFY(marque.isValid());
        QVERIFY2(Contraste(marque, fond) >= 4.5, qPrintable(marque.name()));
    }

    // The hint fills in the start of the answer; the answer then counts as wrong, even right.
    void hintGivesTheStartAndTheAnswerCountsWrong() {
        QCOMPARE(Bouton("btIndice")->text(), QString("&Indice"));
        // Its cost is said before it is used.
        QVERIFY(Bouton("btIndice")->toolTip().contains("fait compter la réponse comme fausse"));
        QVERIFY(!Bouton("btIndice")->isEnabled());
        Edit("edQuestions")->setText("3");
        Cliquer("btQuestion");
        QVERIFY(Bouton("btIndice")->isEnabled());
        Cliquer("btIndice");
        // The hint must be a real start of the answer: not empty, a prefix, and shorter than the
        // whole, so that something is left to find.
        const QString indice = Edit("edAnswer")->text();
        QVERIFY2(
            !indice.isEmpty() && Attendue().startsWith(indice) && indice.size() < Attendue().size(),
            qPrintable(indice + " / " + Attendue()));
        // The button goes off once used, so a question gives one hint at most; it comes back with
        // the next question.
        QVERIFY(!Bouton("btIndice")->isEnabled());
        QVERIFY(fConjER().SeanceEnCours().IndiceDonne());
        QVERIFY(Edit("edEvaluation")->text().contains("Indice"));

        Repondre(Attendue());
        QCOMPARE(Edit("edEvaluation")->text(),
                 QString("Bonne réponse, mais après un indice : elle compte comme fausse."));
        // The text was right, yet the counters move as for a wrong answer: 0 correct and 1 false.
        // The answer record keeps the reason in apresIndice.
        QCOMPARE(Edit("edCorrect")->text(), QString("0"));
        QCOMPARE(Edit("edFalse")->text(), QString("1"));
        QVERIFY(fConjER().SeanceEnCours().DerniereReponse()->apresIndice);
        QVERIFY(!Bouton("btIndice")->isEnabled());

        // The next question starts without a hint.
        Cliquer("btQuestion");
        QVERIFY(Bouton("btIndice")->isEnabled());
        Repondre(Attendue());
        QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        // The second answer, given without a hint, brings the count of correct answers from 0 to
        // 1, so the penalty does not carry over.
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
    }

    void wrongAnswersAreByteExact_data() {
        QTest::addColumn<QString>("quoi");
        QTest::newRow("blanc final") << "blanc";
        QTest::newRow("majuscule") << "majuscule";
        QTest::newRow("accent manquant") << "accent";
    }
    void wrongAnswersAreByteExact() {
        QFETCH(QString, quoi);
        // Every compound form of être holds "été".
        Selectionner({{"cbTSimp", false}});
        Declencher("mConjEtre");
        Cliquer("btQuestion");
        // The accent row depends on this: without an "é" to replace, the altered text would equal
        // the expected answer and count as right.
        QVERIFY2(Attendue().contains("é"), qPrintable(Attendue()));
        // Each row changes one thing. Attendue() returns a fresh string, so replace() works on a
        // copy and the question keeps its accents; it replaces all the "é" in the answer.
        const QString faute = quoi == "blanc" ? Attendue() + " "
                              : quoi == "majuscule"
                                  ? Attendue().left(1).toUpper() + Attendue().mid(1)
                                  : Attendue().replace("é", "e");
        const int avant = fConjER().SeanceEnCours().Fausses();
        Repondre(faute);
        QCOMPARE(Edit("edEvaluation")->text(), "Faux! La conjugaison correcte est: " + Attendue());
        QCOMPARE(Encre(Edit("edEvaluation")), VersQColor(CouleurEvaluation(false, Theme::Clair)));
        QCOMPARE(fConjER().SeanceEnCours().Fausses(), avant + 1);
        // The answer is recorded as typed. In the "blanc final" row the blank at the end must
        // still be there, so trimming it would fail here.
        QCOMPARE(QString::fromStdString(fConjER().SeanceEnCours().DerniereReponse()->donnee),
                 faute);
    }

    // The typographic apostrophe that phones and many keyboards type counts as the straight one.
    void typographicApostropheIsRight() {
        // The subjunctive of avoir has an apostrophe at every other person.
        Selectionner({{"cbInd", false}, {"cbMOthers", false}});
        Declencher("mConjAvoir");
        // Twenty questions against at most ten draws, so the search cannot run into the end of the
        // drill and its modal message.
        Edit("edQuestions")->setText("20");
        QVERIFY(QuestionAvec([](const QString& r) { return r.contains("'"); }, 10));
        // Read after the search, just before the answer, so the comparison below measures the
        // effect of this one answer.
        const int avant = fConjER().SeanceEnCours().Justes();
        Repondre(Attendue().replace("'", "’"));
        QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        QCOMPARE(fConjER().SeanceEnCours().Justes(), avant + 1);
    }

    // Every answer reaches the observer of the drills: question, expected and given answer.
    void answersReachTheirObserver() {
        QList<ReponseEvaluee> vues;
        // The observer writes to a local list by reference, so it is replaced by an empty one
        // further down, before the list goes out of scope. Left in place, it would write to a dead
        // object on the next answer.
        fConjER().ObserverReponses([&vues](const ReponseEvaluee& r) { vues.append(r); });
        Edit("edQuestions")->setText("3");
        Cliquer("btQuestion");
        const QString question = Edit("edExercise")->text();
        // Kept in a variable because Attendue() follows the current question and gives another
        // answer after the next click.
        const QString attendue = Attendue();
        Repondre(attendue);
        Cliquer("btQuestion");
        Repondre("faux");
        fConjER().ObserverReponses({});
        QCOMPARE(vues.size(), 2);
        QCOMPARE(QString::fromStdString(vues[0].question.texte), question);
        QCOMPARE(QString::fromStdString(vues[0].Attendue()), attendue);
        QVERIFY(vues[0].juste && !vues[1].juste);
        QCOMPARE(vues[1].numero, 2);
        QCOMPARE(QString::fromStdString(vues[1].donnee), QString("faux"));
    }

    void skippedQuestionCountsWrong() {
        Edit("edQuestions")->setText("5");
        Cliquer("btQuestion");
        Cliquer("btQuestion");
        // The score counts finished questions and the label the one being asked: after the second
        // click one question is finished, as wrong, and number 2 is on screen.
        QCOMPARE(Edit("edQuestion")->text(), QString("1"));
        QCOMPARE(Edit("edCorrect")->text(), QString("0"));
        QCOMPARE(Edit("edFalse")->text(), QString("1"));
        QCOMPARE(Edit("edSuccess")->text(), QString("0%"));
        QCOMPARE(Fond(Edit("edSuccess")), FondReussite(CouleurReussite::Rouge));
        QCOMPARE(Libelle("laExercice")->text(), QString("Exercice 2 / 5"));
    }

    void zeroQuestionsEndsAtOnce() {
        Edit("edQuestions")->setText("0");
        bool boutonsCoupes = false;
        const auto vus = RepondreModaux([] { Cliquer("btQuestion"); }, {[&](QWidget* d) {
                                            // The buttons are read from inside the handler, while
                                            // the message is still open, to prove that they are
                                            // off before the user closes it. Capturing by
                                            // reference works because the handler runs before
                                            // RepondreModaux returns.
                                            boutonsCoupes = !Bouton("btQuestion")->isEnabled() &&
                                                            !Bouton("btAnswer")->isEnabled();
                                            // AppuyerOK() makes a handler, which is called at once
                                            // on this dialog to close it after the checks.
                                            AppuyerOK()(d);
                                        }});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice terminé"));
        QCOMPARE(vus[0].texte,
                 QString("Utilisez le menu \"Conjugaison\" pour en démarrer un autre."));
        QCOMPARE(vus[0].icone, QMessageBox::Information);
        QVERIFY(boutonsCoupes);
        QVERIFY(fConjER().SeanceEnCours().Question() == nullptr);
    }

    void lastAnswerEndsTheDrillWithTheScoreShown() {
        Edit("edQuestions")->setText("2");
        Cliquer("btQuestion");
        Repondre(Attendue());
        Cliquer("btQuestion");
        QString score, correct;
        bool boutonsCoupes = false;
        // The click on the last answer does not return until the end message is closed. Reading
        // the boxes in the handler shows that the score, 1 of 2 or 50%, is already displayed
        // behind the message.
        const auto vus = RepondreModaux([] { Repondre("faux"); }, {[&](QWidget* d) {
                                            score = Edit("edSuccess")->text();
                                            correct = Edit("edCorrect")->text();
                                            boutonsCoupes = !Bouton("btQuestion")->isEnabled() &&
                                                            !Bouton("btAnswer")->isEnabled();
                                            AppuyerOK()(d);
                                        }});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice terminé"));
        QCOMPARE(score, QString("50%"));
        QCOMPARE(correct, QString("1"));
        QVERIFY(boutonsCoupes);
    }

    void ratesAndColours_data() {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QColor>("couleur");
        const QColor rouge = FondReussite(CouleurReussite::Rouge);
        const QColor jaune = FondReussite(CouleurReussite::Jaune);
        const QColor vert = FondReussite(CouleurReussite::Vert);
        // Rates are cut after two decimals, not rounded: 2 / 3 is 66.666… and shows 66.66%, where
        // rounding would give 66.67%.
        QTest::newRow("2/3") << 3 << 2 << "66.66%" << vert;
        QTest::newRow("1/3") << 3 << 1 << "33.33%" << rouge;
        QTest::newRow("4/11") << 11 << 4 << "36.36%" << rouge;
        QTest::newRow("100/100") << 100 << 100 << "100%" << vert;
        // Cases that a plain floating-point computation gets wrong: in double precision 0.29 * 100
        // falls just below 29, and cutting it would show 28.99%. The same happens with 0.57 * 100
        // in the next row.
        QTest::newRow("29/100") << 100 << 29 << "29%" << rouge;
        QTest::newRow("57/100") << 100 << 57 << "57%" << jaune;
        QTest::newRow("7/20") << 20 << 7 << "35%" << rouge;
        // This row and the next two fix the limits of the colours: exactly 50% is already yellow,
        // exactly 60% already green, and 49.99% still red.
        QTest::newRow("1/2") << 2 << 1 << "50%" << jaune;
        QTest::newRow("6/10") << 10 << 6 << "60%" << vert;
        QTest::newRow("4999/10000") << 10000 << 4999 << "49.99%" << rouge;
    }
    void ratesAndColours() {
        QFETCH(int, questions);
        QFETCH(int, correct);
        QFETCH(QString, texte);
        QFETCH(QColor, couleur);
        // Calls the display method directly, so rates over 10000 questions can be checked without
        // running such a drill.
        fConjER().AfficherReussite(questions, correct);
        // The table writes its rates with a point, while the window uses the decimal sign of the
        // system's locale, so 66.66% becomes 66,66% where that sign is a comma.
        QCOMPARE(Edit("edSuccess")->text(), texte.replace(".", QLocale::system().decimalPoint()));
        QCOMPARE(Fond(Edit("edSuccess")), couleur);
        QVERIFY2(TexteEntier(Edit("edSuccess")), qPrintable(Edit("edSuccess")->text()));
    }

    void invalidCountIsReportedAndChangesNothing_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("message");
        QTest::newRow("vide") << ""
                              << "Tapez un nombre de questions.";
        // Digits only, but above 2147483647, the largest 32-bit int, so it is the conversion that
        // must fail here and not the check for an empty field.
        QTest::newRow("trop grand") << "99999999999"
                                    << "\"99999999999\" n'est pas un nombre entier valide.";
    }
    void invalidCountIsReportedAndChangesNothing() {
        QFETCH(QString, nombre);
        QFETCH(QString, message);
        Edit("edQuestions")->setText(nombre);
        const auto vus = RepondreModaux([] { Cliquer("btQuestion"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].texte, message);
        QCOMPARE(vus[0].icone, QMessageBox::Critical);
        // Number and size of the drill are still 0 and the count can still be edited, so the user
        // can correct it and start.
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);
        QCOMPARE(fConjER().SeanceEnCours().NombreQuestions(), 0);
        QVERIFY(Edit("edQuestions")->isEnabled());
        QVERIFY(Edit("edExercise")->text().isEmpty());
        QCOMPARE(Libelle("laExercice")->text(), QString("Exercice"));
    }

    void avoirDrill() {
        Declencher("mConjAvoir");
        QCOMPARE(Libelle("stTitle")->text(), QString("Conjugaison: Verbe AVOIR"));
        Edit("edQuestions")->setText("30");
        // Thirty questions drawn and none answered: the thirtieth stays open, so the end of the
        // drill is not reached and no message has to be closed.
        for (int i = 0; i < 30; ++i) {
            Cliquer("btQuestion");
            QVERIFY2(fConjER().SeanceEnCours().Question()->texte.starts_with("avoir, "),
                     fConjER().SeanceEnCours().Question()->texte.c_str());
            // VerbeCourant must follow the question drawn, as the window uses it for the
            // conjugation table.
            QCOMPARE(fConjER().VerbeCourant().Infinitif, std::string("avoir"));
        }
    }

    void infeasibleSelectionShowsInformationAndDrawsNothing() {
        QTemporaryDir dossier;
        DemarrerSansEnvoyerPronominal(dossier);
        SelectionnerEnvoyerPronominal();
        const auto vus = RepondreModaux([] { Cliquer("btQuestion"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].icone, QMessageBox::Information);
        QCOMPARE(vus[0].titre, QString("Sélection invalide"));
        QVERIFY2(vus[0].texte.contains("\"envoyer\""), qPrintable(vus[0].texte));
        // The number is still 0, so the refusal comes before any question is counted as asked.
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);
        QVERIFY(fConjER().SeanceEnCours().Question() == nullptr);
    }

    // --- Other correct answers -------------------------------------------------------------------

    // The other auxiliary of a verb with two, or the other spelling of a form, is right too; the
    // correction of a wrong answer shows the form the options choose.
    void theOtherCorrectAnswersAreRight() {
        Edit("edQuestions")->setText("400");
        // The criterion ignores the answer it is given and looks at the question's list of
        // alternatives, which the answer text alone does not reveal.
        const std::function<bool(const QString&)> avecAutre = [](const QString&) {
            return !fConjER().SeanceEnCours().Question()->alternatives.empty();
        };
        for (int fois = 0; fois < 3; ++fois) {
            QVERIFY(QuestionAvec(avecAutre, 400));
            const QuestionTiree& question = *fConjER().SeanceEnCours().Question();
            // Copied into a string of its own, since the question belongs to the drill and the
            // next draw may replace it.
            const std::string autre = question.alternatives.front();
            // An alternative equal to the main answer would make the test pass without proving
            // that other forms are accepted.
            QVERIFY(autre != question.reponse);
            Repondre(QString::fromStdString(autre));
            QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        }
        QVERIFY(QuestionAvec(avecAutre, 400));
        // Matches neither the main answer nor an alternative. The correction must then show the
        // main answer, not one of the alternatives.
        Repondre("xyz");
        QCOMPARE(Edit("edEvaluation")->text(), "Faux! La conjugaison correcte est: " + Attendue());
    }

    // --- Sentence forms -------------------------------------------------------------------------

    // Ticked in the real dialog, the negative alone gives negative questions.
    void negativeFormAloneAsksNegativeQuestions() {
        Selectionner({{"cbFAff", false}, {"cbFNeg", true}});
        QVERIFY(fConjER().Reglages().selFNeg && !fConjER().Reglages().selFAff);
        Edit("edQuestions")->setText("20");
        // Ten of the twenty questions are used, so the last answer does not end the drill and no
        // modal message opens inside the loop.
        for (int i = 0; i < 10; ++i) {
            Cliquer("btQuestion");
            const QString question = Edit("edExercise")->text();
            QVERIFY2(question.endsWith(", forme négative"), qPrintable(question));
            // Negative but for the bare past participle, which stays as it is.
            QVERIFY2(Attendue().contains(QRegularExpression("\\bpas\\b")) ||
                         question.contains(", participe passé,"),
                     qPrintable(question + " : " + Attendue()));
            Repondre(Attendue());
            QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        }
        QCOMPARE(fConjER().SeanceEnCours().Justes(), 10);
    }

    // The question mark that ends an interrogative form may be typed with or without the blank
    // before it, or left out; any other difference is still wrong.
    void questionMarkOfTheInterrogative_data() {
        QTest::addColumn<QString>("fin");  // typed in place of the final " ?"
        QTest::addColumn<bool>("juste");
        QTest::newRow("blanc et point") << " ?" << true;
        QTest::newRow("point collé") << "?" << true;
        QTest::newRow("sans point") << "" << true;
        // The three rows that follow are close to accepted forms but wrong: a doubled mark, a
        // blank after the mark, and a blank with no mark.
        QTest::newRow("deux points") << " ??" << false;
        QTest::newRow("blanc final") << " ? " << false;
        QTest::newRow("blanc sans point") << " " << false;
    }
    void questionMarkOfTheInterrogative() {
        QFETCH(QString, fin);
        QFETCH(bool, juste);
        Selectionner({{"cbFAff", false}, {"cbFInt", true}});
        Cliquer("btQuestion");
        QVERIFY2(Edit("edExercise")->text().endsWith(", forme interrogative"),
                 qPrintable(Edit("edExercise")->text()));
        // The answer below is built by cutting two characters, which is right only if the expected
        // form really ends in a blank and a question mark.
        QVERIFY2(Attendue().endsWith(" ?"), qPrintable(Attendue()));
        // chopped(2) removes the final " ?" and the row's ending takes its place: "aime-t-il ?"
        // becomes "aime-t-il?" for "point collé" and "aime-t-il" for "sans point".
        Repondre(Attendue().chopped(2) + fin);
        QCOMPARE(
            Edit("edEvaluation")->text(),
            juste ? QString("Bonne réponse!") : "Faux! La conjugaison correcte est: " + Attendue());
        QCOMPARE(fConjER().SeanceEnCours().Justes(), juste ? 1 : 0);
        QCOMPARE(fConjER().SeanceEnCours().Fausses(), juste ? 0 : 1);
    }

    // The interrogative forms exist in the indicative only: without it, the selection that the
    // dialog lets through admits no question, and neither the drill nor the drill files start.
    void interrogativeWithoutIndicativeAdmitsNoQuestion() {
        Maison maison;
        Selectionner({{"cbFAff", false}, {"cbFInt", true}, {"cbInd", false}});
        const QString raison =
            "Les formes interrogative et interrogative-négative n'existent qu'à l'indicatif";
        // Not const, because the same variable later takes the dialogs of the drill file request.
        auto vus = RepondreModaux([] { Cliquer("btQuestion"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Sélection invalide"));
        QCOMPARE(vus[0].icone, QMessageBox::Information);
        QVERIFY2(vus[0].texte.startsWith(raison), qPrintable(vus[0].texte));
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);
        QVERIFY(fConjER().SeanceEnCours().Question() == nullptr);
        QVERIFY(Edit("edExercise")->text().isEmpty());

        vus = FichierExercices("20", {AppuyerOK()});
        // A single dialog, the message, means that the save dialog never opened: the selection is
        // checked before a file name is asked for.
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].nom, QString("MessageDlg"));
        QVERIFY2(vus[0].texte.startsWith(raison), qPrintable(vus[0].texte));
        QCOMPARE(maison.Fichiers(), QStringList());
    }

    // --- The keyboard ---------------------------------------------------------------------------

    void enterAnswersThenAsksTheNextQuestion_data() {
        QTest::addColumn<int>("touche");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterAnswersThenAsksTheNextQuestion() {
        QFETCH(int, touche);
        // The same key, sent to the same field, stands for both buttons; which action it triggers
        // depends on whether a question is waiting for an answer.
        const auto entree = [touche] { QTest::keyClick(Edit("edAnswer"), Qt::Key(touche)); };
        Edit("edQuestions")->setText("2");
        entree();  // no question yet: nothing happens
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);

        Cliquer("btQuestion");
        // The focus moves to the answer field by itself, which is what lets a whole drill be done
        // without the mouse.
        QCOMPARE(QApplication::focusWidget(), Edit("edAnswer"));
        Saisir(Edit("edAnswer"), Attendue());
        entree();
        QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
        QVERIFY(!Bouton("btAnswer")->isEnabled());

        entree();
        QCOMPARE(Libelle("laExercice")->text(), QString("Exercice 2 / 2"));
        QVERIFY(Edit("edEvaluation")->text().isEmpty());
        QVERIFY(Bouton("btAnswer")->isEnabled());

        Saisir(Edit("edAnswer"), "faux");
        // The key press is passed as the action because answering the second and last question
        // opens the end message and does not return until it is closed.
        const auto vus = RepondreModaux(entree, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice terminé"));
        QVERIFY(Edit("edEvaluation")->text().startsWith("Faux! La conjugaison correcte est: "));
        QCOMPARE(Edit("edFalse")->text(), QString("1"));
        entree();  // the drill has ended: nothing happens
        // Still 2: Enter after the end neither draws a question nor starts a new drill.
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 2);
    }

    // The generator is seeded: a run with the same seed draws the same questions.
    void sameSeedSameQuestions() {
        const auto tirer = [] {
            QStringList questions;
            Edit("edQuestions")->setText("5");
            for (int i = 0; i < 5; ++i) {
                Cliquer("btQuestion");
                questions << Edit("edExercise")->text();
            }
            return questions;
        };
        const QStringList premiere = tirer();
        ArreterProgramme();
        // The generator goes back to its first state only with a restart. Calling tirer() again in
        // the same run would continue the sequence and give other questions.
        DemarrerProgramme(DossierDonneesTest(), GraineTest);
        QCOMPARE(tirer(), premiere);
    }

    // --- Drill files -----------------------------------------------------------------------

    void drillFilesGoToDocumentsWithExactLines() {
        Maison maison;
        QTemporaryDir ailleurs;
        // The dialog is sent to another folder on purpose: only the typed name counts. "exo1.txt"
        // loses its extension and gives "exo1 (Questions).txt" and "exo1 (Réponses).txt" in
        // Documents, while the chosen folder stays empty.
        const auto vus =
            FichierExercices("3", {Enregistrer(ailleurs.path(), "exo1.txt"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[0].titre, QString("Création fichier exercices"));
        // Where the files went.
        QCOMPARE(vus[1].nom, QString("MessageDlg"));
        QCOMPARE(vus[1].icone, QMessageBox::Information);
        QCOMPARE(vus[1].texte,
                 QString("Fichiers enregistrés dans le dossier «\u00a0%1\u00a0»\u00a0:\n"
                         "exo1 (Questions).txt\nexo1 (Réponses).txt")
                     .arg(QDir::toNativeSeparators(QDir(maison.Documents()).absolutePath())));
        const QByteArray questions = Lire(maison.Documents() + "exo1 (Questions).txt");
        const QByteArray reponses = Lire(maison.Documents() + "exo1 (Réponses).txt");
        QCOMPARE(QDir(ailleurs.path()).entryList(QDir::Files).size(), 0);
        QCOMPARE(maison.Fichiers().size(), 2);
        const auto lignesQ = questions.split('\n');
        const auto lignesR = reponses.split('\n');
        // Three lines that each end in CR LF give four parts when split at LF, the last one empty.
        // A missing final line break would give three.
        QCOMPARE(lignesQ.size(), 4);
        QCOMPARE(lignesR.size(), 4);
        QVERIFY(lignesQ[3].isEmpty() && lignesR[3].isEmpty());
        for (int k = 0; k < 3; ++k) {
            QVERIFY(lignesQ[k].endsWith('\r'));
            // Cuts the CR so that the bare question can be looked for in the answers file, whose
            // matching line must be the question, a colon, a blank and then the answer.
            const QByteArray q = lignesQ[k].chopped(1);
            QVERIFY(!q.isEmpty() && !q.contains('\r'));
            QVERIFY(lignesR[k].startsWith(q + ": "));
            QVERIFY(lignesR[k].endsWith('\r'));
        }
        // The files must not start with the UTF-8 byte order mark.
        QVERIFY(!questions.startsWith("\xEF\xBB\xBF"));
        // The last line is the last question drawn, whose verb the window keeps for the table.
        QVERIFY(lignesQ[2].contains(QByteArray::fromStdString(fConjER().VerbeCourant().Infinitif)));
    }

    void drillFilesWithoutDocumentsGoToWorkingDirectory() {
        Maison maison(false);
        QTemporaryDir travail;
        const QString avant = QDir::currentPath();
        QDir::setCurrent(travail.path());
        FichierExercices("2", {Enregistrer(maison.Chemin(), "liste"), AppuyerOK()});
        // The working directory belongs to the whole process, so it is restored before the checks:
        // a failed check returns at once and would leave later tests in a folder that is about to
        // be deleted.
        QDir::setCurrent(avant);
        // Two CR LF pairs stand for two questions. The name was typed without an extension here
        // and still gives the same two file names.
        QCOMPARE(Lire(travail.path() + "/liste (Questions).txt").count("\r\n"), 2);
        QCOMPARE(Lire(travail.path() + "/liste (Réponses).txt").count("\r\n"), 2);
    }

    // A drill file holds 1 to 1,000,000 questions, as conjer-cli writes them.
    void drillFilesCountOutOfRangeRefusedBeforeAnyDialog() {
        Maison maison;
        // The first values outside the range on either side, 1 and 1000000 being allowed. The one
        // message per request shows that no save dialog came first.
        for (const char* nombre : {"0", "1000001"}) {
            const auto vus = FichierExercices(nombre, {AppuyerOK()});
            QCOMPARE(vus.size(), 1);
            QCOMPARE(vus[0].icone, QMessageBox::Critical);
            QCOMPARE(vus[0].texte,
                     QString("Un fichier d'exercices compte de 1 à 1000000 questions."));
        }
        QCOMPARE(maison.Fichiers(), QStringList());
    }

    void drillFilesCancelledWritesNothing() {
        Maison maison;
        // One dialog in all: cancelling is not an error and brings no message after it.
        QCOMPARE(FichierExercices("3", {Annuler()}).size(), 1);
        QCOMPARE(maison.Fichiers(), QStringList());
    }

    void drillFilesUnwritableFolderReported() {
        Maison maison;
        // The questions file name is taken by a folder holding a file.
        QDir(maison.Documents()).mkpath("exo (Questions).txt/dedans");
        const auto vus =
            FichierExercices("3", {Enregistrer(maison.Chemin(), "exo.txt"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].icone, QMessageBox::Critical);
        QVERIFY2(vus[1].texte.contains("exo (Questions).txt"), qPrintable(vus[1].texte));
        // Only the folder made above remains: when the questions cannot be written, no answers
        // file is left alone beside them.
        QCOMPARE(maison.Fichiers(), QStringList{"exo (Questions).txt"});
    }

    void drillFilesOneFileUnderBothNamesRefused() {
        Maison maison;
        const QString docs = maison.Documents();
        {
            // The inner block ends the life of the QFile, which closes it and puts its content on
            // disk before the program looks at it.
            QFile ancien(docs + "exo (Questions).txt");
            QVERIFY(ancien.open(QIODevice::WriteOnly));
            ancien.write("ancien contenu\r\n");
        }
        // The answers' name is a link to the questions file: writing both would lose one.
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, not a link");
#endif
        // The target is a relative name, resolved from the folder of the link and not from the
        // working directory.
        QVERIFY(QFile::link("exo (Questions).txt", docs + "exo (Réponses).txt"));
        const auto vus =
            FichierExercices("3", {Enregistrer(maison.Chemin(), "exo.txt"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].icone, QMessageBox::Critical);
        QVERIFY2(vus[1].texte.startsWith(
                     "Les questions et les réponses ne peuvent pas aller dans un seul fichier"),
                 qPrintable(vus[1].texte));
        QVERIFY2(vus[1].texte.contains("exo (Réponses).txt"), qPrintable(vus[1].texte));
        // The old content is intact, so the clash must be found before the questions file is
        // opened for writing, which would truncate it.
        QCOMPARE(Lire(docs + "exo (Questions).txt"), QByteArray("ancien contenu\r\n"));
        QCOMPARE(QFileInfo(docs + "exo (Réponses).txt").symLinkTarget(),
                 QFileInfo(docs + "exo (Questions).txt").absoluteFilePath());
        QCOMPARE(maison.Fichiers(), (QStringList{"exo (Questions).txt", "exo (Réponses).txt"}));
    }

    void drillFilesLongDrawShowsProgressAndCancelWritesNothing() {
        Maison maison;
        const auto annuler = [](QWidget* d) {
            // The second dialog must be the progress window; the cast gives null for a message
            // box, which would mean that the draw had ended or failed.
            auto* progression = qobject_cast<QProgressDialog*>(d);
            QVERIFY(progression != nullptr);
            progression->cancel();
        };
        const auto vus =
            FichierExercices("1000000", {Enregistrer(maison.Chemin(), "long.txt"), annuler}, 20000);
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].classe, QString("QProgressDialog"));
        QCOMPARE(vus[1].titre, QString("Création fichier exercices"));
        // Cancelled during the draw, so not even a partial file or a hidden temporary one may
        // remain.
        QCOMPARE(maison.Fichiers(), QStringList());
    }

    void drillFilesInfeasibleSelectionOpensNoDialog() {
        Maison maison;
        QTemporaryDir dossier;
        // Restarts the program on the altered verb list; it has to come before the selection,
        // which is made in the window of the new run.
        DemarrerSansEnvoyerPronominal(dossier);
        SelectionnerEnvoyerPronominal();
        const auto vus = FichierExercices("20", {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].nom, QString("MessageDlg"));
        QCOMPARE(vus[0].icone, QMessageBox::Information);
        QCOMPARE(maison.Fichiers(), QStringList());
    }

    void drillFilesInvalidCountOpensNoDialog() {
        const auto vus = FichierExercices("", {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].nom, QString("MessageDlg"));
        QCOMPARE(vus[0].texte, QString("Tapez un nombre de questions."));
    }
};

// Q_OBJECT is used in a .cpp file, so the code that moc generates is included below. Without it,
// the class would lack its meta-object and the test program would not link.
CONJER_TEST_MAIN(DrillTest)
#include "drill_test.moc"
