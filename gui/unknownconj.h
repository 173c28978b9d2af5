// The dialog that completes the data of a verb that is not in the verb list: its nature, its
// auxiliary and its voices, kept consistent by the rules of the dialog's model.
#pragma once

#include <QDialog>
#include <string>

#include "data/verbe.h"
#include "verbchoice/verbeinconnu.h"

class QCheckBox;

namespace Ui {
class TfUnknown;
}

class TfUnknown : public QDialog {
    Q_OBJECT

  public:
    explicit TfUnknown(QWidget* parent = nullptr);
    ~TfUnknown() override;

    Ui::TfUnknown* ui;

    // The choices, their rules and the initial states live in the model; each check box shows
    // one choice and follows it.
    ModeleVerbeInconnu Modele;
    // Set by the caller before the dialog is shown; completed by a successful OK.
    TVerbe& VerbeSaisi = Modele.VerbeSaisi;
    // "ok" after a successful OK, "cancel" after Cancel; the caller empties it beforehand.
    std::string& Resultat = Modele.Resultat;

  public slots:
    void FormActivate();
    void cbVImpersonnelChange(bool coche);
    void cbVPronominalChange(bool coche);
    void btOKClick();
    void btCancelClick();
    // Any other way of closing the dialog (title bar, Escape) cancels it.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    QCheckBox* Case(UnknownVerbChoice c) const;
    void Synchroniser();
};

extern TfUnknown* fUnknown;
