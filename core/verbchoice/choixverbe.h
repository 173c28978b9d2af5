// Taking a verb typed by the user for the conjugation table: refusal of what cannot be
// conjugated, the leading reflexive pronoun, the lookup in the verb list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/verbe.h"
#include "text/message.h"

// "Verbe invalide" / "Ce programme ne sait conjuguer que les verbes en -er!" unless the text is
// "avoir", "être" or ends in "er".
std::optional<Message> RefusVerbe(std::string_view saisi);

struct VerbeEtPronom {
    std::string pronom;  // "se ", "s'" or ""
    std::string verbe;   // the text without the pronoun
};
// Separates a leading "se " or "s'" (exact bytes).
VerbeEtPronom SeparerPronom(std::string_view saisi);

struct ChoixVerbe {
    // The verb as far as the flow got: the record looked up, made pronominal when asked for.
    // For a verb that is not in the list and was typed with a pronoun, its Infinitif carries the
    // pronoun again for the unknown-verb dialog.
    TVerbe verbe;
    std::string pronom;
    std::optional<Message> refus;  // set when the flow stops with a message
    // True when the verb is not in the list (Classe '?') and the unknown-verb dialog must
    // complete it before the table can be shown.
    bool verbeInconnu = false;

    bool accepte() const { return !refus.has_value(); }
};

// Refusal, pronoun, lookup and the pronominal conversion of a listed verb.
ChoixVerbe ChoisirVerbe(std::string_view saisi, const TVerbes& liste);

// Takes the first "se " or "s'" off the front of an infinitive coming back from the
// unknown-verb dialog.
std::string RetirerPronom(std::string_view infinitif);
