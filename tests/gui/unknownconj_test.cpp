// The unknown-verb dialog as a window: its form, the explanation, and a few of the rules of
// tests/core/verbchoice/verbeinconnu_test driven through its real boxes and buttons, with the
// message boxes they show and the result that exec() reports.
#include "unknownconj.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "conjER.h"
#include "harness.h"

namespace {

const QStringList NomsCases{"cbVImpersonnel", "cbVPronominal", "cbPassif",
                            "cbPronominal",   "cbAuxAvoir",    "cbAuxEtre"};

// The six boxes, in the order of NomsCases.
QString EtatCases() { return Coches(&fUnknown(), NomsCases); }

QString Codes(const TVerbe& v) {
    return QString("%1%2%3%4%5")
        .arg(QChar(static_cast<char>(v.Nature)))
        .arg(QChar(static_cast<char>(v.Auxiliaire)))
        .arg(v.Passif ? '1' : '0')
        .arg(v.Pronominal ? '1' : '0')
        .arg(QChar(static_cast<char>(v.Classe)));
}

QString Decrire(const ModalVu& vu) {
    const QString icone = vu.icone == QMessageBox::Critical  ? "erreur"
                          : vu.icone == QMessageBox::Warning ? "avertissement"
                                                             : "autre";
    return icone + "|" + vu.titre + "|" + vu.texte;
}

// Runs the actions inside the shown dialog:
//   "cbName"   a click on that box
//   "OK", "Cancel"   a click on the button
//   "Echap", "Fermer"   the Escape key, the title bar's close
//   "=bits"    the six boxes must be in this state now
void Executer(QWidget* dialogue, const QStringList& actions) {
    for (const QString& action : actions) {
        if (action.startsWith("cb")) {
            Enfant<QCheckBox>(dialogue, action)->click();
        } else if (action == "OK") {
            CliquerDans(dialogue, "btOK");
        } else if (action == "Cancel") {
            CliquerDans(dialogue, "btCancel");
        } else if (action == "Echap") {
            QTest::keyClick(dialogue, Qt::Key_Escape);
        } else if (action == "Fermer") {
            dialogue->close();
        } else if (action.startsWith("=")) {
            QVERIFY2(EtatCases() == action.mid(1),
                     qPrintable("cases " + EtatCases() + " au lieu de " + action.mid(1)));
        } else {
            QFAIL(qPrintable("action inconnue " + action));
        }
    }
}

struct Usage {
    int resultat = -1;     // what exec() returned
    QStringList messages;  // the message boxes shown by the dialog
};

// Shows the dialog for an infinitive as the verb choice does.
Usage Utiliser(const QString& infinitif, const QStringList& actions) {
    Usage usage;
    fUnknown().DefinirVerbe(VerbeInconnu(infinitif.toStdString()));
    const auto vus =
        RepondreModaux([&usage] { usage.resultat = fUnknown().exec(); }, {[actions](QWidget* d) {
                           Executer(d, actions);
                           if (d->isVisible()) {
                               qWarning("dialogue resté ouvert");
                               CliquerDans(d, "btCancel");
                           }
                       }});
    for (qsizetype i = 1; i < vus.size(); ++i) usage.messages << Decrire(vus[i]);
    return usage;
}

const QString SI = "Sélection invalide";

}  // namespace

class UnknownConjTest : public TestProgramme {
    Q_OBJECT

  private slots:
    void formulaire() {
        QCOMPARE(fUnknown().windowTitle(), QString("Conjugaison des verbes en -er"));
        auto* label1 = Enfant<QLabel>(&fUnknown(), "Label1");
        QCOMPARE(label1->text(), QString("Verbe inconnu."));
        QVERIFY(label1->font().bold());
        const QStringList legendes{" verbe impersonnel",
                                   " verbe pronominal",
                                   " voix passive",
                                   " voix pronominale",
                                   " avoir",
                                   " être"};
        for (int i = 0; i < NomsCases.size(); ++i)
            QCOMPARE(Enfant<QCheckBox>(&fUnknown(), NomsCases[i])->text(), legendes[i]);
        QCOMPARE(EtatCases(), QString("..xxx."));
        QVERIFY(!(fUnknown().windowFlags() & Qt::WindowCloseButtonHint));
    }

    // The memo shows the model's explanation for the verb being completed.
    void explication() {
        QString texte;
        bool lectureSeule = false;
        fUnknown().DefinirVerbe(VerbeInconnu("bidouiller"));
        RepondreModaux([] { fUnknown().exec(); }, {[&](QWidget* d) {
                           auto* memo = Enfant<QPlainTextEdit>(d, "Memo1");
                           texte = memo->toPlainText();
                           lectureSeule = memo->isReadOnly() &&
                                          memo->lineWrapMode() == QPlainTextEdit::WidgetWidth;
                           CliquerDans(d, "btCancel");
                       }});
        ModeleVerbeInconnu modele;
        modele.VerbeSaisi = VerbeInconnu("bidouiller");
        QCOMPARE(texte, QString::fromStdString(modele.TexteExplication()));
        QVERIFY(texte.contains("\"bidouiller\""));
        QVERIFY(lectureSeule);
    }

    // The dialog asks whether the h is aspirated for a verb beginning with h that neither the
    // verb list nor the aspirated-h list knows, typed without a pronoun ("se " says aspirated,
    // "s'" mute); it asks whether the reflexive pronoun is indirect for a verb with the
    // pronominal voice. The answers reach the completed verb.
    void questionsDuHEtDuPronom_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("questions");  // cbHAspire, cbPronomIndirect enabled
        QTest::addColumn<bool>("hAspire");
        QTest::addColumn<bool>("pronomIndirect");
        QTest::addRow("hacker, h aspiré")
            << "hacker" << QStringList{"cbHAspire"} << "xx" << true << false;
        QTest::addRow("hacker, h muet") << "hacker" << QStringList{} << "xx" << false << false;
        QTest::addRow("se hacker") << "se hacker" << QStringList{} << ".x" << true << false;
        QTest::addRow("s'harmoniser") << "s'harmoniser" << QStringList{} << ".x" << false << false;
        QTest::addRow("hurler, de la liste") << "hurler" << QStringList{} << ".x" << false << false;
        QTest::addRow("se parlementer, indirect")
            << "se parlementer" << QStringList{"cbPronomIndirect"} << ".x" << false << true;
        QTest::addRow("chanter sans voix pronominale")
            << "chanter" << QStringList{"cbPronominal"} << ".." << false << false;
    }

    void questionsDuHEtDuPronom() {
        QFETCH(QString, infinitif);
        QFETCH(QStringList, actions);
        QFETCH(QString, questions);
        QFETCH(bool, hAspire);
        QFETCH(bool, pronomIndirect);
        fUnknown().DefinirVerbe(VerbeInconnu(infinitif.toStdString()),
                                fConjER().Modeles().HAspires());
        QString activees;
        int resultat = -1;
        RepondreModaux([&] { resultat = fUnknown().exec(); }, {[&](QWidget* d) {
                           Executer(d, actions);
                           for (const char* nom : {"cbHAspire", "cbPronomIndirect"})
                               activees += Enfant<QCheckBox>(d, nom)->isEnabled() ? "x" : ".";
                           CliquerDans(d, "btOK");
                       }});
        QCOMPARE(activees, questions);
        QCOMPARE(resultat, int(QDialog::Accepted));
        QCOMPARE(fUnknown().VerbeSaisi().HAspire, hAspire);
        QCOMPARE(fUnknown().VerbeSaisi().PronomIndirect, pronomIndirect);
    }

    void cas_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("codes");  // Nature, Auxiliaire, Passif, Pronominal, Classe
        QTest::addColumn<QString>("cases");  // the boxes after the dialog closed
        const int ok = QDialog::Accepted, annule = QDialog::Rejected;

        QTest::addRow("se laver, OK")
            << "se laver" << QStringList{"=.x.x.x", "OK"} << QStringList{} << ok << "PE01?"
            << ".x.x.x";
        QTest::addRow("chanter, cocher verbe pronominal")
            << "chanter" << QStringList{"cbVPronominal", "=..xxx.", "Cancel"}
            << QStringList{"erreur|" + SI +
                           "|Le verbe chanter n'est pas pronominal. Utilisez le pronom \"se\", "
                           "s'il vous plaît."}
            << annule << ""
            << "..xxx.";
        QTest::addRow("pronominal avec avoir, puis le passif")
            << "se laver" << QStringList{"cbAuxAvoir", "cbPassif", "=.xxxxx", "OK", "=.x.x.x", "OK"}
            << QStringList{"avertissement|" + SI +
                               "|Les verbes pronominaux se conjuguent avec être! Auxiliaire "
                               "avoir désélectionné.",
                           "avertissement|" + SI +
                               "|Les verbes conjugués avec être n'ont pas de passif! Voix "
                               "passive désélectionnée."}
            << ok << "PE01?"
            << ".x.x.x";
        QTest::addRow("Cancel après des changements")
            << "chanter"
            << QStringList{"cbVImpersonnel", "cbAuxEtre", "cbPassif", "=x..xxx", "Cancel"}
            << QStringList{} << annule << ""
            << "..xxx.";
        QTest::addRow("Echap comme Cancel")
            << "chanter" << QStringList{"cbVImpersonnel", "cbAuxAvoir", "Echap"} << QStringList{}
            << annule << ""
            << "..xxx.";
        QTest::addRow("fermeture comme Cancel")
            << "chanter" << QStringList{"cbPronominal", "cbAuxEtre", "Fermer"} << QStringList{}
            << annule << ""
            << "..xxx.";
    }

    void cas() {
        QFETCH(QString, infinitif);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, messages);
        QFETCH(int, resultat);
        QFETCH(QString, codes);
        QFETCH(QString, cases);
        const Usage usage = Utiliser(infinitif, actions);
        QCOMPARE(usage.messages, messages);
        QCOMPARE(usage.resultat, resultat);
        if (resultat == QDialog::Accepted) {
            QCOMPARE(Codes(fUnknown().VerbeSaisi()), codes);
            QCOMPARE(QString::fromStdString(fUnknown().VerbeSaisi().Infinitif), infinitif);
        }
        QCOMPARE(EtatCases(), cases);
    }
};

CONJER_TEST_MAIN(UnknownConjTest)
#include "unknownconj_test.moc"
