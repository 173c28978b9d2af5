#include "drill/tirage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "drill/formequestion.h"
#include "drill/weights.h"
#include "engine/conjengine.h"

namespace {

bool GroupeChoisi(MoodGroup groupe, const ReglagesExercice& s) {
    switch (groupe) {
        case MoodGroup::Others:
            return s.selMOthers;
        case MoodGroup::Indicative:
            return s.selInd;
        case MoodGroup::Subjunctive:
            return s.selSubj;
    }
    return false;
}

// The mood given by a part of the mood draw, if any.
std::optional<Mood> ModeDeLaPart(const MoodDrawPart& part, const ReglagesExercice& s,
                                 VerbNature nature) {
    if (!GroupeChoisi(part.group, s)) return std::nullopt;
    if (nature == VerbNature::Impersonal && part.mood == Mood::Imperative) return std::nullopt;
    return part.mood;
}

// The mood given by the draw r in 1 .. MoodDrawSize().
std::optional<Mood> ModeDuTirage(int r, const ReglagesExercice& s, VerbNature nature) {
    return ModeDeLaPart(MoodDrawPartOf(r), s, nature);
}

int RangDuTirage(Mood mode, int a) { return RankDraw(mode)[static_cast<std::size_t>(a)]; }

// The tense given by the rank draw a and the kind draw r, if the settings allow it.
std::optional<Tense> TempsDuTirage(Mood mode, int a, int r, const ReglagesExercice& s) {
    const TenseKind sorte = TenseKindDraw[static_cast<std::size_t>(r)];
    if (sorte == TenseKind::Compound ? !s.selTComp : !s.selTSimp) return std::nullopt;
    const Tense temps = TenseOf(mode, RangDuTirage(mode, a), sorte);
    if (IsUnnamed(temps) || !s.temps.Retient(temps)) return std::nullopt;
    return temps;
}

// A sentence form is drawn when it is ticked and exists in the tense.
bool FormeTirable(SentenceForm forme, Tense temps, const ReglagesExercice& s) {
    return s.FormeCochee(forme) && FormeExiste(forme, temps);
}

bool UneFormePossible(Tense temps, const ReglagesExercice& s) {
    return std::any_of(AllForms.begin(), AllForms.end(),
                       [&](SentenceForm f) { return FormeTirable(f, temps, s); });
}

// The drills do not ask the passive past imperative (aie été aimé), which the tables show: a
// drill of a given seed draws the questions it always has.
bool VoixDemandee(Voice voix, Tense temps) {
    if (voix == Voice::Passive && temps.mood() == Mood::Imperative && temps.compound())
        return false;
    return VoixExiste(voix, temps);
}

// The voice must have forms in the tense, and one of the ticked sentence forms must exist there.
bool CombinaisonValide(Voice voix, Tense temps, const ReglagesExercice& s) {
    return VoixDemandee(voix, temps) && UneFormePossible(temps, s);
}

constexpr int TirageSorte = static_cast<int>(TenseKindDraw.size());

Tense TirerTemps(Voice voix, Mood mode, bool seulementValides, const ReglagesExercice& s,
                 Aleatoire& alea) {
    const int na = static_cast<int>(RankDraw(mode).size());
    const auto admis = [&](int a, int r) {
        const auto temps = TempsDuTirage(mode, a, r, s);
        return temps && (!seulementValides || CombinaisonValide(voix, *temps, s));
    };
    for (int essai = 0; essai < LimiteEssais; ++essai) {
        const int a = na > 1 ? alea.Random(na) : 0;
        const int r = alea.Random(TirageSorte);
        if (admis(a, r)) return *TempsDuTirage(mode, a, r, s);
    }
    std::vector<std::pair<int, int>> admises;
    for (int a = 0; a < na; ++a)
        for (int r = 0; r < TirageSorte; ++r)
            if (admis(a, r)) admises.emplace_back(a, r);
    if (admises.empty()) throw std::logic_error("temps sans valeur admise");
    const auto [a, r] =
        admises[static_cast<std::size_t>(alea.Random(static_cast<int>(admises.size())))];
    return *TempsDuTirage(mode, a, r, s);
}

}  // namespace

std::vector<Mood> ModesPossibles(const ReglagesExercice& s, VerbNature nature) {
    std::vector<Mood> modes;
    for (const MoodDrawPart& part : MoodDraw)
        if (const auto mode = ModeDeLaPart(part, s, nature)) modes.push_back(*mode);
    return modes;
}

bool ModeAvecTempsValide(Voice voix, Mood mode, const ReglagesExercice& s) {
    const int na = static_cast<int>(RankDraw(mode).size());
    for (int a = 0; a < na; ++a)
        for (int r = 0; r < TirageSorte; ++r) {
            const auto temps = TempsDuTirage(mode, a, r, s);
            if (temps && CombinaisonValide(voix, *temps, s)) return true;
        }
    return false;
}

ModeEtTemps TirerModeEtTemps(Voice voix, VerbNature nature, const ReglagesExercice& s,
                             Aleatoire& alea) {
    const auto tirerMode = [&](auto admis) {
        const int r = TirerParmi(alea, MoodDrawSize(), [&](int x) {
            const auto mode = ModeDuTirage(x + 1, s, nature);
            return mode && admis(*mode);
        });
        return *ModeDuTirage(r + 1, s, nature);
    };
    for (int passe = 0; passe < LimiteEssais; ++passe) {
        const Mood mode = tirerMode([](Mood) { return true; });
        const Tense temps = TirerTemps(voix, mode, false, s, alea);
        if (CombinaisonValide(voix, temps, s)) return {mode, temps};
    }
    // Only reached after a long run of refused combinations: keep to the valid ones.
    const Mood mode = tirerMode([&](Mood m) { return ModeAvecTempsValide(voix, m, s); });
    return {mode, TirerTemps(voix, mode, true, s, alea)};
}

SentenceForm TirerForme(Tense temps, const ReglagesExercice& s, Aleatoire& alea) {
    std::array<SentenceForm, AllForms.size()> formes{};
    int n = 0;
    for (SentenceForm f : AllForms)
        if (FormeTirable(f, temps, s)) formes[static_cast<std::size_t>(n++)] = f;
    if (n == 0) throw std::logic_error("forme sans valeur admise");
    // A single possible form is not drawn: a drill of affirmative forms draws as it always has.
    if (n == 1) return formes[0];
    return formes[static_cast<std::size_t>(alea.Random(n))];
}

NombreEtPersonne TirerPersonne(Mood mode, VerbNature nature, Aleatoire& alea) {
    const auto possibles = PersonnesDemandees(mode, nature);
    if (possibles.empty()) throw std::logic_error("personne sans valeur admise");
    // The number first, then the person among those of that number; a single choice is not
    // drawn.
    std::vector<Number> nombres;
    for (const auto& [n, p] : possibles)
        if (std::find(nombres.begin(), nombres.end(), n) == nombres.end()) nombres.push_back(n);
    const auto choisir = [&alea](const auto& valeurs) {
        const int n = static_cast<int>(valeurs.size());
        return valeurs[static_cast<std::size_t>(n == 1 ? 0 : alea.Random(n))];
    };
    NombreEtPersonne choix;
    choix.nombre = choisir(nombres);
    std::vector<Person> personnes;
    for (const auto& [n, p] : possibles)
        if (n == choix.nombre) personnes.push_back(p);
    choix.personne = choisir(personnes);
    return choix;
}
