// conjer-cli exercices: a drill written to a questions file and an answers file, drawn as the
// menu command "Fichier exercices" draws it.
#include <algorithm>

#include "commandes.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/fichiersexercice.h"
#include "drill/seance.h"
#include "selection.h"
#include "sortie.h"
#include "text/conversion.h"
#include "verbes.h"
#include "vocabulary/labels.h"

namespace {

// The drill asked for on the command line.
struct DemandeExercices {
    DemandeSelection selection;
    std::optional<std::uint64_t> graine;
    std::optional<std::string> questions, reponses;
};

std::vector<OptionLigne> OptionsExercices(OptionsCommunes& communes, DemandeExercices& d) {
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    AjouterOptionsSelection(options, d.selection);
    options.push_back({"graine", true, [&d](std::string_view v) { d.graine = Graine(v); }});
    options.push_back({"questions", true, [&d](std::string_view v) { d.questions = v; }});
    options.push_back({"reponses", true, [&d](std::string_view v) { d.reponses = v; }});
    return options;
}

std::int32_t NombreDeQuestions(const std::vector<std::string>& positionnels,
                               const DemandeExercices& d) {
    if (positionnels.size() != 1)
        throw ErreurUsage("exercices : donnez un seul nombre de questions");
    std::int32_t nombre = 0;
    try {
        nombre = StrToInt(positionnels.front());
    } catch (const ErreurConversion& e) {
        throw ErreurUsage(std::string("exercices : ") + e.what());
    }
    if (!d.questions || !d.reponses)
        throw ErreurUsage("exercices : --questions FICHIER et --reponses FICHIER sont requis");
    if (*d.questions != "-" && *d.questions == *d.reponses)
        throw ErreurUsage("exercices : les deux fichiers doivent être différents");
    return nombre;
}

// Draws the questions into the two files; a file that cannot be written is reported.
int EcrireExercice(const ContexteExercice& contexte, std::int32_t nombre, const DemandeExercices& d,
                   DonneesConjugaison& donnees) {
    Aleatoire alea;
    if (d.graine) alea.Semer(*d.graine);
    try {
        EcritureFichiersExercice ecriture(*d.questions, *d.reponses);
        Seance seance(contexte, nombre, donnees.Modeles(), alea);
        while (const QuestionTiree* q = seance.QuestionSuivante())
            ecriture.Ajouter(q->texte, q->reponse);
        if (nombre > 0) donnees.SignalerProblemesModeles();
        ecriture.Terminer();
    } catch (const ErreurEcriture& e) {
        return SignalerErreurEcriture(e);
    }
    return StatutSucces;
}

}  // namespace

int CommandeExercices(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    DemandeExercices d;
    const auto positionnels = AnalyserCommande(arguments, OptionsExercices(communes, d), communes);
    if (!positionnels) return StatutSucces;
    const std::int32_t nombre = NombreDeQuestions(*positionnels, d);
    d.selection.reglages.optKeepY = communes.garderY;
    const SelectionExercice selection = d.selection.Selection();

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const ContexteExercice contexte(donnees.Liste(), selection.verbes, donnees.Modele(),
                                    selection.reglages, d.selection.masquerIndicatif);
    if (nombre > 0) {
        if (const auto probleme = VerifierSelection(contexte, "avec les options de la commande")) {
            SignalerErreur(probleme->texte);
            return StatutVerbeRefuse;
        }
    }
    return EcrireExercice(contexte, nombre, d, donnees);
}
