// Wrong answers explained: which rules of conjugation a typed answer breaks, with a sentence for
// each, the hint given before answering and the letters to mark in the expected answer.
//
// The diagnosis only explains: whether an answer is right stays the byte-exact check of
// ReponseJuste, and an answer that check accepts is never given a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/conjengine.h"

// The rules an answer can break, in the order they are reported.
enum class CodeDiagnostic : std::uint8_t {
    Accents,      // the letters are right, an accent is missing, extra or wrong
    Orthographe,  // the spelling change of the verb's kind is missed
    Terminaison,  // the ending of another tense, person or number
    Irregulier,   // an irregular stem written as if it were regular (ils prenent, je voirai)
    Auxiliaire,   // avoir in place of être, or the reverse
    Accord,       // the agreement of the past participle
    Elision,      // je, me, te, se, ne, que elided or not against the next word
    Pronom,       // a subject or reflexive pronoun, en or y, wrong or missing
    Negation,     // ne or pas missing or misplaced
    Inversion,    // the order, hyphens or -t- of the interrogative
    Espaces,      // only blanks differ
    Majuscules,   // only capitals differ
    Temps,        // the form of another tense or mood, same person
    Autre,        // nothing above explains the answer
    Homophone,    // the answer sounds like the expected one: only the spelling differs
};

// "accents", "orthographe"... as conjer-cli writes them.
std::string_view NomCode(CodeDiagnostic code);

struct Constat {
    CodeDiagnostic code;
    std::string phrase;  // one French sentence, with the verb of the question
};

struct Diagnostic {
    bool juste = false;
    // The accepted answer the given one was compared with: the closest one.
    std::string attendue;
    // One per code found, in the order of the codes; empty for a right answer.
    std::vector<Constat> constats;
};

class Oreille;

// Compares the answer with the form the engine gives for the request and with the other accepted
// spellings. The model file of the verb must be the open one in `lecteurs`. With `oreille`, an
// answer heard as the expected one is also found `homophone`: after the rules that name its
// fault, or alone in place of `autre`; without it, or when the synthesizer fails, the rest of
// the diagnosis is the same.
Diagnostic Diagnostiquer(const FormRequest& demande, const ModelReaders& lecteurs,
                         std::string_view reponse,
                         std::span<const std::string> autresAcceptees = {},
                         Oreille* oreille = nullptr);

// The start of the expected answer that a hint gives, without the point the question tests:
// everything before the main verb word (the subject, the pronouns, ne, the auxiliary of a
// compound tense), then the start of that word that its stem shares with the infinitive's stem
// and with the stems of every form of its tense, in both spellings. It stops before the first
// letter a spelling rule or an irregular stem changes (je g|èlerais, ils pren|nent, je v|iens,
// je conna|is) and never reaches the ending. Empty when that gives nothing (suis-je ?).
std::string Indice(const FormRequest& demande, const ModelReaders& lecteurs);

// A range of bytes [debut, fin) of the expected answer.
struct Plage {
    std::size_t debut;
    std::size_t fin;
    bool operator==(const Plage&) const = default;
};
// The characters of the expected answer that the given one does not have at their place, from an
// alignment of the two texts character by character (least edits), as merged ranges of bytes.
std::vector<Plage> LettresDifferentes(std::string_view donnee, std::string_view attendue);
