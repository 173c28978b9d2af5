// The drill type code: the syntax of `conjer-cli --type` and of any stored file that carries a
// drill's verbs ("er_all", "er_noreg+someirr+somespec", "aller", ...). The one place where a
// code becomes a selection of verbs and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drill/selection.h"

// The verbs of a code: "avoir", "être", "aller" and "envoyer" name their verb; "er_all" admits
// every verb of the list; "er_allreg" or "er_noreg", then "+allirr", "+noirr" or "+someirr",
// then "+allspec", "+nospec" or "+somespec" admit kinds of verbs, where "some" takes the families
// ticked in `sortes`. Each of these may be followed by "+groupe2" and "+groupe3", which add the
// verbs of the 2nd and the 3rd group; "groupe2", "groupe3" and "groupe2+groupe3" ask those alone.
// None for any other text.
std::optional<VerbesExercice> LireTypeExercice(std::string_view code, const VerbKinds& sortes = {});

// The code of the verbs of a drill: LireTypeExercice reads it back to the same verbs
// ("er_allreg+allirr+allspec", which admits every verb, is written "er_all"; the 2nd and 3rd
// groups without -er verbs are written "groupe2+groupe3").
std::string TexteTypeExercice(const VerbesExercice& verbes);
