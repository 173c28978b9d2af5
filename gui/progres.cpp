#include "progres.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidgetItem>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>

#include "apparence.h"
#include "chemintexte.h"
#include "drill/exercice.h"
#include "drill/fichiersexercice.h"
#include "errorreport.h"
#include "graphique.h"
#include "impression.h"
#include "langue.h"
#include "learning/competence.h"
#include "learning/exportcsv.h"
#include "messagedlg.h"
#include "table/nomscellules.h"
#include "text/catalogue.h"
#include "ui_progres.h"
#include "vocabulary/conversions.h"
#include "writing/ecrituredocument.h"

namespace {

QString Texte(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString Pourcentage(double part) {
    return QStringLiteral("%1 %").arg(static_cast<int>(std::lround(part * 100)));
}

// The local day of an instant, as the record dates its answers.
QDate JourLocal(Instant moment) {
    const auto secondes =
        std::chrono::duration_cast<std::chrono::seconds>(moment.time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(secondes).date();
}

// Every day of the `nombre` days up to that of `maintenant`, with the answers of the record.
QVector<GraphiqueJours::Jour> JoursDeLaPeriode(const std::vector<JourProgres>& releves,
                                               Instant maintenant, int nombre) {
    std::map<QString, const JourProgres*> parDate;
    for (const JourProgres& j : releves) parDate[Texte(j.date)] = &j;
    const QDate fin = JourLocal(maintenant);
    QVector<GraphiqueJours::Jour> jours;
    for (int i = nombre - 1; i >= 0; --i) {
        GraphiqueJours::Jour jour{fin.addDays(-i), 0, 0};
        if (auto it = parDate.find(jour.date.toString(Qt::ISODate)); it != parDate.end()) {
            jour.reponses = it->second->reponses;
            jour.justes = it->second->justes;
        }
        jours.push_back(jour);
    }
    return jours;
}

// The names of the kinds of verbs and of the moods that head the grid, for the translation file:
// the window translates the core's French names with tr().
[[maybe_unused]] const char* const NomsTraduits[] = {
    QT_TRANSLATE_NOOP("TfProgres", "verbes réguliers"),
    QT_TRANSLATE_NOOP("TfProgres", "verbes en -cer"),
    QT_TRANSLATE_NOOP("TfProgres", "verbes en -ger"),
    QT_TRANSLATE_NOOP("TfProgres", "verbes en e/é + consonne + er"),
    QT_TRANSLATE_NOOP("TfProgres", "verbes en -eler/-eter"),
    QT_TRANSLATE_NOOP("TfProgres", "verbes en -ayer/-oyer/-uyer"),
    QT_TRANSLATE_NOOP("TfProgres", "infinitif"),
    QT_TRANSLATE_NOOP("TfProgres", "participe"),
    QT_TRANSLATE_NOOP("TfProgres", "impératif"),
    QT_TRANSLATE_NOOP("TfProgres", "indicatif"),
    QT_TRANSLATE_NOOP("TfProgres", "subjonctif"),
};

// The state of a cell, in the language of the window.
QString NomDEtat(EtatApprentissage etat) {
    switch (etat) {
        case EtatApprentissage::Nouvelle:
            return TfProgres::tr("nouvelle");
        case EtatApprentissage::ARevoir:
            return TfProgres::tr("à revoir");
        case EtatApprentissage::EnCours:
            return TfProgres::tr("en cours");
        case EtatApprentissage::Acquise:
            return TfProgres::tr("acquise");
    }
    return {};
}

// Asks where to export the answers, in the drill files' folder, proposing "progres.csv";
// nothing when the user cancels.
std::optional<std::filesystem::path> DemanderFichierCsv(QWidget* parent) {
    return DemanderFichierAEcrire(
        parent, TfProgres::tr("Exporter les réponses"), QStringLiteral("progres.csv"),
        TfProgres::tr("Fichiers CSV (*.csv)"), QStringLiteral("csv"), NomDialogueExport);
}

// Fits the screen of a common laptop (1366 x 768) with the desktop's panels.
const QSize TailleDesign(1240, 700);

}  // namespace

QColor CouleurEtat(EtatApprentissage etat) {
    switch (etat) {
        case EtatApprentissage::Nouvelle:
            return {230, 230, 230};
        case EtatApprentissage::ARevoir:
            return {244, 170, 160};
        case EtatApprentissage::EnCours:
            return {255, 214, 120};
        case EtatApprentissage::Acquise:
            return {120, 200, 120};
    }
    return Qt::white;
}

QString TexteAssiduite(const Assiduite& assiduite, int objectif) {
    const QString serie = assiduite.serie >= 2 ? TfProgres::tr("Série : %1 jours de suite")
                                               : TfProgres::tr("Série : %1 jour de suite");
    return serie.arg(assiduite.serie) + TfProgres::tr(" — aujourd'hui : %1 / %2 réponses")
                                            .arg(assiduite.aujourdhui)
                                            .arg(objectif);
}

TfProgres::TfProgres(const Progression& progression, const Profil& profil,
                     const SelectionExercice& selection, const TVerbes& liste, Instant maintenant,
                     int objectif, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::TfProgres>()),
      progression_(progression),
      profil_(profil) {
    ui->setupUi(this);
    setWindowTitle(tr("Progrès — %1").arg(Texte(profil.nom)));
    FixerPolice(this, taillepolice::Texte * 3 / 4);
    connect(ui->btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btExporter, &QPushButton::clicked, this, &TfProgres::btExporterClick);

    const QLocale locale = LocaleDesFenetres();
    const Progression::Totaux totaux = progression.TotalReponses(profil.id);
    ui->laTotaux->setText(
        totaux.reponses == 0
            ? tr("%1 : aucune réponse enregistrée.").arg(Texte(profil.nom))
            : tr("%1 : %2 réponses, dont %3 justes (%4).")
                  .arg(Texte(profil.nom), locale.toString(totaux.reponses),
                       locale.toString(totaux.justes))
                  .arg(Pourcentage(static_cast<double>(totaux.justes) / totaux.reponses)));
    ui->laAssiduite->setText(
        TexteAssiduite(progression.AssiduiteDe(profil.id, maintenant), objectif));
    AfficherJours(progression, profil.id, maintenant);
    AfficherCompetences(Grille(
        BilanDeLaSelection(selection, liste, progression.Competences(profil.id), maintenant)));
    AfficherErreurs(progression.ErreursFrequentes(profil.id, 10));
    TailleDeDepart(this, TailleDesign);
}

TfProgres::~TfProgres() = default;

void TfProgres::btExporterClick() {
    const auto fichier = DemanderFichierCsv(this);
    if (!fichier) return;
    const QString titre = tr("Exporter les réponses");
    try {
        const std::vector<ReponseEnregistree> reponses = progression_.Reponses(profil_.id);
        // Never in place of the learner's record itself.
        EcrireDocument(*fichier, CsvReponses(reponses), {progression_.Fichier()});
        const int nombre = static_cast<int>(reponses.size());
        const QString texte = nombre >= 2 ? tr("%1 réponses exportées dans « %2 ».")
                                          : tr("%1 réponse exportée dans « %2 ».");
        MessageDlg(titre, texte.arg(LocaleDesFenetres().toString(nombre), TexteChemin(*fichier)),
                   TypeMessage::Information, this);
    } catch (const ErreurEcriture& e) {
        MessageDlg(titre, Texte(Traduire(e.what(), LangueCourante())), TypeMessage::Erreur, this);
    } catch (const ErreurProgres& e) {
        MessageDlg(titre, Texte(Traduire(e.what(), LangueCourante())), TypeMessage::Erreur, this);
    }
}

void TfProgres::AfficherJours(const Progression& progression, std::int64_t profil,
                              Instant maintenant) {
    // One reading of the year gives both periods.
    const std::vector<JourProgres> annee = progression.Jours(profil, maintenant, 365);
    ui->grJours30->FixerJours(JoursDeLaPeriode(annee, maintenant, 30));
    ui->grJoursAn->FixerParMois(true);
    ui->grJoursAn->FixerJours(JoursDeLaPeriode(annee, maintenant, 365));
}

void TfProgres::AfficherCompetences(const GrilleCompetences& bilan) {
    QTableWidget* grille = ui->tbCompetences;
    grille->setRowCount(static_cast<int>(bilan.sortes.size()));
    grille->setColumnCount(static_cast<int>(bilan.temps.size()));
    QStringList lignes;
    for (SorteVerbe s : bilan.sortes) {
        const std::string_view modele = ModeleDeLaFamille(s);
        lignes << (modele.empty() ? tr(std::string(NomSorte(s)).c_str())
                                  : tr("verbes comme %1").arg(Texte(modele)));
    }
    QStringList colonnes;
    for (Tense t : bilan.temps)
        colonnes << tr(std::string(Label(t.mood())).c_str()) + "\n" +
                        Texte(NomTemps(t, LangueCourante()));
    grille->setVerticalHeaderLabels(lignes);
    grille->setHorizontalHeaderLabels(colonnes);
    for (std::size_t l = 0; l < bilan.sortes.size(); ++l)
        for (std::size_t c = 0; c < bilan.temps.size(); ++c) {
            const CaseGrille& cellule = bilan.Case(l, c);
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(Qt::black);
            if (cellule.competences > 0) {
                item->setBackground(CouleurEtat(cellule.etat));
                item->setText(NomDEtat(cellule.etat));
                QString bulle = tr("%1 compétences, %2 pratiquées ; %3 réponses, %4 justes")
                                    .arg(cellule.competences)
                                    .arg(cellule.pratiquees)
                                    .arg(cellule.reponses)
                                    .arg(cellule.justes);
                if (cellule.retention)
                    bulle += "\n" + tr("Chance de s'en souvenir aujourd'hui : %1")
                                        .arg(Pourcentage(*cellule.retention));
                item->setToolTip(bulle);
            }
            grille->setItem(static_cast<int>(l), static_cast<int>(c), item);
        }
    grille->resizeColumnsToContents();
    grille->resizeRowsToContents();

    QString legende;
    const std::pair<EtatApprentissage, QString> etats[] = {
        {EtatApprentissage::Nouvelle, tr("nouvelle : jamais pratiquée")},
        {EtatApprentissage::ARevoir, tr("à revoir : à réviser, ou dernière réponse fausse")},
        {EtatApprentissage::EnCours, tr("en cours : retenue moins de 3 semaines")},
        {EtatApprentissage::Acquise, tr("acquise : retenue 3 semaines ou plus")}};
    for (const auto& [etat, texte] : etats)
        legende += QStringLiteral(
                       "<span style=\"background-color:%1; color:black\">&nbsp;%2&nbsp;"
                       "</span>&nbsp;&nbsp;")
                       .arg(CouleurEtat(etat).name(), texte.toHtmlEscaped());
    ui->laLegende->setText(legende);
}

void TfProgres::AfficherErreurs(const std::vector<QuestionManquee>& erreurs) {
    ui->lbErreurs->clear();
    if (erreurs.empty()) {
        ui->lbErreurs->addItem(tr("Aucune erreur enregistrée."));
        return;
    }
    for (const QuestionManquee& q : erreurs)
        ui->lbErreurs->addItem(tr("%1 — %2 : %3 fois")
                                   .arg(Texte(q.attendue), Texte(DecrireQuestionManquee(q)))
                                   .arg(q.fois));
}
