// conjer-cli exercices: a drill written to a questions file and an answers file, drawn as the
// menu command "Fichier exercices" draws it.
#include <algorithm>
#include <iostream>

#include "commandes.h"
#include "text/conversion.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/fichiersexercice.h"
#include "verbes.h"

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

}  // namespace

int CommandeExercices(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    std::optional<std::string> type;
    std::optional<CasesVerbes> cases;
    ReglagesExercice reglages;  // the main window's start-up settings
    bool masquerIndicatif = true;
    std::optional<std::uint64_t> graine;
    std::optional<std::string> questions, reponses;

    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back({"type", true, [&](std::string_view v) {
                           if (!CodeValide(v))
                               throw ErreurUsage("type d'exercice inconnu : « " + std::string(v) +
                                                 " »");
                           type = std::string(v);
                       }});
    options.push_back({"verbes", true, [&](std::string_view v) {
                           const auto l = Liste("verbes", v,
                                                {"reguliers", "aller", "envoyer", "cer", "e_er",
                                                 "ger", "eler", "ayer"});
                           cases = CasesVerbes{Contient(l, "reguliers"), Contient(l, "aller"),
                                               Contient(l, "envoyer"),   Contient(l, "cer"),
                                               Contient(l, "e_er"),      Contient(l, "ger"),
                                               Contient(l, "eler"),      Contient(l, "ayer")};
                       }});
    options.push_back({"voix", true, [&](std::string_view v) {
                           const auto l = Liste("voix", v, {"actif", "passif", "pronominal"});
                           reglages.selActif = Contient(l, "actif");
                           reglages.selPassif = Contient(l, "passif");
                           reglages.selPron = Contient(l, "pronominal");
                       }});
    options.push_back({"modes", true, [&](std::string_view v) {
                           const auto l = Liste("modes", v, {"indicatif", "subjonctif", "autres"});
                           reglages.selInd = Contient(l, "indicatif");
                           reglages.selSubj = Contient(l, "subjonctif");
                           reglages.selMOthers = Contient(l, "autres");
                       }});
    options.push_back({"temps", true, [&](std::string_view v) {
                           const auto l = Liste("temps", v, {"simples", "composés"});
                           reglages.selTSimp = Contient(l, "simples");
                           reglages.selTComp = Contient(l, "composés");
                       }});
    options.push_back({"genres", true, [&](std::string_view v) {
                           const auto l = Liste("genres", v, {"masculin", "féminin"});
                           reglages.selMasc = Contient(l, "masculin");
                           reglages.selFem = Contient(l, "féminin");
                       }});
    options.push_back(
        {"afficher-indicatif", false, [&](std::string_view) { masquerIndicatif = false; }});
    options.push_back({"graine", true, [&](std::string_view v) {
                           try {
                               const std::int32_t n = StrToInt(v);
                               if (n < 0) throw ErreurConversion("");
                               graine = static_cast<std::uint64_t>(n);
                           } catch (const ErreurConversion&) {
                               throw ErreurUsage("--graine demande un entier positif ou nul");
                           }
                       }});
    options.push_back({"questions", true, [&](std::string_view v) { questions = v; }});
    options.push_back({"reponses", true, [&](std::string_view v) { reponses = v; }});

    const std::vector<std::string> positionnels = AnalyserArguments(arguments, options);
    if (communes.aide) {
        std::cout << TexteAide();
        return StatutSucces;
    }
    if (positionnels.size() != 1)
        throw ErreurUsage("exercices : donnez un seul nombre de questions");
    std::int32_t nombre = 0;
    try {
        nombre = StrToInt(positionnels.front());
    } catch (const ErreurConversion& e) {
        throw ErreurUsage(std::string("exercices : ") + e.what());
    }
    if (!questions || !reponses)
        throw ErreurUsage("exercices : --questions FICHIER et --reponses FICHIER sont requis");
    if (*questions != "-" && *questions == *reponses)
        throw ErreurUsage("exercices : les deux fichiers doivent être différents");
    reglages.optKeepY = communes.garderY;
    const CasesVerbes casesCochees = cases.value_or(CasesVerbes{});
    const std::string code = type ? *type : ConstruireTypeExercice(casesCochees);

    DonneesConjugaison donnees(DossierDonnees(communes));
    SignalerProblemes(donnees.Problemes());
    const ContexteExercice contexte(donnees.Liste(), code, donnees.Modele(), reglages, casesCochees,
                                    masquerIndicatif);
    if (nombre > 0) {
        if (const auto probleme = VerifierSelection(contexte, "avec les options de la commande")) {
            SignalerErreur(probleme->texte);
            return StatutVerbeRefuse;
        }
    }
    Aleatoire alea;
    if (graine) alea.Semer(*graine);
    FichiersModeles modeles(donnees.Dossier());
    try {
        EcritureFichiersExercice ecriture(*questions, *reponses);
        if (nombre > 0) {
            const GenerateurQuestions generateur(contexte);
            for (std::int32_t k = 1; k <= nombre; ++k) {
                const QuestionTiree q = generateur.Tirer(modeles, alea);
                ecriture.Ajouter(q.texte, q.reponse);
            }
        }
        ecriture.Terminer();
    } catch (const ErreurEcriture& e) {
        SignalerErreur(e.what());
        return StatutErreurDonnees;
    }
    return StatutSucces;
}
