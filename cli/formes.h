// Every form of a verb that the conjugation table shows, one tab-separated line per cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"

struct FiltreFormes {
    std::vector<std::string> voix;     // empty: every voice of the verb
    std::optional<std::string> temps;  // "simples" or "composés"
    std::optional<std::string> genre;  // "masculin" or "féminin"
    bool marques = false;              // keep the "--" marks
    bool garderY = false;
};

// The voices of the table window for the verb: actif unless its nature is 'P', passif when it
// has one, pronominal when it has one or its nature is 'P'.
std::vector<std::string_view> VoixDuVerbe(const TVerbe& verbe);

// Appends the lines "voix\tmode\ttemps\tnombre\tpersonne\tgenre\tforme\n" of the verb.
void EcrireFormes(const TVerbe& verbe, const TVerbe& modele, const FiltreFormes& filtre,
                  const TIniFile& iniAvoir, const TIniFile& iniEtre, const TIniFile& iniModele,
                  std::string& sortie);
