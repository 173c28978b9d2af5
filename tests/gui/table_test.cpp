// The conjugation table window, driven through the main window's command and its own buttons.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>

#include "conj.h"
#include "conjER.h"
#include "engine/specialverbs.h"
#include "harness.h"
#include "selectconj.h"
#include "table/couleurs.h"
#include "teintes.h"

namespace {

// Types into an edit key by key; letters outside ASCII come as the text of their key event.
// Chooses a verb in the verb-choice dialog as a user would, by typing it, and waits until the
// table window is active with that verb.
void AfficherVerbe(const QString& verbe) {
    // The command belongs to the main window, so that window is made active first. This matters on
    // the second and later calls in a test, when the table opened by the previous call is the
    // active one.
    Activer(&fConjER());
    // The answer is passed along with the command because a modal dialog blocks until it is
    // closed: the lambda has to be in place before mConjConj opens the dialog. It takes the verb
    // by value, so it does not depend on the caller's string.
    const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                                        auto* edit = Enfant<QLineEdit>(d, "edVerbe");
                                        // Emptied first so that text already in the field cannot
                                        // end up joined to the typed verb.
                                        edit->clear();
                                        Saisir(edit, verbe);
                                        CliquerDans(d, "btOK");
                                    }});
    // A failed QCOMPARE or QVERIFY returns from this helper only. The failure is recorded, but the
    // calling test goes on with its next line.
    QCOMPARE(vus.size(), 1);
    QVERIFY(fConj().isVisible());
    Activer(&fConj());
}

// Gives back a visible marker such as "<edXyz introuvable>" when no cell has that name, so a
// misspelt name fails the comparison with a readable message instead of dereferencing null. In the
// tense cells the first digit is the number and the second the person: edIndPres23 holds "ils
// aiment", edImperatif21 "aimons".
QString Cellule(const QString& nom) {
    auto* edit = Enfant<QLineEdit>(&fConj(), nom);
    return edit ? edit->text() : QString("<" + nom + " introuvable>");
}

QString Titre() { return Enfant<QLabel>(&fConj(), "stTitle")->text(); }

// Checks cells given as "edName=text".
void VerifierCellules(const QStringList& attendues) {
    for (const QString& paire : attendues) {
        // The pair is cut at its first equals sign: "edIndPres13=il aime" gives the name
        // edIndPres13 and the text "il aime". The second call takes everything after that sign, so
        // a text could itself contain one.
        const QString nom = paire.section('=', 0, 0);
        const QString texte = paire.section('=', 1);
        // QVERIFY2 is used so that the message can name the cell as well as both texts. The first
        // mismatch ends the loop, so later pairs of the list go unreported.
        QVERIFY2(Cellule(nom) == texte,
                 qPrintable(nom + ": « " + Cellule(nom) + " » au lieu de « " + texte + " »"));
    }
}

// Reads the colour from the cell's own palette, where a colour set on that one cell shows up.
QColor CouleurTexte(const QString& nom) {
    return Enfant<QLineEdit>(&fConj(), nom)->palette().color(QPalette::Text);
}

// Asks the application for its palette for this class of widget, not the cell for its own. A
// colour set on edInfinitif itself therefore cannot shift the reference that the other cells are
// compared with.
QColor CouleurParDefaut() {
    return QApplication::palette(Enfant<QLineEdit>(&fConj(), "edInfinitif")).color(QPalette::Text);
}

// The table without the separation marks, to compare forms with plain French.
void SansSeparation() { Declencher("mOptionsDisplaySep"); }

}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name ending in
// _data. The tests share the windows returned by fConjER() and fConj(), and they count on finding
// the menu options at their defaults at the start of each row: tests with several rows call
// SansSeparation once per row and expect unmarked forms every time.
class TableTest : public TestProgramme {
    Q_OBJECT

  private slots:
    // The buttons reach the cells: every kind of cell with the active simple tenses, and a few
    // cells in each voice, tense and gender (the forms themselves are the engine's, checked in
    // tests/core/engine).
    void formesAimer_data() {
        // The first three columns hold object names of buttons, which the test clicks as they are.
        // The last holds the pairs read by VerifierCellules.
        QTest::addColumn<QString>("voix");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QStringList>("cellules");

        QTest::addRow("actif simples masculin")
            << "btActif"
            << "btTSimples"
            << "btMasculin"
            << QStringList{"edInfinitif=aimer",        "edParticipe=aimant",
                           "edParticipePasse=aimé",    "edImperatif12=aime",
                           "edImperatif21=aimons",     "edImperatif22=aimez",
                           "edIndPres11=j'aime",       "edIndPres23=ils aiment",
                           "edIndImpf21=nous aimions", "edIndPass13=il aima",
                           "edIndFut12=tu aimeras",    "edIndCond22=vous aimeriez",
                           "edSubjPres13=qu'il aime",  "edSubjImpf21=que nous aimassions"};
        QTest::addRow("actif composés féminin")
            << "btActif"
            << "btTComposes"
            << "btFeminin"
            << QStringList{"edInfinitif=avoir aimé", "edParticipe=ayant aimé",
                           "edIndPres13=elle a aimé", "edSubjPres23=qu'elles aient aimé"};
        QTest::addRow("passif simples féminin")
            << "btPassif"
            << "btTSimples"
            << "btFeminin"
            << QStringList{"edInfinitif=être aimée", "edIndPres11=je suis aimée",
                           "edIndPres23=elles sont aimées"};
        // "-----" is the text of a cell that has no form: here the pronominal voice has no
        // imperative in the compound tenses. It is checked like any other text, so an empty cell
        // would fail.
        QTest::addRow("pronominal composés masculin")
            << "btPronominal"
            << "btTComposes"
            << "btMasculin"
            << QStringList{"edInfinitif=s'être aimé", "edImperatif12=-----",
                           "edIndPres11=je me suis aimé"};
    }

    void formesAimer() {
        QFETCH(QString, voix);
        QFETCH(QString, temps);
        QFETCH(QString, genre);
        QFETCH(QStringList, cellules);
        // Done before the verb is chosen, so the table is filled with the option already off.
        // Otherwise the infinitive would read "aim-er" and no plain form would match.
        SansSeparation();
        AfficherVerbe("aimer");
        // The three clicks always name a button of each group, even one that is already chosen, so
        // every row goes through the same path.
        CliquerDans(&fConj(), voix);
        CliquerDans(&fConj(), temps);
        CliquerDans(&fConj(), genre);
        VerifierCellules(cellules);
    }

    // The form buttons reach the title and the cells: a few cells of each form (the forms
    // themselves are the engine's, checked in tests/core/engine).
    void formesDePhrase_data() {
        QTest::addColumn<QString>("forme");
        QTest::addColumn<QString>("temps");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("cellules");
        // In the negative, the infinitive takes both words in front ("ne pas aimer") while the
        // participle and the conjugated forms are surrounded by them. The past participle stays
        // "aimé", with no negation.
        QTest::addRow("négative") << "btNegatif"
                                  << "btTSimples"
                                  << "btMasculin"
                                  << "Conjugaison du verbe \"aimer\" (forme négative)"
                                  << QStringList{"edInfinitif=ne pas aimer",
                                                 "edParticipe=n'aimant pas",
                                                 "edParticipePasse=aimé",
                                                 "edImperatif12=n'aime pas",
                                                 "edIndPres11=je n'aime pas",
                                                 "edIndCond23=ils n'aimeraient pas",
                                                 "edSubjPres13=qu'il n'aime pas"};
        // Only the indicative and conditional cells have a question form; infinitive, participles,
        // imperative and subjunctive show "-----". The first person singular uses "est-ce que",
        // the others inversion, with the linking t in "aime-t-il".
        QTest::addRow("interrogative") << "btInterrogatif"
                                       << "btTSimples"
                                       << "btMasculin"
                                       << "Conjugaison du verbe \"aimer\" (forme interrogative)"
                                       << QStringList{"edIndPres11=est-ce que j'aime ?",
                                                      "edIndPres13=aime-t-il ?",
                                                      "edIndFut21=aimerons-nous ?",
                                                      "edInfinitif=-----",
                                                      "edParticipePasse=-----",
                                                      "edImperatif22=-----",
                                                      "edSubjPres11=-----",
                                                      "edSubjImpf23=-----"};
        // The title puts the form and the gender in a single pair of brackets, separated by a
        // semicolon. The masculine rows show that the masculine is not mentioned.
        QTest::addRow("interrogative-négative composés féminin")
            << "btIntNegatif"
            << "btTComposes"
            << "btFeminin"
            << "Conjugaison du verbe \"aimer\" (forme interrogative-négative; féminin)"
            << QStringList{"edIndPres13=n'a-t-elle pas aimé ?",
                           "edIndCond23=n'auraient-elles pas aimé ?", "edSubjPres21=-----"};
        // Meaningful only because the test clicks btNegatif beforehand: the title and cells must
        // lose every trace of the negation.
        QTest::addRow("affirmative après négative")
            << "btAffirmatif"
            << "btTSimples"
            << "btMasculin"
            << "Conjugaison du verbe \"aimer\""
            << QStringList{"edInfinitif=aimer", "edIndPres11=j'aime", "edSubjPres13=qu'il aime"};
    }

    void formesDePhrase() {
        QFETCH(QString, forme);
        QFETCH(QString, temps);
        QFETCH(QString, genre);
        QFETCH(QString, titre);
        QFETCH(QStringList, cellules);
        SansSeparation();
        AfficherVerbe("aimer");
        // Every row leaves from the negative form, so the last click always has a previous form to
        // replace. In the "négative" row the same button is clicked twice and the form must stay.
        CliquerDans(&fConj(), "btNegatif");
        CliquerDans(&fConj(), genre);
        CliquerDans(&fConj(), temps);
        // The form comes last, after gender and tenses, so the expected cells also prove that
        // changing the form keeps those two choices.
        CliquerDans(&fConj(), forme);
        QCOMPARE(Titre(), titre);
        VerifierCellules(cellules);
    }

    // The conjugation options of the main window reach the next table: avoir for the verbs with
    // two auxiliaries, the traditional spelling; the passive has a past imperative.
    void optionsEtImperatifPasseDuPassif() {
        SansSeparation();
        // With the default options monter takes être, and its participle agrees with the feminine
        // subject: "elle est montée". This is the reference for the change of auxiliary below.
        AfficherVerbe("monter");
        CliquerDans(&fConj(), "btFeminin");
        CliquerDans(&fConj(), "btTComposes");
        VerifierCellules({"edIndPres13=elle est montée"});
        // The two options are commands of the main window, while the table is the active window at
        // this point.
        Activer(&fConjER());
        Declencher("mOptionsAux2");
        Declencher("mOptionsConjReforme");
        // The verb is chosen again because the options apply to the next table. With avoir the
        // participle no longer agrees, hence "elle a monté" and "elles ont monté" although the
        // feminine is selected.
        AfficherVerbe("monter");
        CliquerDans(&fConj(), "btFeminin");
        CliquerDans(&fConj(), "btTComposes");
        VerifierCellules({"edIndPres13=elle a monté", "edIndPres23=elles ont monté"});
        // The future separates the two spellings: "céderai" is the traditional one, "cèderai" the
        // reformed one. The present "je cède" is the same in both and guards against the accent
        // being changed everywhere.
        AfficherVerbe("céder");
        VerifierCellules({"edIndFut11=je céderai", "edIndPres11=je cède"});
        AfficherVerbe("aimer");
        CliquerDans(&fConj(), "btPassif");
        CliquerDans(&fConj(), "btTComposes");
        // The participle agrees in number with the person addressed: singular "aimé" for 12,
        // plural "aimés" for 21 and 22.
        VerifierCellules({"edImperatif12=aie été aimé", "edImperatif21=ayons été aimés",
                          "edImperatif22=ayez été aimés"});
    }

    // A negative cell keeps the colour of its affirmative form.
    void couleursALaFormeNegative() {
        SansSeparation();
        AfficherVerbe("aller");
        CliquerDans(&fConj(), "btNegatif");
        // The texts are checked before the colours, so that a colour failure cannot come from a
        // table still in the affirmative.
        VerifierCellules({"edIndPres11=je ne vais pas", "edIndImpf11=je n'allais pas"});
        // The expected red is taken from the light theme, so the test relies on the program
        // running with that theme. "vais" is irregular and coloured, "allais" in the next check is
        // not.
        QCOMPARE(CouleurTexte("edIndPres11"),
                 VersQColor(ValeurCouleur(CouleurCellule::Rouge, Theme::Clair)));
        QCOMPARE(CouleurTexte("edIndImpf11"), CouleurParDefaut());
    }

    void marquesParDefaut() {
        // SansSeparation is deliberately not called: the marks are on by default, and for aimer a
        // single mark sets the ending apart from the root.
        AfficherVerbe("aimer");
        VerifierCellules({"edInfinitif=aim-er", "edIndPres11=j'aim-e", "edIndFut11=j'aim-erai"});
    }

    void cellulesEnLectureSeule() {
        const auto edits = fConj().findChildren<QLineEdit*>();
        // The count is that of the whole table: five indicative and conditional tenses of six
        // persons (30), two subjunctive tenses of six (12), three imperatives, the infinitive and
        // two participles. Any other QLineEdit added to the window would change it.
        QCOMPARE(edits.size(), 48);
        for (QLineEdit* edit : edits) {
            // Read-only alone would still let a cell take the focus and show a cursor, so the
            // focus policy is checked separately.
            QVERIFY(edit->isReadOnly());
            QCOMPARE(edit->focusPolicy(), Qt::NoFocus);
        }
    }

    // The participles share a column in the simple tenses; the compound participle takes the
    // whole column. At the design's size the present participle is 150 pixels wide and a column
    // 272.
    void basculeParticipe() {
        AfficherVerbe("aimer");
        // The pixel widths below hold only at this size, so it is set explicitly instead of
        // relying on the size the window opens with.
        fConj().resize(1496, 779);
        auto* laParticipe = Enfant<QLabel>(&fConj(), "laParticipe");
        auto* laPasse = Enfant<QLabel>(&fConj(), "laParticipePasse");
        auto* edParticipe = Enfant<QLineEdit>(&fConj(), "edParticipe");
        auto* edPasse = Enfant<QLineEdit>(&fConj(), "edParticipePasse");
        auto* colonne = Enfant<QLineEdit>(&fConj(), "edInfinitif");
        // Layouts are recomputed when events are processed, so the width is polled with QTRY until
        // it settles. The infinitive cell serves as the measure of a full column.
        QTRY_COMPARE(colonne->width(), 272);
        QVERIFY(laPasse->isVisible() && edPasse->isVisible());
        QCOMPARE(edParticipe->width(), 150);

        CliquerDans(&fConj(), "btTComposes");
        // Visibility changes at once with the click and needs no polling, unlike the width that
        // follows from it.
        QVERIFY(!laPasse->isVisible());
        QVERIFY(!edPasse->isVisible());
        QTRY_COMPARE(edParticipe->width(), 272);
        // The labels follow the tenses too: each compound name replaces the simple one in place,
        // and the cells keep their object names.
        QCOMPARE(laParticipe->text(), QString("participe passé composé"));
        QCOMPARE(Enfant<QLabel>(&fConj(), "laInfinitif")->text(), QString("infinitif passé"));
        QCOMPARE(Enfant<QLabel>(&fConj(), "laImperatif")->text(), QString("impératif passé"));
        QCOMPARE(Enfant<QLabel>(&fConj(), "laIndPass")->text(), QString("passé antérieur"));
        QCOMPARE(Enfant<QLabel>(&fConj(), "laSubjImpf")->text(), QString("plus-que-parfait"));

        // Narrower, the columns shrink; the participles still share theirs side by side.
        fConj().resize(1100, 700);
        QTRY_VERIFY(colonne->width() < 272);
        QTRY_VERIFY(edParticipe->width() < 272);
        // Width of the lone participle at the reduced size. After the return to the simple tenses
        // the cell must be narrower than this, which proves that it shares the column again
        // without fixing a pixel value.
        const int seul = edParticipe->width();
        CliquerDans(&fConj(), "btTSimples");
        QVERIFY(laPasse->isVisible() && edPasse->isVisible());
        QTRY_VERIFY(edParticipe->width() < seul);
        // The second cell has to begin strictly beyond the right edge of the first, so the two
        // neither overlap nor touch.
        QVERIFY(edPasse->x() > edParticipe->x() + edParticipe->width());
        QCOMPARE(laParticipe->text(), QString("participe présent"));
        QCOMPARE(laPasse->text(), QString("participe passé"));
        QCOMPARE(Enfant<QLabel>(&fConj(), "laIndCond")->text(), QString("conditionnel présent"));
    }

    void titres_data() {
        QTest::addColumn<QString>("voix");
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("titre");
        QTest::addRow("actif") << "btActif"
                               << "btMasculin"
                               << "Conjugaison du verbe \"aimer\"";
        QTest::addRow("passif") << "btPassif"
                                << "btMasculin"
                                << "Conjugaison du verbe \"aimer\" au passif";
        QTest::addRow("pronominal féminin")
            << "btPronominal"
            << "btFeminin"
            << "Conjugaison du verbe \"aimer\" à la voix pronominale (féminin)";
    }

    void titres() {
        QFETCH(QString, voix);
        QFETCH(QString, genre);
        QFETCH(QString, titre);
        AfficherVerbe("aimer");
        // The gender is clicked before the voice, so the "féminin" expected in the pronominal
        // title also shows that a change of voice keeps the gender.
        CliquerDans(&fConj(), genre);
        CliquerDans(&fConj(), voix);
        QCOMPARE(Titre(), titre);
    }

    void boutonsDeStyle() {
        AfficherVerbe("aimer");
        const auto gras = [](const char* nom) {
            return Enfant<QPushButton>(&fConj(), nom)->font().bold();
        };
        // The Active group is named explicitly, so the answer does not depend on whether the
        // window is active when the palette is read.
        const auto bleu = [](const char* nom) {
            return Enfant<QPushButton>(&fConj(), nom)
                       ->palette()
                       .color(QPalette::Active, QPalette::ButtonText) == QColor(0, 0, 255);
        };
        QVERIFY(gras("btActif") && gras("btAffirmatif") && gras("btTSimples") &&
                gras("btMasculin"));
        QVERIFY(!gras("btPassif") && !gras("btTComposes") && !gras("btFeminin"));
        QVERIFY(!gras("btNegatif") && !gras("btInterrogatif") && !gras("btIntNegatif"));
        // The four form buttons are offered as the other choices, without a hint.
        for (const char* nom : {"btAffirmatif", "btNegatif", "btInterrogatif", "btIntNegatif"}) {
            QVERIFY(Enfant<QPushButton>(&fConj(), nom)->isEnabled());
            QVERIFY(Enfant<QPushButton>(&fConj(), nom)->toolTip().isEmpty());
        }
        QCOMPARE(Enfant<QLabel>(&fConj(), "Label2")->text(), QString("Choisissez la forme:"));
        QVERIFY(Enfant<QLabel>(&fConj(), "Label2")->toolTip().isEmpty());
        QCOMPARE(Enfant<QLabel>(&fConj(), "Label4")->text(), QString("Choisissez le genre:"));

        // One button that is not the default is clicked in each of the four groups, so every
        // default choice has to give way.
        CliquerDans(&fConj(), "btFeminin");
        CliquerDans(&fConj(), "btPassif");
        CliquerDans(&fConj(), "btIntNegatif");
        CliquerDans(&fConj(), "btTComposes");
        QVERIFY(!gras("btActif") && gras("btPassif") && !gras("btPronominal"));
        QVERIFY(!gras("btAffirmatif") && !gras("btNegatif") && !gras("btInterrogatif") &&
                gras("btIntNegatif"));
        QVERIFY(!gras("btTSimples") && gras("btTComposes"));
        QVERIFY(!gras("btMasculin") && gras("btFeminin"));
        // The passive and form choices keep the feminine; the tenses keep the form.
        QCOMPARE(fConj().Etat().GenreChoisi, Gender::Feminine);
        QCOMPARE(fConj().Etat().FormeChoisie, SentenceForm::InterrogativeNegative);
        // The blue follows the choice: the design's four buttons lose it.
        QVERIFY(bleu("btPassif") && bleu("btIntNegatif") && bleu("btTComposes") &&
                bleu("btFeminin"));
        QVERIFY(!bleu("btActif") && !bleu("btAffirmatif") && !bleu("btTSimples") &&
                !bleu("btMasculin") && !bleu("btNegatif"));

        // A new verb starts again from the active voice, the affirmative, simple tenses,
        // masculine.
        AfficherVerbe("chanter");
        QVERIFY(gras("btActif") && gras("btAffirmatif") && gras("btTSimples") &&
                gras("btMasculin"));
        QVERIFY(!gras("btPassif") && !gras("btIntNegatif") && !gras("btTComposes") &&
                !gras("btFeminin"));
        QCOMPARE(Titre(), QString("Conjugaison du verbe \"chanter\""));
        // The marks are at their default here, hence "chant-e".
        QCOMPARE(Cellule("edIndPres11"), QString("je chant-e"));
        QCOMPARE(fConj().Etat().VoixChoisie, Voice::Active);
        QCOMPARE(fConj().Etat().FormeChoisie, SentenceForm::Affirmative);
        QCOMPARE(fConj().Etat().TempsChoisis, TenseKind::Simple);
        QCOMPARE(fConj().Etat().GenreChoisi, Gender::Masculine);
        // chanter has a passive but no pronominal voice.
        QVERIFY(Enfant<QPushButton>(&fConj(), "btPassif")->isEnabled());
        // For such a verb the pronominal button is greyed out but stays in place; for a verb that
        // is itself pronominal it is hidden, as verbePronominal checks.
        QVERIFY(!Enfant<QPushButton>(&fConj(), "btPronominal")->isEnabled());
    }

    // After any sequence of clicks, the chosen button of every group looks like the chosen
    // button of every other group, and the other buttons all look alike.
    void unSeulAspectPourLesChoix_data() {
        QTest::addColumn<QStringList>("clics");
        QTest::newRow("aucun") << QStringList{};
        QTest::newRow("forme négative") << QStringList{"btNegatif"};
        // One click in each group, so that four changed choices are compared with one another at
        // the end.
        QTest::newRow("un par groupe")
            << QStringList{"btPassif", "btInterrogatif", "btTComposes", "btFeminin"};
        QTest::newRow("aller et retour")
            << QStringList{"btNegatif", "btAffirmatif", "btPronominal", "btActif",
                           "btFeminin", "btMasculin",   "btTComposes",  "btTSimples"};
        QTest::newRow("deux fois le même")
            << QStringList{"btIntNegatif", "btIntNegatif", "btPronominal", "btPronominal"};
    }
    void unSeulAspectPourLesChoix() {
        QFETCH(QStringList, clics);
        AfficherVerbe("aimer");
        const QList<QStringList> groupes{
            {"btActif", "btPassif", "btPronominal"},
            {"btAffirmatif", "btNegatif", "btInterrogatif", "btIntNegatif"},
            {"btTSimples", "btTComposes"},
            {"btMasculin", "btFeminin"}};
        // Sums up what the eye sees of a button in one string: font, text colour with the window
        // active and inactive, and background. The checked state is left out, so two buttons
        // compare equal only through their looks.
        const auto aspect = [](QPushButton* b) {
            const QPalette p = b->palette();
            return QStringList{b->font().toString(),
                               p.color(QPalette::Active, QPalette::ButtonText).name(),
                               p.color(QPalette::Inactive, QPalette::ButtonText).name(),
                               p.color(QPalette::Active, QPalette::Button).name()}
                .join('|');
        };
        // Sorts the eleven buttons by checked state and collects their looks in two sets. Since a
        // set drops duplicates, size 1 means that the four chosen buttons look alike, and likewise
        // the seven others.
        const auto verifier = [&](const QString& apres) {
            QSet<QString> choisis, autres;
            for (const QStringList& groupe : groupes) {
                int coches = 0;
                for (const QString& nom : groupe) {
                    auto* b = Enfant<QPushButton>(&fConj(), nom);
                    QVERIFY2(b->isCheckable(), qPrintable(nom));
                    coches += b->isChecked() ? 1 : 0;
                    (b->isChecked() ? choisis : autres).insert(aspect(b));
                }
                // Exactly one button per group may be checked: 0 would mean a group without a
                // choice, 2 a choice that did not release the previous one.
                QVERIFY2(coches == 1, qPrintable(apres + " : " + groupe.join(',')));
            }
            QVERIFY2(choisis.size() == 1, qPrintable(apres));
            QVERIFY2(autres.size() == 1, qPrintable(apres));
            // Reading the first elements relies on the two size checks above, which leave the
            // lambda if either set is empty.
            QVERIFY2(*choisis.begin() != *autres.begin(), qPrintable(apres));
        };
        // The starting state is checked as well, which is all that the "aucun" row tests.
        verifier("au départ");
        for (const QString& nom : clics) {
            CliquerDans(&fConj(), nom);
            // A checkable button normally toggles, so a second click on the chosen one could
            // release it. The "deux fois le même" row depends on this check.
            QVERIFY2(Enfant<QPushButton>(&fConj(), nom)->isChecked(), qPrintable(nom));
            verifier(nom);
        }
    }

    void fermer() {
        AfficherVerbe("aimer");
        CliquerDans(&fConj(), "btClose");
        // Closing only hides the window: the same fConj() is still queried on the next line, then
        // shown again for another verb.
        QVERIFY(!fConj().isVisible());
        QCOMPARE(Enfant<QPushButton>(&fConj(), "btClose")->text(), QString("Fermer"));
        // The next verb choice shows the window again.
        AfficherVerbe("chanter");
        QCOMPARE(Titre(), QString("Conjugaison du verbe \"chanter\""));
    }

    void verbePronominal_data() {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("cellules");
        // Typed with its pronoun, the verb keeps it in the title and the infinitive, and the
        // pronoun follows the person: "je me lave", "il se lave", "lave-toi".
        QTest::addRow("se laver") << "se laver"
                                  << "Conjugaison du verbe \"se laver\""
                                  << QStringList{"edInfinitif=se laver", "edIndPres11=je me lave",
                                                 "edIndPres13=il se lave", "edImperatif12=lave-toi",
                                                 "edParticipePasse=-----"};
        // Typed without a pronoun, yet shown as "se méfier": the pronominal nature comes from the
        // program's own knowledge of the verb, not from what was typed.
        QTest::addRow("méfier (listé)")
            << "méfier"
            << "Conjugaison du verbe \"se méfier\""
            << QStringList{"edInfinitif=se méfier", "edIndPres11=je me méfie",
                           "edImperatif22=méfiez-vous"};
    }

    void verbePronominal() {
        QFETCH(QString, saisi);
        QFETCH(QString, titre);
        QFETCH(QStringList, cellules);
        SansSeparation();
        AfficherVerbe(saisi);
        QCOMPARE(Titre(), titre);
        QVERIFY(!Enfant<QPushButton>(&fConj(), "btPronominal")->isVisible());
        QVERIFY(!Enfant<QPushButton>(&fConj(), "btPassif")->isEnabled());
        VerifierCellules(cellules);
        // Whatever voice button is pressed, the cells stay pronominal and the title plain.
        CliquerDans(&fConj(), "btActif");
        // The same title and cells are expected as before the click, so the active voice must not
        // turn "je me lave" into "je lave".
        QCOMPARE(Titre(), titre);
        VerifierCellules(cellules);
    }

    void verbeImpersonnel() {
        SansSeparation();
        AfficherVerbe("neiger");
        // The subject can only be the impersonal "il", so there is no feminine to choose.
        QVERIFY(!Enfant<QPushButton>(&fConj(), "btFeminin")->isEnabled());
        VerifierCellules({"edInfinitif=neiger", "edIndPres13=il neige", "edIndPres11=-----",
                          "edIndPres23=-----", "edImperatif12=-----", "edSubjPres13=qu'il neige",
                          "edSubjPres21=-----"});
        // An empty cell keeps the default colour; it must not be marked as irregular for lack of a
        // form.
        QCOMPARE(CouleurTexte("edIndPres11"), CouleurParDefaut());
        CliquerDans(&fConj(), "btTComposes");
        VerifierCellules({"edIndPres13=il a neigé", "edIndPres12=-----"});
    }

    void couleurs_data() {
        QTest::addColumn<QString>("verbe");
        QTest::addColumn<bool>("irregularites");
        QTest::addColumn<bool>("exceptions");
        QTest::addColumn<QStringList>("attendues");  // edName=r,g,b or edName=défaut

        // With both options on, irregular forms are red, and the imperfect and infinitive of the
        // same verb keep the default colour: colouring is decided cell by cell.
        QTest::addRow("aller, les deux") << "aller" << true << true
                                         << QStringList{"edIndPres11=rouge", "edIndFut11=rouge",
                                                        "edIndImpf11=défaut", "edInfinitif=défaut"};
        // With irregularities off, the irregular future "enverrai" loses its colour, while the
        // exceptional spelling of "envoie" stays orange. Each option controls its own colour.
        QTest::addRow("envoyer, exceptions")
            << "envoyer" << false << true << QStringList{"edIndFut11=défaut", "edIndPres11=orange"};
        QTest::addRow("manger, irrégularités")
            << "manger" << true << false << QStringList{"edIndPres21=défaut"};
        // Even with both options on, the cells checked for avoir keep the default colour.
        QTest::addRow("avoir, les deux")
            << "avoir" << true << true
            << QStringList{"edIndPres11=défaut", "edIndFut11=défaut", "edSubjPres13=défaut"};
    }

    void couleurs() {
        QFETCH(QString, verbe);
        QFETCH(bool, irregularites);
        QFETCH(bool, exceptions);
        QFETCH(QStringList, attendues);
        // Both options are on at the start, so the commands are triggered only for those the row
        // wants off, before the verb is chosen.
        if (!irregularites) Declencher("mOptionsDisplayIrreg");
        if (!exceptions) Declencher("mOptionsDisplayExcept");
        AfficherVerbe(verbe);
        for (const QString& paire : attendues) {
            const QString nom = paire.section('=', 0, 0);
            const QString valeur = paire.section('=', 1);
            // The default colour stands for "défaut". Any other word goes through the lookup,
            // where "rouge" gives red and everything else orange.
            QColor attendue = CouleurParDefaut();
            if (valeur != "défaut")
                attendue = VersQColor(ValeurCouleur(
                    valeur == "rouge" ? CouleurCellule::Rouge : CouleurCellule::Orange,
                    Theme::Clair));
            QVERIFY2(CouleurTexte(nom) == attendue,
                     qPrintable(nom + " (" + Cellule(nom) + "): " + CouleurTexte(nom).name() +
                                " au lieu de " + attendue.name()));
        }
    }

    void separations_data() {
        QTest::addColumn<bool>("terminaison");
        QTest::addColumn<bool>("racine");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<QString>("attendu12");
        // With both marks, "envoie" is split into the root "env", the altered part "oi" and the
        // ending "e". With the ending mark alone, the first two stay joined: "envoi-e".
        QTest::addRow("les deux") << true << true << "j'env-oi-e"
                                  << "tu env-oi-es";
        QTest::addRow("terminaison seule") << true << false << "j'envoi-e"
                                           << "tu envoi-es";
        QTest::addRow("aucune") << false << false << "j'envoie"
                                << "tu envoies";
        // Same expected text as in the "aucune" row: the root mark has no effect without the
        // ending mark.
        QTest::addRow("racine seule") << false << true << "j'envoie"
                                      << "tu envoies";
    }

    void separations() {
        QFETCH(bool, terminaison);
        QFETCH(bool, racine);
        QFETCH(QString, attendu);
        QFETCH(QString, attendu12);
        // The model file of envoyer marks the root apart in every form.
        if (!terminaison) Declencher("mOptionsDisplaySep");
        // With the ending option off, the root option is disabled; its mark alone changes
        // nothing.
        Action("mOptionsDisplaySepRacine")->setChecked(racine);
        AfficherVerbe("envoyer");
        QCOMPARE(Cellule("edIndPres11"), attendu);
        QCOMPARE(Cellule("edIndPres12"), attendu12);
    }

    // The table keeps reading its own verb's model file when a drill has chosen another.
    void autreFichierModeleEntreTemps() {
        SansSeparation();
        AfficherVerbe("aimer");
        Activer(&fConjER());
        // Uses the main window's own model files and model verb, as a drill would, which replaces
        // the file that was chosen for aimer.
        ChoisirFichierModele(fConjER().Modeles(), ChercherVerbe("aller", fConjER().ListeVerbes()),
                             fConjER().ModelVerb());
        // Makes sure that the disturbance took place; if the file had not changed, the rest of the
        // test would pass without proving anything.
        QCOMPARE(fConjER().Modeles().FichierModele(), std::string("aller.txt"));
        // The cell is emptied so that "j'aime" can come back only through a fresh fill when the
        // table becomes active. Without this, the old text would satisfy the check.
        Enfant<QLineEdit>(&fConj(), "edIndPres11")->clear();
        Activer(&fConj());
        VerifierCellules({"edIndPres11=j'aime", "edIndFut13=il aimera", "edInfinitif=aimer"});
    }

    // A table already on screen shows a new verb only when it becomes active again.
    void nouveauVerbeALActivation() {
        SansSeparation();
        AfficherVerbe("aimer");
        Activer(&fConjER());
        // The dialog is driven directly here because AfficherVerbe ends by activating the table,
        // which would skip the moment under test.
        RepondreModaux([] { Declencher("mConjConj"); }, {[](QWidget* d) {
                           auto* edit = Enfant<QLineEdit>(d, "edVerbe");
                           edit->clear();
                           Saisir(edit, "chanter");
                           CliquerDans(d, "btOK");
                       }});
        // The state already holds the new verb while the cells may still show the old one.
        QCOMPARE(fConj().Etat().VerbeAffiche.Infinitif, std::string("chanter"));
        // The window system may already have given the table the focus after the dialog closed, in
        // which case it has been refilled. The old text is therefore expected only if the table is
        // not active.
        if (QApplication::activeWindow() != &fConj())
            QCOMPARE(Cellule("edInfinitif"), QString("aimer"));
        Activer(&fConj());
        QCOMPARE(Cellule("edInfinitif"), QString("chanter"));
        QCOMPARE(Titre(), QString("Conjugaison du verbe \"chanter\""));
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the code that moc generates from it has to be
// included at the end, after the class definition.
CONJER_TEST_MAIN(TableTest)
#include "table_test.moc"
