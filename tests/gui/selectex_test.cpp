// The exercise selection dialog and the drill it starts.
#include "selectex.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "conjER.h"
#include "drill/typeexercice.h"
#include "harness.h"

namespace {

QCheckBox* Case(const QString& nom) { return Enfant<QCheckBox>(&fSelectEx(), nom); }

const QStringList NomsCases = {
    "cbRegular", "cbAller",  "cbEnvoyer", "cbCER",     "cbE_ER", "cbGER",     "cbELER",  "cbAYER",
    "cbActif",   "cbPassif", "cbPron",    "cbInd",     "cbSubj", "cbMOthers", "cbTSimp", "cbTComp",
    "cbFAff",    "cbFNeg",   "cbFInt",    "cbFIntNeg", "cbMasc", "cbFem"};

// A box state written in groups ("xxxxxxxx x.. xxx xx x... x."), without its blanks.
QString E(QString etat) { return etat.remove(' '); }

// The ticked boxes as a string of 'x' and '.', in the order of NomsCases.
QString Etat() { return Coches(&fSelectEx(), NomsCases); }

void Poser(const QString& etat) {
    for (int i = 0; i < NomsCases.size(); ++i)
        Enfant<QCheckBox>(&fSelectEx(), NomsCases[i])->setChecked(etat[i] == 'x');
}

void CliquerTitre(const QString& nom) {
    auto* titre = Enfant<QLabel>(&fSelectEx(), nom);
    QVERIFY(titre != nullptr);
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), titre->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5),
                        titre->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(titre, &appui);
    QApplication::sendEvent(titre, &relache);
}

// Opens the dialog from the menu, runs `dans` inside it, and leaves it with OK.
QList<ModalVu> AvecDialogue(const std::function<void()>& dans, QList<Reponse> suite = {}) {
    QList<Reponse> reponses{[dans](QWidget*) {
        dans();
        CliquerDans(&fSelectEx(), "btOK");
    }};
    reponses += suite;
    return RepondreModaux([] { Declencher("mConjER"); }, reponses);
}

}  // namespace

class SelectExTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void startStateAndCaptions() {
        QCOMPARE(fSelectEx().windowTitle(), QString("Conjugaison des verbes en -er"));
        QCOMPARE(Etat(), E("xxxxxxxx x.. xxx xx x... x."));
        QCOMPARE(Case("cbAller")->text(), QString(" Verbes ALLER/Y ALLER/S'EN ALLER"));
        const QStringList formes{" Forme affirmative", " Forme négative", " Forme interrogative",
                                 " Forme interrogative-négative"};
        const QStringList casesFormes{"cbFAff", "cbFNeg", "cbFInt", "cbFIntNeg"};
        for (qsizetype i = 0; i < casesFormes.size(); ++i) {
            QCOMPARE(Case(casesFormes[i])->text(), formes[i]);
            QVERIFY(Case(casesFormes[i])->isEnabled());
        }
        // The form heading is offered as the other headings, without a hint.
        auto* stFormes = Enfant<QLabel>(&fSelectEx(), "stFormes");
        QCOMPARE(stFormes->text(), QString("Forme:"));
        QVERIFY(stFormes->isEnabled());
        QVERIFY(stFormes->toolTip().isEmpty());
        QCOMPARE(stFormes->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Enfant<QPushButton>(&fSelectEx(), "btDefaults")->text(),
                 QString("Sélectionnez défauts"));
        QVERIFY(Enfant<QPushButton>(&fSelectEx(), "btOK")->font().bold());
        QCOMPARE(Case("cbELER")->text(), QString(" Verbes en -ELER/-ETER"));
    }

    // Three columns in the design's order, 17-pixel boxes, bold and underlined headings, the
    // buttons in a row below.
    void disposition() {
        fSelectEx().show();
        QVERIFY(QTest::qWaitForWindowExposed(&fSelectEx()));
        const auto pos = [](const char* nom) {
            QWidget* w = Enfant<QWidget>(&fSelectEx(), nom);
            return w->mapTo(&fSelectEx(), QPoint(0, 0));
        };
        const QList<QStringList> colonnes{
            {"StaticText1", "cbRegular", "laIrreg", "cbAller", "cbEnvoyer", "laExcept", "cbCER",
             "cbE_ER", "cbGER", "cbELER", "cbAYER"},
            {"stVoix", "cbActif", "cbPassif", "cbPron", "stModes", "cbInd", "cbSubj", "cbMOthers",
             "stTemps", "cbTSimp", "cbTComp"},
            {"stFormes", "cbFAff", "cbFNeg", "cbFInt", "cbFIntNeg", "stGenres", "cbMasc", "cbFem"}};
        for (qsizetype c = 0; c < colonnes.size(); ++c)
            for (qsizetype i = 1; i < colonnes[c].size(); ++i) {
                const QByteArray nom = colonnes[c][i].toLatin1(),
                                 avant = colonnes[c][i - 1].toLatin1();
                QCOMPARE(pos(nom).x(), pos(avant).x());
                QVERIFY2(pos(nom).y() > pos(avant).y(), nom.constData());
                if (c > 0) QVERIFY(pos(nom).x() > pos(colonnes[c - 1][0].toLatin1()).x());
            }
        const QStringList boutons{"btDefaults", "btAll", "btNone", "btCancel", "btOK"};
        for (qsizetype i = 1; i < boutons.size(); ++i) {
            QCOMPARE(pos(boutons[i].toLatin1()).y(), pos("btDefaults").y());
            QVERIFY(pos(boutons[i].toLatin1()).x() > pos(boutons[i - 1].toLatin1()).x());
        }
        QVERIFY(pos("btDefaults").y() > pos("cbAYER").y());
        for (QCheckBox* c : fSelectEx().findChildren<QCheckBox*>())
            QCOMPARE(QFontInfo(c->font()).pixelSize(), 17);
        for (const char* titre :
             {"StaticText1", "stVoix", "stModes", "stTemps", "stFormes", "stGenres"})
            QVERIFY(Enfant<QLabel>(&fSelectEx(), titre)->font().bold());
        for (const char* titre : {"laIrreg", "laExcept"})
            QVERIFY(Enfant<QLabel>(&fSelectEx(), titre)->font().underline());
        fSelectEx().hide();
    }

    void okMessagesInOrder_data() {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<QString>("mot");
        QTest::newRow("rien") << "................x....."
                              << "les verbes!";
        QTest::newRow("voix") << E("x....... ...xxx xx x... x.") << "les voix!";
        QTest::newRow("modes") << E("x.......x.. ... xx x... x.") << "les modes!";
        QTest::newRow("formes") << E("x.......x.. xxx xx .... x.") << "les formes!";
        QTest::newRow("formes avant temps") << E("x.......x.. xxx .. .... x.") << "les formes!";
        QTest::newRow("temps") << E("x.......x.. xxx .. x... x.") << "les temps!";
        QTest::newRow("genres") << E("x.......x.. xxx xx x... ..") << "les genres!";
    }
    void okMessagesInOrder() {
        QFETCH(QString, etat);
        QFETCH(QString, mot);
        etat.remove(' ');
        Poser(etat);
        const auto vus = RepondreModaux([] { CliquerDans(&fSelectEx(), "btOK"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Sélection invalide"));
        QCOMPARE(vus[0].icone, QMessageBox::Critical);
        QCOMPARE(vus[0].texte, "Vous avez oublié de choisir " + mot);
        QCOMPARE(Etat(), etat);
    }

    void allerWithPassiveIsWarnedThenVoicesReported() {
        Poser(E(".x...... .x. xxx xx x... x."));
        QList<ModalVu> vus =
            RepondreModaux([] { CliquerDans(&fSelectEx(), "btOK"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].icone, QMessageBox::Warning);
        QCOMPARE(vus[0].texte,
                 QString("Aller n'a pas de voix passive! Voix passive désélectionnée."));
        QVERIFY(!Case("cbPassif")->isChecked());
        vus = RepondreModaux([] { CliquerDans(&fSelectEx(), "btOK"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].texte, QString("Vous avez oublié de choisir les voix!"));
        // envoyer alone with the passive voice is accepted.
        Poser(E("..x..... .x. xxx xx x... x."));
        vus = RepondreModaux([] { CliquerDans(&fSelectEx(), "btOK"); }, {});
        QCOMPARE(vus.size(), 0);
        QCOMPARE(fSelectEx().result(), int(QDialog::Accepted));
    }

    void selectionButtonsAndHeadings() {
        CliquerDans(&fSelectEx(), "btNone");
        QCOMPARE(Etat(), E("........ ... ... .. .... .."));
        CliquerDans(&fSelectEx(), "btAll");
        QCOMPARE(Etat(), E("xxxxxxxx xxx xxx xx xxxx xx"));
        CliquerDans(&fSelectEx(), "btDefaults");
        QCOMPARE(Etat(), E("xxxxxxxx x.. xxx xx x... xx"));
        // First click on "Voix:" ticks the three voices, on "Genre:" unticks both genders.
        CliquerTitre("stVoix");
        QCOMPARE(Etat().mid(8, 3), QString("xxx"));
        CliquerTitre("stVoix");
        QCOMPARE(Etat().mid(8, 3), QString("..."));
        CliquerTitre("stGenres");
        QCOMPARE(Etat().mid(20, 2), QString(".."));
        CliquerTitre("laIrreg");
        QCOMPARE(Etat().mid(1, 2), QString(".."));
        CliquerTitre("laExcept");
        QCOMPARE(Etat().mid(3, 5), QString("....."));
        CliquerTitre("stModes");
        CliquerTitre("stTemps");
        QCOMPARE(Etat().mid(11, 5), QString("....."));
        // First click on "Forme:" ticks the four forms, whatever they held; the second unticks
        // them.
        QCOMPARE(Etat().mid(16, 4), QString("x..."));
        CliquerTitre("stFormes");
        QCOMPARE(Etat().mid(16, 4), QString("xxxx"));
        CliquerTitre("stFormes");
        QCOMPARE(Etat().mid(16, 4), QString("...."));
        CliquerTitre("stFormes");
        QCOMPARE(Etat(), E("x....... ... ... .. xxxx .."));
    }

    void cancelRestoresTheOpeningStateAndStartsADrill() {
        QString pendant;
        const auto vus = RepondreModaux([] { Declencher("mConjER"); },
                                        {[&](QWidget*) {
                                             CliquerDans(&fSelectEx(), "btNone");
                                             // Closing the dialog's own message
                                             // box does not record the states
                                             // again.
                                             CliquerDans(&fSelectEx(), "btOK");
                                             CliquerDans(&fSelectEx(), "btAll");
                                             pendant = Etat();
                                             CliquerDans(&fSelectEx(), "btCancel");
                                         },
                                         AppuyerOK()});
        QCOMPARE(pendant, E("xxxxxxxx xxx xxx xx xxxx xx"));
        QCOMPARE(Etat(), E("xxxxxxxx x.. xxx xx x... x."));
        QCOMPARE(fSelectEx().result(), int(QDialog::Rejected));
        QCOMPARE(TexteTypeExercice(fConjER().Selection().verbes), std::string("er_all"));
        QVERIFY(!fConjER().Reglages().selFem);  // copied from the dialog even after Cancel
        QCOMPARE(fConjER().SeanceEnCours().Numero(), 0);
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].texte, QString("Vous avez oublié de choisir les verbes!"));
    }

    void escapeActsAsCancel() {
        RepondreModaux([] { Declencher("mConjER"); }, {[](QWidget*) {
                           CliquerDans(&fSelectEx(), "btNone");
                           QTest::keyClick(&fSelectEx(), Qt::Key_Escape);
                       }});
        QCOMPARE(Etat(), E("xxxxxxxx x.. xxx xx x... x."));
        QVERIFY(!fSelectEx().isVisible());
    }

    void okSetsTypeCodeSettingsAndTitle_data() {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("titre");
        QTest::newRow("aller") << E(".x...... x.. xxx xx x... x.") << "aller"
                               << "Conjugaison: Verbe ALLER";
        QTest::newRow("envoyer") << E("..x..... x.x xxx xx x... xx") << "envoyer"
                                 << "Conjugaison: Verbe ENVOYER";
        QTest::newRow("réguliers") << E("x....... x.. x.. .x x... xx") << "er_allreg+noirr+nospec"
                                   << "Conjugaison: Verbes en -ER";
        QTest::newRow("formes") << E("x....... x.. xxx xx .xx. x.") << "er_allreg+noirr+nospec"
                                << "Conjugaison: Verbes en -ER";
        QTest::newRow("interrogative-négative seule")
            << E("x....... x.. x.. x. ...x .x") << "er_allreg+noirr+nospec"
            << "Conjugaison: Verbes en -ER";
    }
    void okSetsTypeCodeSettingsAndTitle() {
        QFETCH(QString, etat);
        QFETCH(QString, code);
        QFETCH(QString, titre);
        etat.remove(' ');
        AvecDialogue([etat] { Poser(etat); });
        QCOMPARE(QString::fromStdString(TexteTypeExercice(fConjER().Selection().verbes)), code);
        QCOMPARE(Libelle("stTitle")->text(), titre);
        // Every category box, the four forms included, reaches the drill settings.
        const ReglagesExercice& r = fConjER().Reglages();
        const bool lus[] = {r.selActif,   r.selPassif,  r.selPron,  r.selInd,  r.selSubj,
                            r.selMOthers, r.selTSimp,   r.selTComp, r.selFAff, r.selFNeg,
                            r.selFInt,    r.selFIntNeg, r.selMasc,  r.selFem};
        for (int i = 0; i < 14; ++i) QCOMPARE(lus[i], etat[8 + i] == 'x');
        // The drill then draws within the selection.
        Edit("edQuestions")->setText("20");
        for (int i = 0; i < 20; ++i) {
            Cliquer("btQuestion");
            const std::string& inf = fConjER().VerbeCourant().Infinitif;
            if (code == "aller") QVERIFY(inf == "aller" || inf == "en aller" || inf == "y aller");
            if (code == "envoyer") QVERIFY(inf == "envoyer" || inf == "renvoyer");
            if (code.startsWith("er_"))
                QVERIFY(fConjER().VerbeCourant().Classe == VerbClass::Regular ||
                        fConjER().VerbeCourant().Classe == VerbClass::Model);
            // In one of the ticked forms, named at the end of the question unless affirmative.
            const QString question = Edit("edExercise")->text();
            const auto finit = [&question](const char* forme) {
                return question.endsWith(QString(", forme ") + forme);
            };
            QVERIFY2(finit("négative")        ? r.selFNeg
                     : finit("interrogative") ? r.selFInt
                     : finit("interrogative-négative")
                         ? r.selFIntNeg
                         : !question.contains(", forme ") && r.selFAff,
                     qPrintable(question));
        }
    }

    // The boxes of the 2nd and 3rd groups: unticked at the start and by the defaults, ticked by
    // "Sélectionnez tout"; ticked, their verbs are asked and the title names the groups.
    void groupsSetTypeCodeAndTitle() {
        QCOMPARE(Case("cbGroupe2")->text(), QString(" Verbes du 2e groupe (finir)"));
        QCOMPARE(Case("cbGroupe3")->text(), QString(" Verbes du 3e groupe (prendre, venir...)"));
        struct Cas {
            QString etat;
            bool deux, trois;
            QString code, titre;
        };
        const Cas cas[] = {
            {E("........ x.. xxx xx x... x."), false, true, "groupe3",
             "Conjugaison: Verbes du 3e groupe"},
            {E("........ x.. xxx xx x... x."), true, true, "groupe2+groupe3",
             "Conjugaison: Verbes du 2e et du 3e groupe"},
            {E("x....... x.. xxx xx x... x."), true, false, "er_allreg+noirr+nospec+groupe2",
             "Conjugaison: Verbes en -ER et du 2e groupe"},
            {E("xxxxxxxx x.. xxx xx x... x."), true, true, "er_all+groupe2+groupe3",
             "Conjugaison: Verbes en -ER, du 2e et du 3e groupe"},
            // aller with a group is a kind of verbs, not the verb aller alone.
            {E(".x...... x.. xxx xx x... x."), false, true, "er_noreg+someirr+nospec+groupe3",
             "Conjugaison: Verbes en -ER et du 3e groupe"},
        };
        for (const Cas& c : cas) {
            AvecDialogue([&c] {
                Poser(c.etat);
                Case("cbGroupe2")->setChecked(c.deux);
                Case("cbGroupe3")->setChecked(c.trois);
            });
            QCOMPARE(QString::fromStdString(TexteTypeExercice(fConjER().Selection().verbes)),
                     c.code);
            QCOMPARE(Libelle("stTitle")->text(), c.titre);
            Edit("edQuestions")->setText("15");
            for (int i = 0; i < 15; ++i) {
                Cliquer("btQuestion");
                const TVerbe& v = fConjER().VerbeCourant();
                if (v.Groupe == GroupeVerbe::Deuxieme) QVERIFY(c.deux);
                if (v.Groupe == GroupeVerbe::Troisieme) QVERIFY(c.trois);
                if (v.Groupe == GroupeVerbe::Premier) QVERIFY(c.code.startsWith("er_"));
            }
            // The last question skipped ends the drill, which the next selection then replaces
            // without asking.
            RepondreModaux([] { Cliquer("btQuestion"); }, {AppuyerOK()});
            QVERIFY(fConjER().SeanceEnCours().Terminee());
        }
        RepondreModaux(
            [] { Declencher("mConjER"); }, {[](QWidget*) {
                CliquerDans(&fSelectEx(), "btAll");
                QVERIFY(Case("cbGroupe2")->isChecked() && Case("cbGroupe3")->isChecked());
                CliquerDans(&fSelectEx(), "btDefaults");
                QVERIFY(!Case("cbGroupe2")->isChecked() && !Case("cbGroupe3")->isChecked());
                CliquerDans(&fSelectEx(), "btOK");
            }});
        QCOMPARE(QString::fromStdString(TexteTypeExercice(fConjER().Selection().verbes)),
                 QString("er_all"));
        QCOMPARE(Libelle("stTitle")->text(), QString("Conjugaison: Verbes en -ER"));
    }
};

CONJER_TEST_MAIN(SelectExTest)
#include "selectex_test.moc"
