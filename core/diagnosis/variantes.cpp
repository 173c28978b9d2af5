#include "diagnosis/variantes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "diagnosis/fautesgroupes.h"
#include "diagnosis/formesmoteur.h"
#include "diagnosis/radical.h"
#include "engine/pronoms.h"
#include "engine/specialverbs.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"
#include "vocabulary/personnes.h"

namespace diagnostic {

namespace {

// The verb word of an engine word: without marks, particle (en va--is) or pronoun (vas-y).
std::string MotSeul(const std::string& brut) {
    for (const Jeton& j : Decouper(SansMarques(brut)))
        if (j.mot != "en" && j.mot != "y") return j.mot;
    return {};
}

// `autreTemps`: the tense of the word when it is the number and person of the first word in
// another tense.
void AjouterMot(std::vector<MotConnu>& lexique, std::string mot, int lexeme, bool orthographe,
                bool memeForme, std::optional<SimpleTense> autreTemps) {
    if (mot.empty() || mot == NonDisponible) return;
    for (MotConnu& m : lexique) {
        if (m.mot == mot && m.lexeme == lexeme && m.orthographe == orthographe) {
            m.memeFormeQue1 = m.memeFormeQue1 || memeForme;
            if (autreTemps) m.autresTemps.push_back(*autreTemps);
            return;
        }
    }
    lexique.push_back({std::move(mot), lexeme, orthographe, memeForme, {}});
    if (autreTemps) lexique.back().autresTemps.push_back(*autreTemps);
}

int LexemePremier(const FormRequest& d) {
    const bool compose = d.tense.compound();
    switch (d.voice) {
        case Voice::Active:
            if (!compose) return 0;
            return &ChoisirAuxiliaire(d.verb, d.options.avoirDeuxAuxiliaires) == &VerbeAvoir ? 1
                                                                                             : 2;
        case Voice::Passive:
            if (d.tense.simple == SimpleTense::ParticiplePast && !compose) return 0;
            return compose ? 1 : 2;
        case Voice::Pronominal:
            return compose ? 2 : 0;
    }
    return 0;
}

std::vector<MotConnu> Lexique(const FormRequest& d, const ModelReaders& lecteurs) {
    std::vector<MotConnu> lexique;
    TVerbe sansOrthographe = d.verb;
    sansOrthographe.Classe = VerbClass::Regular;
    const bool avecOrthographe =
        d.verb.Classe == VerbClass::Spelling || d.verb.Classe == VerbClass::Unknown;
    const std::array<ConjugationOptions, 2> autresOptions{
        ConjugationOptions{!d.options.reforme1990, d.options.garderY},
        ConjugationOptions{d.options.reforme1990, !d.options.garderY}};
    for (SimpleTense t : AllSimpleTenses) {
        for (const auto& np : PersonnesDemandees(MoodOf(t), VerbNature::Ordinary)) {
            const bool personne = np.first == d.number && np.second == d.person;
            const bool meme = t == d.tense.simple && personne;
            // An imperative has no subject: a word of it is not read as a tense given.
            const std::optional<SimpleTense> autre =
                personne && !meme && MoodOf(t) != Mood::Imperative ? std::optional<SimpleTense>(t)
                                                                   : std::nullopt;
            const auto mot = [&](const TVerbe& v, const TVerbe& modele, ConjugationOptions o) {
                return MotSeul(FormeVerbale(WordRequest{v, modele, t, np.first, np.second,
                                                        Gender::Masculine, Agreement::None, o},
                                            lecteurs));
            };
            AjouterMot(lexique, mot(d.verb, d.model, d.options), 0, false, meme, autre);
            if (avecOrthographe) {
                AjouterMot(lexique, mot(sansOrthographe, d.model, d.options), 0, true, meme, autre);
                for (const ConjugationOptions& o : autresOptions)
                    AjouterMot(lexique, mot(d.verb, d.model, o), 0, true, meme, autre);
            }
            AjouterMot(lexique, mot(VerbeAvoir, VerbeAvoir, {}), 1, false, meme, autre);
            AjouterMot(lexique, mot(VerbeEtre, VerbeEtre, {}), 2, false, meme, autre);
        }
    }
    // A word written alike with and without the change is no fault of spelling.
    std::erase_if(lexique, [&](const MotConnu& m) {
        return m.orthographe && std::any_of(lexique.begin(), lexique.end(), [&](const MotConnu& n) {
                   return !n.orthographe && n.lexeme == m.lexeme && n.mot == m.mot;
               });
    });
    return lexique;
}

std::string Participe(const FormRequest& d, const ModelReaders& lecteurs, Agreement accord,
                      Number nombre, Gender genre) {
    return MotSeul(FormeVerbale(WordRequest{d.verb, d.model, SimpleTense::ParticiplePast, nombre,
                                            Person::None, genre, accord, d.options},
                                lecteurs));
}

Variante Avec(const Variante& base, Fait fait) {
    Variante v = base;
    v.faits.push_back(std::move(fait));
    return v;
}

// The tense a word of the lexicon stands for in place of the first word, when it is not the one
// asked for but has its number and person: of the mood asked for first, then of the indicative.
std::optional<Tense> TempsDonne(const FormRequest& d, const MotConnu& m) {
    if (m.memeFormeQue1 || m.autresTemps.empty()) return std::nullopt;
    const auto premier = [&](auto condition) -> std::optional<SimpleTense> {
        for (SimpleTense t : m.autresTemps)
            if (condition(t)) return t;
        return std::nullopt;
    };
    std::optional<SimpleTense> t =
        premier([&](SimpleTense s) { return MoodOf(s) == d.tense.mood(); });
    if (!t) t = premier([](SimpleTense s) { return MoodOf(s) == Mood::Indicative; });
    if (!t) t = m.autresTemps.front();
    const Tense temps{*t, d.tense.kind};
    if (IsUnnamed(temps)) return std::nullopt;
    return temps;
}

// --- The transformations -------------------------------------------------------------------------

// The wrong words of the verbs not in -er in place of the expected verb word or participle (the
// participle keeps the agreement of the expected one: prises, prendues).
void FautesDesGroupes(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    const FautesGroupes& f = c.fautesGroupes;
    if (f.mots.empty()) return;
    const auto verbaux = MotsVerbaux(base.jetons);
    if (verbaux.empty()) return;
    const bool seul = verbaux.size() == 1;
    const std::size_t i = f.participe && !seul ? verbaux.back() : verbaux.front();
    if (base.jetons[i].mot != f.motAttendu) return;
    const std::string accord =
        f.participe ? f.motAttendu.substr(f.participeMasculin.size()) : std::string();
    for (const MotFautif& m : f.mots) {
        Variante v = Avec(base, m.fait);
        v.jetons[i].mot = m.mot + accord;
        Reelider(v.jetons, c.hAspire);
        sortie.push_back(std::move(v));
    }
}

void PremierMot(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    const auto verbaux = MotsVerbaux(base.jetons);
    if (verbaux.empty()) return;
    const std::size_t i = verbaux.front();
    const bool participeApres = verbaux.size() >= 2;
    for (const MotConnu& m : c.lexique) {
        if (m.mot == base.jetons[i].mot) continue;
        std::vector<Fait> faits;
        const bool auxiliaires = c.lexemePremier != 0 && m.lexeme != 0;
        if (m.lexeme != c.lexemePremier && !auxiliaires) continue;
        if (m.lexeme != c.lexemePremier) faits.push_back({CodeDiagnostic::Auxiliaire});
        const std::optional<Tense> temps = TempsDonne(c.demande, m);
        if (temps)
            faits.push_back(FaitTemps(*temps));
        else if (!m.memeFormeQue1)
            faits.push_back({CodeDiagnostic::Terminaison});
        if (m.orthographe) faits.push_back(FaitOrthographe(base.jetons[i].mot, m.mot));
        if (faits.empty()) continue;
        Variante v = base;
        v.jetons[i].mot = m.mot;
        v.faits.insert(v.faits.end(), faits.begin(), faits.end());
        Reelider(v.jetons, c.hAspire);
        if (m.lexeme != c.lexemePremier && participeApres) {
            // The other auxiliary with the agreement it asks for (elles ont allé).
            Variante accorde = v;
            accorde.jetons[verbaux.back()].mot = m.lexeme == 1 ? c.participeAvoir : c.participeEtre;
            if (accorde.jetons[verbaux.back()].mot != v.jetons[verbaux.back()].mot)
                sortie.push_back(std::move(accorde));
        }
        sortie.push_back(std::move(v));
    }
}

void ParticipeFaux(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    const auto verbaux = MotsVerbaux(base.jetons);
    const bool seul = verbaux.size() == 1 && !c.demande.tense.compound() &&
                      c.demande.tense.simple == SimpleTense::ParticiplePast;
    if (verbaux.size() < 2 && !seul) return;
    const std::size_t j = verbaux.back();
    for (const std::string& p : c.participes) {
        if (p == base.jetons[j].mot) continue;
        Variante v = Avec(base, {CodeDiagnostic::Accord});
        v.jetons[j].mot = p;
        sortie.push_back(std::move(v));
    }
    if (seul) return;
    for (const MotConnu& m : c.lexique) {
        if (m.lexeme != 0 || m.orthographe || m.mot == base.jetons[j].mot ||
            std::find(c.participes.begin(), c.participes.end(), m.mot) != c.participes.end())
            continue;
        Variante v = Avec(base, {CodeDiagnostic::Terminaison});
        v.jetons[j].mot = m.mot;
        sortie.push_back(std::move(v));
    }
}

void Elisions(const Contexte&, const Variante& base, std::vector<Variante>& sortie) {
    for (std::size_t k = 0; k + 1 < base.jetons.size(); ++k) {
        const Jeton& j = base.jetons[k];
        if (!Elidable(j.mot) || (j.apres != " " && j.apres != "'")) continue;
        if (k > 0 && base.jetons[k - 1].apres == "-") continue;
        const bool elide = j.apres == "'";
        Variante v =
            Avec(base, {CodeDiagnostic::Elision, elide ? Sorte::Manque : Sorte::DeTrop, j.mot});
        v.jetons[k].apres.assign(1, elide ? ' ' : '\'');
        sortie.push_back(std::move(v));
    }
}

void PronomsFaux(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    for (std::size_t k = 0; k < base.jetons.size(); ++k) {
        const std::string& mot = base.jetons[k].mot;
        if (!EstPronom(mot)) continue;
        for (std::string_view autre : Pronoms) {
            if (autre == mot) continue;
            Variante v = Avec(base, {CodeDiagnostic::Pronom, Sorte::Aucune, mot});
            v.jetons[k].mot = autre;
            Reelider(v.jetons, c.hAspire);
            sortie.push_back(std::move(v));
        }
        Variante v = Avec(base, {CodeDiagnostic::Pronom, Sorte::Manque, mot});
        Retirer(v.jetons, k);
        Reelider(v.jetons, c.hAspire);
        sortie.push_back(std::move(v));
    }
}

std::size_t Indice(const Jetons& jetons, std::string_view mot) {
    for (std::size_t k = 0; k < jetons.size(); ++k)
        if (jetons[k].mot == mot) return k;
    return jetons.size();
}

void NegationFausse(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    const std::size_t ne = Indice(base.jetons, "ne");
    const std::size_t pas = Indice(base.jetons, "pas");
    if (ne == base.jetons.size() && pas == base.jetons.size()) return;
    const auto manque = [&](std::vector<std::size_t> retires) {
        Variante v = Avec(base, {CodeDiagnostic::Negation, Sorte::Manque, ""});
        std::sort(retires.rbegin(), retires.rend());
        for (std::size_t k : retires)
            if (k < v.jetons.size()) Retirer(v.jetons, k);
        Reelider(v.jetons, c.hAspire);
        sortie.push_back(std::move(v));
    };
    manque({ne});
    manque({pas});
    manque({ne, pas});
    if (pas == base.jetons.size()) return;
    for (std::size_t pos = 0; pos <= base.jetons.size(); ++pos) {
        if (pos == pas || pos == pas + 1) continue;
        Variante v = Avec(base, {CodeDiagnostic::Negation, Sorte::Place, ""});
        Retirer(v.jetons, pas);
        Inserer(v.jetons, pos > pas ? pos - 1 : pos, "pas");
        Reelider(v.jetons, c.hAspire);
        sortie.push_back(std::move(v));
    }
}

// The pronouns after an affirmative imperative: lave toi for lave-toi, va-t-en for va-t'en.
void ImperatifFaux(const Contexte& c, const Variante& base, std::vector<Variante>& sortie) {
    if (c.demande.tense.mood() != Mood::Imperative || c.demande.form != SentenceForm::Affirmative)
        return;
    Variante sansTraits = Avec(base, {CodeDiagnostic::Pronom, Sorte::Trait, ""});
    bool traits = false;
    for (std::size_t k = 0; k + 1 < base.jetons.size(); ++k) {
        const Jeton& j = base.jetons[k];
        if (j.apres == "-") {
            Variante v = Avec(base, {CodeDiagnostic::Pronom, Sorte::Trait, ""});
            v.jetons[k].apres.assign(1, ' ');
            sortie.push_back(std::move(v));
            sansTraits.jetons[k].apres.assign(1, ' ');
            traits = true;
        }
        if (j.mot == "te" && j.apres == "'" && k > 0 && base.jetons[k - 1].apres == "-") {
            Variante v = Avec(base, {CodeDiagnostic::Elision, Sorte::TeElide, ""});
            v.jetons[k].mot.assign(1, 't');
            v.jetons[k].apres.assign(1, '-');
            sortie.push_back(std::move(v));
        }
    }
    if (traits) sortie.push_back(std::move(sansTraits));
}

void InversionFausse(const Contexte&, const Variante& base, std::vector<Variante>& sortie) {
    if (base.jetons.empty() || base.jetons.back().mot != "?") return;
    Variante sansTraits = Avec(base, {CodeDiagnostic::Inversion, Sorte::Trait, ""});
    bool traits = false;
    for (std::size_t k = 0; k < base.jetons.size(); ++k) {
        const Jeton& j = base.jetons[k];
        if (j.mot == "t" && k > 0 && base.jetons[k - 1].apres == "-") {
            Variante v = Avec(base, {CodeDiagnostic::Inversion, Sorte::T, ""});
            Retirer(v.jetons, k);
            sortie.push_back(std::move(v));
            Variante apostrophe = Avec(base, {CodeDiagnostic::Inversion, Sorte::T, ""});
            apostrophe.jetons[k].apres.assign(1, '\'');
            sortie.push_back(std::move(apostrophe));
        }
        if (j.apres == "-" && j.mot != "est") {
            Variante v = Avec(base, {CodeDiagnostic::Inversion, Sorte::Trait, ""});
            v.jetons[k].apres.assign(1, ' ');
            sortie.push_back(std::move(v));
            sansTraits.jetons[k].apres.assign(1, ' ');
            traits = true;
        }
    }
    if (traits) sortie.push_back(std::move(sansTraits));
}

}  // namespace

Contexte Preparer(const FormRequest& d, const ModelReaders& lecteurs) {
    Contexte c{
        d, lecteurs.HAspires.Contient(d.verb.Infinitif), LexemePremier(d), {}, {}, {}, {}, {}, {}};
    c.lexique = Lexique(d, lecteurs);
    for (Number n : {Number::Singular, Number::Plural})
        for (Gender g : AllGenders) {
            const std::string p = Participe(d, lecteurs, Agreement::WithSubject, n, g);
            if (!p.empty() &&
                std::find(c.participes.begin(), c.participes.end(), p) == c.participes.end())
                c.participes.push_back(p);
        }
    const Number nombre = d.number == Number::Plural ? Number::Plural : Number::Singular;
    c.participeAvoir = Participe(d, lecteurs, Agreement::None, nombre, d.gender);
    c.participeEtre = Participe(d, lecteurs, Agreement::WithSubject, nombre, d.gender);
    c.formesMoteur = FormesMoteur(d, lecteurs);
    c.fautesGroupes = PreparerFautesGroupes(d, lecteurs, c.lexique, c.participes);
    return c;
}

std::vector<Variante> Transformer(const Contexte& c, const Variante& base) {
    std::vector<Variante> sortie;
    // First: between as many faults, the first variant found explains the answer, and these
    // name the rule better than the ending of another form.
    FautesDesGroupes(c, base, sortie);
    PremierMot(c, base, sortie);
    ParticipeFaux(c, base, sortie);
    Elisions(c, base, sortie);
    PronomsFaux(c, base, sortie);
    NegationFausse(c, base, sortie);
    InversionFausse(c, base, sortie);
    ImperatifFaux(c, base, sortie);
    RadicauxFaux(c, base, sortie);
    return sortie;
}

}  // namespace diagnostic
