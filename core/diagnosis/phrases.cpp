#include "diagnosis/phrases.h"

#include "diagnosis/radical.h"
#include "engine/pronoms.h"
#include "vocabulary/conversions.h"

namespace diagnostic {

namespace {

std::string VerbeAffiche(const FormRequest& d, bool hAspire) {
    if (d.voice == Voice::Pronominal) return InfinitifPronominal(d.verb.Infinitif, hAspire);
    return d.verb.Infinitif;
}

// "d'aimer", "de hacher", "de se laver".
std::string De(std::string_view verbe, bool hAspire) {
    std::string texte(verbe);
    pronoms::PrefixerAvecElision(texte, "de", hAspire);
    return texte;
}

bool Voyelle(std::string_view mot) {
    return !mot.empty() && std::string_view("aeiouy").find(mot.front()) != std::string_view::npos;
}

// "au présent de l'indicatif", "à l'imparfait", "au passé du subjonctif"...
std::string AuTemps(Tense t) {
    const std::string temps(Label(t));
    const auto au = [](const std::string& nom) { return (Voyelle(nom) ? "à l'" : "au ") + nom; };
    switch (t.mood()) {
        case Mood::Infinitive:
            return "à l'infinitif " + temps;
        case Mood::Participle:
            return "au participe " + temps;
        case Mood::Imperative:
            return "à l'impératif " + temps;
        case Mood::Indicative:
            return t == Tense{SimpleTense::IndicativePresent} ? "au présent de l'indicatif"
                                                              : au(temps);
        case Mood::Subjunctive:
            return au(temps) + " du subjonctif";
    }
    return temps;
}

// "le passé simple", "l'imparfait", "le présent de l'indicatif", "le subjonctif passé"...
std::string LeTemps(Tense t) {
    const std::string temps(Label(t));
    const auto le = [](const std::string& nom) { return (Voyelle(nom) ? "l'" : "le ") + nom; };
    switch (t.mood()) {
        case Mood::Infinitive:
            return "l'infinitif " + temps;
        case Mood::Participle:
            return "le participe " + temps;
        case Mood::Imperative:
            return "l'impératif " + temps;
        case Mood::Indicative:
            return t == Tense{SimpleTense::IndicativePresent} ? "le présent de l'indicatif"
                                                              : le(temps);
        case Mood::Subjunctive:
            return "le subjonctif " + temps;
    }
    return temps;
}

std::string Personne(const FormRequest& d) {
    if (d.person == Person::None || d.number == Number::None) return "";
    return ", " + std::string(Label(d.person)) + " du " + std::string(Label(d.number)) + ",";
}

bool Contient(std::string_view texte, std::string_view morceau) {
    return texte.find(morceau) != std::string_view::npos;
}

std::string PhraseOrthographe(std::string_view v, std::string_view inf, const FormRequest& d,
                              std::string_view e) {
    const std::string debut = std::string(v) + " ";
    if (inf.ends_with("cer")) return debut + "prend une cédille sous le c devant a et o";
    if (inf.ends_with("ger")) return debut + "garde un e après le g devant a et o";
    if (inf.ends_with("yer")) {
        if (inf.ends_with("ayer") && d.options.garderY)
            return debut + "garde son y à toutes les formes avec ces réglages";
        if (inf.ends_with("ayer"))
            return debut +
                   "change le y en i devant un e muet, ou le garde (les deux orthographes sont "
                   "admises)";
        return debut + "change le y en i devant un e muet";
    }
    if (inf.ends_with("eler") && Contient(e, "ll")) return debut + "double le l devant un e muet";
    if (inf.ends_with("eter") && Contient(e, "tt")) return debut + "double le t devant un e muet";
    const std::string_view radical = inf.substr(0, inf.size() - 2);
    const std::size_t e_aigu = radical.rfind("é");
    const std::size_t e_muet = radical.rfind('e');
    if (e_aigu != std::string_view::npos && (e_muet == std::string_view::npos || e_aigu > e_muet)) {
        // The traditional future and conditional keep the é (je céderai).
        if (!Contient(e, "è"))
            return debut + "garde son é au futur et au conditionnel en orthographe traditionnelle";
        return debut + "change le é en è devant une syllabe muette";
    }
    if (e_muet != std::string_view::npos)
        return debut + "change le e en è devant une syllabe muette";
    return debut + "change d'orthographe à cette forme";
}

// The verbs with two auxiliaries whose choice follows the meaning rather than a direct object
// (il est demeuré fidèle, il a demeuré à Paris; cela m'a convenu, nous sommes convenus).
bool AuxiliaireSelonLeSens(std::string_view infinitif) {
    for (std::string_view v : {"demeurer", "convenir", "disconvenir", "déchoir"})
        if (infinitif == v) return true;
    return false;
}

std::string PhraseAuxiliaire(std::string_view v, const FormRequest& d, bool hAspire) {
    const std::string verbe(v);
    if (d.voice == Voice::Passive) {
        if (d.tense.compound())
            return "Au passif, être se conjugue lui-même avec avoir aux temps composés";
        return "Le passif " + De(v, hAspire) + " se forme avec l'auxiliaire être";
    }
    if (d.voice == Voice::Pronominal)
        return verbe +
               " se conjugue avec être aux temps composés, comme tous les verbes pronominaux";
    switch (d.verb.Auxiliaire) {
        case Auxiliary::Etre:
            return verbe + " se conjugue avec être aux temps composés";
        case Auxiliary::Either:
            if (d.options.avoirDeuxAuxiliaires)
                return "Avec l'option « avoir » des verbes à deux auxiliaires, " + verbe +
                       " se conjugue avec avoir aux temps composés";
            if (AuxiliaireSelonLeSens(d.verb.Infinitif))
                return verbe +
                       " se conjugue avec être ou avec avoir selon le sens, et le programme le "
                       "conjugue ici avec être";
            // accourir takes either without a change of meaning.
            if (d.verb.Infinitif == "accourir")
                return verbe +
                       " se conjugue avec être ou avec avoir, et le programme le conjugue ici "
                       "avec être";
            return verbe + " se conjugue avec être quand il n'a pas de complément d'objet direct";
        default:
            break;
    }
    return verbe + " se conjugue avec avoir aux temps composés";
}

std::string PhraseAccord(std::string_view v, const FormRequest& d, bool hAspire) {
    const std::string participe = "le participe passé " + De(v, hAspire);
    const bool avecEtre = d.voice != Voice::Active ||
                          &ChoisirAuxiliaire(d.verb, d.options.avoirDeuxAuxiliaires &&
                                                         d.tense.compound()) == &VerbeEtre;
    if (!d.tense.compound() && d.tense.simple == SimpleTense::ParticiplePast) {
        if (!avecEtre)
            return "Le programme demande " + participe +
                   " tel qu'il s'écrit avec avoir, sans accord";
        return "Employé seul, " + participe + " s'accorde ici au " + std::string(Label(d.gender)) +
               (d.number == Number::Plural ? " pluriel" : " singulier");
    }
    if (d.voice == Voice::Pronominal && d.verb.PronomIndirect && d.verb.PronomDirectAussi)
        return "Le participe passé " + De(v, hAspire) +
               " ne s'accorde pas si le pronom réfléchi est complément d'objet indirect, et "
               "s'accorde avec le sujet s'il est complément direct";
    if (d.voice == Voice::Pronominal && d.verb.PronomIndirect)
        return "Le pronom réfléchi " + De(v, hAspire) +
               " est complément d'objet indirect, donc le participe passé ne s'accorde pas";
    if (d.voice == Voice::Pronominal)
        return "Avec être, " + participe + " s'accorde ici avec le sujet";
    if (avecEtre) return "Avec être, " + participe + " s'accorde avec le sujet";
    return "Avec avoir, " + participe + " ne s'accorde pas avec le sujet";
}

std::string Elide(std::string_view mot) { return std::string(mot.substr(0, mot.size() - 1)) + "'"; }

std::string PhraseElision(const Fait& f, std::string_view v, bool hAspire, std::string_view e) {
    if (f.sorte == Sorte::TeElide)
        return "Après l'impératif, t' est le pronom te élidé : il prend une apostrophe, pas un "
               "trait d'union";
    if (f.sorte == Sorte::Manque)
        return "Devant une voyelle ou un h muet, « " + f.mot + " » devient « " + Elide(f.mot) +
               " »";
    if (hAspire && Contient(e, " h"))
        return "Le h " + De(v, hAspire) + " est aspiré, donc « " + f.mot + " » ne s'élide pas";
    return "« " + f.mot + " » ne s'élide que devant une voyelle ou un h muet";
}

std::string PhrasePronom(const Fait& f, std::string_view v, const FormRequest& d) {
    const std::string verbe(v);
    if (f.sorte == Sorte::Trait)
        return "Le pronom qui suit l'impératif s'y lie par un trait d'union";
    if (f.sorte == Sorte::Place) return "À l'impératif négatif, le pronom se place devant le verbe";
    if (f.sorte == Sorte::DeTrop && f.mot == "y")
        return "Au futur et au conditionnel, " + verbe + " ne prend pas de y devant ir-";
    if (!f.mot.empty()) return verbe + " demande ici le pronom " + f.mot;
    if (d.voice == Voice::Pronominal) return verbe + " se conjugue avec un pronom réfléchi";
    return verbe + " se conjugue ici sans pronom réfléchi";
}

std::string PhraseNegation(const Fait& f, const FormRequest& d) {
    if (f.sorte == Sorte::AutreForme) return "La question demande la forme " + f.mot;
    if (d.tense.mood() == Mood::Infinitive)
        return "À l'infinitif, « ne pas » se place devant le verbe";
    if (d.tense.compound() || d.voice == Voice::Passive)
        return "À la forme négative, ne et pas encadrent l'auxiliaire";
    return "À la forme négative, ne et pas encadrent le verbe conjugué";
}

std::string PhraseInversion(const Fait& f) {
    switch (f.sorte) {
        case Sorte::AutreForme:
            return "La question demande la forme " + f.mot;
        case Sorte::T:
            return "Entre un verbe terminé par une voyelle et il, elle ou on, on intercale -t-";
        case Sorte::Trait:
            return "Le pronom sujet placé après le verbe s'y lie par un trait d'union";
        default:
            break;
    }
    return "À la forme interrogative, le pronom sujet se place après le verbe, ou après "
           "l'auxiliaire aux temps composés";
}

// The rules of the verbs not in -er: the present singular, -iss-, the passé simple, the past
// participle, a stem that changes.
std::string PhraseGroupes(const Fait& f, std::string_view v, const FormRequest& d, bool hAspire) {
    const std::string verbe(v);
    switch (f.sorte) {
        case Sorte::Singulier:
            return "Au présent de l'indicatif, " + verbe + " se termine au singulier par " + f.mot;
        case Sorte::Iss:
            return "Comme les autres verbes du 2e groupe, " + verbe +
                   " prend ici -iss- entre le radical et la terminaison";
        case Sorte::PasseSimple:
            return "Le passé simple " + De(v, hAspire) + " est en " + f.mot;
        case Sorte::Participe:
            return "Le participe passé " + De(v, hAspire) + " est " + f.mot;
        case Sorte::Radical:
            return "Le radical de ce verbe change : " + verbe + " " + AuTemps(d.tense) +
                   Personne(d) + " se forme sur " + f.mot + "-";
        case Sorte::Forme:
            return verbe + " " + AuTemps(d.tense) + Personne(d) + " a une forme irrégulière";
        default:
            break;
    }
    return {};
}

// The expected answer closing a sentence: a question keeps its own mark.
std::string Exemple(std::string_view e) { return std::string(e) + (e.ends_with('?') ? "" : "."); }

}  // namespace

std::string Phrase(const Fait& f, const FormRequest& d, bool hAspire, std::string_view e) {
    const std::string v = VerbeAffiche(d, hAspire);
    std::string phrase;
    switch (f.code) {
        case CodeDiagnostic::Accents:
            phrase = "Attention aux accents " + De(v, hAspire);
            break;
        case CodeDiagnostic::Orthographe:
            if (auto radical = f.donne.empty() ? std::nullopt : PhraseRadical(v, d, f.mot, f.donne))
                phrase = std::move(*radical);
            else
                phrase = PhraseOrthographe(v, d.verb.Infinitif, d, e);
            break;
        case CodeDiagnostic::Irregulier:
            phrase = PhraseGroupes(f, v, d, hAspire);
            break;
        case CodeDiagnostic::Terminaison:
            if (f.sorte != Sorte::Aucune && f.sorte != Sorte::Inventee) {
                phrase = PhraseGroupes(f, v, d, hAspire);
                break;
            }
            phrase =
                (f.sorte == Sorte::Inventee ? "La terminaison ne convient pas : "
                                            : "Cette terminaison est celle d'une autre forme : ") +
                v + " " + AuTemps(d.tense) + Personne(d) + " donne";
            return phrase + " " + Exemple(e);
        case CodeDiagnostic::Auxiliaire:
            phrase = PhraseAuxiliaire(v, d, hAspire);
            break;
        case CodeDiagnostic::Accord:
            phrase = PhraseAccord(v, d, hAspire);
            break;
        case CodeDiagnostic::Elision:
            phrase = PhraseElision(f, v, hAspire, e);
            break;
        case CodeDiagnostic::Pronom:
            phrase = PhrasePronom(f, v, d);
            break;
        case CodeDiagnostic::Negation:
            phrase = PhraseNegation(f, d);
            break;
        case CodeDiagnostic::Inversion:
            phrase = PhraseInversion(f);
            break;
        case CodeDiagnostic::Espaces:
            phrase = "Les espaces ne sont pas ceux de la forme attendue";
            break;
        case CodeDiagnostic::Majuscules:
            phrase = "Les majuscules ne sont pas celles de la forme attendue";
            break;
        case CodeDiagnostic::Temps:
            if (!f.temps) break;
            phrase = "C'est " + LeTemps(*f.temps) + " ; " + v + " " + AuTemps(d.tense) +
                     Personne(d) + " donne";
            return phrase + " " + Exemple(e);
        case CodeDiagnostic::Autre:
            phrase = "Comparez lettre à lettre avec la forme attendue " + De(v, hAspire);
            break;
        case CodeDiagnostic::Homophone:
            phrase =
                "La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la "
                "même façon";
            break;
    }
    return phrase + " : " + Exemple(e);
}

}  // namespace diagnostic
