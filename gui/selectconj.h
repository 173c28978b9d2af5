// The verb-choice dialog of the conjugation table: one of the irregular verbs or any verb in -er.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <string>

class QRadioButton;

namespace Ui {
class TfSelectConj;
}

// exec() returns Accepted when OK chose a verb, Rejected when the dialog was cancelled.
class TfSelectConj : public QDialog {
    Q_OBJECT

  public:
    explicit TfSelectConj(QWidget* parent = nullptr);
    ~TfSelectConj() override;

    // After OK: the verb chosen, exactly as typed or as the radio button gives it.
    const std::string& VerbeChoisi() const { return VerbeChoisi_; }

    // Closing the dialog by its title bar or Escape cancels it.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;
    // A new language: the form's texts in it.
    void changeEvent(QEvent* e) override;

  private:
    void FormActivate();
    void edVerbeChange();
    void btOKClick();
    void btCancelClick();
    std::array<QRadioButton*, 7> Radios() const;

    std::unique_ptr<Ui::TfSelectConj> ui;
    // States of rbAvoir, rbEtre, rbAller, rbYAller, rbEnAller, rbEnvoyer, rbER at activation.
    std::array<bool, 7> RadiosInitiaux{};
    // The edit's text at activation, which Cancel puts back.
    QString TexteInitial_;
    // After OK, the verb chosen.
    std::string VerbeChoisi_;
};
