#include "diagnosis/homophone.h"

#include <array>
#include <string>

#include "diagnosis/jetons.h"
#include "engine/specialverbs.h"
#include "judge/reponse.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"

namespace diagnostic {

namespace {

constexpr std::string_view Debut = "La réponse se prononce comme la forme attendue, mais ";

// The text as the synthesizer is given it: the straight apostrophe, without the question mark
// the check lets the learner leave out.
std::string PourLOreille(std::string_view texte) {
    std::string t = AvecApostrophesDroites(texte);
    while (!t.empty() && (t.back() == '?' || t.back() == ' ')) t.pop_back();
    return t;
}

// The endings heard as nothing at all (tu chantes, ils chantent, il prend).
bool Muette(std::string_view fin) {
    constexpr std::array<std::string_view, 9> Muettes{"e", "es", "ent", "s", "t",
                                                      "x", "d",  "ds",  "ts"};
    for (std::string_view m : Muettes)
        if (fin == m) return true;
    return false;
}

std::string VerbeMarque(const FormRequest& d, const ModelReaders& l, SimpleTense t, Number n,
                        Person p) {
    const std::string brut = FormeVerbale(
        WordRequest{d.verb, d.model, t, n, p, Gender::Masculine, Agreement::None, d.options}, l);
    const std::string_view particule = ParticleOf(d.verb.Infinitif);
    return brut.starts_with(particule) ? brut.substr(particule.size()) : brut;
}

// The ending of the word as its marks give it; none for a word without mark, whose last letters
// belong to its stem (the d of il prend, the t of il met).
std::string Terminaison(const std::string& marque) {
    if (marque.find(Marque) == std::string::npos) return {};
    const std::string mot = SansMarques(marque);
    const std::string radical = RadicalDuMot(marque);
    return mot.starts_with(radical) ? mot.substr(radical.size()) : std::string();
}

struct Marqueur {
    std::string fin;   // the written mark, without its hyphen
    std::string role;  // what it marks: "la 3e personne du pluriel", "le participe passé"
};

// The mark of the expected word `attendu` that the given word `donne` lacks, and what it marks.
std::optional<Marqueur> MarqueDuMot(const FormRequest& d, const ModelReaders& l,
                                    const std::string& attendu, const std::string& donne,
                                    bool participe) {
    if (participe) {
        const std::string marque =
            VerbeMarque(d, l, SimpleTense::ParticiplePast, Number::Singular, Person::None);
        const std::string masculin = SansMarques(marque);
        if (masculin.empty() || !attendu.starts_with(masculin)) return std::nullopt;
        if (attendu.size() > masculin.size() && donne.starts_with(masculin))
            return Marqueur{attendu.substr(masculin.size()),
                            "l'accord du participe passé au " + std::string(Label(d.gender)) + " " +
                                std::string(Label(d.number == Number::Plural ? Number::Plural
                                                                             : Number::Singular))};
        if (attendu != masculin) return std::nullopt;
        const std::string fin = Terminaison(marque);
        if (fin.empty() || !donne.starts_with(attendu.substr(0, attendu.size() - fin.size())))
            return std::nullopt;
        return Marqueur{fin, "le participe passé"};
    }
    const std::string fin = Terminaison(VerbeMarque(d, l, d.tense.simple, d.number, d.person));
    if (fin.empty() || fin.size() >= attendu.size() || !attendu.ends_with(fin) ||
        !donne.starts_with(attendu.substr(0, attendu.size() - fin.size())))
        return std::nullopt;
    if (d.tense.mood() == Mood::Infinitive) return Marqueur{fin, "l'infinitif"};
    if (d.number == Number::None || d.person == Person::None) return std::nullopt;
    // The imperative's endings mark its mood as much as its person (mange, manges).
    if (d.tense.mood() == Mood::Imperative) return std::nullopt;
    return Marqueur{fin,
                    "la " + std::string(Label(d.person)) + " du " + std::string(Label(d.number))};
}

// The sentence: the mark that tells the two texts apart when they differ in one verb word, at
// its ending.
std::string PhraseHomophone(const FormRequest& d, const ModelReaders& l, const std::string& reponse,
                            const std::string& attendue, bool autreTemps) {
    const std::string exemple = attendue + (attendue.ends_with('?') ? "" : ".");
    const std::string general = std::string(Debut) + "ne s'écrit pas de la même façon : " + exemple;
    const Jetons donnes = Decouper(reponse);
    const Jetons attendus = Decouper(PourLOreille(attendue));
    // The form of another tense or mood at the same person: what tells them apart is not the
    // person's mark (que je crois, que je croie).
    if (autreTemps || donnes.size() != attendus.size()) return general;
    std::size_t k = attendus.size();
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        if (donnes[i] == attendus[i]) continue;
        if (k != attendus.size() || donnes[i].apres != attendus[i].apres) return general;
        k = i;
    }
    const auto verbaux = MotsVerbaux(attendus);
    if (k == attendus.size() || verbaux.empty()) return general;
    const bool participeSeul = !d.tense.compound() && d.tense.simple == SimpleTense::ParticiplePast;
    const bool participe = d.tense.compound() || d.voice == Voice::Passive || participeSeul;
    const std::size_t verbe = participe && !participeSeul ? verbaux.back() : verbaux.front();
    if (k != verbe || (!participe && d.tense.mood() == Mood::Participle)) return general;
    const auto marque = MarqueDuMot(d, l, attendus[k].mot, donnes[k].mot, participe);
    if (!marque) return general;
    return std::string(Debut) + "à l'écrit -" + marque->fin +
           (Muette(marque->fin) ? ", muet," : "") + " marque ici " + marque->role + " : " + exemple;
}

}  // namespace

std::optional<Constat> ConstatHomophone(const FormRequest& demande, const ModelReaders& lecteurs,
                                        std::string_view reponse, std::string_view attendue,
                                        Oreille& oreille, bool autreTemps) {
    const std::string donne = PourLOreille(reponse);
    const std::string voulue = PourLOreille(attendue);
    constexpr unsigned Surface = SansEspaces | SansMajuscules | SansAccents;
    if (Normaliser(donne, Surface) == Normaliser(voulue, Surface) || TexteRefuse(donne) ||
        TexteRefuse(voulue))
        return std::nullopt;
    try {
        if (!oreille.SontHomophones(voulue, donne)) return std::nullopt;
    } catch (const ErreurSynthese&) {
        return std::nullopt;
    }
    return Constat{CodeDiagnostic::Homophone,
                   PhraseHomophone(demande, lecteurs, donne, std::string(attendue), autreTemps)};
}

}  // namespace diagnostic
