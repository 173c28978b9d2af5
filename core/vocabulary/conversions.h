// The one place where categories become French labels and labels become categories. A label is
// recognised only as the label tables write it (exact bytes).
#pragma once

#include <optional>
#include <string_view>

#include "vocabulary/categories.h"

std::string_view Label(Voice voice);
std::string_view Label(Mood mood);
std::string_view Label(SimpleTense tense);
// The TempsSimples or TempsComposes cell of the tense ("-" for the second compound participle).
std::string_view Label(Tense tense);
std::string_view Label(SentenceForm form);
// "-" for Number::None and Person::None.
std::string_view Label(Number number);
std::string_view Label(Person person);
std::string_view Label(Gender gender);
// "simples" or "composés", the two halves of the conjugation table.
std::string_view Label(TenseKind kind);

std::optional<Voice> VoiceFromLabel(std::string_view label);
std::optional<Mood> MoodFromLabel(std::string_view label);
// A simple or compound tense label of the mood; labels are unique within a mood.
std::optional<Tense> TenseFromLabel(Mood mood, std::string_view label);
std::optional<SentenceForm> FormFromLabel(std::string_view label);
std::optional<Number> NumberFromLabel(std::string_view label);
std::optional<Person> PersonFromLabel(std::string_view label);
std::optional<Gender> GenderFromLabel(std::string_view label);
std::optional<TenseKind> TenseKindFromLabel(std::string_view label);
