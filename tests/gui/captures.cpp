// The screenshots of the README, taken from the real windows: the conjugation table of a verb,
// a drill question answered, in French and in English, a wrong answer with its diagnosis, and
// the progress window over a year of practice, the first start, and the summary at the end of a
// drill. Run by scripts/screenshots.sh, which gives
// the folder to write to in CONJER_CAPTURES; not one of the tests. On a screen scaled by two
// (QT_SCALE_FACTOR=2), only the drill, as "exercice_x2.png".
#include <QDir>
#include <QLineEdit>
#include <chrono>

#include "conj.h"
#include "conjER.h"
#include "drill/seance.h"
#include "harness.h"
#include "langue.h"
#include "learning/progression.h"
#include "progres.h"

namespace {

bool Echelle2() { return fConjER().devicePixelRatio() == 2.0; }

// The seed of the drill shown.
constexpr std::uint64_t GraineCaptures = 7;

void Enregistrer(QWidget* fenetre, const QString& nom) {
    const QDir dossier(qEnvironmentVariable("CONJER_CAPTURES", QStringLiteral("docs")));
    const QString chemin = dossier.filePath(nom);
    QVERIFY2(fenetre->grab().save(chemin), qPrintable(chemin));
    qInfo("%s", qPrintable(chemin));
}

// The day of the progress window: 15 December 2026, noon UTC.
const Instant JourCaptures = Instant(std::chrono::seconds(1'797'336'000));

// A year of practice, the same at every run: days with answers more frequent and answers more
// often right as the year goes on; some mistakes come back.
void RemplirHistorique(Progression& progression, std::int64_t profil) {
    TfConjER& f = fConjER();
    Aleatoire alea(GraineCaptures);
    Seance seance(ContexteExercice(f.ListeVerbes(), f.Selection(), f.ModelVerb(), true), 1'000'000,
                  f.Modeles(), alea);
    std::vector<QuestionTiree> manquees;
    for (int jour = 364; jour >= 0; --jour) {
        const double avancee = (364 - jour) / 364.0;  // 0 a year ago, 1 today
        if (alea.Random(100) >= 35 + static_cast<int>(50 * avancee)) continue;
        const int nombre = 8 + alea.Random(25);
        for (int i = 0; i < nombre; ++i) {
            const Instant moment = JourCaptures - std::chrono::hours(24 * jour) -
                                   std::chrono::minutes(5 * (nombre - i));
            QuestionTiree question;
            if (!manquees.empty() && alea.Random(100) < 20) {
                question = manquees[static_cast<std::size_t>(
                    alea.Random(static_cast<int>(manquees.size())))];
            } else {
                question = *seance.QuestionSuivante();
            }
            const bool juste = alea.Random(100) < 55 + static_cast<int>(35 * avancee);
            if (!juste && manquees.size() < 12) manquees.push_back(question);
            progression.Enregistrer(
                profil, ReponseA(question, juste ? question.reponse : question.reponse + "s", juste,
                                 false, moment));
        }
    }
}

}  // namespace

class Captures : public QObject {
    Q_OBJECT

  private slots:
    void init() { DemarrerProgramme(DossierDonneesTest(), GraineCaptures); }
    void cleanup() { ArreterProgramme(); }

    // appeler: the marks between stem and ending, and its spelling changes in orange.
    void tableau() {
        if (Echelle2()) QSKIP("the table at scale 1 only");
        RepondreModaux([] { Declencher("mConjConj"); }, {[](QWidget* d) {
                           Enfant<QLineEdit>(d, "edVerbe")->setText("appeler");
                           CliquerDans(d, "btOK");
                       }});
        Activer(&fConj());
        QCOMPARE(fConj().size(), QSize(1496, 779));
        Enregistrer(&fConj(), "tableau.png");
    }

    // A second question answered right after a first one answered wrong.
    void exercice() {
        RepondreDeuxQuestions();
        Enregistrer(&fConjER(), Echelle2() ? "exercice_x2.png" : "exercice.png");
    }

    // The same in English.
    void exerciceEnAnglais() {
        if (Echelle2()) QSKIP("English at scale 1 only");
        Programme().Langues().Appliquer(Langue::Anglais);
        QCOMPARE(Programme().Langues().Active(), Langue::Anglais);
        RepondreDeuxQuestions();
        Enregistrer(&fConjER(), "exercice_en.png");
        Programme().Langues().Appliquer(Langue::Francais);
    }

    // A wrong answer explained: the letters that differ marked, one sentence per rule broken.
    void diagnostic() {
        if (Echelle2()) QSKIP("the diagnosis at scale 1 only");
        Cliquer("btQuestion");
        Saisir(Edit("edAnswer"), ErreurCourante(fConjER().SeanceEnCours().Question()->reponse));
        QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
        Enregistrer(&fConjER(), "diagnostic.png");
    }

    // The first start: the line that says how to begin, beside the menu of ready-made drills.
    void accueil() {
        if (Echelle2()) QSKIP("the first start at scale 1 only");
        Enregistrer(&fConjER(), "accueil.png");
    }

    // The summary of a drill of five questions at the present, two of them missed.
    void bilan() {
        if (Echelle2()) QSKIP("the summary at scale 1 only");
        Edit("edQuestions")->setText("5");
        Declencher("acPresent");
        for (int n = 1; n <= 5; ++n) {
            const std::string attendue = fConjER().SeanceEnCours().Question()->reponse;
            const QString reponse =
                n == 2 || n == 4 ? ErreurCourante(attendue) : QString::fromStdString(attendue);
            Edit("edAnswer")->setText(reponse);
            if (n < 5) {
                Cliquer("btAnswer");
                Cliquer("btQuestion");
                continue;
            }
            RepondreModaux([] { Cliquer("btAnswer"); }, {[](QWidget* d) {
                               QVERIFY(QTest::qWaitForWindowExposed(d));
                               Enregistrer(d, "bilan.png");
                               CliquerDans(d, "btFermer");
                           }});
        }
    }

  private:
    // The mistake a learner often makes on the form: a doubled consonant, or an accent, left
    // out; else the last letter.
    static QString ErreurCourante(const std::string& attendue) {
        QString reponse = QString::fromStdString(attendue);
        for (const auto& [juste, faux] :
             {std::pair{"ll", "l"}, {"tt", "t"}, {"è", "e"}, {"é", "e"}, {"ç", "c"}, {"ge", "g"}})
            if (reponse.contains(QString::fromUtf8(juste)))
                return reponse.replace(reponse.indexOf(QString::fromUtf8(juste)),
                                       QString::fromUtf8(juste).size(), QString::fromUtf8(faux));
        reponse.chop(1);
        return reponse;
    }

    static void RepondreDeuxQuestions() {
        Cliquer("btQuestion");
        Saisir(Edit("edAnswer"), "je ne sais pas");
        QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
        QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
        Saisir(Edit("edAnswer"),
               QString::fromStdString(fConjER().SeanceEnCours().Question()->reponse));
        QTest::keyClick(Edit("edAnswer"), Qt::Key_Return);
    }

  private slots:
    // The progress window of a learner after a year of practice.
    void progres() {
        if (Echelle2()) QSKIP("the progress window at scale 1 only");
        Progression progression;
        const Profil profil = progression.CreerProfil("Camille");
        RemplirHistorique(progression, profil.id);
        TfProgres fenetre(progression, profil, fConjER().Selection(), fConjER().ListeVerbes(),
                          JourCaptures, ObjectifParDefaut, &fConjER());
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        Enregistrer(&fenetre, "progres.png");
    }
};

CONJER_TEST_MAIN(Captures)
#include "captures.moc"
