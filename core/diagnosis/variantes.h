// The wrong forms a learner is known to write, built from the right one: each variant of the
// expected answer breaks one rule or a few, and says which.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "diagnosis/diagnostic.h"
#include "diagnosis/jetons.h"
#include "engine/conjengine.h"

namespace diagnostic {

// What exactly a rule's fault is, for its sentence.
enum class Sorte : std::uint8_t {
    Aucune,
    Manque,       // the answer lacks it (an elision, ne, pas, a pronoun)
    DeTrop,       // the answer has it where it should not
    Place,        // misplaced (pas, the pronoun of a negative imperative)
    AutreForme,   // the answer is in another sentence form
    T,            // the -t- of the interrogative
    Trait,        // the hyphens of the interrogative
    Ordre,        // the subject before the verb
    TeElide,      // t' of va-t'en written as the -t- of the interrogative
    Inventee,     // an ending no form of the verb has
    Singulier,    // the endings of the present singular (je prend)
    Iss,          // the -iss- of the 2nd group left out (nous finons)
    Radical,      // another stem of the verb or a regular one (ils prenent, je voirai)
    PasseSimple,  // a passé simple of another kind (il prena)
    Participe,    // another past participle (prendu, il a finit)
    Forme,        // a regular ending for an irregular one (vous faisez, ils allent)
};

struct Fait {
    Fait(CodeDiagnostic c, Sorte s = Sorte::Aucune, std::string m = {})
        : code(c), sorte(s), mot(std::move(m)) {}
    CodeDiagnostic code;
    Sorte sorte = Sorte::Aucune;
    std::string mot;             // the word concerned, as the expected answer has it
    std::string donne;           // for a spelling fault: the word as the answer writes it
    std::optional<Tense> temps;  // for a fault of tense: the tense the answer is in
};

inline Fait FaitTemps(Tense temps) {
    Fait fait{CodeDiagnostic::Temps};
    fait.temps = temps;
    return fait;
}

// A spelling fault of the verb word `attendu`, written `donne`.
inline Fait FaitOrthographe(std::string attendu, std::string donne) {
    Fait fait{CodeDiagnostic::Orthographe, Sorte::Aucune, std::move(attendu)};
    fait.donne = std::move(donne);
    return fait;
}

struct Variante {
    Jetons jetons;
    std::vector<Fait> faits;
};

// A verb word the engine writes for the verb of the question or for an auxiliary.
struct MotConnu {
    std::string mot;
    int lexeme;          // 0: the verb, 1: avoir, 2: être
    bool orthographe;    // written without the verb's spelling change, or with other options
    bool memeFormeQue1;  // one of its forms is the tense, number and person of the first word
    // The other simple tenses in which it is the number and person of the first word.
    std::vector<SimpleTense> autresTemps;
};

struct MotFautif {
    std::string mot;
    Fait fait;
};

struct FautesGroupes {
    // The verb word of the expected answer that the wrong words replace ("" for none): the
    // conjugated verb of a simple tense, or the past participle.
    std::string motAttendu;
    bool participe = false;
    // The masculine singular of the participle, the wrong words being given for it.
    std::string participeMasculin;
    std::vector<MotFautif> mots;
};

// What the engine says about the question, computed once for all variants.
struct Contexte {
    const FormRequest& demande;
    bool hAspire;
    int lexemePremier;  // the lexeme of the first verb word of the expected answer
    std::vector<MotConnu> lexique;
    std::vector<std::string> participes;  // the verb's past participle, every agreement
    std::string participeAvoir;           // the agreement avoir asks for
    std::string participeEtre;            // the agreement être asks for
    std::vector<Variante> formesMoteur;   // other whole forms of the engine, with their faults
    FautesGroupes fautesGroupes;          // the wrong words of the verbs not in -er
};

Contexte Preparer(const FormRequest& demande, const ModelReaders& lecteurs);

// Every variant one transformation away from `base`, each with the faults of `base` and its own.
std::vector<Variante> Transformer(const Contexte& contexte, const Variante& base);

}  // namespace diagnostic
