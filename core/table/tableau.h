// The content of the conjugation table: title, tense labels and every cell with its displayed
// text and colour, computed from the state of the table without any window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "table/couleurs.h"
#include "text/langue.h"
#include "vocabulary/categories.h"

// How the participles are laid out: the present and the past participle side by side in the
// simple tenses, the compound participle alone in the compound tenses.
enum class ParticipleLayout : std::uint8_t { PresentAndPast, CompoundAlone };

// The captions of the tense labels, lower case as the label tables write them.
struct LibellesTableau {
    std::string infinitive;      // "infinitif présent" / "infinitif passé"
    std::string participle;      // the present participle, or the compound one
    std::string pastParticiple;  // empty when the compound participle stands alone
    std::string imperative;
    std::array<std::string, 5> indicative;  // the five tenses of the indicative
    std::array<std::string, 2> subjunctive;
    ParticipleLayout participles = ParticipleLayout::PresentAndPast;

    bool operator==(const LibellesTableau&) const = default;
};

LibellesTableau LibellesTemps(TenseKind tempsChoisis);

// The conjugation and display options, copied from the main window when a verb is chosen.
struct OptionsTableau {
    bool Reforme1990 = true;
    bool GarderY = false;
    bool AvoirDeuxAuxiliaires = false;  // avoir for the verbs with two auxiliaries
    bool SepTerminaison = true;
    bool SepRacine = true;
    bool CouleurIrregularites = true;
    bool CouleurExceptions = true;
};

// The state of the table that the content depends on.
struct EtatTableau : OptionsTableau {
    TVerbe VerbeAffiche;
    TVerbe ModeleAffiche;
    Voice VoixChoisie = Voice::Active;
    SentenceForm FormeChoisie = SentenceForm::Affirmative;
    TenseKind TempsChoisis = TenseKind::Simple;
    Gender GenreChoisi = Gender::Masculine;
    LecteurModele RefIniAvoir = TIniFile::Absent();
    LecteurModele RefIniEtre = TIniFile::Absent();
    LecteurModele RefIniModele = TIniFile::Absent();
    // The verbs whose h is aspirated, read with the model files (FichiersModeles::HAspires()).
    std::shared_ptr<const ListeHAspires> RefHAspires = ListeHAspires::Aucune();
};

// "Conjugaison du verbe \"...\"" with the voice, form and gender remarks, or its English
// ("Conjugation of the verb \"...\"..."). A pronominal verb is named with "se", elided as in the
// forms (s'habiller, se hisser).
std::string TitreTableau(const TVerbe& verbe, Voice voixChoisie, SentenceForm formeChoisie,
                         Gender genreChoisi, const ListeHAspires& hAspires,
                         Langue langue = Langue::Francais);
// The title of the table of that state, the verb named in the spelling chosen (asseoir,
// connaître in the traditional one).
std::string TitreTableau(const EtatTableau& etat, Langue langue = Langue::Francais);

// The voice passed to the engine: the pronominal voice for a pronominal verb, else the chosen one.
Voice VoixEffective(const TVerbe& verbe, Voice voixChoisie);

// One cell of the table: the form it holds. Number and person are None for the infinitive and
// the participles.
struct PositionCellule {
    Tense temps;
    Number nombre = Number::None;
    Person personne = Person::None;

    Mood mode() const { return temps.mood(); }
    bool operator==(const PositionCellule&) const = default;
};

// The cells of the simple or the compound table in the order they are filled: infinitive,
// participles, imperative (2nd singular, 1st and 2nd plural), then the indicative and the
// subjunctive tense by tense, singular then plural, person 1 to 3. The second compound
// participle ("-") has no cell.
std::span<const PositionCellule> PositionsCellules(TenseKind tempsChoisis);

struct CelluleTableau {
    PositionCellule position;
    std::string brut;   // the engine's result
    std::string texte;  // after MarquesAffichage
    CouleurCellule couleur = CouleurCellule::Defaut;
};

struct Tableau {
    std::string titre;
    LibellesTableau libelles;
    std::vector<CelluleTableau> cellules;
};

// Everything the table shows for its state, in the sentence form FormeChoisie: a form that does
// not exist shows "-----" (the interrogative outside the indicative), the past participle alone
// stays as it is in the negative. The colour of a cell is that of its affirmative form: the
// same verb words, the same irregularities. The title is in `langue`.
Tableau RemplirTableau(const EtatTableau& etat, Langue langue = Langue::Francais);
