// The progress window (fProgres): the answers and the share right by day over the last 30 days
// and the last year, the skills of the drill selection coloured by how well they are known now,
// and the mistakes made most often. Every number comes from the learner's record.
#pragma once

#include <QColor>
#include <QDialog>
#include <memory>

#include "data/verbe.h"
#include "drill/selection.h"
#include "learning/grille.h"
#include "learning/progression.h"

namespace Ui {
class TfProgres;
}

// The background of a cell of the skills grid; black text on it has a contrast of at least
// 4.5:1.
QColor CouleurMaitrise(Maitrise maitrise);

class TfProgres : public QDialog {
    Q_OBJECT

  public:
    // The progress of `profil` at the instant `maintenant`, for the skills of `selection`.
    TfProgres(const Progression& progression, const Profil& profil,
              const SelectionExercice& selection, const TVerbes& liste, Instant maintenant,
              QWidget* parent);
    ~TfProgres() override;

  private:
    void AfficherJours(const Progression& progression, std::int64_t profil, Instant maintenant);
    void AfficherCompetences(const GrilleCompetences& grille);
    void AfficherErreurs(const std::vector<QuestionManquee>& erreurs);

    std::unique_ptr<Ui::TfProgres> ui;
};
