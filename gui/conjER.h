// The main window: drill window, menus, options and accent-letter buttons.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>

#include "modelfile.h"
#include "verbe.h"

namespace Ui {
class TfConjER;
}

class TfConjER : public QMainWindow {
    Q_OBJECT

public:
    explicit TfConjER(QWidget* parent = nullptr);
    ~TfConjER() override;

    Ui::TfConjER* ui;

    // Program data, loaded by FormCreate.
    TVerbes ListeVerbes;
    std::unique_ptr<FichiersModeles> modeles;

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
    bool selActif = true;
    bool selPassif = false;
    bool selPron = false;
    bool selInd = true;
    bool selSubj = true;
    bool selMOthers = true;
    bool selTSimp = true;
    bool selTComp = true;
    bool selMasc = true;
    bool selFem = true;
    bool optReforme = true;
    bool optKeepY = false;
    bool questionShown = false;
    TVerbe currentVerb;
    TVerbe modelVerb;

    void ReinitialiserExercice(int& numero, int& correct, int& faux);
    void AjouterLettre(int n);
    void AfficherReussite(int questions, int correct);
    void FinExercice();
    void AfficherAide(const std::string& Nom);

public slots:
    void FormCreate();
    void FormActivate();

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
};

extern TfConjER* fConjER;
