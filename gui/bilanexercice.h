// The summary at the end of a drill or review (dlgBilan): the score as the main window shows it,
// each question counted wrong with the expected answer, the answer given and the rules it broke,
// and a button that asks those questions again at once.
#pragma once

#include <QDialog>
#include <memory>

#include "learning/bilanparcours.h"

namespace Ui {
class TfBilanExercice;
}

class TfBilanExercice : public QDialog {
    Q_OBJECT

  public:
    // What exec() returns when the learner asks the mistakes again; Rejected otherwise.
    static constexpr int Revoir = 2;

    // The summary of `bilan`, whose success rate reads `reussite` ("60%").
    TfBilanExercice(const BilanParcours& bilan, const QString& reussite, QWidget* parent);
    ~TfBilanExercice() override;

  protected:
    void changeEvent(QEvent* evenement) override;
    // The rows take the height of their wrapped rules once the columns have their widths.
    void showEvent(QShowEvent* evenement) override;

  private:
    void Afficher();

    std::unique_ptr<Ui::TfBilanExercice> ui;
    BilanParcours bilan_;
    QString reussite_;
};
