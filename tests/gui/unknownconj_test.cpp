// The unknown-verb dialog: its boxes, their rules, OK and Cancel, driven through the real dialog.
#include "unknownconj.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "harness.h"

namespace {

const QStringList NomsCases{"cbVImpersonnel", "cbVPronominal", "cbPassif",
                            "cbPronominal",   "cbAuxAvoir",    "cbAuxEtre"};

// The six boxes as '1' (checked) and '0', in the order of NomsCases.
QString EtatCases() {
    QString etat;
    for (const QString& nom : NomsCases)
        etat += Enfant<QCheckBox>(fUnknown, nom)->isChecked() ? '1' : '0';
    return etat;
}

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
//   "R=text"   Resultat must be this text now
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
        } else if (action.startsWith("R=")) {
            QCOMPARE(QString::fromStdString(fUnknown->Resultat), action.mid(2));
        } else {
            QFAIL(qPrintable("action inconnue " + action));
        }
    }
}

// Shows the dialog for an infinitive as the verb choice does, and returns the message boxes it
// showed.
QStringList Utiliser(const QString& infinitif, const QStringList& actions) {
    fUnknown->VerbeSaisi = VerbeInconnu(infinitif.toStdString());
    fUnknown->Resultat.clear();
    const auto vus = RepondreModaux([] { fUnknown->exec(); }, {[actions](QWidget* d) {
                                        Executer(d, actions);
                                        if (d->isVisible()) {
                                            qWarning("dialogue resté ouvert");
                                            CliquerDans(d, "btCancel");
                                        }
                                    }});
    QStringList messages;
    for (qsizetype i = 1; i < vus.size(); ++i) messages << Decrire(vus[i]);
    return messages;
}

const QString SI = "Sélection invalide";

}  // namespace

class UnknownConjTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { DemarrerProgramme(); }
    void cleanup() { ArreterProgramme(); }

    void formulaire() {
        QCOMPARE(fUnknown->windowTitle(), QString("Conjugaison des verbes en -er"));
        auto* label1 = Enfant<QLabel>(fUnknown, "Label1");
        QCOMPARE(label1->text(), QString("Verbe inconnu."));
        QVERIFY(label1->font().bold());
        const QStringList legendes{" verbe impersonnel",
                                   " verbe pronominal",
                                   " voix passive",
                                   " voix pronominale",
                                   " avoir",
                                   " être"};
        for (int i = 0; i < NomsCases.size(); ++i)
            QCOMPARE(Enfant<QCheckBox>(fUnknown, NomsCases[i])->text(), legendes[i]);
        QCOMPARE(EtatCases(), QString("001110"));
        QVERIFY(!(fUnknown->windowFlags() & Qt::WindowCloseButtonHint));
    }

    void explication() {
        QString texte;
        fUnknown->VerbeSaisi = VerbeInconnu("bidouiller");
        fUnknown->Resultat.clear();
        RepondreModaux([] { fUnknown->exec(); }, {[&texte](QWidget* d) {
                           auto* memo = Enfant<QPlainTextEdit>(d, "Memo1");
                           texte = memo->toPlainText();
                           QVERIFY(memo->isReadOnly());
                           QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
                           CliquerDans(d, "btCancel");
                       }});
        QCOMPARE(texte,
                 QString("Le verbe \"bidouiller\" n'est pas connu du programme. Pour assurer "
                         "une conjugaison correcte, vérifiez et modifiez s'il y a lieu les "
                         "paramètres ci-dessous. Le programme détecte lui-même les changements "
                         "d'orthographe, comme ceux des verbes en -ger ou en -eler/-eter."));
    }

    void cas_data() {
        QTest::addColumn<QString>("infinitif");
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("resultat");
        QTest::addColumn<QString>("codes");  // Nature, Auxiliaire, Passif, Pronominal, Classe
        QTest::addColumn<QString>("cases");  // the boxes after the dialog closed

        const QString pasPronominal = "erreur|" + SI +
                                      "|Le verbe chanter n'est pas pronominal. Utilisez le "
                                      "pronom \"se\" svp.";
        const QString forcementPronominal =
            "erreur|" + SI + "|Les verbes commençant par \"se\" sont forcément pronominaux.";

        QTest::addRow("se laver, OK")
            << "se laver" << QStringList{"=010101", "OK"} << QStringList{} << "ok"
            << "PE01?"
            << "010101";
        QTest::addRow("chanter, cocher verbe pronominal")
            << "chanter" << QStringList{"cbVPronominal", "=001110", "Cancel"}
            << QStringList{pasPronominal} << "cancel"
            << ""
            << "001110";
        QTest::addRow("se laver, décocher verbe pronominal")
            << "se laver" << QStringList{"cbVPronominal", "=010101", "OK"}
            << QStringList{forcementPronominal} << "ok"
            << "PE01?"
            << "010101";
        QTest::addRow("Se laver avec majuscule")
            << "Se laver" << QStringList{"=001110", "cbVPronominal", "=001110", "OK"}
            << QStringList{"erreur|" + SI +
                           "|Le verbe Se laver n'est pas pronominal. Utilisez le pronom "
                           "\"se\" svp."}
            << "ok"
            << "-A11?"
            << "001110";
        QTest::addRow("chanter, verbe impersonnel")
            << "chanter" << QStringList{"cbVImpersonnel", "=101110", "Cancel"} << QStringList{}
            << "cancel"
            << ""
            << "001110";
        QTest::addRow("se laver, verbe impersonnel")
            << "se laver" << QStringList{"cbVImpersonnel", "=010101", "Cancel"}
            << QStringList{forcementPronominal} << "cancel"
            << ""
            << "011110";
        QTest::addRow("aucun auxiliaire")
            << "chanter" << QStringList{"cbAuxAvoir", "=001100", "OK", "R=", "=001100", "Cancel"}
            << QStringList{"erreur|" + SI + "|Vous devez choisir un auxiliaire!"} << "cancel"
            << ""
            << "001110";
        QTest::addRow("aucun auxiliaire, impersonnel")
            << "chanter" << QStringList{"cbVImpersonnel", "cbAuxAvoir", "OK", "=101100", "Cancel"}
            << QStringList{"erreur|" + SI + "|Vous devez choisir un auxiliaire!"} << "cancel"
            << ""
            << "001110";
        QTest::addRow("impersonnel avec les deux voix")
            << "neigeoter" << QStringList{"cbVImpersonnel", "OK", "R=", "=100010", "OK"}
            << QStringList{"avertissement|" + SI +
                               "|Les verbes impersonnels n'ont pas de passif! Voix passive "
                               "désélectionnée.",
                           "avertissement|" + SI +
                               "|Les verbes impersonnels ne sont pas pronominaux! Voix "
                               "pronominale désélectionnée."}
            << "ok"
            << "IA00?"
            << "100010";
        QTest::addRow("deux auxiliaires et les deux voix")
            << "chanter" << QStringList{"cbAuxEtre", "OK"} << QStringList{} << "ok"
            << "-X11?"
            << "001111";
        QTest::addRow("pronominal avec avoir, puis le passif")
            << "se laver" << QStringList{"cbAuxAvoir", "cbPassif", "=011111", "OK", "=010101", "OK"}
            << QStringList{"avertissement|" + SI +
                               "|Les verbes pronominaux se conjuguent avec être! Auxiliaire "
                               "avoir désélectionné.",
                           "avertissement|" + SI +
                               "|Les verbes conjugués avec être n'ont pas de passif! Voix "
                               "passive désélectionnée."}
            << "ok"
            << "PE01?"
            << "010101";
        QTest::addRow("pronominal avec avoir seul")
            << "se laver"
            << QStringList{"cbAuxAvoir", "cbAuxEtre", "=010110", "OK", "=010101", "OK"}
            << QStringList{"avertissement|" + SI +
                           "|Les verbes pronominaux se conjuguent avec être! Auxiliaire être "
                           "sélectionné automatiquement."}
            << "ok"
            << "PE01?"
            << "010101";
        QTest::addRow("être seul avec les deux voix")
            << "chanter" << QStringList{"cbAuxEtre", "cbAuxAvoir", "OK", "=000001", "OK"}
            << QStringList{"avertissement|" + SI +
                               "|Les verbes conjugués avec être n'ont pas de passif! Voix "
                               "passive désélectionnée.",
                           "avertissement|" + SI +
                               "|Les verbes conjugués avec être n'ont pas de voix pronominale! "
                               "Voix pronominale désélectionnée."}
            << "ok"
            << "-E00?"
            << "000001";
        QTest::addRow("Cancel après des changements")
            << "chanter"
            << QStringList{"cbVImpersonnel", "cbAuxEtre", "cbPassif", "=100111", "Cancel"}
            << QStringList{} << "cancel"
            << ""
            << "001110";
        QTest::addRow("Echap comme Cancel")
            << "chanter" << QStringList{"cbVImpersonnel", "cbAuxAvoir", "Echap"} << QStringList{}
            << "cancel"
            << ""
            << "001110";
        QTest::addRow("fermeture comme Cancel")
            << "chanter" << QStringList{"cbPronominal", "cbAuxEtre", "Fermer"} << QStringList{}
            << "cancel"
            << ""
            << "001110";
        // The nature boxes are put back through their rules: a pronominal infinitive keeps
        // "verbe pronominal" checked.
        QTest::addRow("se laver, Cancel")
            << "se laver" << QStringList{"=010101", "Cancel"} << QStringList{} << "cancel"
            << ""
            << "011110";
    }

    void cas() {
        QFETCH(QString, infinitif);
        QFETCH(QStringList, actions);
        QFETCH(QStringList, messages);
        QFETCH(QString, resultat);
        QFETCH(QString, codes);
        QFETCH(QString, cases);
        QCOMPARE(Utiliser(infinitif, actions), messages);
        QCOMPARE(QString::fromStdString(fUnknown->Resultat), resultat);
        if (resultat == "ok") {
            QCOMPARE(Codes(fUnknown->VerbeSaisi), codes);
            QCOMPARE(QString::fromStdString(fUnknown->VerbeSaisi.Infinitif), infinitif);
        }
        QCOMPARE(EtatCases(), cases);
    }

    // Each use starts from the boxes the previous one left; Cancel goes back to them.
    void casesGardeesDUneFoisALautre() {
        QCOMPARE(Utiliser("se laver", {"OK"}), QStringList{});
        QCOMPARE(EtatCases(), QString("010101"));
        // An ordinary verb: the activation unchecks "verbe pronominal" without a message.
        QCOMPARE(Utiliser("chanter", {"=000101", "cbAuxAvoir", "=000111", "Cancel"}),
                 QStringList{});
        // The nature saved at activation was 'P': it cannot be put back for chanter.
        QCOMPARE(EtatCases(), QString("000101"));
        QCOMPARE(Utiliser("chanter", {"OK", "=000001", "OK"}),
                 QStringList{"avertissement|" + SI +
                             "|Les verbes conjugués avec être n'ont pas de voix pronominale! "
                             "Voix pronominale désélectionnée."});
        QCOMPARE(Codes(fUnknown->VerbeSaisi), QString("-E00?"));
    }
};

CONJER_TEST_MAIN(UnknownConjTest)
#include "unknownconj_test.moc"
