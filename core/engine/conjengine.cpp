#include "engine/conjengine.h"

#include "engine/pronoms.h"
#include "engine/regles.h"
#include "engine/specialverbs.h"
#include "text/utf8.h"

namespace {

constexpr std::string_view NonDisponible = "n/a";
constexpr SimpleTense ParticipePasse = SimpleTense::ParticiplePast;

const TIniFile& Lecteur(const TVerbe& verbe, const ModelReaders& lecteurs) {
    if (verbe.Infinitif == VerbeAvoir.Infinitif) return lecteurs.IniAvoir;
    if (verbe.Infinitif == VerbeEtre.Infinitif) return lecteurs.IniEtre;
    return lecteurs.IniModele;
}

// Writes into `mot` the model value carried over to the verb.
void PorterValeur(std::string& mot, std::string_view valeur, const WordRequest& d) {
    if (d.verb.Classe == VerbClass::Derived) {
        mot.assign(valeur);
        CarryBorrowedValue(mot, d.verb, d.tense, d.number);
        return;
    }
    const std::string_view radicalModele = utf8::SansDerniers(d.model.Infinitif, 2);
    const std::size_t pos =
        radicalModele.empty() ? std::string_view::npos : valeur.find(radicalModele);
    if (pos == std::string_view::npos) {
        mot.assign(valeur);
    } else {
        const std::string_view radicalVerbe = utf8::SansDerniers(d.verb.Infinitif, 2);
        mot.reserve(valeur.size() - radicalModele.size() + radicalVerbe.size() + 4);
        mot.assign(valeur.substr(0, pos));
        mot.append(radicalVerbe);
        mot.append(valeur.substr(pos + radicalModele.size()));
    }
    if (d.verb.Classe == VerbClass::Spelling || d.verb.Classe == VerbClass::Unknown)
        regles::Exceptions(d.verb.Infinitif, mot, d.options.reforme1990, d.options.garderY);
}

// One verb word, into `mot`.
void Mot(std::string& mot, const WordRequest& d, const ModelReaders& lecteurs) {
    const std::string_view valeur = Lecteur(d.verb, lecteurs).Valeur(d.tense, d.number, d.person);
    // A missing or non-existent form is not carried over: there is nothing to change in it.
    const bool existe = !valeur.empty() && valeur != NonDisponible;
    if (existe && d.verb.Infinitif.ends_with("er") && d.verb.Classe != VerbClass::Irregular &&
        d.verb.Infinitif != d.model.Infinitif)
        PorterValeur(mot, valeur, d);
    else
        mot.assign(valeur);
    if (existe && d.tense == ParticipePasse)
        pronoms::AjouterAccord(mot, d.agreement, d.number, d.gender);
}

// The words of one form, built for one voice into `resultat`.
class Assemblage {
  public:
    Assemblage(const FormRequest& d, const ModelReaders& lecteurs)
        : d_(d), lecteurs_(lecteurs), auxiliaire_(ChoisirAuxiliaire(d.verb)) {}

    void Actif(std::string& resultat) const;
    void Passif(std::string& resultat) const;
    void Pronominal(std::string& resultat) const;

  private:
    // A word of `verbe` in the simple tense `temps`, with the person of the form.
    void Mot(std::string& mot, const TVerbe& verbe, const TVerbe& modele, SimpleTense temps,
             Agreement accord) const {
        ::Mot(mot,
              WordRequest{.verb = verbe,
                          .model = modele,
                          .tense = temps,
                          .number = d_.number,
                          .person = d_.person,
                          .gender = d_.gender,
                          .agreement = accord,
                          .options = d_.options},
              lecteurs_);
    }
    Agreement AccordAuxiliaire() const {
        return &auxiliaire_ == &VerbeEtre ? Agreement::WithSubject : Agreement::None;
    }
    bool Compose() const { return d_.tense.compound(); }
    bool Imperatif() const { return d_.tense.mood() == Mood::Imperative; }
    SimpleTense Simple() const { return d_.tense.simple; }

    const FormRequest& d_;
    const ModelReaders& lecteurs_;
    const TVerbe& auxiliaire_;
};

void Joindre(std::string& resultat, std::string_view mot1, std::string_view mot2) {
    resultat.append(mot1);
    resultat.push_back(' ');
    resultat.append(mot2);
}

void Assemblage::Actif(std::string& resultat) const {
    if (!Compose()) {
        Mot(resultat, d_.verb, d_.model, Simple(), AccordAuxiliaire());
        return;
    }
    std::string mot1, mot2;
    Mot(mot1, auxiliaire_, d_.model, Simple(), Agreement::None);
    AddAuxiliaryParticle(mot1, d_.verb, d_.tense.mood());
    Mot(mot2, d_.verb, d_.model, ParticipePasse, AccordAuxiliaire());
    Joindre(resultat, mot1, mot2);
}

// The passive always takes être, through avoir in the compound tenses (j'ai été aimé).
void Assemblage::Passif(std::string& resultat) const {
    if (Simple() == ParticipePasse) {
        Mot(resultat, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
        return;
    }
    if (Compose() && Imperatif()) {
        resultat.assign(NonDisponible);
        return;
    }
    std::string mot1, mot2;
    if (Compose()) {
        Mot(mot1, VerbeAvoir, VerbeAvoir, Simple(), Agreement::None);
        Mot(mot2, VerbeEtre, VerbeEtre, ParticipePasse, Agreement::None);
        Joindre(resultat, mot1, mot2);
    } else {
        Mot(resultat, VerbeEtre, VerbeEtre, Simple(), Agreement::None);
    }
    if (resultat == NonDisponible) return;
    Mot(mot2, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
    resultat.push_back(' ');
    resultat.append(mot2);
}

// The pronominal voice takes être in the compound tenses, and its reflexive pronoun before the
// verb, or after it in the imperative.
void Assemblage::Pronominal(std::string& resultat) const {
    if (Simple() == ParticipePasse || (Compose() && Imperatif())) {
        resultat.assign(NonDisponible);
        return;
    }
    if (Compose()) {
        std::string mot1, mot2;
        Mot(mot1, VerbeEtre, d_.model, Simple(), Agreement::None);
        Mot(mot2, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
        resultat.append(CompoundPronominalParticle(d_.verb));
        Joindre(resultat, mot1, mot2);
    } else {
        Mot(resultat, d_.verb, d_.model, Simple(), Agreement::None);
    }
    if (resultat == NonDisponible) return;
    if (!Imperatif()) {
        pronoms::PrefixerAvecElision(resultat, pronoms::Reflechi(d_.number, d_.person),
                                     pronoms::EstAHAspire(d_.verb.Infinitif));
    } else if (!EndEnAllerImperative(resultat, d_.verb, d_.number, d_.person)) {
        resultat.push_back('-');
        resultat.append(pronoms::Imperatif(d_.verb.Infinitif, d_.number, d_.person));
    }
}

// An impersonal verb has no imperative, and in the indicative and the subjunctive only the
// third person singular in the masculine.
bool FormeInexistantePourImpersonnel(const FormRequest& d) {
    const Mood mode = d.tense.mood();
    if (mode == Mood::Imperative) return true;
    if (mode == Mood::Indicative || mode == Mood::Subjunctive)
        return d.number == Number::Plural || d.person != Person::Third ||
               d.gender == Gender::Feminine;
    return false;
}

// The subject pronoun and, in the subjunctive, "que". The sentence forms other than the
// affirmative will place their words around the verb here.
void AjouterSujet(std::string& resultat, const FormRequest& d) {
    const Mood mode = d.tense.mood();
    if (mode != Mood::Indicative && mode != Mood::Subjunctive) return;
    const std::string_view sujet = pronoms::Sujet(d.number, d.person, d.gender);
    if (sujet == "elle")
        resultat.insert(0, "elle ");
    else
        pronoms::PrefixerAvecElision(resultat, sujet, pronoms::EstAHAspire(d.verb.Infinitif));
    if (mode == Mood::Subjunctive) pronoms::PrefixerAvecElision(resultat, "que");
}

void ConjuguerDans(std::string& resultat, const FormRequest& d, const ModelReaders& lecteurs) {
    if (d.verb.Nature == VerbNature::Impersonal && FormeInexistantePourImpersonnel(d)) {
        resultat.assign(NonDisponible);
        return;
    }
    const Assemblage assemblage(d, lecteurs);
    switch (d.voice) {
        case Voice::Active:
            assemblage.Actif(resultat);
            break;
        case Voice::Passive:
            assemblage.Passif(resultat);
            break;
        case Voice::Pronominal:
            assemblage.Pronominal(resultat);
            break;
    }
    if (resultat != NonDisponible) AjouterSujet(resultat, d);
}

}  // namespace

const TVerbe& ChoisirAuxiliaire(const TVerbe& verbe) {
    return verbe.Auxiliaire == Auxiliary::Avoir ? VerbeAvoir : VerbeEtre;
}

std::string FormeVerbale(const WordRequest& demande, const ModelReaders& lecteurs) {
    std::string mot;
    Mot(mot, demande, lecteurs);
    return mot;
}

std::string Conjuguer(const FormRequest& demande, const ModelReaders& lecteurs) {
    std::string resultat;
    resultat.reserve(48);
    ConjuguerDans(resultat, demande, lecteurs);
    return resultat;
}
