// The content of the conjugation table: marks, colours, tense labels, title and every cell,
// computed from the state of the table window without any window.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"

// The font colour of a cell: the toolkit's default colour, red for an irregular form, orange
// for a spelling exception.
enum class CouleurCellule { Defaut, Rouge, Orange };

struct CouleurRvb {
    int rouge = 0;
    int vert = 0;
    int bleu = 0;
    bool operator==(const CouleurRvb&) const = default;
};
// Rouge (255, 0, 0) and Orange (255, 128, 0); Defaut has no triple of its own and gives (0, 0, 0).
CouleurRvb ValeurCouleur(CouleurCellule couleur);

// Turns the marks "--" of an engine result into the displayed text; "n/a" becomes "-----".
std::string MarquesAffichage(std::string_view resultat, bool sepTerminaison, bool sepRacine);

// The colour of a cell for the verb shown and the raw engine result of that cell.
CouleurCellule CouleurForme(const TVerbe& verbe, std::string_view resultat,
                            bool couleurIrregularites, bool couleurExceptions);

// Captions of the tense labels and the layout of the participle row.
struct LibellesTableau {
    std::string laInfinitif;
    std::string laParticipe;
    std::string laParticipePasse;  // empty when hidden
    std::string laImperatif;
    std::array<std::string, 5> laIndicatif;  // laIndPres, laIndImpf, laIndPass, laIndFut, laIndCond
    std::array<std::string, 2> laSubjonctif;  // laSubjPres, laSubjImpf
    bool participePasseVisible = true;        // laParticipePasse and edParticipePasse shown
    int largeurParticipe = 150;               // width of edParticipe: 150, or 272 when alone
};

// tempsChoisis: "simples" or "composés" (anything else reads as "composés").
LibellesTableau LibellesTemps(std::string_view tempsChoisis);

// The conjugation and display options, copied from the main window when a verb is chosen.
struct OptionsTableau {
    bool Reforme1990 = true;
    bool GarderY = false;
    bool SepTerminaison = true;
    bool SepRacine = true;
    bool CouleurIrregularites = true;
    bool CouleurExceptions = true;
};

// The state of the table window that the content depends on.
struct EtatTableau : OptionsTableau {
    TVerbe VerbeAffiche;
    TVerbe ModeleAffiche;
    std::string VoixChoisie = "actif";
    std::string FormeChoisie = "affirmative";
    std::string TempsChoisis = "simples";
    std::string GenreChoisi = "masculin";
    LecteurModele RefIniAvoir;  // a null reader reads as an empty file
    LecteurModele RefIniEtre;
    LecteurModele RefIniModele;
};

// "Conjugaison du verbe \"...\"" with the voice, form and gender remarks.
std::string TitreTableau(const TVerbe& verbe, std::string_view voixChoisie,
                         std::string_view formeChoisie, std::string_view genreChoisi);
inline std::string TitreTableau(const EtatTableau& etat) {
    return TitreTableau(etat.VerbeAffiche, etat.VoixChoisie, etat.FormeChoisie, etat.GenreChoisi);
}

// The voice passed to the engine: "pronominal" for a verb of nature 'P', else the chosen one.
std::string_view VoixEffective(const TVerbe& verbe, std::string_view voixChoisie);

// One cell of the table: which edit shows it and which form it holds. The labels point into the
// engine's constant label tables.
struct PositionCellule {
    std::string_view nom;  // objectName of the edit: "edInfinitif", "edIndPres11"...
    std::string_view mode;
    std::string_view temps;
    std::string_view nombre;    // "-" for the infinitive and the participles
    std::string_view personne;  // "-" for the infinitive and the participles
};

// The cells of the simple or the compound table in the order they are filled: infinitive,
// participles, imperative 12, 21, 22, then the indicative and the subjunctive slot by slot,
// singular then plural, person 1 to 3. The second compound participle ("-") has no cell.
std::span<const PositionCellule> PositionsCellules(std::string_view tempsChoisis);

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

// Everything the table window shows for its state.
Tableau RemplirTableau(const EtatTableau& etat);
