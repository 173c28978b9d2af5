// What a drill asks: one named verb or kinds of verbs of the list, and the categories of the
// forms (voices, moods, tenses, sentence forms, genders).
#pragma once

#include <string>
#include <string_view>

#include "data/verbe.h"
#include "drill/reglages.h"
#include "families/familles.h"

// The kinds of verbs of a drill, as the selection dialog offers them: the regular verbs, the two
// irregular families and the five families of spelling changes of the -er list, and the verbs of
// the 2nd and of the 3rd group (not asked unless ticked).
struct VerbKinds {
    bool regular = true;
    bool aller = true;     // aller, en aller, y aller
    bool envoyer = true;   // envoyer, renvoyer
    bool cer = true;       // -cer
    bool eEr = true;       // e or é before the last consonant: -e*er, -é*er
    bool ger = true;       // -ger, -éger
    bool eler = true;      // -eler, -eter
    bool ayer = true;      // -ayer, -oyer, -uyer
    bool groupe2 = false;  // the verbs of the 2nd group (finir)
    bool groupe3 = false;  // the verbs of the 3rd group (prendre, venir...)

    bool operator==(const VerbKinds&) const = default;
};

// How much of a group of kinds (the irregular verbs, the spelling changes) a drill admits: the
// whole group, by the class of the verb in the list; none of it; or the families ticked in
// `VerbesExercice::sortes`, by the infinitive.
enum class Etendue { Toutes, Aucune, Cochees };

// The verbs of a drill: one verb named (and its variants, such as "en aller" for "aller"), or
// the verbs of the list of the kinds admitted, with the verbs of the 2nd and 3rd groups when
// they are asked.
struct VerbesExercice {
    // The named verb ("avoir", "être", "aller", "envoyer"); empty for kinds of verbs.
    std::string verbe;
    bool reguliers = true;
    Etendue irreguliers = Etendue::Toutes;
    Etendue speciaux = Etendue::Toutes;
    bool groupe2 = false;
    bool groupe3 = false;
    // The families read for a group admitted as Etendue::Cochees; for the other groups, they
    // follow the group (all ticked or none).
    VerbKinds sortes;

    // Every verb of the list: the default, the kinds of the main window's start.
    VerbesExercice() = default;
    static VerbesExercice Verbe(std::string infinitif);
    // The selection dialog's boxes: a whole group ticked admits it by class, part of a group by
    // families; aller alone or envoyer alone, without the regular and the spelling-change
    // verbs nor the 2nd and 3rd groups, names that verb.
    static VerbesExercice DesSortes(const VerbKinds& sortes);
    // The groups as given, with the families ticked for a group admitted as Cochees; the 2nd and
    // 3rd groups as ticked in `sortes`.
    static VerbesExercice DesGroupes(bool reguliers, Etendue irreguliers, Etendue speciaux,
                                     const VerbKinds& sortes);

    bool NommeVerbe() const { return !verbe.empty(); }
    // Every verb of the -er list, whatever its class.
    bool Tous() const;
    // Some verb of the -er list may be admitted.
    bool AdmetListeER() const;
    // The verbs of the 2nd or the 3rd group are asked.
    bool AutresGroupes() const { return !NommeVerbe() && (groupe2 || groupe3); }
    // Whether a verb of the lists is admitted (kinds of verbs only: a named verb admits none).
    bool Admet(const TVerbe& verbe) const;

    bool operator==(const VerbesExercice&) const = default;
};

// The drill selection held by the settings: the verbs and the categories of the forms (with the
// two conjugation options, which travel with them).
struct SelectionExercice {
    VerbesExercice verbes;
    ReglagesExercice reglages;

    bool operator==(const SelectionExercice&) const = default;
};
