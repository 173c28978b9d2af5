#include "diagnosis/formesmoteur.h"

#include <string>

#include "diagnosis/jetons.h"
#include "engine/specialverbs.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"

namespace diagnostic {

bool Negative(SentenceForm f) {
    return f == SentenceForm::Negative || f == SentenceForm::InterrogativeNegative;
}
bool Interrogative(SentenceForm f) {
    return f == SentenceForm::Interrogative || f == SentenceForm::InterrogativeNegative;
}

namespace {

void AjouterForme(std::vector<Variante>& formes, const std::string& forme,
                  std::vector<Fait> faits) {
    if (forme.empty() || forme.find(NonDisponible) != std::string::npos) return;
    formes.push_back({Decouper(forme), std::move(faits)});
}

std::string FormeSansMarques(const FormRequest& demande, const ModelReaders& lecteurs) {
    return SansMarques(Conjuguer(demande, lecteurs));
}

// The other sentence forms, and a question left in the order of a statement.
void AjouterAutresFormesDePhrase(std::vector<Variante>& formes, const FormRequest& d,
                                 const ModelReaders& lecteurs) {
    for (SentenceForm f : AllForms) {
        if (f == d.form || !FormeExiste(f, d.tense)) continue;
        FormRequest autre = d;
        autre.form = f;
        std::vector<Fait> faits;
        const std::string voulue(Label(d.form));
        if (Negative(f) != Negative(d.form))
            faits.push_back({CodeDiagnostic::Negation, Sorte::AutreForme, voulue});
        if (Interrogative(f) != Interrogative(d.form))
            faits.push_back({CodeDiagnostic::Inversion, Sorte::AutreForme, voulue});
        AjouterForme(formes, FormeSansMarques(autre, lecteurs), std::move(faits));
    }
    if (Interrogative(d.form)) {
        // The subject left before the verb, the question marked by "?" alone.
        FormRequest autre = d;
        autre.form = Negative(d.form) ? SentenceForm::Negative : SentenceForm::Affirmative;
        AjouterForme(formes, FormeSansMarques(autre, lecteurs) + " ?",
                     {{CodeDiagnostic::Inversion, Sorte::Ordre, ""}});
    }
}

// The reflexive pronoun added to an active form, or left out of a pronominal one.
void AjouterAutresVoix(std::vector<Variante>& formes, const FormRequest& d,
                       const ModelReaders& lecteurs) {
    if (d.voice == Voice::Active && VoixExiste(Voice::Pronominal, d.tense)) {
        FormRequest autre = d;
        autre.voice = Voice::Pronominal;
        AjouterForme(formes, FormeSansMarques(autre, lecteurs),
                     {{CodeDiagnostic::Pronom, Sorte::DeTrop, ""}});
    }
    if (d.voice == Voice::Pronominal) {
        FormRequest autre = d;
        autre.voice = Voice::Active;
        std::vector<Fait> faits{{CodeDiagnostic::Pronom, Sorte::Manque, ""}};
        if (d.tense.compound() &&
            &ChoisirAuxiliaire(d.verb, d.options.avoirDeuxAuxiliaires) == &VerbeAvoir)
            faits.push_back({CodeDiagnostic::Auxiliaire, Sorte::Aucune, ""});
        AjouterForme(formes, FormeSansMarques(autre, lecteurs), std::move(faits));
    }
}

// A compound tense for a simple one of the same mood, or the reverse (qu'il ait eu).
void AjouterAutresTemps(std::vector<Variante>& formes, const FormRequest& d,
                        const ModelReaders& lecteurs) {
    const TenseKind autreSorte = d.tense.compound() ? TenseKind::Simple : TenseKind::Compound;
    for (int rang = 1; rang <= static_cast<int>(SimpleTensesOf(d.tense.mood()).size()); ++rang) {
        FormRequest autre = d;
        autre.tense = TenseOf(d.tense.mood(), rang, autreSorte);
        if (IsUnnamed(autre.tense) || !VoixExiste(d.voice, autre.tense)) continue;
        AjouterForme(formes, FormeSansMarques(autre, lecteurs), {FaitTemps(autre.tense)});
    }
}

void AjouterAutreAuxiliaire(std::vector<Variante>& formes, const FormRequest& d,
                            const ModelReaders& lecteurs) {
    if (d.voice != Voice::Active || !d.tense.compound()) return;
    TVerbe autreVerbe = d.verb;
    autreVerbe.Auxiliaire =
        &ChoisirAuxiliaire(d.verb, d.options.avoirDeuxAuxiliaires) == &VerbeAvoir
            ? Auxiliary::Etre
            : Auxiliary::Avoir;
    FormRequest avecAutre{autreVerbe, d.model,  d.voice,  d.tense,  d.form,
                          d.number,   d.person, d.gender, d.options};
    AjouterForme(formes, FormeSansMarques(avecAutre, lecteurs),
                 {{CodeDiagnostic::Auxiliaire, Sorte::Aucune, ""}});
}

// y aller keeps its y before the stem ir- (j'y irai for j'irai).
void AjouterYDeTrop(std::vector<Variante>& formes, const FormRequest& d,
                    const ModelReaders& lecteurs) {
    if (ParticleOf(d.verb.Infinitif) != "y " || d.tense.compound() ||
        (d.tense.simple != SimpleTense::IndicativeFuture &&
         d.tense.simple != SimpleTense::IndicativeConditional))
        return;
    Variante avecY{Decouper(FormeSansMarques(d, lecteurs)),
                   {{CodeDiagnostic::Pronom, Sorte::DeTrop, "y"}}};
    const auto verbaux = MotsVerbaux(avecY.jetons);
    if (verbaux.empty()) return;
    Inserer(avecY.jetons, verbaux.front(), "y");
    Reelider(avecY.jetons, false);
    formes.push_back(std::move(avecY));
}

// The form without the spelling change of the verb's stem.
void AjouterSansOrthographe(std::vector<Variante>& formes, const FormRequest& d,
                            const ModelReaders& lecteurs) {
    if (d.verb.Classe != VerbClass::Spelling && d.verb.Classe != VerbClass::Unknown) return;
    TVerbe sansOrthographe = d.verb;
    sansOrthographe.Classe = VerbClass::Regular;
    FormRequest autre{sansOrthographe, d.model,  d.voice,  d.tense,  d.form,
                      d.number,        d.person, d.gender, d.options};
    const std::string forme = FormeSansMarques(autre, lecteurs);
    const Jetons attendus = Decouper(FormeSansMarques(d, lecteurs));
    const Jetons donnes = Decouper(forme);
    Fait fait{CodeDiagnostic::Orthographe, Sorte::Aucune, ""};
    for (std::size_t k = 0; k < attendus.size() && k < donnes.size(); ++k) {
        if (attendus[k].mot == donnes[k].mot) continue;
        fait = FaitOrthographe(attendus[k].mot, donnes[k].mot);
        break;
    }
    AjouterForme(formes, forme, {std::move(fait)});
}

// A negative imperative with the pronouns after the verb, as the affirmative places them
// (ne lève-toi pas).
void AjouterPronomsApresImperatifNegatif(std::vector<Variante>& formes, const FormRequest& d,
                                         const ModelReaders& lecteurs) {
    if (d.tense.mood() != Mood::Imperative || d.form != SentenceForm::Negative) return;
    FormRequest affirmative = d;
    affirmative.form = SentenceForm::Affirmative;
    const std::string forme = FormeSansMarques(affirmative, lecteurs);
    if (forme.empty() || forme.find(NonDisponible) != std::string::npos ||
        forme.find('-') == std::string::npos)
        return;
    Variante v{Decouper(forme), {{CodeDiagnostic::Pronom, Sorte::Place, ""}}};
    Inserer(v.jetons, 0, "ne");
    Inserer(v.jetons, v.jetons.size(), "pas");
    Reelider(v.jetons, lecteurs.HAspires.Contient(d.verb.Infinitif));
    formes.push_back(std::move(v));
}

}  // namespace

std::vector<Variante> FormesMoteur(const FormRequest& d, const ModelReaders& lecteurs) {
    std::vector<Variante> formes;
    AjouterAutresFormesDePhrase(formes, d, lecteurs);
    AjouterAutresVoix(formes, d, lecteurs);
    AjouterAutresTemps(formes, d, lecteurs);
    AjouterAutreAuxiliaire(formes, d, lecteurs);
    AjouterYDeTrop(formes, d, lecteurs);
    AjouterSansOrthographe(formes, d, lecteurs);
    AjouterPronomsApresImperatifNegatif(formes, d, lecteurs);
    return formes;
}

}  // namespace diagnostic
