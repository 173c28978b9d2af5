// The main window: drill window, menus, options and accent-letter buttons.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activation.h"
#include "drill/exercice.h"
#include "data/modelfile.h"
#include "data/verbe.h"

namespace Ui {
class TfConjER;
}
class QWindow;

// The letters typed by the buttons btLetter1 ... btLetter11, in this order.
inline constexpr std::array<std::string_view, 11> LettresAccentuees = {"à", "â", "é", "è", "ê", "ë",
                                                                       "î", "ô", "ù", "û", "ç"};

// The drill settings selActif ... selFem, optReforme and optKeepY are fields of the window.
class TfConjER : public QMainWindow, public ReglagesExercice {
    Q_OBJECT

  public:
    // Loads the verb list and the model files from `dossierDonnees` (FormCreate);
    // `dossiersCherches` are the folders searched for it, named when a data file is missing.
    explicit TfConjER(std::filesystem::path dossierDonnees,
                      std::vector<std::filesystem::path> dossiersCherches = {},
                      QWidget* parent = nullptr);
    ~TfConjER() override;

    Ui::TfConjER* ui;

    // Program data, loaded by FormCreate.
    std::filesystem::path dossierDonnees;
    std::vector<std::filesystem::path> dossiersCherches;
    TVerbes ListeVerbes;
    std::unique_ptr<FichiersModeles> modeles;
    // French descriptions of what went wrong with the data files at start-up.
    std::vector<std::string> problemesDonnees;

    // Drill state and settings.
    int verbCount = 0;
    int questionCount = 20;
    int correctCount = 0;
    int falseCount = 0;
    int questionNumber = 0;
    std::string exerciseType = "er_all";
    std::string questionText;
    std::string correctAnswer;
    std::string userAnswer;
    bool questionShown = false;
    TVerbe currentVerb;
    TVerbe modelVerb;
    // The program's one random generator, used by every drill draw.
    Aleatoire aleatoire;

    void ReinitialiserExercice(int& numero, int& correct, int& faux);
    void AjouterLettre(int n);
    void AfficherReussite(int questions, int correct);
    void FinExercice();
    void AfficherAide(const std::string& Nom);

    // Shows the problems met with the data files, if any, once the event loop runs.
    void SignalerProblemesDonnees();
    // Title of the help window for a help file's base name.
    static QString TitreAide(const std::string& Nom);
    // The four lines of the About message, separated by "\r".
    static QString TexteAPropos();

  signals:
    // The main window was closed: the program ends.
    void Fermee();

  public slots:
    void FormCreate();
    void FormActivate();
    // Follows the activation among the program's windows (nullptr: another application).
    void FenetreActiveChangee(QWindow* fenetre);

    void mConjAvoirClick();
    void mConjEtreClick();
    void mConjERClick();
    void mConjFileClick();
    void mConjConjClick();
    void mConjExitClick();

    void mOptionsDisplayIndicatifClick();
    void mOptionsDisplaySepClick();
    void mOptionsDisplaySepRacineClick();
    void mOptionsDisplayIrregClick();
    void mOptionsDisplayExceptClick();
    void mOptionsConjReformeClick();
    void mOptionsConjKeepYClick();

    void mHelpConjClick();
    void mHelpConjERClick();
    void mHelpHelpClick();
    void mHelpAboutClick();

    void btQuestionClick();
    void btAnswerClick();

  protected:
    void closeEvent(QCloseEvent* evenement) override;

  private:
    void ConnecterGestionnaires();
    SuiviActivation suiviActivation_{this};
};

extern TfConjER* fConjER;
