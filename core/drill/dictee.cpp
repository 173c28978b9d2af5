#include "drill/dictee.h"

QuestionDictee QuestionEntendue(const QuestionTiree& question) {
    // The question text begins with the verb and a comma; an infinitive has none of its own.
    const std::string& texte = question.texte;
    const std::size_t virgule = texte.find(", ");
    std::string affichee = virgule == std::string::npos ? texte : texte.substr(virgule + 2);
    return {.affichee = std::move(affichee), .parlee = question.reponse};
}
