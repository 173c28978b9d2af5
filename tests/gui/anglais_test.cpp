// The windows in English: run with an English system locale (LANG=en_US.UTF-8) and the language
// left to the system, every window, message box and help shows no French interface text. The
// conjugated forms and the drill questions stay French; they are left out of the check. The
// translation file has every entry translated.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QXmlStreamReader>

#include "conj.h"
#include "conjER.h"
#include "harness.h"
#include "help.h"
#include "langue.h"
#include "selectconj.h"
#include "selectex.h"
#include "unknownconj.h"
#include "verbchoice/verbeinconnu.h"

namespace {

// Words of the French interface that no English text of it holds.
const QRegularExpression MotsFrancais(
    "\\b(le|la|les|des|du|et|pour|avec|verbe|verbes|voix|forme|formes|temps|choisissez|"
    "sélection|sélectionnez|désélectionnez|exercice|exercices|réponse|fermer|aide|conjugaison|"
    "fichier|fichiers|annuler|erreur|personne|nombre|réussite|faux|masculin|féminin|vous|votre|"
    "affichage|quitter|langue|système|indicatif|subjonctif|impératif|participe|infinitif|"
    "présent|imparfait|futur|conditionnel|inconnu|auxiliaire|genre|modes|terminé|utilisez|"
    "bonne|aucun|aucune|impersonnel|pronominale|existantes|spéciaux|réguliers|irréguliers|"
    "séparation|afficher|réforme|garder|utiliser|programme|grammaire|questions posées)\\b",
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// Texts of the interface that name a language in its own tongue.
const QStringList NomsDeLangues{"&Français"};

// Returns an empty list or a list of one fault, so callers can append the result without testing
// it. Only the first French word found is named: "Fermer" at btClose gives "btClose: « Fermer »
// (Fermer)". The exemption for language names compares the whole text, ampersand included.
QStringList Francais(const QString& lieu, const QString& texte) {
    if (texte.isEmpty() || NomsDeLangues.contains(texte)) return {};
    // The pattern matches whole words, so "describes" does not trip on "des", while "&Aide" is
    // caught because the ampersand is no letter. The Unicode option makes accented letters count
    // as word characters; without it "terminé" at the end of a text would have no word boundary
    // after its é and would pass.
    const auto m = MotsFrancais.match(texte);
    if (!m.hasMatch()) return {};
    return {lieu + ": « " + texte + " » (" + m.captured() + ")"};
}

// The interface texts of a window and of what it holds: captions, labels, buttons, menus,
// accessible names and tooltips. The edit boxes hold forms and questions: only their names count.
QStringList TextesFrancais(QWidget* fenetre) {
    // Only the title of the window itself is read. The loop below takes the other texts from it
    // and from its descendants at any depth, hidden ones included.
    QStringList fautes = Francais(fenetre->objectName() + " (titre)", fenetre->windowTitle());
    QList<QWidget*> widgets = fenetre->findChildren<QWidget*>();
    // findChildren returns descendants only, so the window is added by hand to have its own
    // accessible name and tooltip read.
    widgets.prepend(fenetre);
    for (QWidget* w : widgets) {
        const QString lieu = w->objectName();
        fautes << Francais(lieu + " (nom accessible)", w->accessibleName())
               << Francais(lieu + " (bulle)", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) fautes << Francais(lieu, l->text());
        // QAbstractButton covers push buttons, check boxes and radio buttons alike.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) fautes << Francais(lieu, b->text());
        // Menu entries are QAction objects, not widgets, so the search above does not reach them.
        // They are read through the menu that holds them.
        if (auto* m = qobject_cast<QMenu*>(w)) {
            fautes << Francais(lieu, m->title());
            for (QAction* a : m->actions()) fautes << Francais(a->objectName(), a->text());
        }
    }
    return fautes;
}

// Gathers the faults before checking, so one failure lists them all. A failing QVERIFY2 returns
// from this function only: the test is marked as failed, but its caller runs on.
void VerifierAnglais(QWidget* fenetre) {
    const QStringList fautes = TextesFrancais(fenetre);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
}

// Reads the title and text recorded for each window, which works after the windows have closed. An
// empty list passes, so a test that needs a box to have opened must check the count itself.
void VerifierBoites(const QList<ModalVu>& vus) {
    QStringList fautes;
    for (const ModalVu& vu : vus)
        fautes << Francais(vu.nom, vu.titre) << Francais(vu.nom, vu.texte);
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
}

// Goes through the verb dialog as a user would, checking its English on the way, and leaves the
// conjugation window active for the caller.
void AfficherVerbe(const QString& verbe) {
    Activer(&fConjER());
    const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                                        VerifierAnglais(d);
                                        Enfant<QLineEdit>(d, "edVerbe")->setText(verbe);
                                        CliquerDans(d, "btOK");
                                    }});
    // Exactly one modal window means the dialog took the verb; a message box about it would have
    // made a second.
    QCOMPARE(vus.size(), 1);
    Activer(&fConj());
}

}  // namespace

// Qt Test runs initTestCase once, so the language choice is stored before the program first
// starts. It then runs init and cleanup around each test function and each data row, so a test
// sets up the verb, selection or drill it needs. Most checks pair the word search with a few exact
// English texts, since a blank text would pass the search.
class AnglaisTest : public QObject {
    Q_OBJECT

  private slots:
    // The language is the system's: English here.
    void initTestCase() { EnregistrerChoix(ChoixLangue::Systeme); }
    void init() { DemarrerProgramme(); }
    void cleanup() { ArreterProgramme(); }

    void langueDuSysteme() {
        // Follows the setting through three stages: what the choice resolves to, what the running
        // program uses, and which menu entry is ticked.
        QCOMPARE(LangueDuChoix(ChoixLangue::Systeme), Langue::Anglais);
        QCOMPARE(Programme().Langues().Active(), Langue::Anglais);
        QVERIFY(Action("mOptionsLangueSysteme")->isChecked());
    }

    void fenetrePrincipale() {
        VerifierAnglais(&fConjER());
        QCOMPARE(Bouton("btAnswer")->text(), QString("&Answer"));
        QCOMPARE(fConjER().menuBar()->actions()[0]->text(), QString("&Conjugation"));
    }

    void exercice() {
        // Two questions are enough for one wrong and one right answer, and the second answer ends
        // the drill and opens the summary.
        Edit("edQuestions")->setText("2");
        Cliquer("btQuestion");
        VerifierAnglais(&fConjER());
        // "faux" is one of the words searched for, but edit box contents are not read, so typing
        // it here cannot fail the check.
        Edit("edAnswer")->setText("faux");
        Cliquer("btAnswer");
        // The answer expected is French: the words before it are not.
        QVERIFY(Edit("edEvaluation")->text().startsWith("Wrong! The correct conjugation is: "));
        Cliquer("btQuestion");
        Edit("edAnswer")
            ->setText(QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        // The summary, with the mistake of the first question, is in English too.
        const auto vus = RepondreModaux([] { Cliquer("btAnswer"); }, {[](QWidget* d) {
                                            // The summary is checked while it is still open.
                                            // AppuyerOK() returns a handler, which is called at
                                            // once on this window to close it.
                                            VerifierAnglais(d);
                                            AppuyerOK()(d);
                                        }});
        QCOMPARE(Edit("edEvaluation")->text(), QString("Right answer!"));
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercise finished"));
        VerifierBoites(vus);
        VerifierAnglais(&fConjER());
    }

    void tableau_data() {
        QTest::addColumn<QString>("bouton");
        // One row per button, named after it, so a failure tells which display of the table holds
        // the French text.
        for (const char* b : {"btActif", "btPassif", "btNegatif", "btTComposes", "btFeminin"})
            QTest::newRow(b) << b;
    }
    void tableau() {
        QFETCH(QString, bouton);
        AfficherVerbe("aimer");
        CliquerDans(&fConj(), bouton);
        VerifierAnglais(&fConj());
        QVERIFY(Enfant<QLabel>(&fConj(), "stTitle")->text().startsWith("Conjugation of the verb"));
        // Only the end of the name is compared. The leading space requires some text before the
        // mood.
        QVERIFY(Enfant<QLineEdit>(&fConj(), "edIndPres11")
                    ->accessibleName()
                    .endsWith(" indicative, 1st person singular"));
    }

    void selectionDesExercices() {
        const auto vus = RepondreModaux([] { Declencher("mConjER"); }, {[](QWidget* d) {
                                            VerifierAnglais(d);
                                            CliquerDans(d, "btNone");
                                            CliquerDans(d, "btOK");  // nothing ticked
                                            // The refused OK leaves the dialog open, so Cancel has
                                            // to close it before the modal call can return.
                                            CliquerDans(d, "btCancel");
                                        }});
        // Guards the index below: entry 0 is the selection dialog, already checked by its handler,
        // and entry 1 is the refusal.
        QVERIFY(vus.size() >= 2);
        QCOMPARE(vus[1].titre, QString("Invalid selection"));
        VerifierBoites(vus.mid(1));
    }

    // A message the core writes: why a selection asks no question.
    void messageDuCoeur() {
        // The interrogative form in the subjunctive alone: no question exists.
        const auto vus = RepondreModaux(
            [] { Declencher("mConjER"); }, {[](QWidget* d) {
                const QList<QPair<const char*, bool>> cases{
                    {"cbInd", false},  {"cbSubj", true}, {"cbMOthers", false}, {"cbFAff", false},
                    {"cbFNeg", false}, {"cbFInt", true}, {"cbFIntNeg", false}};
                // Each box is set to a stated value rather than toggled, so the result does not
                // depend on how these boxes stood when the dialog opened.
                for (const auto& [nom, coche] : cases) Enfant<QCheckBox>(d, nom)->setChecked(coche);
                CliquerDans(d, "btOK");
            }});
        // The dialog accepts this selection without a message, since something is ticked. The
        // refusal comes only when a question is asked.
        QCOMPARE(vus.size(), 1);
        const auto boites = RepondreBoites([] { Cliquer("btQuestion"); });
        QCOMPARE(boites.size(), 1);
        QCOMPARE(boites[0].titre, QString("Invalid selection"));
        VerifierBoites(boites);
    }

    void choixDuVerbe() {
        const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[](QWidget* d) {
                                            VerifierAnglais(d);
                                            Enfant<QLineEdit>(d, "edVerbe")->setText("prendres");
                                            CliquerDans(d, "btOK");
                                            // Cancel is clicked only if OK left the dialog open,
                                            // so the handler suits both outcomes.
                                            if (d->isVisible()) CliquerDans(d, "btCancel");
                                        }});
        QVERIFY(vus.size() >= 2);
        VerifierBoites(vus.mid(1));
    }

    void verbeInconnu() {
        fUnknown().DefinirVerbe(VerbeInconnu("bidouiller"));
        const auto vus = RepondreModaux([] { fUnknown().exec(); }, {[](QWidget* d) {
                                            VerifierAnglais(d);
                                            // click() emits clicked as a user's click does;
                                            // setChecked() would not.
                                            Enfant<QCheckBox>(d, "cbVImpersonnel")->click();
                                            Enfant<QCheckBox>(d, "cbPassif")->click();
                                            CliquerDans(d, "btOK");
                                            if (d->isVisible()) CliquerDans(d, "btCancel");
                                        }});
        // If no box followed the dialog, mid(1) is empty and this passes. The dialog itself was
        // checked in its handler.
        VerifierBoites(vus.mid(1));
    }

    void aideEtInformation_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("aide") << "mHelpHelp"
                              << "help_en.txt";
        QTest::newRow("conjugaison") << "mHelpConj"
                                     << "conj_en.txt";
        QTest::newRow("verbes en -er") << "mHelpConjER"
                                       << "conjER_en.txt";
    }
    void aideEtInformation() {
        QFETCH(QString, action);
        QFETCH(QString, fichier);
        Declencher(action);
        VerifierAnglais(&fHelp());
        // The word search skips edit boxes, so comparing with the whole English file is what
        // covers the help text.
        QCOMPARE(Enfant<QPlainTextEdit>(&fHelp(), "memoHelp")->toPlainText(),
                 TfHelp::LireTexte(DossierDonneesTest() / fichier.toStdString()));
        Activer(&fConjER());
        const auto vus = RepondreBoites([] { Declencher("mHelpAbout"); });
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("French grammar"));
        VerifierBoites(vus);
    }

    // The windows of the learner's record: the progress window (its grid headed by English
    // names of kinds of verbs and moods), the profile name dialog and the deletion of the last
    // profile, refused with a message of the core.
    void profilsEtProgres() {
        auto vus = RepondreModaux([] { Declencher("mProgres"); }, {[](QWidget* d) {
                                      VerifierAnglais(d);
                                      auto* grille = Enfant<QTableWidget>(d, "tbCompetences");
                                      // Header cells are table items, not widgets, so
                                      // VerifierAnglais does not see them. They are collected and
                                      // searched here.
                                      QStringList entetes;
                                      for (int i = 0; i < grille->rowCount(); ++i)
                                          entetes << grille->verticalHeaderItem(i)->text();
                                      for (int i = 0; i < grille->columnCount(); ++i)
                                          entetes << grille->horizontalHeaderItem(i)->text();
                                      // These two exact headers also show that the list was really
                                      // filled, as an empty one would pass the word search.
                                      QVERIFY(entetes.contains("regular verbs"));
                                      QVERIFY(entetes.contains("indicative\npresent"));
                                      QStringList fautes;
                                      for (const QString& e : entetes)
                                          fautes << Francais("tbCompetences", e);
                                      QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join('\n')));
                                      CliquerDans(d, "btClose");
                                  }});
        QCOMPARE(vus.size(), 1);
        vus = RepondreModaux([] { Declencher("mProfilCreer"); }, {[](QWidget* d) {
                                 VerifierAnglais(d);
                                 qobject_cast<QDialog*>(d)->reject();
                             }});
        QCOMPARE(vus.size(), 1);
        vus = RepondreModaux([] { Declencher("mProfilSupprimer"); }, {[](QWidget* d) {
                                 VerifierAnglais(d);
                                 // The button is found by its English label. Under any other label
                                 // nothing would be clicked, and the refusal expected below would
                                 // not appear.
                                 for (QAbstractButton* b : qobject_cast<QMessageBox*>(d)->buttons())
                                     if (b->text() == "Delete") b->click();
                             }});
        QVERIFY(vus.size() >= 2);
        QCOMPARE(vus[0].titre, QString("Delete profile"));
        QCOMPARE(vus[1].texte, QString("The last profile cannot be deleted."));
        VerifierBoites(vus);
    }

    // The check finds the French windows.
    void laVerificationVoitLeFrancais() {
        Programme().Langues().Appliquer(Langue::Francais);
        // AfficherVerbe cannot be used here, because it requires the dialog to be in English.
        RepondreModaux([] { Declencher("mConjConj"); }, {[](QWidget* d) {
                           Enfant<QLineEdit>(d, "edVerbe")->setText("aimer");
                           CliquerDans(d, "btOK");
                       }});
        // A control on the search itself: if it found nothing in French windows, the English
        // checks would prove nothing.
        QVERIFY(TextesFrancais(&fConjER()).size() > 20);
        QVERIFY(TextesFrancais(&fConj()).size() > 20);
        Programme().Langues().Appliquer(Langue::Anglais);
        VerifierAnglais(&fConjER());
        VerifierAnglais(&fConj());
    }

    // Every entry of the translation file is translated, none left unfinished or empty.
    void traductionComplete() {
        QFile ts(CONJER_TS_FILE);
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        int messages = 0;
        QStringList manquants;
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            // readElementText stops on the closing source tag, so the next test skips to the
            // following element. The text is kept to name the entry if its translation is missing.
            if (xml.name() == QLatin1String("source")) source = xml.readElementText();
            if (xml.name() != QLatin1String("translation")) continue;
            ++messages;
            // The attribute must be read first, because readElementText moves past the opening
            // tag.
            const QString type = xml.attributes().value("type").toString();
            const QString traduction = xml.readElementText();
            // An entry with text but marked type="unfinished" counts as missing, as does one
            // holding only spaces.
            if (!type.isEmpty() || traduction.trimmed().isEmpty()) manquants << source;
        }
        // atEnd() is also true after a parse error, so without this check a broken file would look
        // like a short, complete one.
        QVERIFY(!xml.hasError());
        // Keeps a nearly empty file, which would have nothing missing, from passing.
        QVERIFY(messages > 100);
        QVERIFY2(manquants.isEmpty(), qPrintable(manquants.join('\n')));
    }
};

CONJER_TEST_MAIN(AnglaisTest)
#include "anglais_test.moc"
