// The verbs with a model file of their own or a borrowed one, and everything particular to them:
// aller and envoyer have model files of their own; "en aller" (s'en aller) and "y aller" are
// conjugated from the file of aller with their particle, "renvoyer" from the file of envoyer.
#pragma once

#include <string>
#include <string_view>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "vocabulary/categories.h"

// aller, en aller, y aller.
bool IsAllerFamily(std::string_view infinitif);
// envoyer, renvoyer.
bool IsEnvoyerFamily(std::string_view infinitif);
// s'en aller, listed as "en aller".
bool IsEnAller(std::string_view infinitif);

// Base name of the model file of a verb, without ".txt": its own infinitive for class 'I', the
// borrowed file for class 'i' ("" for any other derived verb), the model verb's otherwise; ""
// for avoir and être, which are always open.
std::string NomFichierModele(const TVerbe& verbe, const TVerbe& modele);
// Makes the model file of the verb the open one; avoir and être change nothing.
void ChoisirFichierModele(FichiersModeles& fichiers, const TVerbe& verbe, const TVerbe& modele);

// --- Conjugation ------------------------------------------------------------------------------

// Carries a value of the borrowed model file over to a verb of class 'i': the particle before
// each stem of aller (none before the past participle; y aller's imperative takes "-y" or "s-y"
// instead, and its future and conditional no "y": j'irai), or "env" made "renv". This is the word
// as FormeVerbale gives it; a whole form places the particle itself (ParticleOfForm).
void CarryBorrowedValue(std::string& mot, const TVerbe& verbe, SimpleTense temps, Number nombre);
// The same without the particle of en aller and y aller: "env" made "renv" for renvoyer.
void CarryBorrowedStem(std::string& mot, const TVerbe& verbe);
// The particle of en aller ("en") or y aller ("y") in a form of the voice and tense: it stands
// before the first verb word (je m'en vais, j'y vais, je m'en suis allé, j'y suis allé, ne t'en
// va pas), or after the verb in the affirmative imperative (va-t'en, vas-y, sois-y allé). ""
// for every other verb, and where it is not written: the past participle alone, the passive,
// y aller's future and conditional (j'irai), and the compound tenses of en aller outside the
// pronominal voice and of y aller in it.
std::string_view ParticleOfForm(const TVerbe& verbe, Voice voix, Tense temps);

// --- Display ----------------------------------------------------------------------------------

// Removes the pronoun endings of en aller's imperative ("-t'en", "-nous-en", "-vous-en") from a
// form, for the comparison of its stem with the infinitive's.
void RemoveImperativeEndings(std::string& forme);
// "en " or "y " for en aller and y aller, "" otherwise: their stems in a form follow it.
std::string_view ParticleOf(std::string_view infinitif);

// --- Drill ------------------------------------------------------------------------------------

// The drill of a verb named by its type code draws Random(VariantDraw) to choose the variant.
inline constexpr int VariantDraw = 5;
// The verb asked for the draw r (0 .. VariantDraw - 1): for aller, "aller" 2 in 5, "en aller" 2
// in 5, "y aller" 1 in 5; for envoyer, "envoyer" 3 in 5, "renvoyer" 2 in 5; any other name is
// asked as it is.
std::string_view VariantOfDraw(std::string_view nom, int r);
