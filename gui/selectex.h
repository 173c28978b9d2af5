// The exercise selection dialog: verb kinds and grammatical categories of the -er drill.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "drill/exercice.h"

namespace Ui {
class TfSelectEx;
}
class QCheckBox;
class QLabel;

class TfSelectEx : public QDialog {
    Q_OBJECT

  public:
    explicit TfSelectEx(QWidget* parent = nullptr);
    ~TfSelectEx() override;

    Ui::TfSelectEx* ui;
    // "ok" or "cancel": how the dialog was left.
    std::string Resultat;

    // The live states of the eight verb boxes, read by the drill at every draw.
    VerbKinds CasesVerbesCochees() const;
    // The ten category boxes copied into the drill settings (the options keep their values).
    ReglagesExercice ReglagesCoches(ReglagesExercice options) const;

    void SelectionnerCases(bool Tout, bool Defauts);

  public slots:
    void FormCreate();
    void FormActivate();
    void btOKClick();
    void btCancelClick();
    void btDefaultsClick();
    void btAllClick();
    void btNoneClick();
    void laIrregClick();
    void laExceptClick();
    void stVoixClick();
    void stModesClick();
    void stTempsClick();
    void stFormesClick();
    void stGenresClick();

    // Escape and the window manager's close act as Cancel.
    void reject() override;

  protected:
    void showEvent(QShowEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    std::array<QCheckBox*, 22> Cases() const;
    void Basculer(bool& coches, std::initializer_list<QCheckBox*> groupe);

    bool IrregCoches = true;
    bool ExceptCoches = true;
    bool VoixCoches = false;
    bool ModesCoches = true;
    bool TempsCoches = true;
    bool FormesCoches = false;
    bool GenresCoches = true;
    std::array<bool, 22> CasesInitiales{};
};

extern TfSelectEx* fSelectEx;
