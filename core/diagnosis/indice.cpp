// The hint before answering and the letters to mark after a wrong answer.
#include <algorithm>
#include <array>

#include "diagnosis/diagnostic.h"
#include "diagnosis/jetons.h"
#include "text/marks.h"
#include "text/utf8.h"

namespace {

// Whether a word of a form is a verb word: neither a pronoun, nor ne, pas, the -t-, "que" or the
// mark of the question.
bool MotVerbal(std::string_view mot) {
    static constexpr std::array<std::string_view, 23> NonVerbaux{
        "je", "j", "tu", "il", "elle", "on", "nous", "vous", "ils", "elles", "me", "m",
        "te", "t", "se", "s",  "toi",  "en", "y",    "ne",   "n",   "pas",   "?"};
    return std::find(NonVerbaux.begin(), NonVerbaux.end(), mot) == NonVerbaux.end() &&
           mot != "que" && mot != "qu";
}

struct Mot {
    std::size_t debut, fin;  // bytes of the engine's text
};

std::vector<Mot> MotsVerbaux(std::string_view texte) {
    std::vector<Mot> mots;
    std::size_t i = 0;
    while (i < texte.size()) {
        std::size_t fin = i;
        // A mark "--" stays inside its word; a single hyphen ends it.
        while (fin < texte.size()) {
            if (texte.substr(fin).starts_with(Marque)) {
                fin += Marque.size();
                continue;
            }
            const char c = texte[fin];
            if (c == ' ' || c == '\'' || c == '-') break;
            ++fin;
        }
        const std::string mot = SansMarques(texte.substr(i, fin - i));
        const bool estCeQue = (mot == "est" && texte.substr(fin).starts_with("-ce ")) ||
                              (mot == "ce" && texte.substr(0, i).ends_with("est-"));
        if (fin > i && !estCeQue && MotVerbal(mot)) mots.push_back({i, fin});
        i = fin + 1;
    }
    return mots;
}

}  // namespace

std::string Indice(const FormRequest& demande, const ModelReaders& lecteurs) {
    const std::string forme = Conjuguer(demande, lecteurs);
    const std::vector<Mot> verbaux = MotsVerbaux(forme);
    if (verbaux.empty()) return "";
    std::string_view debut;
    if (verbaux.size() >= 2) {
        debut = std::string_view(forme).substr(0, verbaux.back().debut);
    } else {
        const std::string_view mot = std::string_view(forme).substr(
            verbaux.front().debut, verbaux.front().fin - verbaux.front().debut);
        const std::size_t marque = mot.rfind(Marque);
        const std::size_t fin =
            verbaux.front().debut + (marque == std::string_view::npos ? 0 : marque);
        debut = std::string_view(forme).substr(0, fin);
    }
    std::string indice = SansMarques(debut);
    while (!indice.empty() && indice.back() == ' ') indice.pop_back();
    // A word that opens the answer and has no ending of its own (ai-je ?): its first letter.
    if (indice.empty()) indice = utf8::FirstCharacter(SansMarques(forme));
    return indice;
}

std::vector<Plage> LettresDifferentes(std::string_view donnee, std::string_view attendue) {
    const std::vector<std::size_t> a = utf8::CharacterStarts(donnee);
    const std::vector<std::size_t> b = utf8::CharacterStarts(attendue);
    const auto caractere = [](std::string_view t, const std::vector<std::size_t>& d,
                              std::size_t k) {
        const std::size_t fin = k + 1 < d.size() ? d[k + 1] : t.size();
        return t.substr(d[k], fin - d[k]);
    };
    // Bounded: a typed answer longer than this is compared on its start only.
    constexpr std::size_t Max = 400;
    const std::size_t n = std::min(a.size(), Max), m = std::min(b.size(), Max);
    std::vector<std::vector<std::size_t>> cout(n + 1, std::vector<std::size_t>(m + 1));
    for (std::size_t i = 0; i <= n; ++i) cout[i][0] = i;
    for (std::size_t j = 0; j <= m; ++j) cout[0][j] = j;
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            const bool egal = caractere(donnee, a, i - 1) == caractere(attendue, b, j - 1);
            cout[i][j] = std::min(
                {cout[i - 1][j - 1] + (egal ? 0 : 1), cout[i - 1][j] + 1, cout[i][j - 1] + 1});
        }
    std::vector<bool> marque(b.size(), false);
    for (std::size_t j = m; j < b.size(); ++j) marque[j] = true;
    std::size_t i = n, j = m;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 &&
            cout[i][j] ==
                cout[i - 1][j - 1] +
                    (caractere(donnee, a, i - 1) == caractere(attendue, b, j - 1) ? 0 : 1)) {
            if (cout[i][j] != cout[i - 1][j - 1]) marque[j - 1] = true;
            --i;
            --j;
        } else if (j > 0 && cout[i][j] == cout[i][j - 1] + 1) {
            marque[j - 1] = true;
            --j;
        } else {
            --i;
        }
    }
    std::vector<Plage> plages;
    for (std::size_t k = 0; k < b.size(); ++k) {
        if (!marque[k]) continue;
        const std::size_t debut = b[k];
        const std::size_t fin = k + 1 < b.size() ? b[k + 1] : attendue.size();
        if (!plages.empty() && plages.back().fin == debut)
            plages.back().fin = fin;
        else
            plages.push_back({debut, fin});
    }
    return plages;
}
