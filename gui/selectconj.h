// The verb-choice dialog of the conjugation table: one of the irregular verbs or any verb in -er.
#pragma once

#include <QDialog>
#include <array>
#include <string>

class QRadioButton;

namespace Ui {
class TfSelectConj;
}

class TfSelectConj : public QDialog {
    Q_OBJECT

  public:
    explicit TfSelectConj(QWidget* parent = nullptr);
    ~TfSelectConj() override;

    Ui::TfSelectConj* ui;

    // States of rbAvoir, rbEtre, rbAller, rbYAller, rbEnAller, rbEnvoyer, rbER at activation.
    std::array<bool, 7> RadiosInitiaux{};
    // The edit's text at activation; after OK, the verb chosen, exactly as typed.
    std::string VerbeChoisi;
    // "ok" or "cancel"; the caller empties it before showing the dialog.
    std::string Resultat;

  public slots:
    void FormActivate();
    void edVerbeChange();
    void btOKClick();
    void btCancelClick();
    // Closing the dialog by its title bar or Escape cancels it.
    void reject() override;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    std::array<QRadioButton*, 7> Radios() const;
};

extern TfSelectConj* fSelectConj;
