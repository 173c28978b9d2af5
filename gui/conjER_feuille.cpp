// The main window's worksheet: the drill of the settings in force, saved as PDF or printed, and
// the message that says where the drill files went.
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>

#include "aujourdhui.h"
#include "chemintexte.h"
#include "choixfichierexercices.h"
#include "choiximpression.h"
#include "conjER.h"
#include "dessinfeuille.h"
#include "documentpdf.h"
#include "drill/feuille.h"
#include "impression.h"
#include "langue.h"
#include "messagedlg.h"
#include "papier.h"
#include "text/catalogue.h"

bool TfConjER::FeuilleAdmise(int nombre) {
    if (nombre <= MaxQuestionsFeuille) return true;
    MessageDlg(tr("Feuille d'exercices"),
               QString::fromStdString(Traduire(MessageTropDeQuestions(), LangueCourante())),
               TypeMessage::Erreur, this);
    return false;
}

FeuilleExercices TfConjER::NouvelleFeuille(const QString& titre, std::uint64_t graine) const {
    return PreparerFeuille(Contexte(), graine, Aujourdhui(), titre.toStdString());
}

void TfConjER::EcrireFeuilleExercices(int resultat, const ChoixFichierExercices& choix,
                                      std::uint64_t graine) {
    if (!FeuilleAdmise(choix.nombre)) return;
    std::optional<std::filesystem::path> fichier;
    if (resultat == ChoixPdf) {
        fichier =
            DemanderFichierPdf(this, tr("Feuille d'exercices"), QStringLiteral("exercices.pdf"));
        if (!fichier) return;
    }
    FeuilleExercices feuille = NouvelleFeuille(choix.titre, graine);
    Aleatoire tirage(graine);
    Seance seance(Contexte(), choix.nombre, donnees_.Modeles(), tirage);
    while (const QuestionTiree* q = seance.QuestionSuivante()) {
        feuille.Ajouter(*q);
        verbeCourant_ = q->verbe;
    }
    SignalerProblemesModeles();
    if (fichier) {
        EcrirePdf(*fichier, FeuillePdf(feuille, PapierDuLieu()));
        SignalerFichiersEcrits({*fichier});
    }
    if (!fichier || choix.imprimer) ImprimerFeuille(feuille);
}

void TfConjER::ImprimerFeuille(const FeuilleExercices& feuille) {
    Imprimer(this, tr("Feuille d'exercices"),
             [&](QPagedPaintDevice& appareil) { DessinerFeuille(feuille, appareil); });
}

void TfConjER::SignalerFichiersEcrits(const std::vector<std::filesystem::path>& fichiers) {
    if (fichiers.empty()) return;
    const QFileInfo premier(TexteChemin(fichiers.front()));
    QString texte =
        (fichiers.size() == 1 ? tr("Fichier enregistré dans le dossier «\u00a0%1\u00a0»\u00a0:")
                              : tr("Fichiers enregistrés dans le dossier «\u00a0%1\u00a0»\u00a0:"))
            .arg(QDir::toNativeSeparators(premier.absolutePath()));
    for (const std::filesystem::path& f : fichiers)
        texte += QStringLiteral("\n") + TexteChemin(f.filename());
    MessageDlg(tr("Création fichier exercices"), texte, TypeMessage::Information, this);
}
