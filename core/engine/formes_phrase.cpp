#include "engine/formes_phrase.h"

#include "engine/conjengine.h"
#include "engine/pronoms.h"
#include "text/marks.h"

namespace {

// The assembly of the pieces of one form in each sentence form.
class Phrase {
  public:
    Phrase(const FormRequest& d, bool hAspire) : d_(d), mode_(d.tense.mood()), hAspire_(hAspire) {}

    // Each turns the first verb word in `texte` into the whole form.
    void Affirmative(std::string& texte, const Morceaux& m) const;
    void Negative(std::string& texte, const Morceaux& m) const;
    void Interrogative(std::string& texte, const Morceaux& m, bool negative) const;

  private:
    bool Compose() const { return d_.tense.compound(); }
    Mood Mode() const { return mode_; }
    bool Imperatif() const { return Mode() == Mood::Imperative; }

    void AjouterReste(std::string& texte, const Morceaux& m) const;
    void AjouterApresImperatif(std::string& texte, const Morceaux& m) const;
    void PrefixerParticuleEtReflechi(std::string& texte, const Morceaux& m) const;
    void AjouterSujet(std::string& texte) const;
    bool EstCeQue(std::string_view verbe) const;

    const FormRequest& d_;
    const Mood mode_;
    const bool hAspire_;
};

void Phrase::AjouterReste(std::string& texte, const Morceaux& m) const {
    if (!m.avecReste) return;
    texte.push_back(' ');
    texte.append(m.reste);
}

// The pronouns joined by hyphens after an affirmative imperative: lave-toi, va-t'en,
// allons-nous-en, vas-y (the s of "va" comes back before y), sois-y allé.
void Phrase::AjouterApresImperatif(std::string& texte, const Morceaux& m) const {
    if (d_.voice == Voice::Pronominal) {
        const std::string_view pronom = pronoms::Imperatif(d_.verb.Infinitif, d_.number, d_.person);
        texte.push_back('-');
        texte.append(pronom);
        if (m.particule.empty()) return;
        if (!pronom.ends_with('\'')) texte.push_back('-');
        texte.append(m.particule);
    } else if (!m.particule.empty()) {
        texte.append(!Compose() && d_.number == Number::Singular ? "s-" : "-");
        texte.append(m.particule);
    }
}

void Phrase::PrefixerParticuleEtReflechi(std::string& texte, const Morceaux& m) const {
    if (!m.particule.empty()) {
        texte.insert(0, 1, ' ');
        texte.insert(0, m.particule);
    }
    if (!m.reflechi.empty()) pronoms::PrefixerAvecElision(texte, m.reflechi, hAspire_);
}

// The subject pronoun and, in the subjunctive, "que".
void Phrase::AjouterSujet(std::string& texte) const {
    if (Mode() != Mood::Indicative && Mode() != Mood::Subjunctive) return;
    const std::string_view sujet = pronoms::Sujet(d_.number, d_.person, d_.gender);
    if (sujet == "elle")
        texte.insert(0, "elle ");
    else
        pronoms::PrefixerAvecElision(texte, sujet, hAspire_);
    if (Mode() == Mood::Subjunctive) pronoms::PrefixerAvecElision(texte, "que");
}

void Phrase::Affirmative(std::string& texte, const Morceaux& m) const {
    if (Imperatif()) {
        AjouterApresImperatif(texte, m);
        AjouterReste(texte, m);
        return;
    }
    AjouterReste(texte, m);
    PrefixerParticuleEtReflechi(texte, m);
    AjouterSujet(texte);
}

// "ne" before the pronouns and the verb, "pas" after the first verb word: je ne me lave pas, je
// n'ai pas aimé, ne t'en va pas. The infinitive takes "ne pas" before it all (ne pas se laver);
// the past participle alone has no negative form and stays as it is.
void Phrase::Negative(std::string& texte, const Morceaux& m) const {
    if (!FormeExiste(SentenceForm::Negative, d_.tense)) {
        Affirmative(texte, m);
        return;
    }
    if (Mode() == Mood::Infinitive) {
        Affirmative(texte, m);
        texte.insert(0, "ne pas ");
        return;
    }
    texte.append(" pas");
    AjouterReste(texte, m);
    PrefixerParticuleEtReflechi(texte, m);
    pronoms::PrefixerAvecElision(texte, "ne", hAspire_);
    AjouterSujet(texte);
}

// The first person singular of the present inverts only ai, suis and vais (ai-je, suis-je,
// vais-je); aimé-je and the like are literary, and the question takes "est-ce que".
bool Phrase::EstCeQue(std::string_view verbe) const {
    if (d_.tense.simple != SimpleTense::IndicativePresent || d_.number != Number::Singular ||
        d_.person != Person::First)
        return false;
    const std::string mot = SansMarques(verbe);
    return mot != "ai" && mot != "suis" && mot != "vais";
}

// Whether "-t-" separates the verb word from il or elle: after a vowel (aime-t-il, a-t-elle).
bool TEuphonique(std::string_view verbe, std::string_view sujet) {
    if (sujet != "il" && sujet != "elle") return false;
    const std::size_t dernier = verbe.find_last_not_of('-');
    return dernier != std::string_view::npos &&
           std::string_view("aeiou").find(verbe[dernier]) != std::string_view::npos;
}

// The subject after the first verb word, joined by a hyphen, and " ?" at the end: aimes-tu ?,
// se lave-t-il ?, t'en vas-tu ?, a-t-il été aimé ?. The interrogative-negative puts "ne" before
// the inverted group and "pas" after the subject: ne te laves-tu pas ?. Indicative only.
void Phrase::Interrogative(std::string& texte, const Morceaux& m, bool negative) const {
    if (!FormeExiste(SentenceForm::Interrogative, d_.tense)) {
        texte.assign(NonDisponible);
        return;
    }
    if (EstCeQue(texte)) {
        if (negative)
            Negative(texte, m);
        else
            Affirmative(texte, m);
        texte.insert(0, "est-ce que ");
        texte.append(" ?");
        return;
    }
    const std::string_view sujet = pronoms::Sujet(d_.number, d_.person, d_.gender);
    const bool t = TEuphonique(texte, sujet);
    texte.append(t ? "-t-" : "-");
    texte.append(sujet);
    if (negative) texte.append(" pas");
    AjouterReste(texte, m);
    texte.append(" ?");
    PrefixerParticuleEtReflechi(texte, m);
    if (negative) pronoms::PrefixerAvecElision(texte, "ne", hAspire_);
}

}  // namespace

void AssemblerForme(std::string& texte, const Morceaux& m, const FormRequest& demande,
                    bool hAspire) {
    const Phrase phrase(demande, hAspire);
    switch (demande.form) {
        case SentenceForm::Affirmative:
            phrase.Affirmative(texte, m);
            break;
        case SentenceForm::Negative:
            phrase.Negative(texte, m);
            break;
        case SentenceForm::Interrogative:
            phrase.Interrogative(texte, m, false);
            break;
        case SentenceForm::InterrogativeNegative:
            phrase.Interrogative(texte, m, true);
            break;
    }
}
