// Drill handlers of the main window.
#include "conjER.h"

#include "ui_conjER.h"

void TfConjER::mConjAvoirClick() {}
void TfConjER::mConjEtreClick() {}
void TfConjER::mConjERClick() {}
void TfConjER::mConjFileClick() {}
void TfConjER::btQuestionClick() {}
void TfConjER::btAnswerClick() {}
void TfConjER::AfficherReussite(int, int) {}
void TfConjER::FinExercice() {}
