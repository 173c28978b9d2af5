// Worksheets and tables printed or saved as PDF from the windows.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "conj.h"
#include "conjER.h"
#include "harness.h"
#include "poppler.h"

namespace {

// A home folder of the test's own, the program's HOME while it lives.
struct Maison {
    QTemporaryDir dossier;
    Maison() {
        QDir(dossier.path()).mkdir("Documents");
        qputenv("HOME", dossier.path().toUtf8());
    }
    QString Documents() const { return dossier.path() + "/Documents/"; }
    QStringList Fichiers() const {
        return QDir(Documents()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

Reponse Appuyer(const QString& nom) {
    return [nom](QWidget* d) { CliquerDans(d, nom); };
}

std::vector<std::string> Lignes(const QString& pdf) {
    return LignesPdf(TextePdf(pdf.toStdString()));
}

void AfficherVerbe(const QString& verbe) {
    Activer(&fConjER());
    const auto vus = RepondreModaux([] { Declencher("mConjConj"); }, {[verbe](QWidget* d) {
                                        auto* edit = Enfant<QLineEdit>(d, "edVerbe");
                                        edit->clear();
                                        Saisir(edit, verbe);
                                        CliquerDans(d, "btOK");
                                    }});
    QCOMPARE(vus.size(), 1);
    Activer(&fConj());
}

}  // namespace

class ImpressionTest : public TestProgramme {
    Q_OBJECT

  private slots:
    // "Fichier exercices", then "Enregistrer en PDF…": the sheet of the drill's questions.
    void feuilleEnPdf() {
        Maison maison;
        const QString pdf = maison.Documents() + "feuille.pdf";
        Edit("edQuestions")->setText("6");
        const auto vus = RepondreModaux([] { Declencher("mConjFile"); },
                                        {Appuyer("btPdf"), ChoisirFichier(pdf), AppuyerOK()});
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus[0].nom, QString("dlgSave"));
        QCOMPARE(vus[1].nom, QString("dlgPdf"));
        QCOMPARE(vus[2].texte,
                 QString("Fichier enregistré dans le dossier «\u00a0%1\u00a0»\u00a0:\n"
                         "feuille.pdf")
                     .arg(QDir(maison.Documents()).absolutePath()));
        QCOMPARE(maison.Fichiers(), QStringList({"feuille.pdf"}));

        const std::vector<std::string> lignes = Lignes(pdf);
        QVERIFY(!lignes.empty());
        QCOMPARE(QString::fromStdString(lignes.front()), QString("Exercices de conjugaison"));
        int questions = 0, corrige = 0;
        bool dansCorrige = false;
        for (const std::string& l : lignes) {
            if (l == "Corrigé") dansCorrige = true;
            const std::string numero =
                std::to_string((dansCorrige ? corrige : questions) + 1) + ". ";
            if (l.starts_with(numero)) ++(dansCorrige ? corrige : questions);
        }
        QCOMPARE(questions, 6);
        QCOMPARE(corrige, 6);
        // The last question drawn is on the window's verb, as after the text files.
        const auto derniere = std::find_if(lignes.begin(), lignes.end(), [](const std::string& l) {
            return l.starts_with("6. ");
        });
        QVERIFY(derniere != lignes.end());
        QVERIFY(derniere->find(fConjER().VerbeCourant().Infinitif) != std::string::npos);
    }

    // The dialog's own rows: the count, the title and what to write. Both the text pair and
    // the sheet come from one draw, and the message names the three files.
    void dialogueChoisitNombreTitreEtContenu() {
        Maison maison;
        Edit("edQuestions")->setText("20");
        const auto choisir = [](int contenu, bool numeros) {
            return [contenu, numeros](QWidget* d) {
                auto* nombre = Enfant<QSpinBox>(d, "sbNombre");
                QVERIFY(nombre != nullptr);
                QCOMPARE(nombre->value(), 20);
                nombre->setValue(5);
                Enfant<QLineEdit>(d, "edTitre")->setText("Interrogation du lundi");
                Enfant<QComboBox>(d, "cbContenu")->setCurrentIndex(contenu);
                Enfant<QCheckBox>(d, "cbNumeros")->setChecked(numeros);
                d->findChild<QLineEdit*>("fileNameEdit")->setText("exo.txt");
                static_cast<QDialog*>(d)->accept();
            };
        };
        auto vus = RepondreModaux([] { Declencher("mConjFile"); }, {choisir(2, true), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].texte,
                 QString("Fichiers enregistrés dans le dossier «\u00a0%1\u00a0»\u00a0:\n"
                         "exo (Questions).txt\nexo (Réponses).txt\nexo.pdf")
                     .arg(QDir(maison.Documents()).absolutePath()));
        QCOMPARE(maison.Fichiers(),
                 QStringList({"exo (Questions).txt", "exo (Réponses).txt", "exo.pdf"}));
        QFile fichier(maison.Documents() + "exo (Questions).txt");
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QList<QByteArray> questions = fichier.readAll().split('\n');
        QCOMPARE(questions.size(), 6);
        const std::vector<std::string> pages =
            PagesPdf((maison.Documents() + "exo.pdf").toStdString());
        QCOMPARE(pages.size(), std::size_t{2});
        QCOMPARE(QString::fromStdString(LignesPdf(pages[0]).front()),
                 QString("Interrogation du lundi"));
        QVERIFY(pages[0].find("Nom :") != std::string::npos);
        QVERIFY(pages[0].find("Graine") == std::string::npos);
        QVERIFY(pages[1].find("Graine : ") != std::string::npos);
        std::string texte(" ");
        for (const std::string& l : LignesPdf(pages[0])) {
            texte += l;
            texte += ' ';
        }
        for (int k = 0; k < 5; ++k) {
            // "1. aimer, ..." in the file: the same question under the same number on the sheet.
            const std::string ligne = questions[k].chopped(1).toStdString();
            QVERIFY2(ligne.starts_with(std::to_string(k + 1) + ". "), ligne.c_str());
            QVERIFY2(texte.find(std::string(" ").append(CommePdftotext(ligne)).append(" ")) !=
                         std::string::npos,
                     (ligne + "\n" + texte).c_str());
        }

        // The sheet alone.
        QDir(maison.Documents()).removeRecursively();
        QDir().mkpath(maison.Documents());
        vus = RepondreModaux([] { Declencher("mConjFile"); }, {choisir(1, false), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(maison.Fichiers(), QStringList({"exo.pdf"}));
    }

    // "Imprimer aussi la feuille": after the text files, the print dialog, with the same draw.
    void fichiersTexteEtFeuilleImprimee() {
        Maison maison;
        const QString sortie = maison.Documents() + "imprimee.pdf";
        Edit("edQuestions")->setText("3");
        const auto vus =
            RepondreModaux([] { Declencher("mConjFile"); },
                           {[](QWidget* d) {
                                Enfant<QCheckBox>(d, "cbImprimer")->setChecked(true);
                                d->findChild<QLineEdit*>("fileNameEdit")->setText("exo.txt");
                                static_cast<QDialog*>(d)->accept();
                            },
                            AppuyerOK(),
                            [sortie](QWidget* d) {
                                auto* nom = Enfant<QLineEdit>(d, "filename");
                                QVERIFY(nom != nullptr);
                                nom->setText(sortie);
                                static_cast<QDialog*>(d)->accept();
                            }});
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus[2].nom, QString("dlgImprimer"));
        QFile fichier(maison.Documents() + "exo (Questions).txt");
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const QList<QByteArray> questions = fichier.readAll().split('\n');
        QCOMPARE(questions.size(), 4);
        const std::vector<std::string> pages = PagesPdf(sortie.toStdString());
        QCOMPARE(pages.size(), std::size_t{2});
        for (int k = 0; k < 3; ++k) {
            const std::string ligne = CommePdftotext(std::to_string(k + 1) + ". " +
                                                     questions[k].chopped(1).toStdString());
            QVERIFY2(pages[0].find(ligne) != std::string::npos, (ligne + "\n" + pages[0]).c_str());
        }
    }

    // Printed to a file through the system's dialog: the questions, then the key on a new page.
    void feuilleImprimee() {
        Maison maison;
        const QString sortie = maison.Documents() + "imprimee.pdf";
        Edit("edQuestions")->setText("4");
        const auto vus = RepondreModaux([] { Declencher("mConjFile"); },
                                        {Appuyer("btImprimer"), [sortie](QWidget* d) {
                                             auto* nom = Enfant<QLineEdit>(d, "filename");
                                             QVERIFY(nom != nullptr);
                                             nom->setText(sortie);
                                             static_cast<QDialog*>(d)->accept();
                                         }});
        QCOMPARE(vus.size(), 2);
        const std::vector<std::string> pages = PagesPdf(sortie.toStdString());
        QCOMPARE(pages.size(), std::size_t{2});
        QVERIFY(pages[0].find("4. ") != std::string::npos);
        QVERIFY(pages[1].starts_with("Corrigé"));
        const std::size_t derniere = pages[1].find("4. ");
        QVERIFY(derniere != std::string::npos);
        QVERIFY(pages[1].find(fConjER().VerbeCourant().Infinitif, derniere) != std::string::npos);
    }

    // A sheet is for paper: past 1000 questions, a message and no file dialog.
    void feuilleTropLongue() {
        Maison maison;
        Edit("edQuestions")->setText("1001");
        const auto vus =
            RepondreModaux([] { Declencher("mConjFile"); }, {Appuyer("btPdf"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].nom, QString("MessageDlg"));
        QCOMPARE(vus[1].texte, QString("Une feuille d'exercices compte au plus 1000 questions."));
        QVERIFY(maison.Fichiers().isEmpty());
    }

    // "Imprimer…" opens the system's print dialog; cancelled, nothing is written.
    void feuilleImprimerAnnule() {
        Maison maison;
        Edit("edQuestions")->setText("3");
        const auto vus =
            RepondreModaux([] { Declencher("mConjFile"); }, {Appuyer("btImprimer"), Annuler()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].nom, QString("dlgImprimer"));
        QCOMPARE(vus[1].classe, QString("QPrintDialog"));
        QVERIFY(maison.Fichiers().isEmpty());
    }

    // The table window's PDF holds every form the window shows.
    void tableauEnPdf() {
        Maison maison;
        AfficherVerbe("appeler");
        Cliquer("btPassif");
        Cliquer("btTComposes");
        QCOMPARE(Bouton("btPdf")->text(), QString("Enregistrer en PDF…"));
        QCOMPARE(Bouton("btImprimer")->text(), QString("Imprimer…"));
        const QString pdf = maison.Documents() + "appeler.pdf";
        const auto vus = RepondreModaux([] { Cliquer("btPdf"); }, {ChoisirFichier(pdf)});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].nom, QString("dlgPdf"));
        QCOMPARE(PagesPdf(pdf.toStdString()).size(), std::size_t{1});
        const QString texte = QString::fromStdString(TextePdf(pdf.toStdString(), 0, 0, true));
        int cellules = 0;
        for (const QLineEdit* edit : fConj().findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || edit->text().isEmpty()) continue;
            ++cellules;
            QVERIFY2(texte.contains(edit->text()), qPrintable(edit->text() + "\n" + texte));
        }
        QVERIFY(cellules >= 40);
    }

    // Printed to a file through the system's dialog: the table as in its PDF.
    void tableauImprime() {
        Maison maison;
        AfficherVerbe("appeler");
        const QString sortie = maison.Documents() + "imprime.pdf";
        const auto vus = RepondreModaux([] { Cliquer("btImprimer"); }, {[sortie](QWidget* d) {
                                            auto* nom = Enfant<QLineEdit>(d, "filename");
                                            QVERIFY(nom != nullptr);
                                            nom->setText(sortie);
                                            static_cast<QDialog*>(d)->accept();
                                        }});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(PagesPdf(sortie.toStdString()).size(), std::size_t{1});
        const QString texte = QString::fromStdString(TextePdf(sortie.toStdString(), 0, 0, true));
        QVERIFY2(texte.contains("Conjugaison du verbe \"appeler\""), qPrintable(texte));
        QVERIFY2(texte.contains("nous appel-ions"), qPrintable(texte));
    }

    void tableauImprimerAnnule() {
        Maison maison;
        AfficherVerbe("aimer");
        const auto vus = RepondreModaux([] { Cliquer("btImprimer"); }, {Annuler()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].nom, QString("dlgImprimer"));
        QVERIFY(maison.Fichiers().isEmpty());
    }
};

CONJER_TEST_MAIN(ImpressionTest)
#include "impression_test.moc"
