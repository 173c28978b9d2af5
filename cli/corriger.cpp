// conjer-cli corriger: one answer to a drill question checked as the drill checks it, and
// explained when it is wrong.
#include "commandes.h"
#include "diagnosis/diagnostic.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/textequestion.h"
#include "engine/conjengine.h"
#include "judge/reponse.h"
#include "options.h"
#include "rapportdiagnostic.h"
#include "sortie.h"
#include "speech/homophones.h"
#include "text/marks.h"

namespace {

struct DemandeCorrection {
    std::optional<std::string> question, reponse;
};

std::vector<OptionLigne> OptionsCorriger(OptionsCommunes& communes, DemandeCorrection& d) {
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back({"question", true, [&d](std::string_view v) { d.question = v; }});
    options.push_back({"reponse", true, [&d](std::string_view v) { d.reponse = v; }});
    return options;
}

std::string Rapport(const Diagnostic& diagnostic) {
    if (diagnostic.juste) return "juste\n";
    return "faux\ncorrection: " + diagnostic.attendue + "\n" + LignesDiagnostic(diagnostic);
}

}  // namespace

int CommandeCorriger(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    DemandeCorrection d;
    const auto positionnels = AnalyserCommande(arguments, OptionsCorriger(communes, d), communes);
    if (!positionnels) return StatutSucces;
    if (!positionnels->empty())
        throw ErreurUsage("corriger : argument en trop : « " + positionnels->front() + " »");
    if (!d.question || !d.reponse)
        throw ErreurUsage("corriger : --question QUESTION et --reponse RÉPONSE sont requis");

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const auto lue = LireQuestion(*d.question, donnees.Liste(), *donnees.RefHAspires());
    if (!lue) {
        SignalerErreur("question illisible : « " + *d.question +
                       " ». Écrivez-la comme les fichiers d'exercices l'écrivent, par exemple "
                       "« aimer, indicatif présent, 1ère pers sg ».");
        return StatutVerbeRefuse;
    }
    // Judged as a drill judges it: the form under the options given, and every other form a drill
    // of the question accepts.
    const FormRequest demande =
        Demande(lue->verbe, donnees.Modele(), lue->forme, communes.Conjugaison());
    const ModelReaders lecteurs = donnees.Lecteurs(lue->verbe);
    const Diagnostic diagnostic =
        Diagnostiquer(demande, lecteurs, *d.reponse,
                      AutresReponses(demande, lecteurs, SansMarques(Conjuguer(demande, lecteurs))),
                      OreilleDuSysteme());
    donnees.SignalerProblemesModeles();
    EcrireFlux(stdout, Rapport(diagnostic));
    return StatutSucces;
}
