// The text of a drill question, written from the form asked for and read back into it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/verbe.h"
#include "data/verbeshaspires.h"
#include "drill/formequestion.h"
#include "engine/conjengine.h"
#include "vocabulary/categories.h"

// "aimer, indicatif présent, 1ère pers sg", "se laver, passé composé, 3e pers pl, fém, forme
// négative": the verb (with "se" in the pronominal voice), the mood unless `masquerIndicatif`
// hides it for an indicative tense other than the présent, the tense, ", passif", the person and
// gender, and ", forme ..." for a sentence form other than the affirmative.
std::string TexteQuestion(const TVerbe& verbe, const FormRequest& f, bool masquerIndicatif,
                          const ListeHAspires& hAspires);

// The form a question text asks for.
struct QuestionLue {
    TVerbe verbe;
    FormeQuestion forme;
};

// Reads a question text as TexteQuestion writes it, with or without the mood of the indicative,
// for a verb of the list (avoir and être included). Nothing when the text names no verb of the
// list or no form the drill can ask for (a voice, gender or sentence form the verb or tense lacks).
// "1re pers" reads as "1ère pers", and a typographic apostrophe as the straight one.
std::optional<QuestionLue> LireQuestion(std::string_view texte, const TVerbes& liste,
                                        const ListeHAspires& hAspires);
