// The conjugation table window: the whole conjugation of one verb, in simple or compound tenses,
// in one voice and one gender, with the marks and colours the display options ask for.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "table/tableau.h"

class QLineEdit;
class QPushButton;

namespace Ui {
class TfConj;
}

// The window's state fields (VerbeAffiche, VoixChoisie, ... RefIniModele) are those of the table
// it shows. Its readers keep the verb's model file alive while other parts of the program choose
// other model files.
class TfConj : public QWidget, public EtatTableau {
    Q_OBJECT

  public:
    explicit TfConj(QWidget* parent = nullptr);
    ~TfConj() override;

    Ui::TfConj* ui;

    // The edits of the indicative (1-30) and the subjunctive (31-42), indexed from 1.
    std::array<QLineEdit*, 43> Cellules{};

    // Sets the verb, resets the buttons, copies the options, makes the verb's model file the
    // current one and keeps its readers, then shows the window if it is hidden. A visible window
    // shows the new verb the next time it becomes active.
    void PreparerVerbe(const TVerbe& verbe, const TVerbe& modele, const OptionsTableau& options,
                       FichiersModeles& modeles);

    void RemplirTableau();
    void LibellesTemps();

  public slots:
    void FormCreate();
    void FormActivate();
    void btActifClick();
    void btPassifClick();
    void btPronominalClick();
    void btAffirmatifClick();
    void btNegatifClick();
    void btInterrogatifClick();
    void btIntNegatifClick();
    void btTSimplesClick();
    void btTComposesClick();
    void btMasculinClick();
    void btFemininClick();
    void btCloseClick();

  protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    // The edit that shows a cell of the table.
    QLineEdit* EditCellule(const PositionCellule& position) const;
    void ChoisirVoix(Voice voix, QPushButton* bouton);
    void ChoisirTemps(TenseKind temps, QPushButton* bouton);
    void ChoisirGenre(Gender genre, QPushButton* bouton);
    static void Gras(QPushButton* bouton, bool gras);
};

extern TfConj* fConj;
