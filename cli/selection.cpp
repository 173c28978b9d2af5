#include "selection.h"

#include <algorithm>

#include "drill/typeexercice.h"
#include "text/conversion.h"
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

VerbKinds SortesDeVerbes(std::string_view valeur) {
    const auto l = Liste("verbes", valeur,
                         {"reguliers", "aller", "envoyer", "cer", "e_er", "ger", "eler", "ayer",
                          "groupe2", "groupe3"});
    return {Contient(l, "reguliers"), Contient(l, "aller"), Contient(l, "envoyer"),
            Contient(l, "cer"),       Contient(l, "e_er"),  Contient(l, "ger"),
            Contient(l, "eler"),      Contient(l, "ayer"),  Contient(l, "groupe2"),
            Contient(l, "groupe3")};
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

}  // namespace

void AjouterOptionsSelection(std::vector<OptionLigne>& options, DemandeSelection& d) {
    options.push_back({"type", true, [&d](std::string_view v) {
                           if (!LireTypeExercice(v))
                               throw ErreurUsage("type d'exercice inconnu : « " + std::string(v) +
                                                 " »");
                           d.type = std::string(v);
                       }});
    options.push_back({"verbes", true, [&d](std::string_view v) { d.sortes = SortesDeVerbes(v); }});
    AjouterOptionsCategories(options, d.reglages);
    options.push_back(
        {"afficher-indicatif", false, [&d](std::string_view) { d.masquerIndicatif = false; }});
}

std::uint64_t Graine(std::string_view valeur) {
    try {
        const std::int32_t n = StrToInt(valeur);
        if (n >= 0) return static_cast<std::uint64_t>(n);
    } catch (const ErreurConversion&) {
    }
    throw ErreurUsage("--graine demande un entier positif ou nul");
}

SelectionExercice DemandeSelection::Selection() const {
    const VerbKinds kinds = sortes.value_or(VerbKinds{});
    return {type ? *LireTypeExercice(*type, kinds) : VerbesExercice::DesSortes(kinds), reglages};
}
