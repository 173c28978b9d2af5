#include "learning/competence.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

#include "drill/exercice.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "families/familles.h"
#include "text/marks.h"
#include "vocabulary/personnes.h"

namespace {

// The family a model belongs to, when it is a spelling of another model's conjugation.
std::string_view FamilleDuModele(std::string_view modele) {
    if (modele == "murir" || modele == "rafraichir") return "finir";
    return modele;
}

std::optional<SorteVerbe> SorteDeLaFamille(std::string_view modele) {
    const std::string_view famille = FamilleDuModele(modele);
    for (std::size_t i = 0; i < FamillesModeles.size(); ++i)
        if (FamillesModeles[i] == famille)
            return static_cast<SorteVerbe>(PremiereFamille + static_cast<int>(i));
    return std::nullopt;
}

}  // namespace

bool SorteConnue(int valeur) {
    return (valeur >= 1 && valeur <= static_cast<int>(ToutesSortes.size())) ||
           (valeur >= PremiereFamille &&
            valeur < PremiereFamille + static_cast<int>(FamillesModeles.size()));
}

std::string_view ModeleDeLaFamille(SorteVerbe sorte) {
    const int i = static_cast<int>(sorte) - PremiereFamille;
    if (i < 0 || i >= static_cast<int>(FamillesModeles.size())) return {};
    return FamillesModeles[static_cast<std::size_t>(i)];
}

std::string_view NomSorte(SorteVerbe sorte) {
    if (const std::string_view modele = ModeleDeLaFamille(sorte); !modele.empty()) {
        // Built once: the names live as long as the program.
        static const std::vector<std::string> noms = [] {
            std::vector<std::string> n;
            for (std::string_view m : FamillesModeles)
                n.push_back("verbes comme " + std::string(m));
            return n;
        }();
        return noms[static_cast<std::size_t>(static_cast<int>(sorte) - PremiereFamille)];
    }
    switch (sorte) {
        case SorteVerbe::Reguliers:
            return "verbes réguliers";
        case SorteVerbe::Cer:
            return "verbes en -cer";
        case SorteVerbe::Ger:
            return "verbes en -ger";
        case SorteVerbe::EConsonne:
            return "verbes en e/é + consonne + er";
        case SorteVerbe::Eler:
            return "verbes en -eler/-eter";
        case SorteVerbe::Ayer:
            return "verbes en -ayer/-oyer/-uyer";
        case SorteVerbe::Aller:
            return "aller";
        case SorteVerbe::Envoyer:
            return "envoyer";
        case SorteVerbe::Avoir:
            return "avoir";
        case SorteVerbe::Etre:
            return "être";
    }
    return "";
}

std::optional<SorteVerbe> SorteDuVerbe(const TVerbe& verbe) {
    const std::string_view inf = verbe.Infinitif;
    if (EstAuxiliaire(verbe)) return inf == "avoir" ? SorteVerbe::Avoir : SorteVerbe::Etre;
    if (verbe.Groupe != GroupeVerbe::Premier) return SorteDeLaFamille(verbe.Modele);
    if (IsAllerFamily(inf)) return SorteVerbe::Aller;
    if (IsEnvoyerFamily(inf)) return SorteVerbe::Envoyer;
    switch (verbe.Classe) {
        case VerbClass::Regular:
        case VerbClass::Model:
            return SorteVerbe::Reguliers;
        case VerbClass::Spelling:
            if (FamilleCER(inf)) return SorteVerbe::Cer;
            if (FamilleGER(inf)) return SorteVerbe::Ger;
            if (FamilleELER(inf)) return SorteVerbe::Eler;
            if (FamilleAYER(inf)) return SorteVerbe::Ayer;
            if (FamilleE_ER(inf)) return SorteVerbe::EConsonne;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

namespace {

auto Cle(const Competence& c) {
    return std::tuple(static_cast<int>(c.sorte), static_cast<int>(c.voix),
                      static_cast<int>(c.temps.simple), static_cast<int>(c.temps.kind),
                      static_cast<int>(c.forme));
}

// The verbs the selection admits, grouped by kind.
std::map<SorteVerbe, std::vector<TVerbe>> VerbesParSorte(const VerbesExercice& admis,
                                                         const TVerbes& liste) {
    std::map<SorteVerbe, std::vector<TVerbe>> parSorte;
    const auto ajouter = [&](const TVerbe& v) {
        if (v.Classe == VerbClass::Unknown) return;
        if (const auto sorte = SorteDuVerbe(v)) {
            auto& verbes = parSorte[*sorte];
            if (std::find(verbes.begin(), verbes.end(), v) == verbes.end()) verbes.push_back(v);
        }
    };
    if (admis.NommeVerbe()) {
        for (int r = 0; r < VariantDraw; ++r)
            ajouter(ChercherVerbe(VariantOfDraw(admis.verbe, r), liste));
    } else {
        for (const TVerbe& v : liste)
            if (admis.Admet(v)) ajouter(v);
        if (admis.AutresGroupes())
            for (const TVerbe& v : liste.AutresGroupes())
                if (admis.Admet(v)) ajouter(v);
    }
    return parSorte;
}

bool VoixChoisie(Voice voix, const ReglagesExercice& s) {
    switch (voix) {
        case Voice::Active:
            return s.selActif;
        case Voice::Passive:
            return s.selPassif;
        case Voice::Pronominal:
            return s.selPron;
    }
    return false;
}

bool ModeChoisi(Mood mode, const ReglagesExercice& s) {
    switch (mode) {
        case Mood::Indicative:
            return s.selInd;
        case Mood::Subjunctive:
            return s.selSubj;
        default:
            return s.selMOthers;
    }
}

// The tenses of the selection, mood by mood.
std::vector<Tense> TempsChoisis(const ReglagesExercice& s) {
    std::vector<Tense> temps;
    for (Mood mode : AllMoods) {
        if (!ModeChoisi(mode, s)) continue;
        for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound}) {
            if (sorte == TenseKind::Simple ? !s.selTSimp : !s.selTComp) continue;
            for (SimpleTense simple : SimpleTensesOf(mode)) {
                const Tense t{simple, sorte};
                if (!IsUnnamed(t) && s.temps.Retient(t)) temps.push_back(t);
            }
        }
    }
    return temps;
}

// The tenses in the order a learner meets them.
constexpr std::array OrdreDesTemps{
    Tense{SimpleTense::IndicativePresent, TenseKind::Simple},
    Tense{SimpleTense::IndicativePresent, TenseKind::Compound},
    Tense{SimpleTense::IndicativeImperfect, TenseKind::Simple},
    Tense{SimpleTense::IndicativeFuture, TenseKind::Simple},
    Tense{SimpleTense::IndicativeConditional, TenseKind::Simple},
    Tense{SimpleTense::ImperativePresent, TenseKind::Simple},
    Tense{SimpleTense::SubjunctivePresent, TenseKind::Simple},
    Tense{SimpleTense::ParticiplePast, TenseKind::Simple},
    Tense{SimpleTense::InfinitivePresent, TenseKind::Simple},
    Tense{SimpleTense::IndicativeImperfect, TenseKind::Compound},
    Tense{SimpleTense::IndicativeFuture, TenseKind::Compound},
    Tense{SimpleTense::IndicativeConditional, TenseKind::Compound},
    Tense{SimpleTense::SubjunctivePresent, TenseKind::Compound},
    Tense{SimpleTense::ParticiplePresent, TenseKind::Simple},
    Tense{SimpleTense::InfinitivePresent, TenseKind::Compound},
    Tense{SimpleTense::IndicativePastHistoric, TenseKind::Simple},
    Tense{SimpleTense::IndicativePastHistoric, TenseKind::Compound},
    Tense{SimpleTense::ImperativePresent, TenseKind::Compound},
    Tense{SimpleTense::ParticiplePresent, TenseKind::Compound},
    Tense{SimpleTense::SubjunctiveImperfect, TenseKind::Simple},
    Tense{SimpleTense::SubjunctiveImperfect, TenseKind::Compound},
};

int RangDuTemps(Tense t) {
    const auto it = std::find(OrdreDesTemps.begin(), OrdreDesTemps.end(), t);
    return static_cast<int>(it - OrdreDesTemps.begin());
}

}  // namespace

bool operator<(const Competence& a, const Competence& b) { return Cle(a) < Cle(b); }

bool AIntroduireAvant(const Competence& a, const Competence& b) {
    const auto rang = [](const Competence& c) {
        return std::tuple(RangDuTemps(c.temps), static_cast<int>(c.forme), static_cast<int>(c.voix),
                          static_cast<int>(c.sorte));
    };
    return rang(a) < rang(b);
}

namespace {

// Whether the verb has a form in the voice and tense for some person (a defective verb of the
// 2nd or 3rd group may have none); the -er verbs have them all.
class FormesExistantes {
  public:
    explicit FormesExistantes(FichiersModeles* modeles) : modeles_(modeles) {}

    bool operator()(const TVerbe& v, Voice voix, Tense t) {
        if (modeles_ == nullptr || v.Modele.empty()) return true;
        const auto cle = std::tuple(v.Infinitif, static_cast<int>(voix), static_cast<int>(t.simple),
                                    static_cast<int>(t.kind));
        if (const auto it = connues_.find(cle); it != connues_.end()) return it->second;
        ChoisirFichierModele(*modeles_, v, v);
        bool existe = false;
        for (const auto& [nombre, personne] : PersonnesDemandees(t.mood(), v.Nature)) {
            const FormeQuestion f{
                voix, t, nombre, personne, Gender::Masculine, SentenceForm::Affirmative};
            existe = Conjuguer(Demande(v, v, f), LecteursDe(*modeles_)) != NonDisponible;
            if (existe) break;
        }
        connues_.emplace(cle, existe);
        return existe;
    }

  private:
    FichiersModeles* modeles_;
    std::map<std::tuple<std::string, int, int, int>, bool> connues_;
};

}  // namespace

std::vector<CompetenceTirable> CompetencesDeLaSelection(const SelectionExercice& sel,
                                                        const TVerbes& liste,
                                                        FichiersModeles* modeles) {
    FormesExistantes existe(modeles);
    std::vector<CompetenceTirable> competences;
    const auto& s = sel.reglages;
    const std::vector<Tense> temps = TempsChoisis(s);
    for (const auto& [sorte, verbes] : VerbesParSorte(sel.verbes, liste))
        for (Voice voix : AllVoices) {
            if (!VoixChoisie(voix, s)) continue;
            for (const Tense& t : temps)
                for (SentenceForm forme : AllForms) {
                    if (!s.FormeCochee(forme) || !FormeExiste(forme, t)) continue;
                    CompetenceTirable c{{sorte, voix, t, forme}, {}};
                    for (const TVerbe& v : verbes)
                        if (VerbeSeConjugue(v, voix, t, s) && existe(v, voix, t))
                            c.verbes.push_back(v);
                    if (!c.verbes.empty()) competences.push_back(std::move(c));
                }
        }
    std::sort(competences.begin(), competences.end(),
              [](const auto& a, const auto& b) { return a.competence < b.competence; });
    return competences;
}
