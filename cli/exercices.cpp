// conjer-cli exercices: a drill written to a questions file and an answers file, drawn as the
// menu command "Fichier exercices" draws it, and as a worksheet and an audio dictation of the
// same questions.
#include <algorithm>

#include "commandes.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/feuille.h"
#include "drill/fichiersexercice.h"
#include "drill/seance.h"
#include "options.h"
#include "selection.h"
#include "sortie.h"
#include "sortiepdf.h"
#include "speech/dictee.h"
#include "text/chemins.h"
#include "text/conversion.h"
#include "vocabulary/labels.h"
#include "writing/ecrituredocument.h"

namespace {

// The drill asked for on the command line.
struct DemandeExercices {
    DemandeSelection selection;
    std::optional<std::uint64_t> graine;
    std::optional<std::string> questions, reponses;
    bool numeros = false;
    DemandePdf pdf;
    std::optional<std::string> titre;
    bool sansCorrige = false, corrigeSeul = false;
    std::optional<std::string> dictee;  // the WAV file of the dictation
    Debit debit = Debit::Normal;
};

std::vector<OptionLigne> OptionsExercices(OptionsCommunes& communes, DemandeExercices& d) {
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    AjouterOptionsSelection(options, d.selection);
    options.push_back({"graine", true, [&d](std::string_view v) { d.graine = Graine(v); }});
    options.push_back({"questions", true, [&d](std::string_view v) { d.questions = v; }});
    options.push_back({"reponses", true, [&d](std::string_view v) { d.reponses = v; }});
    options.push_back({"numeros", false, [&d](std::string_view) { d.numeros = true; }});
    options.push_back({"dictee", true, [&d](std::string_view v) { d.dictee = v; }});
    options.push_back({"lent", false, [&d](std::string_view) { d.debit = Debit::Lent; }});
    AjouterOptionsPdf(options, d.pdf);
    options.push_back({"titre", true, [&d](std::string_view v) { d.titre = v; }});
    options.push_back({"sans-corrige", false, [&d](std::string_view) { d.sansCorrige = true; }});
    options.push_back({"corrige-seul", false, [&d](std::string_view) { d.corrigeSeul = true; }});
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
    if (nombre < 1 || nombre > MaxQuestionsExercice)
        throw ErreurUsage("exercices : le nombre de questions va de 1 à " +
                          std::to_string(MaxQuestionsExercice));
    if (!d.questions != !d.reponses || (!d.questions && !d.pdf.fichier && !d.dictee))
        throw ErreurUsage(
            "exercices : --questions FICHIER et --reponses FICHIER sont requis (ou --pdf FICHIER)");
    if (!d.pdf.fichier && (d.titre || d.sansCorrige || d.corrigeSeul))
        throw ErreurUsage(
            "exercices : --titre, --sans-corrige et --corrige-seul vont avec --pdf FICHIER");
    if (d.sansCorrige && d.corrigeSeul)
        throw ErreurUsage("exercices : --sans-corrige et --corrige-seul s'excluent");
    if (d.numeros && !d.questions)
        throw ErreurUsage("exercices : --numeros va avec --questions et --reponses");
    if (d.pdf.fichier && nombre > MaxQuestionsFeuille)
        throw ErreurUsage("exercices : " + MessageTropDeQuestions());
    if (d.dictee && d.dictee->empty()) throw ErreurUsage("exercices : --dictee FICHIER est vide");
    if (d.dictee && *d.dictee == "-" &&
        (d.questions == "-" || d.reponses == "-" || d.pdf.fichier == "-"))
        throw ErreurUsage(
            "exercices : une seule sortie peut être la sortie standard avec --dictee");
    if (d.dictee && nombre > MaxQuestionsDictee)
        throw ErreurUsage("exercices : une dictée compte au plus " +
                          std::to_string(MaxQuestionsDictee) + " questions");
    // One file named twice, however it is spelt, is the writer's to refuse.
    return nombre;
}

// The files the command writes besides the dictation.
std::vector<std::filesystem::path> AutresFichiers(const DemandeExercices& d) {
    std::vector<std::filesystem::path> autres;
    for (const auto& f : {d.questions, d.reponses})
        if (f && *f != "-") autres.push_back(CheminUtf8(*f));
    if (d.pdf.fichier && *d.pdf.fichier != "-") autres.push_back(*d.pdf.fichier);
    return autres;
}

// Draws the questions into the two files, the PDF and the dictation; a file that cannot be
// written is reported. With the pair, the PDF is written as one with it: the old three stay
// unless all three are complete. The dictation, spoken before anything is written, is written
// after them.
int EcrireExercice(const ContexteExercice& contexte, std::int32_t nombre, const DemandeExercices& d,
                   DonneesConjugaison& donnees, const std::optional<Synthetiseur>& synthetiseur) {
    Aleatoire alea;
    // A worksheet prints its seed, so that it can be drawn again.
    const std::optional<std::uint64_t> graine =
        d.pdf.fichier ? std::optional(d.graine.value_or(GraineDeFeuille())) : d.graine;
    if (graine) alea.Semer(*graine);
    try {
        std::optional<EcritureFichiersExercice> ecriture;
        if (d.questions) {
            ecriture.emplace(CheminUtf8(*d.questions), CheminUtf8(*d.reponses), d.pdf.fichier);
            if (d.numeros) ecriture->Numeroter();
            ecriture->VerifierPlace(TailleMinimaleQuestions(nombre),
                                    TailleMinimaleReponses(nombre));
        }
        std::optional<FeuilleExercices> feuille;
        if (d.pdf.fichier) {
            feuille = PreparerFeuille(contexte, *graine, DateDuJour(), d.titre.value_or(""));
            if (d.sansCorrige) feuille->parties = PartiesFeuille::SansCorrige;
            if (d.corrigeSeul) feuille->parties = PartiesFeuille::CorrigeSeul;
        }
        Seance seance(contexte, nombre, donnees.Modeles(), alea);
        std::vector<std::string> reponses;
        while (const QuestionTiree* q = seance.QuestionSuivante()) {
            donnees.VerifierModeleDe(q->verbe);
            if (ecriture) ecriture->Ajouter(q->texte, q->reponse);
            if (feuille) feuille->Ajouter(*q);
            if (synthetiseur) reponses.push_back(q->reponse);
        }
        donnees.SignalerProblemesModeles();
        const std::string pdf = feuille ? FeuilleEnPdf(d.pdf, *feuille) : std::string();
        std::string wav;
        if (synthetiseur) {
            try {
                wav = EcrireWav(Dictee(*synthetiseur, reponses, d.debit));
            } catch (const ErreurSynthese& e) {
                SignalerErreur(std::string("exercices : ") + e.what());
                return StatutErreurDonnees;
            }
        }
        if (ecriture) {
            if (feuille) ecriture->EcrireDocument(pdf);
            ecriture->Terminer();
        } else if (feuille) {
            EcrirePdf(*d.pdf.fichier, pdf);
        }
        // The seed is printed on the key only: a sheet without it says the seed that makes it.
        if (d.sansCorrige && !d.graine) {
            Sortie sortie;
            sortie.Tampon() = "Graine : " + std::to_string(*graine) + "\n";
        }
        // Once the pair's folders are free again: its writer holds them while it lives.
        ecriture.reset();
        if (synthetiseur) EcrireDocument(*d.dictee, wav, AutresFichiers(d));
    } catch (const ErreurEcriture& e) {
        return SignalerErreurEcriture(e);
    } catch (const CleModeleManquante&) {
        // The drill's model file could not be read at all: named as the other commands name it.
        if (!donnees.Modeles().IniModele()->Existe())
            throw ErreurDonnees(
                MessageFichierIllisible(donnees.Modeles().FichierModele(), donnees.Dossier()));
        throw;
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
    d.selection.reglages.options = communes.Conjugaison();
    const SelectionExercice selection = d.selection.Selection();

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const ContexteExercice contexte(donnees.Liste(), selection.verbes, donnees.Modele(),
                                    selection.reglages, d.selection.masquerIndicatif);
    if (const auto probleme = VerifierSelection(contexte, "avec les options de la commande")) {
        SignalerErreur(probleme->texte);
        return StatutVerbeRefuse;
    }
    std::optional<Synthetiseur> synthetiseur;
    if (d.dictee) {
        synthetiseur = Synthetiseur::Trouver();
        if (!synthetiseur) {
            SignalerErreur(
                "exercices : la synthèse vocale espeak-ng est introuvable ; installez le paquet "
                "espeak-ng");
            return StatutErreurDonnees;
        }
    }
    return EcrireExercice(contexte, nombre, d, donnees, synthetiseur);
}
