#include "vocabulary/conversions.h"

#include "vocabulary/labels.h"

namespace {

constexpr std::string_view NoneLabel = "-";
constexpr std::string_view Simples = "simples";
constexpr std::string_view Composes = "composés";

template <class Categorie, std::size_t N>
std::optional<Categorie> FromTable(const TableLibelles<N>& table, std::string_view label) {
    for (int i = 1; i <= table.taille(); ++i)
        if (table[i] == label) return static_cast<Categorie>(i);
    return std::nullopt;
}

}  // namespace

std::string_view Label(Voice voice) { return Voix[static_cast<int>(voice)]; }
std::string_view Label(Mood mood) { return Modes[static_cast<int>(mood)]; }
std::string_view Label(SimpleTense tense) {
    return TempsSimples(static_cast<int>(MoodOf(tense)), RankOf(tense));
}
std::string_view Label(Tense tense) {
    const TTemps& table = tense.compound() ? TempsComposes : TempsSimples;
    return table(static_cast<int>(tense.mood()), tense.rank());
}
std::string_view Label(SentenceForm form) { return Formes[static_cast<int>(form)]; }
std::string_view Label(Number number) {
    return number == Number::None ? NoneLabel : Nombres[static_cast<int>(number)];
}
std::string_view Label(Person person) {
    return person == Person::None ? NoneLabel : Personnes[static_cast<int>(person)];
}
std::string_view Label(Gender gender) { return Genres[static_cast<int>(gender)]; }
std::string_view Label(TenseKind kind) { return kind == TenseKind::Simple ? Simples : Composes; }

std::optional<Voice> VoiceFromLabel(std::string_view label) {
    return FromTable<Voice>(Voix, label);
}
std::optional<Mood> MoodFromLabel(std::string_view label) { return FromTable<Mood>(Modes, label); }
std::optional<Tense> TenseFromLabel(Mood mood, std::string_view label) {
    for (TenseKind kind : {TenseKind::Simple, TenseKind::Compound})
        for (SimpleTense simple : SimpleTensesOf(mood))
            if (Label(Tense{simple, kind}) == label) return Tense{simple, kind};
    return std::nullopt;
}
std::optional<SentenceForm> FormFromLabel(std::string_view label) {
    return FromTable<SentenceForm>(Formes, label);
}
std::optional<Number> NumberFromLabel(std::string_view label) {
    if (label == NoneLabel) return Number::None;
    return FromTable<Number>(Nombres, label);
}
std::optional<Person> PersonFromLabel(std::string_view label) {
    if (label == NoneLabel) return Person::None;
    return FromTable<Person>(Personnes, label);
}
std::optional<Gender> GenderFromLabel(std::string_view label) {
    return FromTable<Gender>(Genres, label);
}
std::optional<TenseKind> TenseKindFromLabel(std::string_view label) {
    if (label == Simples) return TenseKind::Simple;
    if (label == Composes) return TenseKind::Compound;
    return std::nullopt;
}
