#include "engine/conjengine.h"

#include "engine/pronoms.h"
#include "engine/regles.h"
#include "engine/specialverbs.h"
#include "text/marks.h"
#include "text/utf8.h"

namespace {

constexpr SimpleTense ParticipePasse = SimpleTense::ParticiplePast;

const TIniFile& Lecteur(const TVerbe& verbe, const ModelReaders& lecteurs) {
    if (verbe.Infinitif == VerbeAvoir.Infinitif) return lecteurs.IniAvoir;
    if (verbe.Infinitif == VerbeEtre.Infinitif) return lecteurs.IniEtre;
    return lecteurs.IniModele;
}

// Whether a verb word of en aller or y aller carries its particle: FormeVerbale gives the word
// as it is read (y va--is); a whole form places the particle itself.
enum class Particule : bool { Sans, Avec };

// Writes into `mot` the model value carried over to the verb.
void PorterValeur(std::string& mot, std::string_view valeur, const WordRequest& d, Particule p) {
    if (d.verb.Classe == VerbClass::Derived) {
        mot.assign(valeur);
        if (p == Particule::Avec)
            CarryBorrowedValue(mot, d.verb, d.tense, d.number);
        else
            CarryBorrowedStem(mot, d.verb);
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

// One verb word, into `mot`. Returns whether the model file gives it (neither missing nor "n/a").
bool Mot(std::string& mot, const WordRequest& d, const ModelReaders& lecteurs, Particule p) {
    const TIniFile& lecteur = Lecteur(d.verb, lecteurs);
    const std::string_view valeur = lecteur.Valeur(d.tense, d.number, d.person);
    // A damaged data file must not give a form with a hole in it.
    if (valeur.empty() && lecteur.DuDisque() && TIniFile::CleAttendue(d.tense, d.number, d.person))
        lecteur.SignalerCleManquante(d.tense, d.number, d.person);
    // A missing or non-existent form is not carried over: there is nothing to change in it.
    const bool existe = !valeur.empty() && valeur != NonDisponible;
    if (existe && d.verb.Infinitif.ends_with("er") && d.verb.Classe != VerbClass::Irregular &&
        d.verb.Infinitif != d.model.Infinitif)
        PorterValeur(mot, valeur, d, p);
    else
        mot.assign(valeur);
    if (existe && d.tense == ParticipePasse)
        pronoms::AjouterAccord(mot, d.agreement, d.number, d.gender);
    return existe;
}

// The pieces of a form besides its first verb word, which is built in the text of the form:
// every sentence form is assembled from them.
struct Morceaux {
    bool existe = true;          // false: the form does not exist ("n/a")
    std::string_view reflechi;   // pronominal voice: me, te, se, nous, vous
    std::string_view particule;  // en aller's "en", y aller's "y"
    std::string reste;           // the words after the first: "aim--é", "été aim--é"
    bool avecReste = false;      // compound and passive forms
};

// The pieces of a form for its voice, and their assembly in each sentence form.
class Assemblage {
  public:
    Assemblage(const FormRequest& d, const ModelReaders& lecteurs)
        : d_(d),
          lecteurs_(lecteurs),
          auxiliaire_(ChoisirAuxiliaire(d.verb)),
          mode_(d.tense.mood()),
          hAspire_(d.verb.Infinitif.starts_with('h') &&
                   lecteurs.HAspires.Contient(d.verb.Infinitif)) {}

    // Writes the first verb word into `texte` and the other pieces into `m`.
    void Construire(std::string& texte, Morceaux& m) const;

    // Each turns the first verb word in `texte` into the whole form.
    void Affirmative(std::string& texte, const Morceaux& m) const;
    void Negative(std::string& texte, const Morceaux& m) const;
    void Interrogative(std::string& texte, const Morceaux& m, bool negative) const;

  private:
    // A word of `verbe` in the simple tense `temps`, with the person of the form.
    bool Mot(std::string& mot, const TVerbe& verbe, const TVerbe& modele, SimpleTense temps,
             Agreement accord) const {
        return ::Mot(mot,
                     WordRequest{.verb = verbe,
                                 .model = modele,
                                 .tense = temps,
                                 .number = d_.number,
                                 .person = d_.person,
                                 .gender = d_.gender,
                                 .agreement = accord,
                                 .options = d_.options},
                     lecteurs_, Particule::Sans);
    }
    Agreement AccordAuxiliaire() const {
        return &auxiliaire_ == &VerbeEtre ? Agreement::WithSubject : Agreement::None;
    }
    bool Compose() const { return d_.tense.compound(); }
    Mood Mode() const { return mode_; }
    bool Imperatif() const { return Mode() == Mood::Imperative; }
    SimpleTense Simple() const { return d_.tense.simple; }

    void Actif(std::string& texte, Morceaux& m) const;
    void Passif(std::string& texte, Morceaux& m) const;
    void Pronominal(std::string& texte, Morceaux& m) const;

    void AjouterReste(std::string& texte, const Morceaux& m) const;
    void AjouterApresImperatif(std::string& texte, const Morceaux& m) const;
    void PrefixerParticuleEtReflechi(std::string& texte, const Morceaux& m) const;
    void AjouterSujet(std::string& texte) const;
    bool EstCeQue(std::string_view verbe) const;

    const FormRequest& d_;
    const ModelReaders& lecteurs_;
    const TVerbe& auxiliaire_;
    const Mood mode_;
    const bool hAspire_;
};

// Only the verbs conjugated from a borrowed model file have a particle (en aller, y aller).
std::string_view ParticuleDe(const FormRequest& d) {
    return d.verb.Classe == VerbClass::Derived ? ParticleOfForm(d.verb, d.voice, d.tense)
                                               : std::string_view{};
}

void Assemblage::Construire(std::string& texte, Morceaux& m) const {
    switch (d_.voice) {
        case Voice::Active:
            Actif(texte, m);
            break;
        case Voice::Passive:
            Passif(texte, m);
            break;
        case Voice::Pronominal:
            Pronominal(texte, m);
            break;
    }
    // A simple form whose word the model file marks "n/a" does not exist.
    if (!m.avecReste && texte == NonDisponible) m.existe = false;
}

void Assemblage::Actif(std::string& texte, Morceaux& m) const {
    if (!Compose()) {
        if (Mot(texte, d_.verb, d_.model, Simple(), AccordAuxiliaire()))
            m.particule = ParticuleDe(d_);
        return;
    }
    Mot(texte, auxiliaire_, d_.model, Simple(), Agreement::None);
    Mot(m.reste, d_.verb, d_.model, ParticipePasse, AccordAuxiliaire());
    m.avecReste = true;
    m.particule = ParticuleDe(d_);
}

// The passive always takes être, through avoir in the compound tenses (j'ai été aimé).
void Assemblage::Passif(std::string& texte, Morceaux& m) const {
    if (Simple() == ParticipePasse) {
        Mot(texte, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
        return;
    }
    if (!VoixExiste(Voice::Passive, d_.tense)) {
        m.existe = false;
        return;
    }
    if (Compose()) {
        Mot(texte, VerbeAvoir, VerbeAvoir, Simple(), Agreement::None);
        std::string participe;
        Mot(participe, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
        Mot(m.reste, VerbeEtre, VerbeEtre, ParticipePasse, Agreement::None);
        m.reste.push_back(' ');
        m.reste.append(participe);
    } else {
        Mot(texte, VerbeEtre, VerbeEtre, Simple(), Agreement::None);
        if (texte == NonDisponible) return;  // the form does not exist
        Mot(m.reste, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
    }
    m.avecReste = true;
}

// The pronominal voice takes être in the compound tenses, and its reflexive pronoun before the
// verb, or after it in the affirmative imperative.
void Assemblage::Pronominal(std::string& texte, Morceaux& m) const {
    if (!VoixExiste(Voice::Pronominal, d_.tense)) {
        m.existe = false;
        return;
    }
    m.reflechi = pronoms::Reflechi(d_.number, d_.person);
    if (Compose()) {
        Mot(texte, VerbeEtre, d_.model, Simple(), Agreement::None);
        Mot(m.reste, d_.verb, d_.model, ParticipePasse, Agreement::WithSubject);
        m.avecReste = true;
        m.particule = ParticuleDe(d_);
    } else if (Mot(texte, d_.verb, d_.model, Simple(), Agreement::None)) {
        m.particule = ParticuleDe(d_);
    }
}

void Assemblage::AjouterReste(std::string& texte, const Morceaux& m) const {
    if (!m.avecReste) return;
    texte.push_back(' ');
    texte.append(m.reste);
}

// The pronouns joined by hyphens after an affirmative imperative: lave-toi, va-t'en,
// allons-nous-en, vas-y (the s of "va" comes back before y), sois-y allé.
void Assemblage::AjouterApresImperatif(std::string& texte, const Morceaux& m) const {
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

void Assemblage::PrefixerParticuleEtReflechi(std::string& texte, const Morceaux& m) const {
    if (!m.particule.empty()) {
        texte.insert(0, 1, ' ');
        texte.insert(0, m.particule);
    }
    if (!m.reflechi.empty()) pronoms::PrefixerAvecElision(texte, m.reflechi, hAspire_);
}

// The subject pronoun and, in the subjunctive, "que".
void Assemblage::AjouterSujet(std::string& texte) const {
    if (Mode() != Mood::Indicative && Mode() != Mood::Subjunctive) return;
    const std::string_view sujet = pronoms::Sujet(d_.number, d_.person, d_.gender);
    if (sujet == "elle")
        texte.insert(0, "elle ");
    else
        pronoms::PrefixerAvecElision(texte, sujet, hAspire_);
    if (Mode() == Mood::Subjunctive) pronoms::PrefixerAvecElision(texte, "que");
}

void Assemblage::Affirmative(std::string& texte, const Morceaux& m) const {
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
void Assemblage::Negative(std::string& texte, const Morceaux& m) const {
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
bool Assemblage::EstCeQue(std::string_view verbe) const {
    if (Simple() != SimpleTense::IndicativePresent || d_.number != Number::Singular ||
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
void Assemblage::Interrogative(std::string& texte, const Morceaux& m, bool negative) const {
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

void ConjuguerDans(std::string& resultat, const FormRequest& d, const ModelReaders& lecteurs) {
    if (d.verb.Nature == VerbNature::Impersonal && FormeInexistantePourImpersonnel(d)) {
        resultat.assign(NonDisponible);
        return;
    }
    const Assemblage assemblage(d, lecteurs);
    Morceaux morceaux;
    assemblage.Construire(resultat, morceaux);
    if (!morceaux.existe) {
        resultat.assign(NonDisponible);
        return;
    }
    switch (d.form) {
        case SentenceForm::Affirmative:
            assemblage.Affirmative(resultat, morceaux);
            break;
        case SentenceForm::Negative:
            assemblage.Negative(resultat, morceaux);
            break;
        case SentenceForm::Interrogative:
            assemblage.Interrogative(resultat, morceaux, false);
            break;
        case SentenceForm::InterrogativeNegative:
            assemblage.Interrogative(resultat, morceaux, true);
            break;
    }
}

}  // namespace

const TVerbe& ChoisirAuxiliaire(const TVerbe& verbe) {
    return verbe.Auxiliaire == Auxiliary::Avoir ? VerbeAvoir : VerbeEtre;
}

std::string FormeVerbale(const WordRequest& demande, const ModelReaders& lecteurs) {
    std::string mot;
    Mot(mot, demande, lecteurs, Particule::Avec);
    return mot;
}

std::string Conjuguer(const FormRequest& demande, const ModelReaders& lecteurs) {
    std::string resultat;
    resultat.reserve(48);
    ConjuguerDans(resultat, demande, lecteurs);
    return resultat;
}
