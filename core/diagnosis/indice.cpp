// The hint before answering and the letters to mark after a wrong answer.
#include <algorithm>
#include <array>

#include "data/modelfile.h"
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

// The byte length of the longest start that `a` and `b` share, on whole characters.
std::size_t DebutCommun(std::string_view a, std::string_view b) {
    const std::size_t max = std::min(a.size(), b.size());
    std::size_t n = 0;
    while (n < max && a[n] == b[n]) ++n;
    while (n > 0 && n < a.size() && utf8::EstSuite(static_cast<unsigned char>(a[n]))) --n;
    return n;
}

// A verb word as the model files give it, without the particle of en aller or y aller.
std::string_view SansParticule(std::string_view mot) {
    const std::size_t espace = mot.rfind(' ');
    return espace == std::string_view::npos ? mot : mot.substr(espace + 1);
}

// The stem of an infinitive: before its last mark, or without its ending when it has none
// (avoir, être).
std::string RadicalInfinitif(std::string_view infinitif) {
    if (infinitif.find(Marque) != std::string_view::npos) return RadicalDuMot(infinitif);
    for (std::string_view terminaison : {"oir", "re", "ir", "er"})
        if (infinitif.ends_with(terminaison) && infinitif.size() > terminaison.size())
            return std::string(infinitif.substr(0, infinitif.size() - terminaison.size()));
    return std::string(infinitif);
}

// The stems the main verb word of the request is measured against: the infinitive's, those of
// every form of the word's tense, and the infinitive and the word in the other spelling. A letter
// that one of them does not share is a letter a spelling rule or an irregular stem changes.
std::vector<std::string> RadicauxDeReference(const FormRequest& demande,
                                             const ModelReaders& lecteurs) {
    // A compound tense and the passive end with the past participle.
    const SimpleTense temps = demande.tense.compound() || demande.voice == Voice::Passive
                                  ? SimpleTense::ParticiplePast
                                  : demande.tense.simple;
    const Mood mode = MoodOf(temps);
    const bool personnel = mode != Mood::Infinitive && mode != Mood::Participle;
    std::vector<std::string> radicaux;
    const auto ajouter = [&](const ConjugationOptions& options, SimpleTense t, Number n, Person p) {
        std::string mot;
        try {
            mot = FormeVerbale(WordRequest{.verb = demande.verb,
                                           .model = demande.model,
                                           .tense = t,
                                           .number = n,
                                           .person = p,
                                           .options = options},
                               lecteurs);
        } catch (const CleModeleManquante&) {
            // A damaged model file: the word is measured against the other forms.
            return;
        }
        if (mot.empty() || mot == NonDisponible) return;
        const std::string_view sansParticule = SansParticule(mot);
        radicaux.push_back(t == SimpleTense::InfinitivePresent ? RadicalInfinitif(sansParticule)
                                                               : RadicalDuMot(sansParticule));
    };
    ConjugationOptions autre = demande.options;
    autre.reforme1990 = !autre.reforme1990;
    for (const ConjugationOptions& options : {demande.options, autre})
        ajouter(options, SimpleTense::InfinitivePresent, Number::None, Person::None);
    if (!personnel) {
        ajouter(autre, temps, Number::None, Person::None);
        return radicaux;
    }
    ajouter(autre, temps, demande.number, demande.person);
    for (const Number n : {Number::Singular, Number::Plural})
        for (const Person p : {Person::First, Person::Second, Person::Third})
            if (TIniFile::CleAttendue(temps, n, p)) ajouter(demande.options, temps, n, p);
    return radicaux;
}

// How many bytes of the verb word `mot` (with its marks) the hint gives: the start that its stem
// shares with every reference stem, never its ending, never the whole word.
std::size_t DebutDonne(std::string_view mot, const std::vector<std::string>& radicaux) {
    const std::string sansMarques = SansMarques(mot);
    std::string radical = RadicalDuMot(mot);
    if (radical == sansMarques) radical = utf8::SansDerniers(sansMarques, 1);
    std::size_t n = radical.size();
    for (const std::string& reference : radicaux) n = std::min(n, DebutCommun(radical, reference));
    return n;
}

}  // namespace

std::string Indice(const FormRequest& demande, const ModelReaders& lecteurs) {
    const std::string forme = Conjuguer(demande, lecteurs);
    const std::vector<Mot> verbaux = MotsVerbaux(forme);
    if (verbaux.empty()) return "";
    const Mot& principal = verbaux.back();
    const std::string_view mot =
        std::string_view(forme).substr(principal.debut, principal.fin - principal.debut);
    std::string indice = SansMarques(std::string_view(forme).substr(0, principal.debut));
    indice += SansMarques(mot).substr(0, DebutDonne(mot, RadicauxDeReference(demande, lecteurs)));
    while (!indice.empty() && indice.back() == ' ') indice.pop_back();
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
