#include "drill/feuille.h"

#include <array>

#include "drill/fichiersexercice.h"

namespace {

// "a, b et c"; `entre` separates elements that hold commas themselves.
std::string Enumerer(const std::vector<std::string_view>& elements, std::string_view entre = ", ",
                     std::string_view dernier = " et ") {
    std::string texte;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) texte += i + 1 == elements.size() ? dernier : entre;
        texte += elements[i];
    }
    return texte;
}

std::string Ligne(std::string_view libelle, const std::string& elements) {
    return std::string(libelle) + "\u00a0: " + (elements.empty() ? "aucun" : elements);
}
std::string Ligne(std::string_view libelle, const std::vector<std::string_view>& elements) {
    return Ligne(libelle, Enumerer(elements));
}

std::string LigneVerbes(const VerbesExercice& v, bool pourEleves) {
    if (v.NommeVerbe()) return "Verbe\u00a0: " + v.verbe;
    if (v.Tous() && !v.AutresGroupes()) return "Verbes\u00a0: tous les verbes de la liste";
    const VerbKinds& s = v.sortes;
    const auto admis = [](Etendue etendue, bool coche) {
        return etendue == Etendue::Toutes || (etendue == Etendue::Cochees && coche);
    };
    std::vector<std::string_view> sortes;
    if (v.Tous()) {
        sortes.push_back("tous les verbes en -er");
        if (v.groupe2) sortes.push_back("les verbes du 2e groupe");
        if (v.groupe3) sortes.push_back("les verbes du 3e groupe");
        return Ligne("Verbes", Enumerer(sortes, "\u00a0; ", "\u00a0; "));
    }
    if (v.reguliers) sortes.push_back("les verbes réguliers");
    if (admis(v.irreguliers, s.aller)) sortes.push_back("aller, s'en aller, y aller");
    if (admis(v.irreguliers, s.envoyer)) sortes.push_back("envoyer, renvoyer");
    const std::array<std::pair<bool, std::string_view>, 5> speciaux{{
        {s.cer, "les verbes en -cer"},
        {s.eEr, pourEleves ? "les verbes comme lever et céder" : "les verbes en -e*er, -é*er"},
        {s.ger, "les verbes en -ger, -éger"},
        {s.eler, "les verbes en -eler, -eter"},
        {s.ayer, "les verbes en -ayer, -oyer, -uyer"},
    }};
    for (const auto& [choisi, famille] : speciaux)
        if (admis(v.speciaux, choisi)) sortes.push_back(famille);
    if (v.groupe2) sortes.push_back("les verbes du 2e groupe");
    if (v.groupe3) sortes.push_back("les verbes du 3e groupe");
    return Ligne("Verbes", Enumerer(sortes, "\u00a0; ", "\u00a0; "));
}

// The tenses as a pupil names them, in the order a sheet lists them.
struct TempsNomme {
    Tense temps;
    std::string_view nom;
    bool (*choisi)(const ReglagesExercice&);
};

constexpr Tense Simple(SimpleTense t) { return {t, TenseKind::Simple}; }
constexpr Tense Compose(SimpleTense t) { return {t, TenseKind::Compound}; }
constexpr bool IndSimple(const ReglagesExercice& r) { return r.selInd && r.selTSimp; }
constexpr bool IndCompose(const ReglagesExercice& r) { return r.selInd && r.selTComp; }
constexpr bool SubjSimple(const ReglagesExercice& r) { return r.selSubj && r.selTSimp; }
constexpr bool SubjCompose(const ReglagesExercice& r) { return r.selSubj && r.selTComp; }
constexpr bool AutresSimple(const ReglagesExercice& r) { return r.selMOthers && r.selTSimp; }
constexpr bool AutresCompose(const ReglagesExercice& r) { return r.selMOthers && r.selTComp; }

constexpr std::array<TempsNomme, 22> TempsNommes{{
    {Simple(SimpleTense::IndicativePresent), "présent", IndSimple},
    {Simple(SimpleTense::IndicativeImperfect), "imparfait", IndSimple},
    {Simple(SimpleTense::IndicativePastHistoric), "passé simple", IndSimple},
    {Simple(SimpleTense::IndicativeFuture), "futur simple", IndSimple},
    {Simple(SimpleTense::IndicativeConditional), "conditionnel présent", IndSimple},
    {Compose(SimpleTense::IndicativePresent), "passé composé", IndCompose},
    {Compose(SimpleTense::IndicativeImperfect), "plus-que-parfait", IndCompose},
    {Compose(SimpleTense::IndicativePastHistoric), "passé antérieur", IndCompose},
    {Compose(SimpleTense::IndicativeFuture), "futur antérieur", IndCompose},
    {Compose(SimpleTense::IndicativeConditional), "conditionnel passé", IndCompose},
    {Simple(SimpleTense::SubjunctivePresent), "subjonctif présent", SubjSimple},
    {Simple(SimpleTense::SubjunctiveImperfect), "subjonctif imparfait", SubjSimple},
    {Compose(SimpleTense::SubjunctivePresent), "subjonctif passé", SubjCompose},
    {Compose(SimpleTense::SubjunctiveImperfect), "subjonctif plus-que-parfait", SubjCompose},
    {Simple(SimpleTense::InfinitivePresent), "infinitif présent", AutresSimple},
    {Simple(SimpleTense::ParticiplePresent), "participe présent", AutresSimple},
    {Simple(SimpleTense::ParticiplePast), "participe passé", AutresSimple},
    {Simple(SimpleTense::ImperativePresent), "impératif présent", AutresSimple},
    {Compose(SimpleTense::InfinitivePresent), "infinitif passé", AutresCompose},
    {Compose(SimpleTense::ParticiplePresent), "participe passé composé", AutresCompose},
    {Compose(SimpleTense::ImperativePresent), "impératif passé", AutresCompose},
    // The second compound participle names no tense: never listed.
    {Compose(SimpleTense::ParticiplePast), "", [](const ReglagesExercice&) { return false; }},
}};

// The tenses a drill with these settings asks, as a pupil names them.
std::vector<std::string_view> TempsDemandes(const ReglagesExercice& r) {
    std::vector<std::string_view> temps;
    for (const TempsNomme& t : TempsNommes)
        if (t.choisi(r) && r.temps.Retient(t.temps)) temps.push_back(t.nom);
    return temps;
}

// The title on one line, without the spaces around it.
std::string TitreSurUneLigne(std::string_view titre) {
    std::string ligne;
    for (const char c : titre) ligne += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    const auto debut = ligne.find_first_not_of(' ');
    if (debut == std::string::npos) return std::string(TitreFeuilleParDefaut);
    return ligne.substr(debut, ligne.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string MessageTropDeQuestions() {
    return "Une feuille d'exercices compte au plus " + std::to_string(MaxQuestionsFeuille) +
           " questions.";
}

std::string DateEnLettres(std::chrono::year_month_day date) {
    static constexpr std::array<std::string_view, 12> Mois{
        "janvier", "février", "mars",      "avril",   "mai",      "juin",
        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    const unsigned jour = static_cast<unsigned>(date.day());
    const unsigned mois = static_cast<unsigned>(date.month());
    std::string texte = jour == 1 ? "1er" : std::to_string(jour);
    texte += ' ';
    texte += mois >= 1 && mois <= 12 ? Mois[mois - 1] : std::string_view("?");
    texte += ' ';
    texte += std::to_string(static_cast<int>(date.year()));
    return texte;
}

std::vector<std::string> SelectionEnMots(const ContexteExercice& contexte) {
    const ReglagesExercice& r = contexte.reglages;
    const auto si = [](bool choisi, std::string_view libelle, std::vector<std::string_view>& l) {
        if (choisi) l.push_back(libelle);
    };
    std::vector<std::string_view> voix, modes, temps, genres, formes;
    si(r.selActif, "active", voix);
    si(r.selPassif, "passive", voix);
    si(r.selPron, "pronominale", voix);
    si(r.selInd, "indicatif", modes);
    si(r.selSubj, "subjonctif", modes);
    si(r.selMOthers, "infinitif", modes);
    si(r.selMOthers, "participe", modes);
    si(r.selMOthers, "impératif", modes);
    si(r.selTSimp, "simples", temps);
    si(r.selTComp, "composés", temps);
    si(r.selMasc, "masculin", genres);
    si(r.selFem, "féminin", genres);
    si(r.selFAff, "affirmative", formes);
    si(r.selFNeg, "négative", formes);
    si(r.selFInt, "interrogative", formes);
    si(r.selFIntNeg, "interrogative-négative", formes);
    return {LigneVerbes(contexte.verbes, false),
            Ligne("Voix", voix),
            Ligne("Modes", modes),
            Ligne("Temps", temps),
            Ligne("Genres", genres),
            Ligne("Formes", formes)};
}

std::vector<std::string> SelectionPourEleves(const ContexteExercice& contexte) {
    const ReglagesExercice& r = contexte.reglages;
    std::vector<std::string> lignes{LigneVerbes(contexte.verbes, true),
                                    Ligne("Temps", TempsDemandes(r))};
    if (r.selPassif || r.selPron) {
        std::vector<std::string_view> voix;
        if (r.selActif) voix.push_back("active");
        if (r.selPassif) voix.push_back("passive");
        if (r.selPron) voix.push_back("pronominale");
        lignes.push_back(Ligne("Voix", voix));
    }
    if (r.selFNeg || r.selFInt || r.selFIntNeg) {
        std::vector<std::string_view> phrases;
        if (r.selFAff) phrases.push_back("affirmatives");
        if (r.selFNeg) phrases.push_back("négatives");
        if (r.selFInt) phrases.push_back("interrogatives");
        if (r.selFIntNeg) phrases.push_back("interrogatives-négatives");
        lignes.push_back(Ligne("Phrases", phrases));
    }
    return lignes;
}

FeuilleExercices PreparerFeuille(const ContexteExercice& contexte, std::uint64_t graine,
                                 std::chrono::year_month_day date, std::string_view titre) {
    FeuilleExercices feuille;
    feuille.titre = TitreSurUneLigne(titre);
    feuille.eleve = {"Nom", "Classe", "Date"};
    feuille.consignes = SelectionPourEleves(contexte);
    feuille.date = DateEnLettres(date);
    feuille.selection = SelectionEnMots(contexte);
    feuille.graine = "Graine\u00a0: " + std::to_string(graine);
    feuille.titreCorrige = "Corrigé";
    return feuille;
}

std::string LigneQuestionFeuille(std::size_t numero, const QuestionFeuille& q) {
    return std::to_string(numero) + ". " + q.question;
}

std::string LigneCorrigeFeuille(std::size_t numero, const QuestionFeuille& q) {
    return std::to_string(numero) + ". " + LigneReponse(q.question, q.reponse);
}
