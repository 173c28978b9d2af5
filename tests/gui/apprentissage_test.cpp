// The learner's record in the main window: every answer recorded when given, the review of
// skills, the review of mistakes, and the progress window.
#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <chrono>

#include "conjER.h"
#include "graphique.h"
#include "harness.h"
#include "learning/progression.h"
#include "learning/revision.h"
#include "lirecsv.h"
#include "progres.h"

namespace {

using namespace std::chrono_literals;

std::int64_t Eleve(const Progression& p) { return p.TrouverProfil(ProfilInitial)->id; }

// Answers the question on display, right or wrong, with the button.
void Repondre(bool juste) {
    const QuestionTiree* q = fConjER().SeanceEnCours().Question();
    QVERIFY(q != nullptr);
    Saisir(Edit("edAnswer"),
           juste ? QString::fromStdString(q->reponse) : QString("je ne sais pas"));
    Cliquer("btAnswer");
}

// The records of the exported CSV, read back with the command-line tests' reader; none when
// the text is not CSV.
QList<QStringList> LireCsv(const QString& texte) {
    QList<QStringList> lignes;
    const auto lues = ::LireCsv(texte.toStdString());
    if (!lues) return lignes;
    for (const auto& champs : *lues) {
        QStringList ligne;
        for (const std::string& champ : champs) ligne << QString::fromStdString(champ);
        lignes << ligne;
    }
    return lignes;
}

// Two answers of "Élève" in the record: a wrong one with a comma and quotes, then a right one
// after a hint.
void EnregistrerDeuxReponses() {
    Progression p;
    FormeQuestion forme;
    forme.nombre = Number::Singular;
    forme.personne = Person::First;
    const Instant maintenant = std::chrono::system_clock::now();
    p.Enregistrer(Eleve(p), ReponseDonnee{maintenant - 1h, "aimer", SorteVerbe::Reguliers, forme,
                                          "j'aime", "j'aime, \"oui\"", false, false});
    p.Enregistrer(Eleve(p), ReponseDonnee{maintenant, "aimer", SorteVerbe::Reguliers, forme,
                                          "j'aime", "j'aime", true, true});
}

// The ratio of contrast between two colours (WCAG).
double Contraste(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto canal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class ApprentissageTest : public TestProgramme {
    Q_OBJECT

  private slots:
    // Each answer is in the record as soon as it is given, before the drill ends.
    void reponseEnregistreeQuandDonnee() {
        Cliquer("btQuestion");
        const std::string attendue = fConjER().SeanceEnCours().Question()->reponse;
        Repondre(true);
        {
            Progression p;
            const auto t = p.TotalReponses(Eleve(p));
            QCOMPARE(t.reponses, 1);
            QCOMPARE(t.justes, 1);
        }
        Cliquer("btQuestion");
        const QuestionTiree manquee = *fConjER().SeanceEnCours().Question();
        Repondre(false);
        Progression p;
        const auto t = p.TotalReponses(Eleve(p));
        QCOMPARE(t.reponses, 2);
        QCOMPARE(t.justes, 1);
        // The question itself is kept: the review of mistakes asks it again.
        const auto erreurs = p.ErreursARevoir(Eleve(p), std::chrono::system_clock::now());
        QCOMPARE(erreurs.size(), std::size_t{1});
        QCOMPARE(erreurs[0].verbe, manquee.verbe.Infinitif);
        QCOMPARE(erreurs[0].attendue, manquee.reponse);
        QVERIFY(erreurs[0].forme.temps == manquee.forme.temps);
    }

    // A record that refuses an answer is reported once; the drill goes on unrecorded, and the
    // title says so.
    void recordQuiEchoueSignaleUneFois() {
        {
            Progression p;
            p.CreerProfil("Autre");
            p.SupprimerProfil(Eleve(p));  // the window's profile, deleted behind its back
        }
        Cliquer("btQuestion");
        auto vus = RepondreModaux([] { Repondre(true); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Progrès non enregistrés"));
        QVERIFY2(fConjER().windowTitle().endsWith("non enregistré"),
                 qPrintable(fConjER().windowTitle()));
        // The window takes the activation back from the box, as a window manager gives it: the
        // drill goes on.
        Activer(&fConjER());
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
        QVERIFY(!fConjER().ParcoursEnCours().Enregistre());
        Cliquer("btQuestion");
        QVERIFY(fConjER().ParcoursEnCours().AttendReponse());
        vus = RepondreModaux([] { Repondre(false); }, {});
        QCOMPARE(vus.size(), 0);
        QCOMPARE(Edit("edQuestion")->text(), QString("2"));
        QCOMPARE(Edit("edFalse")->text(), QString("1"));
    }

    // A review of the selection asks new skills, each once, and records them.
    void revision() {
        Edit("edQuestions")->setText("5");
        Declencher("mConjRevision");
        QVERIFY(fConjER().ParcoursEnCours().RevisionEnCours() != nullptr);
        QCOMPARE(fConjER().SeanceEnCours().NombreQuestions(), 5);
        QCOMPARE(Libelle("laExercice")->text(), QString("Révision 1 / 5"));
        QVERIFY(!Edit("edExercise")->text().isEmpty());
        // The heading stays the review's in the other language, and back.
        Declencher("mOptionsLangueEn");
        QCOMPARE(Libelle("laExercice")->text(), QString("Review 1 / 5"));
        Declencher("mOptionsLangueFr");
        QCOMPARE(Libelle("laExercice")->text(), QString("Révision 1 / 5"));
        QVERIFY(fConjER().ParcoursEnCours().AttendReponse());
        for (int i = 0; i < 4; ++i) {
            Repondre(true);
            Cliquer("btQuestion");
        }
        const auto vus = RepondreModaux([] { Repondre(true); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice terminé"));
        QCOMPARE(Edit("edCorrect")->text(), QString("5"));
        Progression p;
        QCOMPARE(p.TotalReponses(Eleve(p)).justes, 5);
        QCOMPARE(p.Competences(Eleve(p)).size(), std::size_t{5});
    }

    // Mistakes come back, the same questions, until each is answered right once.
    void revoirErreurs() {
        auto vus = RepondreModaux([] { Declencher("mConjErreurs"); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].texte, QString("Aucune erreur des 30 derniers jours n'est à revoir."));

        QStringList manquees;
        for (int i = 0; i < 2; ++i) {
            Cliquer("btQuestion");
            manquees << Edit("edExercise")->text();
            Repondre(false);
        }
        // The drill under way is left for the review, once the learner agrees.
        vus = RepondreModaux([] { Declencher("mConjErreurs"); }, {[](QWidget* d) {
                                 QCOMPARE(d->objectName(), QString("dlgAbandon"));
                                 for (QAbstractButton* b : qobject_cast<QMessageBox*>(d)->buttons())
                                     if (b->text() == "Oui") b->click();
                             }});
        QCOMPARE(vus.size(), 1);
        QVERIFY(fConjER().ParcoursEnCours().RevisionEnCours() != nullptr);
        QCOMPARE(fConjER().SeanceEnCours().NombreQuestions(), 2);
        QStringList posees{Edit("edExercise")->text()};
        Repondre(false);  // the first missed again
        Cliquer("btQuestion");
        posees << Edit("edExercise")->text();
        Repondre(true);
        posees.sort();
        manquees.sort();
        QCOMPARE(posees, manquees);

        // The next round asks the one still missed.
        Cliquer("btQuestion");
        QCOMPARE(fConjER().SeanceEnCours().NombreQuestions(), 1);
        QVERIFY(manquees.contains(Edit("edExercise")->text()));
        // The counts cover both rounds.
        QCOMPARE(Edit("edQuestion")->text(), QString("2"));
        QCOMPARE(Edit("edCorrect")->text(), QString("1"));
        // Its answer ends the review, as the last answer of a drill does.
        vus = RepondreModaux([] { Repondre(true); }, {AppuyerOK()});
        QCOMPARE(vus.size(), 1);
        QCOMPARE(vus[0].titre, QString("Exercice terminé"));
        Progression p;
        QVERIFY(p.ErreursARevoir(Eleve(p), std::chrono::system_clock::now()).empty());
    }

    // The progress window shows the counts of the record.
    void progres() {
        ArreterProgramme();
        DossierPersonnel();
        const Instant maintenant = std::chrono::system_clock::now();
        {
            Progression p;
            FormeQuestion forme;
            forme.nombre = Number::Singular;
            forme.personne = Person::First;
            const auto reponse = [&](Instant quand, const char* donnee) {
                p.Enregistrer(Eleve(p),
                              ReponseDonnee{quand, "aimer", SorteVerbe::Reguliers, forme, "j'aime",
                                            donnee, std::string(donnee) == "j'aime", false});
            };
            reponse(maintenant - 24h, "j'aimme");
            reponse(maintenant - 24h, "j'aime");
            reponse(maintenant, "j'aime");
            reponse(maintenant, "j'ame");
            reponse(maintenant, "j'aime");
        }
        DemarrerProgramme();
        bool vu = false;
        const auto vus = RepondreModaux(
            [] { Declencher("mProgres"); }, {[&](QWidget* d) {
                vu = true;
                QCOMPARE(d->objectName(), QString("fProgres"));
                QCOMPARE(d->parentWidget(), &fConjER());
                // It fits a laptop's screen.
                const QRect ecran = d->screen()->availableGeometry();
                QVERIFY(d->frameGeometry().width() <= ecran.width());
                QVERIFY(d->frameGeometry().height() <= ecran.height());
                QCOMPARE(Enfant<QLabel>(d, "laTotaux")->text(),
                         QString("Élève : 5 réponses, dont 3 justes (60 %)."));
                const auto jours = Enfant<GraphiqueJours>(d, "grJours30")->Jours();
                QCOMPARE(jours.size(), 30);
                QCOMPARE(jours.last().reponses, 3);
                QCOMPARE(jours.last().justes, 2);
                QCOMPARE(jours[28].reponses, 2);
                QCOMPARE(jours[28].justes, 1);
                // The tooltip of the rightmost day.
                auto* graphique = Enfant<GraphiqueJours>(d, "grJours30");
                QString bulle;
                for (int x = graphique->width(); x >= 0 && bulle.isEmpty(); --x)
                    bulle = graphique->TexteDuJour(x);
                QVERIFY2(bulle.endsWith(" : 3 réponses, 2 justes (67 %)"), qPrintable(bulle));
                QCOMPARE(Enfant<GraphiqueJours>(d, "grJoursAn")->Jours().size(), 365);
                auto* grille = Enfant<QTableWidget>(d, "tbCompetences");
                QVERIFY(grille->rowCount() > 1);
                QCOMPARE(grille->verticalHeaderItem(0)->text(), QString("verbes réguliers"));
                QCOMPARE(grille->horizontalHeaderItem(0)->text(), QString("indicatif\nprésent"));
                // The skill practised was answered right last: being learned; the chance of
                // remembering it in the tooltip. The other cells were never practised.
                QCOMPARE(grille->item(0, 0)->text(), QString("en cours"));
                QVERIFY2(grille->item(0, 0)->toolTip().contains(
                             "Chance de s'en souvenir aujourd'hui : "),
                         qPrintable(grille->item(0, 0)->toolTip()));
                QCOMPARE(grille->item(0, 0)->background().color(),
                         CouleurEtat(EtatApprentissage::EnCours));
                QCOMPARE(grille->item(0, 1)->text(), QString("nouvelle"));
                QCOMPARE(Enfant<QLabel>(d, "laAssiduite")->text(),
                         QString("Série : 2 jours de suite — aujourd'hui : 3 / 20 réponses"));
                auto* erreurs = Enfant<QListWidget>(d, "lbErreurs");
                QCOMPARE(erreurs->count(), 1);
                QVERIFY2(erreurs->item(0)->text().startsWith("j'aime — aimer, indicatif présent"),
                         qPrintable(erreurs->item(0)->text()));
                QVERIFY(erreurs->item(0)->text().endsWith(": 2 fois"));
                CliquerDans(d, "btClose");
            }});
        QVERIFY(vu);
        QCOMPARE(vus.size(), 1);
    }

    // A learner who has not answered yet: the window says so.
    void progresSansReponse() {
        const auto vus = RepondreModaux(
            [] { Declencher("mProgres"); }, {[](QWidget* d) {
                QCOMPARE(Enfant<QLabel>(d, "laTotaux")->text(),
                         QString("Élève : aucune réponse enregistrée."));
                for (const char* nom : {"grJours30", "grJoursAn"})
                    for (const GraphiqueJours::Jour& j : Enfant<GraphiqueJours>(d, nom)->Jours())
                        QCOMPARE(j.reponses, 0);
                auto* erreurs = Enfant<QListWidget>(d, "lbErreurs");
                QCOMPARE(erreurs->count(), 1);
                QCOMPARE(erreurs->item(0)->text(), QString("Aucune erreur enregistrée."));
                auto* grille = Enfant<QTableWidget>(d, "tbCompetences");
                for (int l = 0; l < grille->rowCount(); ++l)
                    for (int c = 0; c < grille->columnCount(); ++c)
                        QVERIFY(grille->item(l, c)->text().isEmpty() ||
                                grille->item(l, c)->text() == "nouvelle");
                QCOMPARE(Enfant<QLabel>(d, "laAssiduite")->text(),
                         QString("Série : 0 jour de suite — aujourd'hui : 0 / 20 réponses"));
                CliquerDans(d, "btClose");
            }});
        QCOMPARE(vus.size(), 1);
    }

    // "Exporter…" asks where, proposing progres.csv, writes every answer as CSV and says so.
    void exporterLesReponses() {
        ArreterProgramme();
        DossierPersonnel();
        EnregistrerDeuxReponses();
        DemarrerProgramme();
        const QString dossier = DossierPersonnel() + "/export";
        QVERIFY(QDir().mkpath(dossier));
        const QString fichier = dossier + "/mes réponses.csv";
        bool ouvert = false;
        const auto vus = RepondreModaux(
            [] { Declencher("mProgres"); },
            {[&](QWidget* d) {
                 CliquerDans(d, "btExporter");
                 ouvert = true;
                 CliquerDans(d, "btClose");
             },
             [&](QWidget* d) {
                 auto* dialogue = qobject_cast<QFileDialog*>(d);
                 QVERIFY(dialogue != nullptr);
                 QCOMPARE(dialogue->objectName(), QString(NomDialogueExport));
                 QCOMPARE(dialogue->parentWidget()->objectName(), QString("fProgres"));
                 QCOMPARE(QFileInfo(dialogue->selectedFiles().value(0)).fileName(),
                          QString("progres.csv"));
                 ChoisirFichier(fichier)(d);
             },
             AppuyerOK()});
        QVERIFY(ouvert);
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus[1].titre, QString("Exporter les réponses"));
        QCOMPARE(vus[2].icone, QMessageBox::Information);
        QCOMPARE(vus[2].texte, QString("2 réponses exportées dans « %1 ».").arg(fichier));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QStringList> lignes = LireCsv(QString::fromUtf8(f.readAll()));
        QCOMPARE(lignes.size(), 3);
        QCOMPARE(lignes[0],
                 QStringList({"date", "question", "attendue", "donnee", "juste", "indice"}));
        const QString question = "aimer, indicatif présent, 1ère pers sg";
        QCOMPARE(lignes[1].mid(1),
                 QStringList({question, "j'aime", "j'aime, \"oui\"", "non", "non"}));
        QCOMPARE(lignes[2].mid(1), QStringList({question, "j'aime", "j'aime", "non", "oui"}));
        QVERIFY(QDateTime::fromString(lignes[2][0], Qt::ISODate).isValid());
    }

    // A folder that disappears before the file is written: the error is said, nothing is left.
    void exporterVersUnDossierDisparu() {
#ifdef Q_OS_WIN
        QSKIP("Windows keeps a folder that the file dialog is reading from being removed");
#endif
        ArreterProgramme();
        DossierPersonnel();
        EnregistrerDeuxReponses();
        DemarrerProgramme();
        const QString dossier = DossierPersonnel() + "/cle";
        QVERIFY(QDir().mkpath(dossier));
        const QString fichier = dossier + "/progres.csv";
        const auto vus = RepondreModaux([] { Declencher("mProgres"); },
                                        {[&](QWidget* d) {
                                             CliquerDans(d, "btExporter");
                                             CliquerDans(d, "btClose");
                                         },
                                         [&](QWidget* d) {
                                             ChoisirFichier(fichier)(d);
                                             QVERIFY(QDir(dossier).removeRecursively());
                                         },
                                         AppuyerOK()});
        QCOMPARE(vus.size(), 3);
        QCOMPARE(vus[2].titre, QString("Exporter les réponses"));
        QCOMPARE(vus[2].icone, QMessageBox::Critical);
        QVERIFY2(vus[2].texte.contains(fichier), qPrintable(vus[2].texte));
        QVERIFY(!QFileInfo::exists(fichier));
    }

    void couleursLisibles() {
        for (EtatApprentissage e : {EtatApprentissage::Nouvelle, EtatApprentissage::ARevoir,
                                    EtatApprentissage::EnCours, EtatApprentissage::Acquise})
            QVERIFY2(Contraste(CouleurEtat(e), Qt::black) >= 4.5,
                     qPrintable(CouleurEtat(e).name()));
    }
};

CONJER_TEST_MAIN(ApprentissageTest)
#include "apprentissage_test.moc"
