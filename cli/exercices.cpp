// conjer-cli exercices: a drill written to a questions file and an answers file, drawn as the
// menu command "Fichier exercices" draws it.
#include <algorithm>

#include "commandes.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/fichiersexercice.h"
#include "sortie.h"
#include "text/conversion.h"
#include "verbes.h"
#include "vocabulary/labels.h"

namespace {

bool Contient(const std::vector<std::string>& liste, std::string_view element) {
    return std::find(liste.begin(), liste.end(), element) != liste.end();
}

std::vector<std::string> Liste(std::string_view option, std::string_view valeur,
                               const std::vector<std::string_view>& acceptees) {
    std::vector<std::string> elements;
    for (const std::string& e : DecouperListe(valeur))
        elements.push_back(ValeurParmi(option, e, acceptees));
    if (elements.empty()) throw ErreurUsage("l'option --" + std::string(option) + " est vide");
    return elements;
}

bool CodeValide(std::string_view code) {
    if (code == "er_all" || code == "aller" || code == "envoyer" || code == "avoir" ||
        code == "être")
        return true;
    for (std::string_view prefixe : {"er_allreg", "er_noreg"})
        for (std::string_view irr : {"+allirr", "+noirr", "+someirr"})
            for (std::string_view speciaux : {"+allspec", "+nospec", "+somespec"})
                if (code == std::string(prefixe) + std::string(irr) + std::string(speciaux))
                    return true;
    return false;
}

// The drill asked for on the command line; the settings start as the main window's.
struct DemandeExercices {
    std::optional<std::string> type;
    std::optional<VerbKinds> sortes;
    ReglagesExercice reglages;
    bool masquerIndicatif = true;
    std::optional<std::uint64_t> graine;
    std::optional<std::string> questions, reponses;
};

VerbKinds SortesDeVerbes(std::string_view valeur) {
    const auto l = Liste("verbes", valeur,
                         {"reguliers", "aller", "envoyer", "cer", "e_er", "ger", "eler", "ayer"});
    return {Contient(l, "reguliers"), Contient(l, "aller"), Contient(l, "envoyer"),
            Contient(l, "cer"),       Contient(l, "e_er"),  Contient(l, "ger"),
            Contient(l, "eler"),      Contient(l, "ayer")};
}

std::uint64_t Graine(std::string_view valeur) {
    try {
        const std::int32_t n = StrToInt(valeur);
        if (n >= 0) return static_cast<std::uint64_t>(n);
    } catch (const ErreurConversion&) {
    }
    throw ErreurUsage("--graine demande un entier positif ou nul");
}

void AjouterOptionsCategories(std::vector<OptionLigne>& options, ReglagesExercice& r) {
    options.push_back({"voix", true, [&r](std::string_view v) {
                           const auto l = Liste("voix", v, {Voix[1], Voix[2], Voix[3]});
                           r.selActif = Contient(l, Voix[1]);
                           r.selPassif = Contient(l, Voix[2]);
                           r.selPron = Contient(l, Voix[3]);
                       }});
    options.push_back({"modes", true, [&r](std::string_view v) {
                           const auto l = Liste("modes", v, {"indicatif", "subjonctif", "autres"});
                           r.selInd = Contient(l, "indicatif");
                           r.selSubj = Contient(l, "subjonctif");
                           r.selMOthers = Contient(l, "autres");
                       }});
    options.push_back({"temps", true, [&r](std::string_view v) {
                           const auto l = Liste("temps", v, {"simples", "composés"});
                           r.selTSimp = Contient(l, "simples");
                           r.selTComp = Contient(l, "composés");
                       }});
    options.push_back({"genres", true, [&r](std::string_view v) {
                           const auto l = Liste("genres", v, {Genres[1], Genres[2]});
                           r.selMasc = Contient(l, Genres[1]);
                           r.selFem = Contient(l, Genres[2]);
                       }});
    options.push_back(
        {"formes", true, [&r](std::string_view v) {
             const auto l = Liste("formes", v, {Formes[1], Formes[2], Formes[3], Formes[4]});
             r.selFAff = Contient(l, Formes[1]);
             r.selFNeg = Contient(l, Formes[2]);
             r.selFInt = Contient(l, Formes[3]);
             r.selFIntNeg = Contient(l, Formes[4]);
         }});
}

std::vector<OptionLigne> OptionsExercices(OptionsCommunes& communes, DemandeExercices& d) {
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back({"type", true, [&d](std::string_view v) {
                           if (!CodeValide(v))
                               throw ErreurUsage("type d'exercice inconnu : « " + std::string(v) +
                                                 " »");
                           d.type = std::string(v);
                       }});
    options.push_back({"verbes", true, [&d](std::string_view v) { d.sortes = SortesDeVerbes(v); }});
    AjouterOptionsCategories(options, d.reglages);
    options.push_back(
        {"afficher-indicatif", false, [&d](std::string_view) { d.masquerIndicatif = false; }});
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
    if (nombre < 1 || nombre > MaxQuestionsExercice)
        throw ErreurUsage("exercices : le nombre de questions va de 1 à " +
                          std::to_string(MaxQuestionsExercice));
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
        ecriture.VerifierPlace(TailleMinimaleQuestions(nombre), TailleMinimaleReponses(nombre));
        const GenerateurQuestions generateur(contexte);
        for (std::int32_t k = 1; k <= nombre; ++k) {
            const QuestionTiree q = generateur.Tirer(donnees.Modeles(), alea);
            donnees.VerifierModeleDe(q.verbe);
            ecriture.Ajouter(q.texte, q.reponse);
        }
        donnees.SignalerProblemesModeles();
        ecriture.Terminer();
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
    d.reglages.optKeepY = communes.garderY;
    const VerbKinds sortes = d.sortes.value_or(VerbKinds{});
    const std::string code = d.type ? *d.type : ConstruireTypeExercice(sortes);

    DonneesConjugaison donnees = OuvrirDonnees(communes);
    const ContexteExercice contexte(donnees.Liste(), code, donnees.Modele(), d.reglages, sortes,
                                    d.masquerIndicatif);
    if (const auto probleme = VerifierSelection(contexte, "avec les options de la commande")) {
        SignalerErreur(probleme->texte);
        return StatutVerbeRefuse;
    }
    return EcrireExercice(contexte, nombre, d, donnees);
}
