#include "diagnosis/fautesgroupes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "diagnosis/jetons.h"
#include "engine/specialverbs.h"
#include "text/marks.h"
#include "vocabulary/personnes.h"

namespace diagnostic {

namespace {

// The passé simple's kinds of endings, by person (je, tu, il, nous, vous, ils).
struct SortePasseSimple {
    std::string_view nom;
    std::array<std::string_view, 6> terminaisons;
};
constexpr std::array<SortePasseSimple, 4> SortesPasseSimple{{
    {"-ai", {"ai", "as", "a", "âmes", "âtes", "èrent"}},
    {"-ins", {"ins", "ins", "int", "înmes", "întes", "inrent"}},
    {"-is", {"is", "is", "it", "îmes", "îtes", "irent"}},
    {"-us", {"us", "us", "ut", "ûmes", "ûtes", "urent"}},
}};

std::size_t RangPersonne(Number n, Person p) {
    return (n == Number::Plural ? 3 : 0) + static_cast<std::size_t>(p) - 1;
}

std::string Joindre(std::string_view debut, std::string_view fin) {
    std::string mot;
    mot.reserve(debut.size() + fin.size());
    mot.append(debut).append(fin);
    return mot;
}

// The letters the endings of the present singular are made of (prends, peint, peux, vaincs).
bool LettreFinale(char c) { return std::string_view("sxtdc").find(c) != std::string_view::npos; }

std::string_view FinConsonnes(std::string_view mot) {
    std::size_t debut = mot.size();
    while (debut > 0 && LettreFinale(mot[debut - 1])) --debut;
    return mot.substr(debut);
}

class Verbe {
  public:
    Verbe(const FormRequest& d, const ModelReaders& l) : d_(d), l_(l) {}

    // The verb word with its marks, without the particle of en aller and y aller.
    std::string Marque(SimpleTense t, Number n, Person p) const {
        const std::string brut =
            FormeVerbale(WordRequest{d_.verb, d_.model, t, n == Number::None ? Number::Singular : n,
                                     p, Gender::Masculine, Agreement::None, d_.options},
                         l_);
        if (brut.empty() || brut == NonDisponible) return {};
        const std::string_view particule = ParticleOf(d_.verb.Infinitif);
        return brut.starts_with(particule) ? brut.substr(particule.size()) : brut;
    }
    std::string Mot(SimpleTense t, Number n, Person p) const {
        return SansMarques(Marque(t, n, p));
    }
    std::string Radical(SimpleTense t, Number n, Person p) const {
        const std::string m = Marque(t, n, p);
        return m.empty() ? m : RadicalDuMot(m);
    }

  private:
    const FormRequest& d_;
    const ModelReaders& l_;
};

// The infinitive without the particle of en aller and y aller.
std::string InfinitifNu(const TVerbe& v) {
    return v.Infinitif.substr(ParticleOf(v.Infinitif).size());
}

// The stem a learner takes from the infinitive: prend(re), ven(ir), v(oir), all(er).
std::string RadicalInfinitif(std::string_view inf) {
    for (std::string_view fin : {"oir", "re", "ir", "er"})
        if (inf.ends_with(fin) && inf.size() > fin.size())
            return std::string(inf.substr(0, inf.size() - fin.size()));
    return std::string(inf);
}

// The stems of a future made as for a regular verb: the infinitive, without the e of -re;
// envoyer as employer (envoierai) too.
std::vector<std::string> FutursReguliers(std::string_view inf) {
    std::vector<std::string> radicaux;
    if (inf.ends_with("re"))
        radicaux.emplace_back(inf.substr(0, inf.size() - 1));
    else
        radicaux.emplace_back(inf);
    if (inf.ends_with("oyer"))
        radicaux.push_back(std::string(inf.substr(0, inf.size() - 3)) + "ier");
    return radicaux;
}

bool Concerne(const TVerbe& v) {
    if (EstAuxiliaire(v)) return false;
    return v.Groupe != GroupeVerbe::Premier || IsAllerFamily(v.Infinitif) ||
           IsEnvoyerFamily(v.Infinitif);
}

class Collecte {
  public:
    Collecte(FautesGroupes& f, const std::vector<MotConnu>& lexique,
             const std::vector<std::string>& exclus)
        : f_(f), lexique_(lexique), exclus_(exclus) {}

    // `autresFormes`: whether a word the verb has in another form may be kept (its own rule
    // names it better than "another form's ending").
    void Ajouter(std::string mot, Fait fait, bool autresFormes = false) {
        const std::string& attendu = f_.participe ? f_.participeMasculin : f_.motAttendu;
        if (mot.empty() || mot == attendu) return;
        if (std::find(exclus_.begin(), exclus_.end(), mot) != exclus_.end()) return;
        if (!autresFormes && std::any_of(lexique_.begin(), lexique_.end(), [&](const MotConnu& m) {
                return m.lexeme == 0 && m.mot == mot;
            }))
            return;
        for (const MotFautif& m : f_.mots)
            if (m.mot == mot) return;
        f_.mots.push_back({std::move(mot), std::move(fait)});
    }

  private:
    FautesGroupes& f_;
    const std::vector<MotConnu>& lexique_;
    const std::vector<std::string>& exclus_;
};

// je prend, il prent, il peind, il résoud, je peus: the endings of the present singular.
void Singulier(const Verbe& v, const FormRequest& d, Collecte& c) {
    if (d.tense.simple != SimpleTense::IndicativePresent || d.number != Number::Singular) return;
    std::string terminaisons;
    for (Person p : {Person::First, Person::Second, Person::Third}) {
        const std::string mot = v.Mot(SimpleTense::IndicativePresent, Number::Singular, p);
        const std::string_view fin = FinConsonnes(mot);
        if (fin.empty()) return;
        if (!terminaisons.empty()) terminaisons += ", ";
        terminaisons += Joindre("-", fin);
    }
    const std::string attendu = v.Mot(SimpleTense::IndicativePresent, d.number, d.person);
    const std::string_view racine =
        std::string_view(attendu).substr(0, attendu.size() - FinConsonnes(attendu).size());
    for (std::string_view fin : {"s", "t", "d", "x", "ds", "ts", "dt"})
        c.Ajouter(Joindre(racine, fin),
                  {CodeDiagnostic::Terminaison, Sorte::Singulier, terminaisons}, true);
}

// nous finons, ils finent, je finais: the -iss- of the 2nd group left out.
void SansIss(const FautesGroupes& f, const FormRequest& d, Collecte& c) {
    if (d.verb.Groupe != GroupeVerbe::Deuxieme || f.participe) return;
    // The imperfect subjunctive's -iss- is that of every verb's (que je prisse), not the group's.
    if (d.tense.simple == SimpleTense::SubjunctiveImperfect) return;
    const std::size_t iss = f.motAttendu.rfind("iss");
    if (iss == std::string::npos || iss == 0) return;
    std::string sansIss = f.motAttendu;
    sansIss.erase(iss, 3);
    c.Ajouter(sansIss, {CodeDiagnostic::Terminaison, Sorte::Iss});
}

// ils prenent, ils prendent, nous prennons, que je faise, je voirai, j'allerai: the ending of
// the form on another stem of the verb, or on the stem of a regular verb.
void AutreRadical(const Verbe& v, const FormRequest& d, Collecte& c) {
    if (d.verb.Groupe == GroupeVerbe::Deuxieme) return;
    const SimpleTense t = d.tense.simple;
    const bool futur =
        t == SimpleTense::IndicativeFuture || t == SimpleTense::IndicativeConditional;
    const bool present = t == SimpleTense::IndicativePresent && d.number == Number::Plural;
    if (!futur && !present && t != SimpleTense::IndicativeImperfect &&
        t != SimpleTense::SubjunctivePresent)
        return;
    const std::string marque = v.Marque(t, d.number, d.person);
    const std::string mot = SansMarques(marque);
    std::string radical = RadicalDuMot(marque);
    // The regular ending of the present plural, for the forms that have another (vous faites,
    // ils vont).
    constexpr std::array<std::string_view, 3> Regulieres{"ons", "ez", "ent"};
    const std::string_view reguliere =
        present ? Regulieres[static_cast<std::size_t>(d.person) - 1] : std::string_view();
    if (marque.find(Marque) == std::string::npos) {
        if (!present) return;
        radical.clear();
        for (std::string_view fin : {"ons", "ont", "ez", "es", "ent"})
            if (radical.empty() && mot.ends_with(fin) && mot.size() > fin.size())
                radical = mot.substr(0, mot.size() - fin.size());
        if (radical.empty()) return;
    }
    if (!mot.starts_with(radical)) return;
    const std::string terminaison = mot.substr(radical.size());
    std::vector<std::string> radicaux;
    if (futur) {
        radicaux = FutursReguliers(InfinitifNu(d.verb));
    } else {
        for (const auto& [n, p] : PersonnesDemandees(Mood::Indicative, VerbNature::Ordinary)) {
            const std::string m = v.Marque(SimpleTense::IndicativePresent, n, p);
            if (m.empty()) continue;
            // A singular without mark is its stem with its ending (prend): the stem is what
            // is left without the ending's letters.
            const std::string r = m.find(Marque) == std::string::npos
                                      ? m.substr(0, m.size() - FinConsonnes(m).size())
                                      : RadicalDuMot(m);
            radicaux.push_back(r);
            if (m.find(Marque) == std::string::npos && r != m) radicaux.push_back(m);
        }
    }
    for (const std::string& r : radicaux)
        if (r != radical && !r.empty())
            c.Ajouter(Joindre(r, terminaison),
                      {CodeDiagnostic::Irregulier, Sorte::Radical, radical});
    if (reguliere.empty() || terminaison == reguliere) return;
    radicaux.push_back(radical);
    for (const std::string& r : radicaux)
        if (!r.empty())
            c.Ajouter(Joindre(r, reguliere), {CodeDiagnostic::Irregulier, Sorte::Forme});
}

// il prena, il venit, il mourit: the passé simple of another kind.
void PasseSimple(const Verbe& v, const FormRequest& d, Collecte& c) {
    if (d.tense.simple != SimpleTense::IndicativePastHistoric) return;
    const std::size_t rang = RangPersonne(d.number, d.person);
    const std::string premier =
        v.Mot(SimpleTense::IndicativePastHistoric, Number::Singular, Person::First);
    const std::string attendu = v.Mot(SimpleTense::IndicativePastHistoric, d.number, d.person);
    const SortePasseSimple* sienne = nullptr;
    for (const SortePasseSimple& s : SortesPasseSimple)
        if (!sienne && premier.ends_with(s.terminaisons[0]) &&
            attendu.ends_with(s.terminaisons[rang]))
            sienne = &s;
    if (!sienne) return;
    const std::string propre =
        attendu.substr(0, attendu.size() - sienne->terminaisons[rang].size());
    const std::array<std::string, 3> radicaux{
        v.Radical(SimpleTense::IndicativePresent, Number::Plural, Person::First),
        RadicalInfinitif(InfinitifNu(d.verb)), propre};
    for (const SortePasseSimple& s : SortesPasseSimple) {
        if (&s == sienne) continue;
        for (const std::string& r : radicaux)
            if (!r.empty())
                c.Ajouter(
                    Joindre(r, s.terminaisons[rang]),
                    {CodeDiagnostic::Terminaison, Sorte::PasseSimple, std::string(sienne->nom)});
    }
}

// prendu, mouru, metté, il est naît, il a finit: the past participle.
void Participe(const Verbe& v, const FormRequest& d, Collecte& c, const std::string& masculin) {
    const Fait participe{CodeDiagnostic::Terminaison, Sorte::Participe, masculin};
    c.Ajouter(v.Mot(SimpleTense::IndicativePresent, Number::Singular, Person::Third), participe,
              true);
    if (d.verb.Groupe == GroupeVerbe::Deuxieme) return;
    const Fait irregulier{CodeDiagnostic::Irregulier, Sorte::Participe, masculin};
    const std::array<std::string, 2> radicaux{
        RadicalInfinitif(InfinitifNu(d.verb)),
        v.Radical(SimpleTense::IndicativePresent, Number::Plural, Person::First)};
    for (const std::string& r : radicaux)
        if (!r.empty())
            for (std::string_view fin : {"u", "i", "é"}) c.Ajouter(Joindre(r, fin), irregulier);
}

}  // namespace

FautesGroupes PreparerFautesGroupes(const FormRequest& d, const ModelReaders& lecteurs,
                                    const std::vector<MotConnu>& lexique,
                                    const std::vector<std::string>& participes) {
    FautesGroupes f;
    if (!Concerne(d.verb)) return f;
    const Jetons attendus = Decouper(SansMarques(Conjuguer(d, lecteurs)));
    const auto verbaux = MotsVerbaux(attendus);
    if (verbaux.empty()) return f;
    const Verbe v(d, lecteurs);
    const bool participeSeul = !d.tense.compound() && d.tense.simple == SimpleTense::ParticiplePast;
    f.participe = d.tense.compound() || d.voice == Voice::Passive || participeSeul;
    if (f.participe) {
        f.motAttendu = attendus[participeSeul ? verbaux.front() : verbaux.back()].mot;
        f.participeMasculin =
            SansMarques(v.Marque(SimpleTense::ParticiplePast, Number::None, Person::None));
        if (f.participeMasculin.empty() || !f.motAttendu.starts_with(f.participeMasculin))
            return {};
    } else {
        f.motAttendu = attendus[verbaux.front()].mot;
        if (d.tense.mood() == Mood::Infinitive || d.tense.mood() == Mood::Participle ||
            f.motAttendu != v.Mot(d.tense.simple, d.number, d.person))
            return {};
    }
    std::vector<std::string> exclus = participes;
    for (const std::string& forme : FormesAcceptees(d, lecteurs))
        for (const Jeton& j : Decouper(SansMarques(forme))) exclus.push_back(j.mot);
    Collecte c(f, lexique, exclus);
    if (f.participe) {
        Participe(v, d, c, f.participeMasculin);
    } else {
        Singulier(v, d, c);
        SansIss(f, d, c);
        AutreRadical(v, d, c);
        PasseSimple(v, d, c);
    }
    return f;
}

}  // namespace diagnostic
