#include "drill/textequestion.h"

#include <array>

#include "drill/exercice.h"
#include "judge/reponse.h"
#include "vocabulary/conversions.h"

std::string TexteQuestion(const TVerbe& verbe, const FormRequest& f, bool masquerIndicatif,
                          const ListeHAspires& hAspires) {
    std::string v = verbe.Infinitif;
    if (f.voice == Voice::Pronominal) v = InfinitifPronominal(v, HAspire(verbe, hAspires));
    std::string texte = v + ",";
    // The indicative présent always names its mood.
    const bool indicatifTu = f.tense.mood() == Mood::Indicative &&
                             f.tense != Tense{SimpleTense::IndicativePresent} && masquerIndicatif;
    if (!indicatifTu) texte.append(" ").append(Label(f.tense.mood()));
    texte.append(" ").append(Label(f.tense));
    if (f.voice == Voice::Passive) texte.append(", ").append(Label(f.voice));
    const std::string d = DecrirePersonne(f.number, f.person, f.gender);
    if (!d.empty()) texte.append(", ").append(d);
    // An affirmative question reads as it always has; the other forms are named at the end.
    if (f.form != SentenceForm::Affirmative) texte.append(", forme ").append(Label(f.form));
    return texte;
}

namespace {

// The verb a question names: "se laver" and "s'aimer" name laver and aimer in the pronominal
// voice.
std::optional<TVerbe> VerbeNomme(std::string_view nom, const TVerbes& liste) {
    for (std::string_view pronom : {"se ", "s'"})
        if (nom.starts_with(pronom)) nom.remove_prefix(pronom.size());
    const TVerbe verbe = ChercherVerbe(nom, liste);
    if (verbe.Classe == VerbClass::Unknown) return std::nullopt;
    return verbe;
}

// The question as this program writes it: the typographic apostrophe as the straight one, and
// "1re", the usual abbreviation of "première", as "1ère".
std::string CommeEcrite(std::string_view texte) {
    std::string ecrite = AvecApostrophesDroites(texte);
    constexpr std::string_view Abregee = "1re ", Ecrite = "1ère ";
    for (std::size_t k = ecrite.find(Abregee); k != std::string::npos;
         k = ecrite.find(Abregee, k + Ecrite.size())) {
        if (k == 0 || ecrite[k - 1] == ' ') ecrite.replace(k, Abregee.size(), Ecrite);
    }
    return ecrite;
}

}  // namespace

std::optional<QuestionLue> LireQuestion(std::string_view lue, const TVerbes& liste,
                                        const ListeHAspires& hAspires) {
    if (lue.size() > 300) return std::nullopt;
    const std::string ecrite = CommeEcrite(lue);
    const std::string_view texte = ecrite;
    const std::size_t virgule = texte.find(',');
    if (virgule == std::string_view::npos) return std::nullopt;
    const std::optional<TVerbe> verbe = VerbeNomme(texte.substr(0, virgule), liste);
    if (!verbe) return std::nullopt;
    // Every form the text could name is written again and compared: the reading is the exact
    // inverse of the writing.
    const TVerbe& v = *verbe;
    for (Voice voix : AllVoices) {
        if (!HasVoice(v, voix)) continue;
        for (Mood mode : AllMoods)
            for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound})
                for (int rang = 1; rang <= static_cast<int>(SimpleTensesOf(mode).size()); ++rang) {
                    const Tense temps = TenseOf(mode, rang, sorte);
                    if (IsUnnamed(temps) || !VoixExiste(voix, temps)) continue;
                    for (const auto& [nombre, personne] : PersonnesDemandees(mode, v.Nature))
                        for (Gender genre : AllGenders) {
                            if (!HasGender(v, genre)) continue;
                            for (SentenceForm forme : AllForms) {
                                if (!FormeExiste(forme, temps)) continue;
                                const FormeQuestion f{voix, temps, nombre, personne, genre, forme};
                                for (bool masquer : {true, false})
                                    if (TexteQuestion(v, Demande(v, v, f), masquer, hAspires) ==
                                        texte)
                                        return QuestionLue{v, f};
                            }
                        }
                }
    }
    return std::nullopt;
}
