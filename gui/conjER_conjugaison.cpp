// The conjugation table command of the main window.
#include "conjER.h"

#include "ui_conjER.h"

void TfConjER::mConjConjClick() {}
