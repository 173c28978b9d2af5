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

std::string LigneVerbes(const VerbesExercice& v) {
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
        {s.eEr, "les verbes en -e*er, -é*er"},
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
    return {LigneVerbes(contexte.verbes), Ligne("Voix", voix),     Ligne("Modes", modes),
            Ligne("Temps", temps),        Ligne("Genres", genres), Ligne("Formes", formes)};
}

FeuilleExercices PreparerFeuille(const ContexteExercice& contexte, std::uint64_t graine,
                                 std::chrono::year_month_day date) {
    FeuilleExercices feuille;
    feuille.titre = "Exercices de conjugaison";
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
