#include "options.h"

#include "commandes.h"
#include "data/datadir.h"
#include "sortie.h"
#include "text/chemins.h"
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
    options.push_back(
        {"data", true, [&c](std::string_view v) { c.dossierDonnees = CheminUtf8(v); }});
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
