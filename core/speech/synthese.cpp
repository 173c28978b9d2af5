#include "speech/synthese.h"

#include "platform/system.h"
#include "text/causes.h"
#include "text/utf8.h"

namespace {

constexpr int LimiteTempsMs = 20000;
constexpr std::size_t LimiteSonOctets = 64u << 20;
constexpr std::size_t LimitePhonemesOctets = 64u << 10;

// espeak-ng's words per minute.
std::string Vitesse(Debit debit) { return debit == Debit::Lent ? "110" : "160"; }

// espeak-ng reads "[[...]]" as phonemes: a written text never does.
std::string TexteLitteral(const std::string& texte) {
    std::string sur;
    sur.reserve(texte.size());
    for (char c : texte) {
        if (c == '[' && !sur.empty() && sur.back() == '[') sur += ' ';
        sur += c;
    }
    return sur;
}

void Verifier(const std::string& texte) {
    if (const auto refus = TexteRefuse(texte)) throw ErreurSynthese(*refus);
}

// The arguments end with "--": a text that begins with "-" is not an option.
platform::ProgramRun Lancement(const std::filesystem::path& programme,
                               std::vector<std::string> options, const std::string& texte,
                               std::size_t limite) {
    options.insert(options.end(), {"-v", "fr", "--", TexteLitteral(texte)});
    return {.program = programme,
            .arguments = std::move(options),
            .input = {},
            .maxOutputBytes = limite,
            .timeLimitMs = LimiteTempsMs};
}

std::string Echec(const platform::ProgramOutcome& fin) {
    const std::string debut = "la synthèse vocale (espeak-ng) a échoué : ";
    switch (fin.end) {
        case platform::ProgramEnd::NotStarted:
            return debut + "impossible de la lancer (" + CauseEnFrancais(fin.error) + ")";
        case platform::ProgramEnd::TimedOut:
            return debut + "pas de réponse après " + std::to_string(LimiteTempsMs / 1000) +
                   " secondes";
        case platform::ProgramEnd::OutputTooLong:
            return debut + "réponse trop longue";
        case platform::ProgramEnd::Signalled:
            return debut + "arrêtée par un signal";
        case platform::ProgramEnd::Exited:
            break;
    }
    std::string message = debut + "statut " + std::to_string(fin.exitStatus);
    if (const auto ligne = fin.errors.substr(0, fin.errors.find('\n')); !ligne.empty())
        message += " (" + std::string(utf8::Valide(ligne) ? ligne : "?") + ")";
    return message;
}

std::string SansFinDeLigne(std::string texte) {
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r')) texte.pop_back();
    return texte;
}

}  // namespace

std::optional<std::string> TexteRefuse(const std::string& texte) {
    if (texte.find_first_not_of(" \t\r\n") == std::string::npos) return "texte vide";
    if (!utf8::Valide(texte) || texte.find('\0') != std::string::npos)
        return "texte illisible : ce n'est pas de l'UTF-8";
    if (utf8::CharacterCount(texte) > LongueurMaxTexteParle)
        return "texte trop long : plus de " + std::to_string(LongueurMaxTexteParle) + " caractères";
    return std::nullopt;
}

std::optional<Synthetiseur> Synthetiseur::Trouver() {
    auto programme = platform::FindProgram("espeak-ng");
    if (programme.empty()) return std::nullopt;
    return Synthetiseur(std::move(programme));
}

SonPcm Synthetiseur::Prononcer(const std::string& texte, Debit debit) const {
    Verifier(texte);
    const auto fin = platform::RunProgram(
        Lancement(programme_, {"--stdout", "-s", Vitesse(debit)}, texte, LimiteSonOctets));
    if (!fin.Succeeded()) throw ErreurSynthese(Echec(fin));
    auto son = LireWav(fin.output);
    if (!son) throw ErreurSynthese("la synthèse vocale (espeak-ng) n'a pas donné de son WAV");
    return *son;
}

SonPcm Synthetiseur::PrononcerSuite(const std::vector<std::string>& textes, int pauseMs,
                                    Debit debit) const {
    SonPcm suite;
    bool premier = true;
    for (const std::string& texte : textes) {
        SonPcm son = Prononcer(texte, debit);
        AjouterSilence(son, pauseMs);
        if (premier)
            suite = std::move(son);
        else if (!Enchainer(suite, son))
            throw ErreurSynthese("la synthèse vocale (espeak-ng) a changé de format de son");
        premier = false;
    }
    return suite;
}

std::string Synthetiseur::Phonemes(const std::string& texte) const {
    return Phonemes(std::vector<std::string>{texte}).front();
}

namespace {

// A text that espeak-ng reads as one clause: no punctuation nor line break that would cut it in
// several lines of phonemes, and a letter or digit, without which it would give no line.
bool UneProposition(const std::string& texte) {
    if (texte.find_first_of(".,;:!?\n\r") != std::string::npos) return false;
    for (unsigned char c : texte)
        if (c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            return true;
    return false;
}

// Paragraphs apart, texts are spoken without liaison between them, each on a line of its own.
constexpr std::string_view SeparationTextes = ".\n\n";

}  // namespace

std::optional<std::vector<std::string>> Synthetiseur::PhonemesEnUnAppel(
    const std::vector<std::string>& textes) const {
    std::string ensemble;
    for (const std::string& texte : textes) {
        if (!UneProposition(texte)) return std::nullopt;
        if (!ensemble.empty()) ensemble += SeparationTextes;
        ensemble += texte;
    }
    if (utf8::CharacterCount(ensemble) > LongueurMaxTexteParle) return std::nullopt;
    const auto fin =
        platform::RunProgram(Lancement(programme_, {"-q", "-x"}, ensemble, LimitePhonemesOctets));
    if (!fin.Succeeded()) throw ErreurSynthese(Echec(fin));
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < fin.output.size();) {
        std::size_t finLigne = fin.output.find('\n', debut);
        if (finLigne == std::string::npos) finLigne = fin.output.size();
        const std::string ligne = SansFinDeLigne(fin.output.substr(debut, finLigne - debut));
        if (ligne.find_first_not_of(" \t") != std::string::npos) lignes.push_back(ligne);
        debut = finLigne + 1;
    }
    if (lignes.size() != textes.size()) return std::nullopt;
    return lignes;
}

std::vector<std::string> Synthetiseur::Phonemes(const std::vector<std::string>& textes) const {
    for (const std::string& texte : textes) Verifier(texte);
    if (textes.size() > 1)
        if (auto lignes = PhonemesEnUnAppel(textes)) return std::move(*lignes);
    std::vector<platform::RunningProgram> programmes(textes.size());
    std::vector<std::string> phonemes;
    for (std::size_t i = 0; i < textes.size(); ++i) {
        if (const auto e = programmes[i].Start(
                Lancement(programme_, {"-q", "-x"}, textes[i], LimitePhonemesOctets))) {
            platform::ProgramOutcome echec;
            echec.error = e;
            throw ErreurSynthese(Echec(echec));
        }
    }
    for (auto& programme : programmes) {
        const auto fin = programme.Finish();
        if (!fin.Succeeded()) throw ErreurSynthese(Echec(fin));
        phonemes.push_back(SansFinDeLigne(fin.output));
    }
    return phonemes;
}
