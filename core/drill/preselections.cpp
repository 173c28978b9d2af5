#include "drill/preselections.h"

#include <algorithm>

namespace {

constexpr Tense Simple(SimpleTense t) { return {t, TenseKind::Simple}; }
constexpr Tense Compose(SimpleTense t) { return {t, TenseKind::Compound}; }

}  // namespace

std::vector<Tense> TempsDeLaPreselection(Preselection p) {
    const Tense present = Simple(SimpleTense::IndicativePresent);
    const Tense passeCompose = Compose(SimpleTense::IndicativePresent);
    const Tense imparfait = Simple(SimpleTense::IndicativeImperfect);
    const Tense futur = Simple(SimpleTense::IndicativeFuture);
    switch (p) {
        case Preselection::Present:
            return {present};
        case Preselection::PasseCompose:
            return {passeCompose};
        case Preselection::Imparfait:
            return {imparfait};
        case Preselection::FuturSimple:
            return {futur};
        case Preselection::Primaire:
            return {present, imparfait, futur, passeCompose};
        case Preselection::College:
            return {present,
                    imparfait,
                    futur,
                    passeCompose,
                    Simple(SimpleTense::IndicativePastHistoric),
                    Compose(SimpleTense::IndicativeImperfect),
                    Simple(SimpleTense::IndicativeConditional),
                    Simple(SimpleTense::SubjunctivePresent)};
        case Preselection::Tout:
            break;
    }
    return {};
}

ReglagesExercice ReglagesDeLaPreselection(Preselection p, ReglagesExercice r) {
    const std::vector<Tense> temps = TempsDeLaPreselection(p);
    if (temps.empty()) {
        r.selInd = r.selSubj = r.selMOthers = true;
        r.selTSimp = r.selTComp = true;
        r.temps = TempsRetenus{};
        return r;
    }
    const auto avec = [&](auto condition) {
        return std::any_of(temps.begin(), temps.end(), condition);
    };
    r.selInd = avec([](Tense t) { return t.mood() == Mood::Indicative; });
    r.selSubj = avec([](Tense t) { return t.mood() == Mood::Subjunctive; });
    r.selMOthers =
        avec([](Tense t) { return t.mood() != Mood::Indicative && t.mood() != Mood::Subjunctive; });
    r.selTSimp = avec([](Tense t) { return !t.compound(); });
    r.selTComp = avec([](Tense t) { return t.compound(); });
    r.temps = TempsRetenus::Seulement(temps);
    return r;
}
