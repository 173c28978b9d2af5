// The "Profil" menu of the main window, and a learner's record the program cannot use.
#include <sqlite3.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "conjER.h"
#include "harness.h"
#include "learning/progression.h"

namespace {

const QString Programme_ = QStringLiteral("Conjugaison des verbes en -er — ");

// The profile name dialog: types the name and presses OK.
Reponse Nommer(const QString& nom) {
    return [nom](QWidget* w) {
        auto* d = qobject_cast<QInputDialog*>(w);
        QVERIFY(d != nullptr);
        QCOMPARE(d->objectName(), QString("dlgNomProfil"));
        QCOMPARE(d->parentWidget(), &fConjER());
        d->setTextValue(nom);
        d->accept();
    };
}

// The confirmation of a deletion: presses the button `texte`.
Reponse Confirmer(const QString& texte) {
    return [texte](QWidget* w) {
        auto* boite = qobject_cast<QMessageBox*>(w);
        QVERIFY(boite != nullptr);
        for (QAbstractButton* b : boite->buttons())
            if (b->text() == texte) b->click();
    };
}

// The profiles of the "Choisir" menu, the checked one marked with '*'.
QStringList Choix() {
    QStringList noms;
    for (QAction* a : Controle<QMenu>("mProfilChoisir")->actions())
        noms << a->text() + (a->isChecked() ? "*" : "");
    return noms;
}

QAction* ActionProfil(const QString& nom) {
    for (QAction* a : Controle<QMenu>("mProfilChoisir")->actions())
        if (a->text() == nom) return a;
    return nullptr;
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// Makes files and folders read-only for their owner, and gives the rights back at the end (so
// that the test's folder can be removed).
class LectureSeule {
  public:
    void Poser(const QStringList& chemins) {
        chemins_ = chemins;
        for (const QString& c : chemins_)
            QFile::setPermissions(c, QFileInfo(c).isDir()
                                         ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                               QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther
                                         : QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    ~LectureSeule() {
        for (const QString& c : chemins_)
            QFile::setPermissions(c, QFile::permissions(c) | QFile::WriteOwner);
    }

  private:
    QStringList chemins_;
};

QString FichierProgres() { return QString::fromStdString(Progression::CheminParDefaut().string()); }

}  // namespace

class ProfilsTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { ArreterProgramme(); }

    void eleveDesLeDebut() {
        DemarrerProgramme();
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Élève");
        QCOMPARE(Choix(), QStringList{"Élève*"});
        QVERIFY(QFile::exists(FichierProgres()));
#ifndef Q_OS_WIN
        // Windows has no mode bits: the user's own profile folder keeps the record his.
        QCOMPARE(QFile::permissions(FichierProgres()) &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
#endif
    }

    void creerChoisirRenommerSupprimer() {
        DemarrerProgramme();
        auto vus = RepondreModaux([] { Declencher("mProfilCreer"); }, {Nommer("Paul")});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Nouveau profil"));
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Paul");
        QCOMPARE(Choix(), (QStringList{"Élève", "Paul*"}));

        ActionProfil("Élève")->trigger();
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Élève");
        QCOMPARE(Choix(), (QStringList{"Élève*", "Paul"}));

        // The current profile is remembered from one run to the next.
        ActionProfil("Paul")->trigger();
        DemarrerProgramme();
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Paul");

        vus = RepondreModaux([] { Declencher("mProfilRenommer"); }, {Nommer("  Pierre ")});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Pierre");
        QCOMPARE(Choix(), (QStringList{"Élève", "Pierre*"}));

        // A deletion cancelled keeps the profile; confirmed, it goes with its answers.
        vus = RepondreModaux([] { Declencher("mProfilSupprimer"); }, {Confirmer("Annuler")});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].icone, QMessageBox::Question);
        QVERIFY(vus[0].texte.contains("« Pierre »"));
        QCOMPARE(Choix(), (QStringList{"Élève", "Pierre*"}));
        vus = RepondreModaux([] { Declencher("mProfilSupprimer"); }, {Confirmer("Supprimer")});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(Choix(), QStringList{"Élève*"});
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Élève");
        Progression progression;
        QCOMPARE(progression.Profils().size(), std::size_t{1});
    }

    // A review belongs to its profile: choosing another one ends it.
    void autreProfilFinitLaRevision() {
        DemarrerProgramme();
        RepondreModaux([] { Declencher("mProfilCreer"); }, {Nommer("Paul")});
        ActionProfil("Élève")->trigger();
        Activer(&fConjER());
        Declencher("mConjRevision");
        QVERIFY(fConjER().ParcoursEnCours().RevisionEnCours() != nullptr);
        const auto vus =
            RepondreModaux([] { ActionProfil("Paul")->trigger(); }, {Confirmer("Oui")});
        QCOMPARE(vus.size(), 1);
        QVERIFY(fConjER().ParcoursEnCours().RevisionEnCours() == nullptr);
        QVERIFY(!Bouton("btAnswer")->isEnabled());
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Paul");
    }

    // What would end a drill under way asks first; "Non" leaves the drill as it was: its
    // question, its score, its profile, the window open.
    void nonGardeLExercice_data() {
        QTest::addColumn<QString>("action");
        for (const char* action : {"mConjER", "mConjAvoir", "mConjEtre", "mConjRevision",
                                   "mConjErreurs", "mConjFile", "profil", "fermer", "mConjExit"})
            QTest::newRow(action) << QString(action);
    }

    void nonGardeLExercice() {
        QFETCH(QString, action);
        DemarrerProgramme();
        RepondreModaux([] { Declencher("mProfilCreer"); }, {Nommer("Paul")});
        ActionProfil("Élève")->trigger();
        Activer(&fConjER());
        Cliquer("btQuestion");
        Saisir(Edit("edAnswer"),
               QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        Cliquer("btAnswer");
        Cliquer("btQuestion");
        const QuestionTiree* question = fConjER().SeanceEnCours().Question();
        QVERIFY(question != nullptr);
        const std::string attendue = question->reponse;
        const auto vus = RepondreModaux(
            [&] {
                if (action == "profil")
                    ActionProfil("Paul")->trigger();
                else if (action == "fermer")
                    fConjER().close();
                else
                    Declencher(action);
            },
            {[](QWidget* w) {
                auto* boite = qobject_cast<QMessageBox*>(w);
                QVERIFY(boite != nullptr);
                QCOMPARE(boite->objectName(), QString("dlgAbandon"));
                QCOMPARE(boite->parentWidget(), &fConjER());
                QStringList textes;
                for (QAbstractButton* b : boite->buttons()) textes << b->text();
                textes.sort();
                QCOMPARE(textes, (QStringList{"Non", "Oui"}));
                for (QAbstractButton* b : boite->buttons())
                    if (b->text() == "Non") b->click();
            }});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice en cours"));
        QVERIFY(fConjER().isVisible());
        QVERIFY(fConjER().CoursEnCours());
        QCOMPARE(fConjER().ParcoursEnCours().Numero(), 2);
        QCOMPARE(fConjER().ParcoursEnCours().Justes(), 1);
        QCOMPARE(fConjER().SeanceEnCours().Question()->reponse, attendue);
        QVERIFY(fConjER().ParcoursEnCours().AttendReponse());
        QVERIFY(Bouton("btAnswer")->isEnabled());
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Élève");
        QCOMPARE(Choix(), (QStringList{"Élève*", "Paul"}));
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
    }

    // The goal of the day is set in the Options menu and kept; the main window shows it with the
    // streak, counting each answer.
    void objectifDuJour() {
        DemarrerProgramme();
        QCOMPARE(Libelle("laAssiduite")->text(),
                 QString("Série : 0 jour de suite — aujourd'hui : 0 / 20 réponses"));
        const auto vus = RepondreModaux([] { Declencher("mOptionsObjectif"); }, {[](QWidget* w) {
                                            auto* d = qobject_cast<QInputDialog*>(w);
                                            QVERIFY(d != nullptr);
                                            QCOMPARE(d->objectName(), QString("dlgObjectif"));
                                            QCOMPARE(d->intValue(), 20);
                                            d->setIntValue(5);
                                            d->accept();
                                        }});
        QCOMPARE(vus.size(), 1);
        Activer(&fConjER());
        Cliquer("btQuestion");
        Saisir(Edit("edAnswer"),
               QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        Cliquer("btAnswer");
        const QString attendu("Série : 1 jour de suite — aujourd'hui : 1 / 5 réponses");
        QCOMPARE(Libelle("laAssiduite")->text(), attendu);
        DemarrerProgramme();
        QCOMPARE(Libelle("laAssiduite")->text(), attendu);
    }

    void nomsRefuses_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("message");
        QTest::newRow("vide") << "mProfilCreer"
                              << "   "
                              << "Le nom du profil est vide.";
        QTest::newRow("pris") << "mProfilCreer"
                              << "Élève"
                              << "Le profil « Élève » existe déjà.";
        QTest::newRow("renommé vide") << "mProfilRenommer"
                                      << ""
                                      << "Le nom du profil est vide.";
    }

    void nomsRefuses() {
        QFETCH(QString, action);
        QFETCH(QString, nom);
        QFETCH(QString, message);
        DemarrerProgramme();
        const auto vus = RepondreModaux([&] { Declencher(action); }, {Nommer(nom), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].nom, QString("MessageDlg"));
        QCOMPARE(vus[1].texte, message);
        QCOMPARE(Choix(), QStringList{"Élève*"});
        QCOMPARE(fConjER().windowTitle(), Programme_ + "Élève");
    }

    void dernierProfilGarde() {
        DemarrerProgramme();
        const auto vus = RepondreModaux([] { Declencher("mProfilSupprimer"); },
                                        {Confirmer("Supprimer"), AppuyerOK()});
        QCOMPARE(vus.size(), 2);
        QCOMPARE(vus[1].texte, QString("Le dernier profil ne peut pas être supprimé."));
        QCOMPARE(Choix(), QStringList{"Élève*"});
    }

    // A file that is not the program's database, or that it may not write to: named in one
    // message, the drills run unrecorded, what needs the record says why, and the file is left
    // as it was. The read-only case needs a user who is not root (root writes to any file):
    // ctest runs it under setpriv (profils_test_lecture_seule).
    void baseRefusee_data() {
        QTest::addColumn<QString>("cas");
        QTest::newRow("texte") << "texte";
        QTest::newRow("base étrangère") << "etrangere";
        QTest::newRow("endommagée") << "endommagee";
        QTest::newRow("lecture seule") << "lecture_seule";
    }

    void baseRefusee() {
        QFETCH(QString, cas);
        DossierPersonnel();
        const QString fichier = FichierProgres();
        const QString dossier = QFileInfo(fichier).absolutePath();
        QVERIFY(QDir().mkpath(dossier));
        LectureSeule verrou;
        if (cas == "lecture_seule") {
            {
                Progression progression;
                progression.CreerProfil("Paul");
            }
            verrou.Poser({fichier, dossier});
            QFile essai(fichier);
            if (essai.open(QIODevice::ReadWrite))
                QSKIP(
                    "root writes to a read-only file: run as another user "
                    "(profils_test_lecture_seule)");
        } else if (cas == "endommagee") {
            {
                Progression progression;
                progression.CreerProfil("Paul");
            }
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(4096 + 8));
            f.write(QByteArray(2000, 'Z'));
        } else if (cas == "etrangere") {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(fichier.toUtf8().constData(), &db), SQLITE_OK);
            QCOMPARE(sqlite3_exec(db,
                                  "CREATE TABLE recettes(nom TEXT); INSERT INTO recettes "
                                  "VALUES ('tarte');",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        } else {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Liste de courses\nfarine\n");
        }
        const QByteArray avant = Lire(fichier);

        auto vus = RepondreModaux([] { DemarrerProgramme(); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].icone, QMessageBox::Critical);
        QVERIFY2(vus[0].texte.contains(fichier), qPrintable(vus[0].texte));
        QCOMPARE(fConjER().windowTitle(), Programme_ + "non enregistré");
        QVERIFY(!Action("mProfilCreer")->isEnabled());

        // The drill runs.
        Cliquer("btQuestion");
        Saisir(Edit("edAnswer"),
               QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        Cliquer("btAnswer");
        QCOMPARE(Edit("edEvaluation")->text(), QString("Bonne réponse!"));
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));

        for (const char* action : {"mConjRevision", "mConjErreurs", "mProgres"}) {
            vus = RepondreModaux([&] { Declencher(action); }, {AppuyerOK()});
            QCOMPARE(vus.size(), 1);
            QVERIFY2(vus[0].texte.contains(fichier), qPrintable(vus[0].texte));
            QVERIFY(vus[0].texte.contains("n'est pas possible"));
        }
        QCOMPARE(Lire(fichier), avant);
        QVERIFY(!QFile::exists(fichier + "-wal"));
        QVERIFY(!QFile::exists(fichier + "-journal"));
    }
};

CONJER_TEST_MAIN(ProfilsTest)
#include "profils_test.moc"
