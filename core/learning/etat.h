// The state of a skill as the progress shows it, as flashcard programs do: never practised, to
// review (due, or its last answer was not right), being learned, or learned (kept three weeks
// or more). A skill whose last answer was wrong is never shown as being learned or learned.
#pragma once

#include <optional>
#include <string_view>

#include "learning/instants.h"
#include "learning/progression.h"

enum class EtatApprentissage { Nouvelle, ARevoir, EnCours, Acquise };

// The stability, in days, from which a skill is learned.
inline constexpr double StabiliteAcquise = 21;

// The state at `maintenant` of a skill (none: never practised).
EtatApprentissage EtatDe(const std::optional<EtatCompetence>& etat, Instant maintenant);

// "nouvelle", "a_revoir", "en_cours", "acquise": the state in conjer-cli's JSON.
std::string_view IdentifiantEtat(EtatApprentissage etat);
// "nouvelle", "à revoir", "en cours", "acquise": the state as the learner reads it.
std::string_view NomEtat(EtatApprentissage etat);
