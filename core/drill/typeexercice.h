// The drill type code built from the kinds of verbs selected, and the verbs a code admits.
#pragma once

#include <string>
#include <string_view>

#include "data/verbe.h"

// The kinds of verbs of a drill, as the selection dialog offers them: the regular verbs, the two
// irregular families and the five families of spelling changes. A composite code reads them
// again whenever it is asked to admit a verb.
struct VerbKinds {
    bool regular = true;
    bool aller = true;    // aller, en aller, y aller
    bool envoyer = true;  // envoyer, renvoyer
    bool cer = true;      // -cer
    bool eEr = true;      // e or é before the last consonant: -e*er, -é*er
    bool ger = true;      // -ger, -éger
    bool eler = true;     // -eler, -eter
    bool ayer = true;     // -ayer, -oyer, -uyer
};

std::string ConstruireTypeExercice(const VerbKinds& sortes);

// Whether the code names its verb ("aller", "envoyer", "avoir", "être") rather than admitting
// verbs of the list (the codes that begin with "er_").
bool CodeNommeVerbe(std::string_view typeExercice);

// Families of the special kinds, tested on the infinitive.
bool FamilleCER(std::string_view infinitif);
bool FamilleGER(std::string_view infinitif);
bool FamilleELER(std::string_view infinitif);
bool FamilleAYER(std::string_view infinitif);
bool FamilleE_ER(std::string_view infinitif);

// Whether a code beginning with "er_" admits the verb, the kinds being selected as given.
bool VerbeAdmis(std::string_view typeExercice, const TVerbe& verbe, const VerbKinds& sortes);
