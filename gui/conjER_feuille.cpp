// The main window's worksheet: the drill of the settings in force, saved as PDF or printed.
#include <QPagedPaintDevice>
#include <limits>

#include "aujourdhui.h"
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

void TfConjER::EcrireFeuilleExercices(int choix, int nombre) {
    const QString titre = tr("Feuille d'exercices");
    if (nombre > MaxQuestionsFeuille) {
        MessageDlg(titre,
                   QString::fromStdString(Traduire(MessageTropDeQuestions(), LangueCourante())),
                   TypeMessage::Erreur, this);
        return;
    }
    std::optional<std::filesystem::path> fichier;
    if (choix == ChoixPdf) {
        fichier = DemanderFichierPdf(this, titre, QStringLiteral("exercices.pdf"));
        if (!fichier) return;
    }
    const auto remplir = [&] {
        // The sheet prints its seed: conjer-cli --graine draws the same questions again.
        const auto graine =
            static_cast<std::uint64_t>(aleatoire_.Random(std::numeric_limits<std::int32_t>::max()));
        FeuilleExercices feuille = PreparerFeuille(Contexte(), graine, Aujourdhui());
        Aleatoire tirage(graine);
        Seance seance(Contexte(), nombre, donnees_.Modeles(), tirage);
        while (const QuestionTiree* q = seance.QuestionSuivante()) {
            feuille.Ajouter(*q);
            verbeCourant_ = q->verbe;
        }
        SignalerProblemesModeles();
        return feuille;
    };
    if (fichier)
        EcrirePdf(*fichier, FeuillePdf(remplir(), PapierDuLieu()));
    else
        Imprimer(this, titre,
                 [&](QPagedPaintDevice& appareil) { DessinerFeuille(remplir(), appareil); });
}
