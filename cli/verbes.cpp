#include "verbes.h"

#include <cstdio>
#include <cstdlib>

#include "commandes.h"
#include "data/datadir.h"
#include "sortie.h"
#include "text/catalogue.h"
#include "text/echappement.h"
#include "verbchoice/choixverbe.h"
#include "verbchoice/verbeinconnu.h"
#include "vocabulary/conversions.h"
#include "vocabulary/labels.h"

namespace {

VerbNature CodeNature(std::string_view valeur) {
    if (valeur == "I" || valeur == "impersonnel") return VerbNature::Impersonal;
    if (valeur == "P" || valeur == "pronominal") return VerbNature::Pronominal;
    if (valeur == "-" || valeur == "ordinaire") return VerbNature::Ordinary;
    throw ErreurUsage("valeur invalide pour --nature : « " + std::string(valeur) +
                      " » (valeurs possibles : impersonnel, pronominal, ordinaire, I, P, -)");
}

Auxiliary CodeAuxiliaire(std::string_view valeur) {
    if (valeur == "A" || valeur == "avoir") return Auxiliary::Avoir;
    if (valeur == "E" || valeur == "être") return Auxiliary::Etre;
    if (valeur == "X" || valeur == "avoir,être" || valeur == "être,avoir") return Auxiliary::Either;
    throw ErreurUsage("valeur invalide pour --auxiliaire : « " + std::string(valeur) +
                      " » (valeurs possibles : avoir, être, avoir,être, A, E, X)");
}

}  // namespace

void AjouterOptionsCommunes(std::vector<OptionLigne>& options, OptionsCommunes& c) {
    options.push_back({"data", true, [&c](std::string_view v) { c.dossierDonnees = v; }});
    options.push_back(
        {"nature", true, [&c](std::string_view v) { c.inconnu.nature = CodeNature(v); }});
    options.push_back({"auxiliaire", true,
                       [&c](std::string_view v) { c.inconnu.auxiliary = CodeAuxiliaire(v); }});
    options.push_back({"passif", false, [&c](std::string_view) { c.inconnu.passive = true; }});
    options.push_back(
        {"sans-passif", false, [&c](std::string_view) { c.inconnu.passive = false; }});
    options.push_back(
        {"pronominal", false, [&c](std::string_view) { c.inconnu.pronominal = true; }});
    options.push_back(
        {"sans-pronominal", false, [&c](std::string_view) { c.inconnu.pronominal = false; }});
    options.push_back({"h-aspire", false, [&c](std::string_view) { c.inconnu.hAspire = true; }});
    options.push_back(
        {"pronom-indirect", false, [&c](std::string_view) { c.inconnu.pronomIndirect = true; }});
    options.push_back({"garder-y", false, [&c](std::string_view) { c.garderY = true; }});
    options.push_back(
        {"orthographe", true, [&c](std::string_view v) {
             c.reforme1990 = ValeurParmi("orthographe", v, {"1990", "traditionnelle"}) == "1990";
         }});
    options.push_back(
        {"auxiliaire-avoir", false, [&c](std::string_view) { c.avoirDeuxAuxiliaires = true; }});
    options.push_back({"help", false, [&c](std::string_view) { c.aide = true; }});
}

namespace {

constexpr Bilingue AideCommunes{
    "Verbes absents de la liste (réponses au dialogue « Verbe inconnu », dont les règles\n"
    "s'appliquent avec leurs avertissements) :\n"
    "  --nature impersonnel|pronominal|ordinaire   type de verbe (I, P ou - aussi)\n"
    "  --auxiliaire avoir|être|avoir,être          auxiliaire (A, E ou X aussi)\n"
    "  --passif, --sans-passif                     la voix passive existe ou non\n"
    "  --pronominal, --sans-pronominal             la voix pronominale existe ou non\n"
    "  --h-aspire          le h initial est aspiré (je hacke) ; « se » devant un verbe\n"
    "                      en h le dit aussi (se hacker)\n"
    "  --pronom-indirect   le pronom réfléchi est complément indirect : le participe\n"
    "                      ne s'accorde pas (elles se sont parlé)\n"
    "  Sans ces options : verbe ordinaire, auxiliaire avoir, voix passive et pronominale,\n"
    "  h muet, pronom réfléchi complément direct.\n"
    "Autres options :\n"
    "  --garder-y      verbes en -ayer : garder le y dans tous les cas\n"
    "  --orthographe 1990|traditionnelle\n"
    "                  orthographe des verbes en -eler/-eter et du é de céder au futur\n"
    "                  et au conditionnel (1990 par défaut : j'épèle, je cèderai ;\n"
    "                  traditionnelle : j'épelle, je céderai)\n"
    "  --auxiliaire-avoir\n"
    "                  verbes à deux auxiliaires (monter, passer...) : avoir aux temps\n"
    "                  composés de la voix active (il a monté) au lieu d'être\n"
    "  --data DOSSIER  dossier des fichiers de données (par défaut, le dossier du programme\n"
    "                  ou, à défaut, ../share/conjer relatif à celui-ci)\n",

    "Verbs missing from the list (answers to the \"Unknown verb\" dialog, whose rules apply\n"
    "with their warnings):\n"
    "  --nature impersonnel|pronominal|ordinaire   kind of verb (I, P or - too)\n"
    "  --auxiliaire avoir|être|avoir,être          auxiliary (A, E or X too)\n"
    "  --passif, --sans-passif                     whether the passive voice exists\n"
    "  --pronominal, --sans-pronominal             whether the pronominal voice exists\n"
    "  --h-aspire          the initial h is aspirated (je hacke); \"se\" before a verb in h\n"
    "                      says so too (se hacker)\n"
    "  --pronom-indirect   the reflexive pronoun is an indirect object: the participle\n"
    "                      does not agree (elles se sont parlé)\n"
    "  Without these options: ordinary verb, auxiliary avoir, passive and pronominal voices,\n"
    "  mute h, reflexive pronoun as a direct object.\n"
    "Other options:\n"
    "  --garder-y      -ayer verbs: keep the y in every case\n"
    "  --orthographe 1990|traditionnelle\n"
    "                  spelling of the -eler/-eter verbs and of the é of céder in the\n"
    "                  future and the conditional (1990 by default: j'épèle, je cèderai;\n"
    "                  traditionnelle: j'épelle, je céderai)\n"
    "  --auxiliaire-avoir\n"
    "                  verbs with two auxiliaries (monter, passer...): avoir in the\n"
    "                  compound tenses of the active voice (il a monté) instead of être\n"
    "  --data FOLDER   folder of the data files (by default, the program's folder or,\n"
    "                  failing that, ../share/conjer relative to it)\n"};

}  // namespace

std::string_view AideOptionsCommunes(Langue langue) { return AideCommunes.Dans(langue); }

EmplacementDonnees DossierDonnees(const OptionsCommunes& communes) {
    if (communes.dossierDonnees) return {*communes.dossierDonnees, {*communes.dossierDonnees}};
    return ChercherDossierDonnees();
}

std::optional<std::vector<std::string>> AnalyserCommande(const std::vector<std::string>& arguments,
                                                         const std::vector<OptionLigne>& options,
                                                         const OptionsCommunes& communes) {
    std::vector<std::string> positionnels = AnalyserArguments(arguments, options);
    if (!communes.aide) return positionnels;
    EcrireFlux(stdout, TexteAide(LangueDesMessages()));
    return std::nullopt;
}

DonneesConjugaison OuvrirDonnees(const OptionsCommunes& communes) {
    DonneesConjugaison donnees(DossierDonnees(communes));
    SignalerProblemes(donnees.Problemes());
    return donnees;
}

VerbePris PrendreVerbe(std::string_view saisi, const TVerbes& liste,
                       const UnknownVerbAnswers& reponses,
                       const std::function<void(const Message&)>& avertir) {
    ChoixVerbe choix = ChoisirVerbe(saisi, liste);
    if (!choix.accepte()) return {std::nullopt, choix.refus};
    if (!choix.verbeInconnu) return {choix.verbe, std::nullopt};
    std::optional<TVerbe> verbe = ModeleVerbeInconnu::Completer(choix.verbe, reponses, avertir);
    if (!verbe)
        return {std::nullopt, Message{TypeMessage::Erreur, "Sélection invalide",
                                      "Vous devez choisir un auxiliaire!"}};
    verbe->Infinitif = RetirerPronom(verbe->Infinitif);
    return {verbe, std::nullopt};
}

std::optional<TVerbe> PrendreVerbeOuSignaler(std::string_view saisi, const TVerbes& liste,
                                             const UnknownVerbAnswers& reponses) {
    VerbePris pris = PrendreVerbe(saisi, liste, reponses,
                                  [&](const Message& m) { SignalerVerbe(saisi, m, true); });
    if (!pris.verbe) SignalerVerbe(saisi, *pris.refus, false);
    return pris.verbe;
}

Voice LireVoix(std::string_view option, std::string_view valeur) {
    return *VoiceFromLabel(ValeurParmi(option, valeur, {Voix[1], Voix[2], Voix[3]}));
}

SentenceForm LireForme(std::string_view option, std::string_view valeur) {
    return *FormFromLabel(
        ValeurParmi(option, valeur, {Formes[1], Formes[2], Formes[3], Formes[4]}));
}

TenseKind LireSorteDeTemps(std::string_view option, std::string_view valeur) {
    return *TenseKindFromLabel(
        ValeurParmi(option, valeur, {Label(TenseKind::Simple), Label(TenseKind::Compound)}));
}

Gender LireGenre(std::string_view option, std::string_view valeur) {
    return *GenderFromLabel(ValeurParmi(option, valeur, {Genres[1], Genres[2]}));
}

void SignalerVerbe(std::string_view saisi, const Message& message, bool avertissement) {
    const Langue langue = LangueDesMessages();
    std::string ligne = "conjer-cli: " + std::string(saisi) + ": ";
    if (avertissement) ligne += langue == Langue::Anglais ? "warning: " : "avertissement : ";
    ligne += Traduire(message.titre, langue) + (langue == Langue::Anglais ? ": " : " : ") +
             Traduire(message.texte, langue);
    // A typed text may hold bytes that would drive the terminal.
    EcrireFlux(stderr, Echapper(ligne) + "\n");
}

Langue LangueDesMessages() {
    return LangueDesPreferences(
        PreferencesDeLEnvironnement(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                    std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

void SignalerErreur(std::string_view texte) {
    EcrireFlux(
        stderr,
        EchapperSaufFinsDeLigne("conjer-cli: " + Traduire(texte, LangueDesMessages())) + "\n");
}

void SignalerProblemes(const std::vector<std::string>& problemes) {
    for (const std::string& probleme : problemes) SignalerErreur("avertissement : " + probleme);
}
