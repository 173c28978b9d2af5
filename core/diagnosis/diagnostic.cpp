#include "diagnosis/diagnostic.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "diagnosis/homophone.h"
#include "diagnosis/jetons.h"
#include "diagnosis/phrases.h"
#include "diagnosis/variantes.h"
#include "judge/reponse.h"
#include "text/marks.h"

namespace {

using namespace diagnostic;

constexpr std::array<std::string_view, 15> NomsCodes{
    "accents", "orthographe", "terminaison", "irregulier", "auxiliaire",
    "accord",  "elision",     "pronom",      "negation",   "inversion",
    "espaces", "majuscules",  "temps",       "autre",      "homophone"};

// The question mark the check of an answer lets the learner type or leave out.
std::string_view SansPointInterrogation(std::string_view texte) {
    if (texte.ends_with(" ?")) return texte.substr(0, texte.size() - 2);
    if (texte.ends_with('?')) return texte.substr(0, texte.size() - 1);
    return texte;
}

// An answer that differs from the expected one in the end of one word only, past its first
// letters: an ending that no form has (nous aimont).
bool TerminaisonInventee(std::string_view reponse, std::string_view attendue) {
    const Jetons donnes = Decouper(SansPointInterrogation(reponse));
    const Jetons attendus = Decouper(SansPointInterrogation(attendue));
    if (donnes.size() != attendus.size()) return false;
    std::size_t differents = 0;
    for (std::size_t k = 0; k < donnes.size(); ++k) {
        if (donnes[k] == attendus[k]) continue;
        const std::string& d = donnes[k].mot;
        const std::string& a = attendus[k].mot;
        if (++differents > 1 || donnes[k].apres != attendus[k].apres) return false;
        std::size_t commun = 0;
        while (commun < d.size() && commun < a.size() && d[commun] == a[commun]) ++commun;
        if (commun < 2 || commun + 4 < a.size() || commun + 4 < d.size()) return false;
    }
    return differents == 1;
}

// The sets of normalisations, fewest first.
constexpr std::array<unsigned, 8> Ensembles{0,
                                            SansEspaces,
                                            SansMajuscules,
                                            SansAccents,
                                            SansEspaces | SansMajuscules,
                                            SansEspaces | SansAccents,
                                            SansMajuscules | SansAccents,
                                            SansEspaces | SansMajuscules | SansAccents};

// The answer under every set of normalisations.
struct ReponseNormalisee {
    std::array<std::string, 8> formes;
    explicit ReponseNormalisee(std::string_view reponse) {
        for (std::size_t k = 0; k < Ensembles.size(); ++k)
            formes[k] = Normaliser(SansPointInterrogation(reponse), Ensembles[k]);
    }
};

struct Correspondance {
    std::vector<Fait> faits;
    std::size_t nombreCodes = 0;
    std::string attendue;

    // Fewer codes first; between as many, the spelling change of the verb before an accent
    // (j'achete misses the change of acheter), an accent before any other rule (j'ai aime), then
    // fewer faults.
    bool MeilleureQue(const Correspondance& autre) const {
        if (nombreCodes != autre.nombreCodes) return nombreCodes < autre.nombreCodes;
        if (Rang() != autre.Rang()) return Rang() < autre.Rang();
        return faits.size() < autre.faits.size();
    }
    int Rang() const {
        int rang = 2;
        for (const Fait& f : faits) {
            if (f.code == CodeDiagnostic::Orthographe) rang = 0;
            if (f.code == CodeDiagnostic::Accents) rang = std::min(rang, 1);
        }
        return rang;
    }
};

std::vector<Fait> FaitsDeSurface(unsigned ensemble) {
    std::vector<Fait> faits;
    if (ensemble & SansAccents) faits.push_back({CodeDiagnostic::Accents});
    if (ensemble & SansEspaces) faits.push_back({CodeDiagnostic::Espaces});
    if (ensemble & SansMajuscules) faits.push_back({CodeDiagnostic::Majuscules});
    return faits;
}

std::size_t NombreCodes(const std::vector<Fait>& faits) {
    std::bitset<NomsCodes.size()> codes;
    for (const Fait& f : faits) codes.set(static_cast<std::size_t>(f.code));
    return codes.count();
}

// Keeps the variant when the answer is it, up to the fewest normalisations, and explains it
// better than the best so far.
void Comparer(const ReponseNormalisee& reponse, const Variante& v, const std::string& attendue,
              std::optional<Correspondance>& meilleure) {
    const std::string texte = Assembler(v.jetons);
    const std::string_view forme = SansPointInterrogation(texte);
    if (Normaliser(forme, Ensembles.back()) != reponse.formes.back()) return;
    for (std::size_t k = 0; k < Ensembles.size(); ++k) {
        if (Normaliser(forme, Ensembles[k]) != reponse.formes[k]) continue;
        const std::vector<Fait> surface = FaitsDeSurface(Ensembles[k]);
        std::vector<Fait> faits = v.faits;
        faits.insert(faits.end(), surface.begin(), surface.end());
        Correspondance c{faits, NombreCodes(faits), attendue};
        if (c.nombreCodes == 0) return;  // the variant is an accepted answer
        if (!meilleure || c.MeilleureQue(*meilleure)) meilleure = std::move(c);
        return;
    }
}

std::vector<Constat> Constats(const std::vector<Fait>& faits, const FormRequest& d, bool hAspire,
                              std::string_view attendue) {
    std::vector<Constat> constats;
    for (std::size_t code = 0; code < NomsCodes.size(); ++code) {
        for (const Fait& f : faits) {
            if (static_cast<std::size_t>(f.code) != code) continue;
            constats.push_back({f.code, Phrase(f, d, hAspire, attendue)});
            break;
        }
    }
    return constats;
}

}  // namespace

std::string_view NomCode(CodeDiagnostic code) { return NomsCodes[static_cast<std::size_t>(code)]; }

Diagnostic Diagnostiquer(const FormRequest& demande, const ModelReaders& lecteurs,
                         std::string_view reponse, std::span<const std::string> autresAcceptees,
                         Oreille* oreille) {
    std::vector<std::string> acceptees{SansMarques(Conjuguer(demande, lecteurs))};
    for (const std::string& a : autresAcceptees)
        if (std::find(acceptees.begin(), acceptees.end(), a) == acceptees.end())
            acceptees.push_back(a);
    Diagnostic resultat;
    resultat.attendue = acceptees.front();
    for (const std::string& a : acceptees) {
        if (ReponseJuste(reponse, a)) {
            resultat.juste = true;
            resultat.attendue = a;
            return resultat;
        }
    }

    // A typographic apostrophe is the straight one, as the check of the answer reads it.
    const std::string droite = AvecApostrophesDroites(reponse);
    const Contexte contexte = Preparer(demande, lecteurs);
    const ReponseNormalisee normalisee(droite);
    std::optional<Correspondance> meilleure;
    // One transformation from an accepted answer, or the answer to another request; then two.
    std::vector<std::pair<Variante, const std::string*>> premiers;
    for (const std::string& a : acceptees) {
        const Variante base{Decouper(a), {}};
        Comparer(normalisee, base, a, meilleure);
        for (Variante& v : Transformer(contexte, base)) premiers.emplace_back(std::move(v), &a);
    }
    for (const Variante& v : contexte.formesMoteur) premiers.emplace_back(v, &acceptees.front());
    for (const auto& [v, a] : premiers) Comparer(normalisee, v, *a, meilleure);
    if (!meilleure) {
        for (const auto& [v, a] : premiers)
            for (const Variante& w : Transformer(contexte, v))
                Comparer(normalisee, w, *a, meilleure);
    }

    const bool hAspire = contexte.hAspire;
    for (unsigned ensemble : Ensembles) {
        for (const std::string& a : acceptees) {
            if (meilleure ||
                !TerminaisonInventee(Normaliser(droite, ensemble), Normaliser(a, ensemble)))
                continue;
            std::vector<Fait> faits{{CodeDiagnostic::Terminaison, Sorte::Inventee}};
            for (const Fait& f : FaitsDeSurface(ensemble)) faits.push_back(f);
            meilleure = Correspondance{faits, NombreCodes(faits), a};
        }
    }
    if (meilleure) {
        resultat.attendue = meilleure->attendue;
        resultat.constats = Constats(meilleure->faits, demande, hAspire, resultat.attendue);
    } else {
        resultat.constats =
            Constats({{CodeDiagnostic::Autre}}, demande, hAspire, resultat.attendue);
    }
    if (oreille) {
        const bool autreTemps =
            std::any_of(resultat.constats.begin(), resultat.constats.end(),
                        [](const Constat& c) { return c.code == CodeDiagnostic::Temps; });
        if (auto entendu = ConstatHomophone(demande, lecteurs, reponse, resultat.attendue, *oreille,
                                            autreTemps)) {
            // Heard alike is what explains an answer no rule explains.
            if (!meilleure) resultat.constats.clear();
            resultat.constats.push_back(std::move(*entendu));
        }
    }
    return resultat;
}
