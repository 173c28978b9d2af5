// The French sentence that explains each fault of a diagnosis, with the verb of the question.
#pragma once

#include <string>
#include <string_view>

#include "diagnosis/variantes.h"

namespace diagnostic {

// `attendue`: the accepted answer the given one was compared with.
std::string Phrase(const Fait& fait, const FormRequest& demande, bool hAspire,
                   std::string_view attendue);

}  // namespace diagnostic
