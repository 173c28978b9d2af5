// The main window: drill window, menus, options and accent-letter buttons.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "activation.h"
#include "data/datadir.h"
#include "data/modelfile.h"
#include "data/verbe.h"
#include "drill/aleatoire.h"
#include "drill/exercice.h"
#include "drill/reglages.h"

namespace Ui {
class TfConjER;
}
class Fenetres;
class QWindow;

// The letters typed by the buttons btLetter1 ... btLetter11, in this order.
inline constexpr std::array<std::string_view, 11> LettresAccentuees = {"à", "â", "é", "è", "ê", "ë",
                                                                       "î", "ô", "ù", "û", "ç"};

// The state of the drill between two events.
struct EtatExercice {
    int questionCount = 20;
    int correctCount = 0;
    int falseCount = 0;
    int questionNumber = 0;
    std::string exerciseType = "er_all";
    std::string questionText;
    std::string correctAnswer;
    std::vector<std::string> otherAnswers;  // also right: the other auxiliary or spelling
    std::string userAnswer;
    bool questionShown = false;
    // The verb of the question on display, or of the last table asked for.
    TVerbe currentVerb;
};

class TfConjER : public QMainWindow {
    Q_OBJECT

  public:
    // Loads the verb list and the model files from the folder found (FormCreate). `fenetres`
    // gives the other windows, which exist once the owner is built; `graine` seeds the drill's
    // generator, which the clock seeds otherwise.
    TfConjER(EmplacementDonnees donnees, Fenetres& fenetres,
             std::optional<std::uint64_t> graine = std::nullopt);
    ~TfConjER() override;

    const EtatExercice& Exercice() const { return exercice_; }
    const ReglagesExercice& Reglages() const { return reglages_; }
    const TVerbes& ListeVerbes() const { return ListeVerbes_; }
    const TVerbe& ModelVerb() const { return modelVerb_; }
    FichiersModeles& Modeles() const { return *modeles_; }
    // French descriptions of what went wrong with the data files at start-up.
    const std::vector<std::string>& ProblemesDonnees() const { return problemesDonnees_; }

    // Loads the data and sets the drill's start values and the generator's seed.
    void FormCreate();
    // Zeroes the counters and clears the drill display; the kind of drill stays.
    void ReinitialiserExercice();
    void AfficherReussite(int questions, int correct);
    // Shows the problems met with the data files, if any, once the event loop runs.
    void SignalerProblemesDonnees();
    // The same for what was skipped of the model files opened since the last report: they are
    // only read when a table or a drill needs them.
    void SignalerProblemesModeles();

    // Title of the help window for a help file's base name.
    static QString TitreAide(const std::string& Nom);
    // The four lines of the About message, separated by "\r".
    static QString TexteAPropos();

  signals:
    // The main window was closed: the program ends.
    void Fermee();

  protected:
    void closeEvent(QCloseEvent* evenement) override;

  private:
    // One box for these texts, once the event loop runs.
    void MontrerProblemesFichiers(const std::vector<std::string>& textes);
    void ConnecterGestionnaires();
    void ConnecterMenus();
    void FormActivate();
    // Follows the activation among the program's windows (nullptr: another application).
    void FenetreActiveChangee(QWindow* fenetre);

    void mConjAvoirClick();
    void mConjEtreClick();
    void DemarrerExerciceAuxiliaire(const char* verbe, const QString& titre);
    void mConjERClick();
    void mConjFileClick();
    void mConjConjClick();
    void mConjExitClick();

    void mOptionsDisplaySepClick(bool coche);
    void mOptionsConjReformeClick(bool coche);
    void mOptionsAux2Click(bool coche);
    void mOptionsConjKeepYClick(bool coche);

    void AfficherAide(const std::string& Nom);
    void mHelpConjClick();
    void mHelpConjERClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    void btQuestionClick();
    void btAnswerClick();
    // Enter in the answer box: the answer while a question waits for it, else the next question.
    void edAnswerReturnPressed();
    void AjouterLettre(int n);
    void FinExercice();

    // The settings in force, with the verb boxes of the selection dialog as they stand now.
    ContexteExercice Contexte() const;
    // The generator of the settings in force; none, after showing why, when they admit no
    // question.
    std::optional<GenerateurQuestions> Generateur();
    void PrendreQuestion(QuestionTiree question);
    // Writes `nombre` questions of the generator (none when `nombre` is not positive).
    void EcrireFichiersExercice(const std::filesystem::path& dossier, const std::string& choisi,
                                int nombre, const std::optional<GenerateurQuestions>& generateur);

    std::unique_ptr<Ui::TfConjER> ui;
    Fenetres& fenetres_;
    EmplacementDonnees emplacement_;
    std::optional<std::uint64_t> graine_;

    // Program data, loaded by FormCreate.
    TVerbes ListeVerbes_;
    TVerbe modelVerb_;
    std::unique_ptr<FichiersModeles> modeles_;
    std::vector<std::string> problemesDonnees_;
    std::size_t problemesModelesSignales_ = 0;

    EtatExercice exercice_;
    ReglagesExercice reglages_;
    // The program's one random generator, used by every drill draw.
    Aleatoire aleatoire_;
    SuiviActivation suiviActivation_{this};
};
