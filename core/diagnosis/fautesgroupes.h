// The wrong verb words learners write for the verbs whose stems or endings are not those of the
// -er verbs (the 2nd and 3rd groups, aller, envoyer): the endings of the present singular
// (je prend), the -iss- of the 2nd group left out (nous finons), a stem of another form or the
// stem of a regular verb (ils prenent, je voirai, que je faise), the passé simple of another
// kind (il prena), the past participle made regular (prendu). Each word comes with the fault
// that names its rule.
#pragma once

#include <string>
#include <vector>

#include "diagnosis/variantes.h"
#include "engine/conjengine.h"

namespace diagnostic {

// Nothing for the regular -er verbs, avoir and être.
FautesGroupes PreparerFautesGroupes(const FormRequest& demande, const ModelReaders& lecteurs,
                                    const std::vector<MotConnu>& lexique,
                                    const std::vector<std::string>& participes);

}  // namespace diagnostic
