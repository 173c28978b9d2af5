#include "table/tableau.h"

#include "engine/conjengine.h"
#include "engine/pronoms.h"
#include "text/marks.h"
#include "vocabulary/conversions.h"

namespace {

std::string Libelle(Mood mode, TenseKind sorte, int rang) {
    return std::string(Label(mode)) + " " + std::string(Label(TenseOf(mode, rang, sorte)));
}

// The imperative cells: 2nd person singular, 1st and 2nd plural.
constexpr std::array<std::pair<Number, Person>, 3> PersonnesImperatif{{
    {Number::Singular, Person::Second},
    {Number::Plural, Person::First},
    {Number::Plural, Person::Second},
}};

void AjouterPersonnes(std::vector<PositionCellule>& cellules, Tense temps) {
    for (Number n : {Number::Singular, Number::Plural})
        for (Person p : {Person::First, Person::Second, Person::Third})
            cellules.push_back({temps, n, p});
}

std::vector<PositionCellule> ConstruirePositions(TenseKind sorte) {
    std::vector<PositionCellule> cellules;
    cellules.reserve(48);
    for (Mood mode : AllMoods) {
        for (SimpleTense simple : SimpleTensesOf(mode)) {
            const Tense temps{simple, sorte};
            switch (mode) {
                case Mood::Infinitive:
                    cellules.push_back({temps});
                    break;
                case Mood::Participle:
                    if (!IsUnnamed(temps)) cellules.push_back({temps});
                    break;
                case Mood::Imperative:
                    for (const auto& [n, p] : PersonnesImperatif) cellules.push_back({temps, n, p});
                    break;
                case Mood::Indicative:
                case Mood::Subjunctive:
                    AjouterPersonnes(cellules, temps);
                    break;
            }
        }
    }
    return cellules;
}

}  // namespace

LibellesTableau LibellesTemps(TenseKind tempsChoisis) {
    LibellesTableau l;
    l.infinitive = Libelle(Mood::Infinitive, tempsChoisis, 1);
    l.participle = Libelle(Mood::Participle, tempsChoisis, 1);
    if (tempsChoisis == TenseKind::Simple) {
        l.pastParticiple = Libelle(Mood::Participle, tempsChoisis, 2);
        l.participles = ParticipleLayout::PresentAndPast;
    } else {
        l.participles = ParticipleLayout::CompoundAlone;
    }
    l.imperative = Libelle(Mood::Imperative, tempsChoisis, 1);
    const auto libelles = [tempsChoisis](Mood mode, auto& colonne) {
        std::size_t i = 0;
        for (SimpleTense simple : SimpleTensesOf(mode))
            colonne[i++] = Label(Tense{simple, tempsChoisis});
    };
    libelles(Mood::Indicative, l.indicative);
    libelles(Mood::Subjunctive, l.subjunctive);
    return l;
}

std::string TitreTableau(const TVerbe& verbe, Voice voixChoisie, SentenceForm formeChoisie,
                         Gender genreChoisi, const ListeHAspires& hAspires, Langue langue) {
    const std::string infinitif =
        verbe.Nature == VerbNature::Pronominal
            ? InfinitifPronominal(verbe.Infinitif, HAspire(verbe, hAspires))
            : verbe.Infinitif;
    const bool affirmative = formeChoisie == SentenceForm::Affirmative;
    const bool feminin = genreChoisi == Gender::Feminine;
    if (langue == Langue::Anglais) {
        static constexpr std::array<std::string_view, 4> formes{
            "affirmative", "negative", "interrogative", "interrogative-negative"};
        std::string titre = "Conjugation of the verb \"" + infinitif + "\"";
        if (voixChoisie == Voice::Passive)
            titre += " in the passive";
        else if (voixChoisie == Voice::Pronominal)
            titre += " in the pronominal voice";
        if (!affirmative)
            titre += " (" + std::string(formes[static_cast<std::size_t>(formeChoisie) - 1]) +
                     " form" + (feminin ? "; feminine)" : ")");
        else if (feminin)
            titre += " (feminine)";
        return titre;
    }
    std::string titre = "Conjugaison du verbe \"" + infinitif + "\"";
    if (voixChoisie == Voice::Passive)
        titre += " au passif";
    else if (voixChoisie == Voice::Pronominal)
        titre += " à la voix pronominale";
    if (!affirmative) {
        titre += " (forme " + std::string(Label(formeChoisie));
        if (genreChoisi == Gender::Masculine) titre += ")";
    }
    if (genreChoisi == Gender::Feminine) titre += affirmative ? " (féminin)" : "; féminin)";
    return titre;
}

std::string TitreTableau(const EtatTableau& etat, Langue langue) {
    const TVerbe& verbe = etat.VerbeAffiche;
    if (etat.Reforme1990 || verbe.InfinitifTraditionnel.empty())
        return TitreTableau(verbe, etat.VoixChoisie, etat.FormeChoisie, etat.GenreChoisi,
                            *etat.RefHAspires, langue);
    TVerbe traditionnel = verbe;
    traditionnel.Infinitif = verbe.InfinitifTraditionnel;
    return TitreTableau(traditionnel, etat.VoixChoisie, etat.FormeChoisie, etat.GenreChoisi,
                        *etat.RefHAspires, langue);
}

Voice VoixEffective(const TVerbe& verbe, Voice voixChoisie) {
    return verbe.Nature == VerbNature::Pronominal ? Voice::Pronominal : voixChoisie;
}

std::span<const PositionCellule> PositionsCellules(TenseKind tempsChoisis) {
    static const std::vector<PositionCellule> simples = ConstruirePositions(TenseKind::Simple);
    static const std::vector<PositionCellule> composes = ConstruirePositions(TenseKind::Compound);
    return tempsChoisis == TenseKind::Simple ? simples : composes;
}

Tableau RemplirTableau(const EtatTableau& etat, Langue langue) {
    Tableau tableau;
    tableau.titre = TitreTableau(etat, langue);
    tableau.libelles = LibellesTemps(etat.TempsChoisis);
    const Voice voix = VoixEffective(etat.VerbeAffiche, etat.VoixChoisie);
    const ModelReaders lecteurs{*etat.RefIniAvoir, *etat.RefIniEtre, *etat.RefIniModele,
                                *etat.RefHAspires};
    const auto positions = PositionsCellules(etat.TempsChoisis);
    tableau.cellules.reserve(positions.size());
    // The verbs of the 2nd and 3rd groups are coloured against the stem of their infinitive.
    const bool groupe = !etat.VerbeAffiche.Modele.empty();
    const std::string infinitif =
        groupe ? Conjuguer(FormRequest{.verb = etat.VerbeAffiche,
                                       .model = etat.ModeleAffiche,
                                       .voice = Voice::Active,
                                       .tense = Tense{SimpleTense::InfinitivePresent},
                                       .options = {etat.Reforme1990, etat.GarderY,
                                                   etat.AvoirDeuxAuxiliaires}},
                           lecteurs)
               : std::string();
    for (const PositionCellule& position : positions) {
        FormRequest demande{.verb = etat.VerbeAffiche,
                            .model = etat.ModeleAffiche,
                            .voice = voix,
                            .tense = position.temps,
                            .form = etat.FormeChoisie,
                            .number = position.nombre,
                            .person = position.personne,
                            .gender = etat.GenreChoisi,
                            .options = {etat.Reforme1990, etat.GarderY, etat.AvoirDeuxAuxiliaires}};
        CelluleTableau cellule;
        cellule.position = position;
        cellule.brut = Conjuguer(demande, lecteurs);
        cellule.texte = MarquesAffichage(cellule.brut, etat.SepTerminaison, etat.SepRacine);
        // The colour reads the verb word at the end of the form, which only the affirmative
        // has there (je n'aime pas, aimes-tu ?).
        std::string affirmative;
        if (demande.form != SentenceForm::Affirmative && cellule.brut != NonDisponible) {
            demande.form = SentenceForm::Affirmative;
            affirmative = Conjuguer(demande, lecteurs);
        }
        const std::string_view forme = affirmative.empty() ? cellule.brut : affirmative;
        cellule.couleur = groupe ? CouleurFormeGroupe(etat.VerbeAffiche, infinitif, position.temps,
                                                      forme, etat.CouleurIrregularites)
                                 : CouleurForme(etat.VerbeAffiche, forme, etat.CouleurIrregularites,
                                                etat.CouleurExceptions);
        tableau.cellules.push_back(std::move(cellule));
    }
    return tableau;
}
