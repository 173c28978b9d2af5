#include "bilanexercice.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidgetItem>
#include <algorithm>

#include "langue.h"
#include "text/catalogue.h"
#include "ui_bilanexercice.h"

namespace {

QString Texte(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TfBilanExercice::TfBilanExercice(const BilanParcours& bilan, const QString& reussite,
                                 QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TfBilanExercice>()),
      bilan_(bilan),
      reussite_(reussite) {
    ui->setupUi(this);
    setObjectName(QStringLiteral("dlgBilan"));
    connect(ui->btFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btRevoir, &QPushButton::clicked, this, [this] { done(Revoir); });
    ui->twFautes->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Afficher();
}

TfBilanExercice::~TfBilanExercice() = default;

void TfBilanExercice::changeEvent(QEvent* evenement) {
    QDialog::changeEvent(evenement);
    if (evenement->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        Afficher();
    }
}

void TfBilanExercice::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    ui->twFautes->resizeRowsToContents();
}

void TfBilanExercice::Afficher() {
    const int fausses = bilan_.questions - bilan_.justes;
    ui->laScore->setText(tr("Questions : %1 — Correct : %2 — Faux : %3 — Réussite : %4")
                             .arg(bilan_.questions)
                             .arg(bilan_.justes)
                             .arg(fausses)
                             .arg(reussite_));
    const bool sansFaute = bilan_.SansFaute();
    ui->laFautes->setText(sansFaute
                              ? tr("Aucune faute : toutes les réponses sont justes.")
                              : tr("Les questions à revoir, avec la règle de chaque faute :"));
    ui->twFautes->setVisible(!sansFaute);
    ui->btRevoir->setVisible(!sansFaute);
    ui->btRevoir->setEnabled(!sansFaute);

    const Langue langue = LangueCourante();
    ui->twFautes->setRowCount(static_cast<int>(bilan_.fautes.size()));
    for (int ligne = 0; ligne < ui->twFautes->rowCount(); ++ligne) {
        const LigneDeFaute& f = bilan_.fautes[static_cast<std::size_t>(ligne)];
        QStringList regles;
        for (const std::string& r : f.regles) regles << Texte(Traduire(r, langue));
        if (f.sansReponse)
            regles << tr("Question laissée sans réponse.");
        else if (f.apresIndice && f.regles.empty())
            regles << tr("Réponse donnée après l'indice : elle compte comme fausse.");
        const QStringList colonnes{Texte(f.question), Texte(f.attendue),
                                   f.sansReponse ? tr("(aucune)") : Texte(f.donnee),
                                   regles.join(QLatin1Char('\n'))};
        for (int c = 0; c < colonnes.size(); ++c) {
            auto* cellule = new QTableWidgetItem(colonnes[c]);
            cellule->setToolTip(colonnes[c]);
            ui->twFautes->setItem(ligne, c, cellule);
        }
    }
    ui->twFautes->resizeColumnsToContents();
    // The rules get the room the other columns leave; a long question wraps.
    for (int c = 0; c + 1 < ui->twFautes->columnCount(); ++c)
        ui->twFautes->setColumnWidth(c, std::min(ui->twFautes->columnWidth(c), 230));
    ui->twFautes->horizontalHeader()->setStretchLastSection(true);
    ui->twFautes->resizeRowsToContents();
}
