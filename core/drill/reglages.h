// The settings of a drill.
#pragma once

// The drill's categories and the two conjugation options, with the main window's start values.
struct ReglagesExercice {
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
};
