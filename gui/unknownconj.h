// The dialog that completes the data of a verb that is not in the verb list: its nature, its
// auxiliary and its voices, kept consistent by the rules of the dialog's model.
#pragma once

#include <QDialog>
#include <memory>

#include "data/verbe.h"
#include "verbchoice/verbeinconnu.h"

class QCheckBox;

namespace Ui {
class TfUnknown;
}

// exec() returns Accepted when OK accepted the choices, Rejected when the dialog was cancelled.
class TfUnknown : public QDialog {
    Q_OBJECT

  public:
    explicit TfUnknown(QWidget* parent = nullptr);
    ~TfUnknown() override;

    // The verb to complete, set before the dialog is shown, with the list of the verbs whose h
    // is aspirated: the dialog asks about the h of a verb beginning with h that is not on it.
    void DefinirVerbe(const TVerbe& verbe,
                      std::shared_ptr<const ListeHAspires> hAspires = ListeHAspires::Aucune());
    // The verb, completed by a successful OK.
    const TVerbe& VerbeSaisi() const { return Modele.VerbeSaisi; }

    // Any other way of closing the dialog (title bar, Escape) cancels it.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    // A new language: the form's texts in it.
    void changeEvent(QEvent* e) override;

  private:
    void FormActivate();
    void cbVImpersonnelChange(bool coche);
    void cbVPronominalChange(bool coche);
    void btOKClick();
    void btCancelClick();
    QCheckBox* Case(UnknownVerbChoice c) const;
    void Synchroniser();
    // Enables the questions that concern the verb: its h, its reflexive pronoun.
    void ActiverQuestions();

    std::unique_ptr<Ui::TfUnknown> ui;
    // The choices, their rules and the initial states live in the model; each check box shows
    // one choice and follows it.
    ModeleVerbeInconnu Modele;
    std::shared_ptr<const ListeHAspires> hAspires_ = ListeHAspires::Aucune();
};
