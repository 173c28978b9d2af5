// The conjugation engine: one verb word from the model files, and whole forms with their
// auxiliaries, voices and pronouns.
#pragma once

#include <string>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "engine/pronoms.h"
#include "vocabulary/categories.h"

struct ConjugationOptions {
    bool reforme1990 = true;  // -eler/-eter verbs after the 1990 reform
    bool garderY = false;     // -ayer verbs keep their y
};

// The three model-file readers the engine reads through, and the verbs whose h is aspirated,
// before which no pronoun is elided.
struct ModelReaders {
    const TIniFile& IniAvoir;
    const TIniFile& IniEtre;
    const TIniFile& IniModele;
    const ListeHAspires& HAspires;
};

inline ModelReaders LecteursDe(const FichiersModeles& fichiers) {
    return {*fichiers.IniAvoir(), *fichiers.IniEtre(), *fichiers.IniModele(), *fichiers.HAspires()};
}

// One conjugated form. The number and the person are None for the infinitive and the
// participles.
struct FormRequest {
    const TVerbe& verb;
    const TVerbe& model;  // the model verb of the regular conjugation
    Voice voice = Voice::Active;
    Tense tense;
    SentenceForm form = SentenceForm::Affirmative;
    Number number = Number::None;
    Person person = Person::None;
    Gender gender = Gender::Masculine;
    ConjugationOptions options{};
};

// One verb word: the value of the model file for a simple tense, carried over to the verb.
struct WordRequest {
    const TVerbe& verb;  // VerbeAvoir or VerbeEtre when the auxiliary is built
    const TVerbe& model;
    SimpleTense tense;
    Number number = Number::None;
    Person person = Person::None;
    Gender gender = Gender::Masculine;
    Agreement agreement = Agreement::None;  // of a past participle
    ConjugationOptions options{};
};

// VerbeAvoir for a verb conjugated with avoir, VerbeEtre for any other auxiliary code.
const TVerbe& ChoisirAuxiliaire(const TVerbe& verbe);

// One verb word of a form, with the marks "--" of the model file.
std::string FormeVerbale(const WordRequest& demande, const ModelReaders& lecteurs);

// A complete form with its pronouns, in the sentence form asked for, or "n/a" when the form does
// not exist. Verb words keep the marks "--" of the model files. Pronouns and "ne" are not
// elided before the aspirated h of the verbs of the list (je hurle, je ne hurle pas), and
// "y aller" takes no "y" before its future stem (j'irai).
//
// Every sentence form is assembled from the pieces of the affirmative: subject, reflexive
// pronoun, particle of en aller or y aller, first verb word, the words after it.
// - négative: ne ... pas around the first verb word (je ne me lave pas, je n'ai pas aimé,
//   ne t'en va pas, n'y va pas); the infinitive takes "ne pas" before it (ne pas s'en aller);
//   the past participle alone has no negative and is given unchanged.
// - interrogative: the indicative only ("n/a" in every other mood); the subject follows the
//   first verb word with a hyphen, "-t-" after a vowel before il and elle, and " ?" ends the
//   form (aime-t-il ?, t'es-tu lavé ?). In the first person singular of the present, only ai,
//   suis and vais are inverted; other verbs take "est-ce que" (est-ce que j'aime ?).
// - interrogative-négative: the interrogative with "ne" before the inverted group and "pas"
//   after the subject (ne te laves-tu pas ?, est-ce que je n'aime pas ?).
std::string Conjuguer(const FormRequest& demande, const ModelReaders& lecteurs);

// Whether the voice has forms in the tense: the compound imperative exists in the active voice
// only, and the pronominal voice has no past participle.
constexpr bool VoixExiste(Voice voix, Tense temps) {
    if (voix != Voice::Active && temps.mood() == Mood::Imperative && temps.compound()) return false;
    return voix != Voice::Pronominal || temps.simple != SimpleTense::ParticiplePast;
}

// Whether the sentence form has forms of its own in the tense: the interrogative and the
// interrogative-negative in the indicative only; the negative everywhere but the past participle
// alone, which Conjuguer gives unchanged. The affirmative always.
constexpr bool FormeExiste(SentenceForm forme, Tense temps) {
    switch (forme) {
        case SentenceForm::Affirmative:
            return true;
        case SentenceForm::Negative:
            return temps.simple != SimpleTense::ParticiplePast;
        case SentenceForm::Interrogative:
        case SentenceForm::InterrogativeNegative:
            return temps.mood() == Mood::Indicative;
    }
    return false;
}
