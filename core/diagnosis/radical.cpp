#include "diagnosis/radical.h"

#include <algorithm>

#include "engine/regles.h"
#include "text/marks.h"

namespace diagnostic {

namespace {

constexpr std::string_view EAigu = "é";
constexpr std::string_view EGrave = "è";
constexpr std::string_view CCedille = "ç";

bool Finit(std::string_view infinitif, std::string_view fin) { return infinitif.ends_with(fin); }

std::size_t Compte(std::string_view texte, std::string_view morceau) {
    std::size_t n = 0;
    for (std::size_t p = texte.find(morceau); p != std::string_view::npos;
         p = texte.find(morceau, p + morceau.size()))
        ++n;
    return n;
}

bool Contient(std::string_view texte, std::string_view morceau) {
    return texte.find(morceau) != std::string_view::npos;
}

bool Consonne(char c) {
    return c >= 'a' && c <= 'z' && std::string_view("aeiouy").find(c) == std::string_view::npos;
}

// The stem of the infinitive around the vowel that may change: "prot", "é", "g" for protéger.
struct Radical {
    std::string avant;
    std::string_view voyelle;  // e or é
    std::string consonnes;
};

std::optional<Radical> LireRadical(std::string_view radical) {
    std::size_t fin = radical.size();
    while (fin > 0 && Consonne(radical[fin - 1])) --fin;
    if (fin == radical.size()) return std::nullopt;
    const std::string consonnes(radical.substr(fin));
    if (radical.substr(0, fin).ends_with(EAigu))
        return Radical{std::string(radical.substr(0, fin - EAigu.size())), EAigu, consonnes};
    if (fin > 0 && radical[fin - 1] == 'e')
        return Radical{std::string(radical.substr(0, fin - 1)), "e", consonnes};
    return std::nullopt;
}

// The stem before a mute e under the options: "jett", "gèl", "protèg".
std::string RadicalMuet(std::string_view infinitif, bool reforme1990, bool garderY) {
    std::string valeur =
        std::string(infinitif.substr(0, infinitif.size() - 2)) + std::string(Marque) + "e";
    regles::Exceptions(infinitif, valeur, reforme1990, garderY);
    return valeur.substr(0, valeur.find(Marque));
}

bool ChangeSaVoyelle(std::string_view infinitif) {
    const std::string_view radical = infinitif.substr(0, infinitif.size() - 2);
    return RadicalMuet(infinitif, false, false) != radical ||
           RadicalMuet(infinitif, true, false) != radical;
}

// Every spelling of the stem a form of the verb, or the change of a neighbouring verb, gives.
std::vector<std::string> Radicaux(std::string_view infinitif) {
    const std::string radical(infinitif.substr(0, infinitif.size() - 2));
    std::vector<std::string> radicaux{radical};
    const std::optional<Radical> r = LireRadical(radical);
    if (r && ChangeSaVoyelle(infinitif)) {
        radicaux.push_back(r->avant + std::string(EGrave) + r->consonnes);
        if ((Finit(infinitif, "eler") || Finit(infinitif, "eter")) && r->consonnes.size() == 1)
            radicaux.push_back(radical + r->consonnes);
    }
    if (Finit(infinitif, "cer")) {
        const std::size_t n = radicaux.size();
        for (std::size_t k = 0; k < n; ++k)
            radicaux.push_back(radicaux[k].substr(0, radicaux[k].size() - 1) +
                               std::string(CCedille));
    }
    return radicaux;
}

bool CommenceParAOuO(std::string_view fin) {
    return fin.starts_with('a') || fin.starts_with('o') || fin.starts_with("â");
}

// The word with its stem spelt otherwise, each way but its own.
std::vector<std::string> MotsFaux(std::string_view infinitif, const std::string& mot) {
    const std::vector<std::string> radicaux = Radicaux(infinitif);
    const std::string* sien = nullptr;
    for (const std::string& r : radicaux)
        if (mot.starts_with(r) && (!sien || r.size() > sien->size())) sien = &r;
    if (!sien) return {};
    const std::string fin = mot.substr(sien->size());
    std::vector<std::string> mots;
    for (const std::string& r : radicaux)
        if (&r != sien) mots.push_back(r + fin);
    if (Finit(infinitif, "ger")) {
        if (fin.starts_with('e') && CommenceParAOuO(std::string_view(fin).substr(1)))
            mots.push_back(*sien + fin.substr(1));
        else if (CommenceParAOuO(fin))
            mots.push_back(*sien + "e" + fin);
    }
    std::erase(mots, mot);
    return mots;
}

bool FuturOuConditionnel(const FormRequest& d) {
    return !d.tense.compound() && (d.tense.simple == SimpleTense::IndicativeFuture ||
                                   d.tense.simple == SimpleTense::IndicativeConditional);
}

std::optional<std::string> PhraseDouble(const std::string& verbe, const FormRequest& d,
                                        std::string_view attendu, std::string_view donne) {
    const std::string_view inf = d.verb.Infinitif;
    if (!Finit(inf, "eler") && !Finit(inf, "eter")) return std::nullopt;
    const std::string consonne(1, inf[inf.size() - 3]);
    const std::string double_ = consonne + consonne;
    const bool attenduDouble = Contient(attendu, double_);
    if (attenduDouble == Contient(donne, double_)) return std::nullopt;
    const std::string muetActuel = RadicalMuet(inf, d.options.reforme1990, d.options.garderY);
    const std::string muetAutre = RadicalMuet(inf, !d.options.reforme1990, d.options.garderY);
    const std::string debut =
        (muetActuel == muetAutre ? ""
                                 : (d.options.reforme1990 ? "En orthographe de 1990, "
                                                          : "En orthographe traditionnelle, ")) +
        verbe + " ";
    if (attenduDouble) return debut + "double le " + consonne + " devant un e muet";
    if (Contient(attendu, EGrave))
        return debut + "change le e en è devant une syllabe muette, sans doubler le " + consonne;
    if (muetActuel.ends_with(double_))
        return debut + "ne double le " + consonne + " que devant un e muet";
    return debut + "ne double jamais le " + consonne;
}

std::optional<std::string> PhraseAccentGrave(const std::string& verbe, const FormRequest& d,
                                             std::string_view attendu, std::string_view donne) {
    const std::string_view inf = d.verb.Infinitif;
    const std::optional<Radical> r = LireRadical(inf.substr(0, inf.size() - 2));
    if (!r) return std::nullopt;
    const std::string lettre(r->voyelle);
    const std::size_t dansAttendu = Compte(attendu, EGrave);
    const std::size_t dansDonne = Compte(donne, EGrave);
    if (dansAttendu > dansDonne) {
        if (lettre == EAigu && FuturOuConditionnel(d))
            return "En orthographe de 1990, " + verbe +
                   " change le é en è devant une syllabe muette, au futur et au conditionnel "
                   "aussi";
        return verbe + " change le " + lettre + " en è devant une syllabe muette";
    }
    if (dansAttendu < dansDonne) {
        if (lettre == EAigu && FuturOuConditionnel(d))
            return verbe + " garde son é au futur et au conditionnel en orthographe traditionnelle";
        return verbe + " ne change le " + lettre + " en è que devant une syllabe muette";
    }
    return std::nullopt;
}

}  // namespace

void RadicauxFaux(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    const TVerbe& verbe = c.demande.verb;
    const std::string_view inf = verbe.Infinitif;
    if ((verbe.Classe != VerbClass::Spelling && verbe.Classe != VerbClass::Unknown) ||
        !Finit(inf, "er") || Finit(inf, "yer"))
        return;
    for (std::size_t i : MotsVerbaux(base.jetons)) {
        for (std::string& mot : MotsFaux(inf, base.jetons[i].mot)) {
            Variante v = base;
            v.faits.push_back(FaitOrthographe(base.jetons[i].mot, mot));
            v.jetons[i].mot = std::move(mot);
            Reelider(v.jetons, c.hAspire);
            sortie.push_back(std::move(v));
        }
    }
}

std::optional<std::string> PhraseRadical(std::string_view v, const FormRequest& d,
                                         std::string_view attendu, std::string_view donne) {
    const std::string verbe(v);
    const std::size_t cedilles = Compte(attendu, CCedille);
    if (cedilles > Compte(donne, CCedille))
        return verbe + " prend une cédille sous le c devant a et o";
    if (cedilles < Compte(donne, CCedille))
        return verbe + " ne prend une cédille sous le c que devant a et o";
    for (std::string_view ge : {"gea", "geo", "geâ"})
        if (Contient(attendu, ge) && !Contient(donne, ge))
            return verbe + " garde un e après le g devant a et o";
    if (auto phrase = PhraseDouble(verbe, d, attendu, donne)) return phrase;
    return PhraseAccentGrave(verbe, d, attendu, donne);
}

}  // namespace diagnostic
