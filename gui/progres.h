// The progress window (fProgres): the answers and the share right by day over the last 30 days
// and the last year, the streak and the goal of the day, the skills of the drill selection
// coloured by their state (the chance of remembering them in a tooltip), and the mistakes made
// most often. Every number comes from the learner's record. "Exporter…" writes every answer of
// the profile to a CSV file (learning/exportcsv.h).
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

// Object name of the dialog that asks where to export the answers, for the tests.
inline constexpr const char* NomDialogueExport = "dlgExporter";

// The background of a cell of the skills grid, by the state it shows; black text on it has a
// contrast of at least 4.5:1.
QColor CouleurEtat(EtatApprentissage etat);

// "Série : 3 jours de suite — aujourd'hui : 12 / 20 réponses": the streak and the goal of the
// day, as the progress window and the main window show them.
QString TexteAssiduite(const Assiduite& assiduite, int objectif);

class TfProgres : public QDialog {
    Q_OBJECT

  public:
    // The progress of `profil` at the instant `maintenant`, for the skills of `selection`, with
    // the answers of the day against `objectif`.
    TfProgres(const Progression& progression, const Profil& profil,
              const SelectionExercice& selection, const TVerbes& liste, Instant maintenant,
              int objectif, QWidget* parent);
    ~TfProgres() override;

  private:
    void btExporterClick();
    void AfficherJours(const Progression& progression, std::int64_t profil, Instant maintenant);
    void AfficherCompetences(const GrilleCompetences& grille);
    void AfficherErreurs(const std::vector<QuestionManquee>& erreurs);

    std::unique_ptr<Ui::TfProgres> ui;
    const Progression& progression_;
    Profil profil_;
};
