// The exercise selection dialog: verb kinds (of the -er list, the 2nd and the 3rd group) and
// grammatical categories of the drill.
#pragma once

#include <QDialog>
#include <array>
#include <initializer_list>
#include <memory>

#include "drill/selection.h"

namespace Ui {
class TfSelectEx;
}
class QCheckBox;

// exec() returns Accepted after a valid OK, Rejected after Cancel (the boxes back as they were
// at the opening); either way the boxes hold a valid selection.
class TfSelectEx : public QDialog {
    Q_OBJECT

  public:
    explicit TfSelectEx(QWidget* parent = nullptr);
    ~TfSelectEx() override;

    // The drill selection of the boxes, read once the dialog has closed; the conjugation options
    // keep the values of `options`.
    SelectionExercice SelectionCochee(const ReglagesExercice& options) const;

    // Escape and the window manager's close act as Cancel.
    void reject() override;

  protected:
    void showEvent(QShowEvent* evenement) override;
    // A new language: the form's texts in it.
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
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

    VerbKinds CasesVerbesCochees() const;
    ReglagesExercice ReglagesCoches(ReglagesExercice options) const;
    void SelectionnerCases(bool Tout, bool Defauts);
    // The message naming the first group of boxes left empty ("Vous avez oublié de choisir les
    // verbes!" ...), or an empty string.
    QString GroupeVide() const;
    std::array<QCheckBox*, 24> Cases() const;
    void Basculer(bool& coches, std::initializer_list<QCheckBox*> groupe);

    std::unique_ptr<Ui::TfSelectEx> ui;
    bool IrregCoches = true;
    bool ExceptCoches = true;
    bool VoixCoches = false;
    bool ModesCoches = true;
    bool TempsCoches = true;
    bool FormesCoches = false;
    bool GenresCoches = true;
    std::array<bool, 24> CasesInitiales{};
};
