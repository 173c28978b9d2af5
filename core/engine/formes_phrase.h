// The sentence forms (affirmative, negative, interrogative, interrogative-negative), assembled
// from the pieces of a form that its voice gives.
#pragma once

#include <string>
#include <string_view>

#include "vocabulary/categories.h"

struct FormRequest;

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

// The pieces of a form besides its first verb word: every sentence form is assembled from them.
struct Morceaux {
    bool existe = true;          // false: the form does not exist ("n/a")
    std::string_view reflechi;   // pronominal voice: me, te, se, nous, vous
    std::string_view particule;  // en aller's "en", y aller's "y"
    std::string reste;           // the words after the first: "aim--é", "été aim--é"
    bool avecReste = false;      // compound and passive forms
};

// Turns the first verb word in `texte` into the whole form, in the sentence form of the request:
// subject, reflexive pronoun, particle of en aller or y aller, first verb word, the words after
// it. No pronoun nor "ne" is elided before the verb's h when `hAspire`.
// - négative: ne ... pas around the first verb word (je ne me lave pas, je n'ai pas aimé,
//   ne t'en va pas, n'y va pas); the infinitive takes "ne pas" before it (ne pas s'en aller);
//   the past participle alone has no negative and is given unchanged.
// - interrogative: the indicative only ("n/a" in every other mood); the subject follows the
//   first verb word with a hyphen, "-t-" after a vowel before il and elle, and " ?" ends the
//   form (aime-t-il ?, t'es-tu lavé ?). In the first person singular of the present, only ai,
//   suis and vais are inverted; other verbs take "est-ce que" (est-ce que j'aime ?).
// - interrogative-négative: the interrogative with "ne" before the inverted group and "pas"
//   after the subject (ne te laves-tu pas ?, est-ce que je n'aime pas ?).
void AssemblerForme(std::string& texte, const Morceaux& m, const FormRequest& demande,
                    bool hAspire);
