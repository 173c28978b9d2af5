// A verb typed in the verb-choice dialog, taken as the windows take it: refusal, pronoun, lookup,
// the unknown-verb dialog answered from the input, the model file, then every form of the
// conjugation table and more. The first two bytes are the answers and the options; the rest is
// the text typed.
#include <optional>
#include <string>

#include "commun.h"
#include "engine/specialverbs.h"
#include "text/utf8.h"
#include "verbchoice/choixverbe.h"
#include "verbchoice/verbeinconnu.h"

namespace {

UnknownVerbAnswers Reponses(std::uint8_t octet) {
    constexpr std::array<VerbNature, 3> Natures{VerbNature::Impersonal, VerbNature::Pronominal,
                                                VerbNature::Ordinary};
    constexpr std::array<Auxiliary, 3> Auxiliaires{Auxiliary::Avoir, Auxiliary::Etre,
                                                   Auxiliary::Either};
    UnknownVerbAnswers r;
    // Each answer may be left as the dialog opens with it.
    if (const unsigned n = octet & 3u; n < Natures.size()) r.nature = Natures[n];
    if (const unsigned a = (octet >> 2) & 3u; a < Auxiliaires.size()) r.auxiliary = Auxiliaires[a];
    if (octet & 0x10u) r.passive = (octet & 0x20u) != 0;
    if (octet & 0x40u) r.pronominal = (octet & 0x80u) != 0;
    return r;
}

// The imperative has no first person singular and no third person: the model files hold none,
// and no caller asks for them.
bool PersonneDuMode(const FormRequest& d) {
    if (d.tense.mood() != Mood::Imperative) return true;
    return d.person == Person::Second || (d.person == Person::First && d.number == Number::Plural);
}

// A name made of letters only (lower-case ASCII letters, or any character beyond ASCII), as a
// real verb is: its forms must read as words.
bool NomDeLettres(std::string_view nom) {
    if (nom.empty() || !utf8::Valide(nom)) return false;
    for (char c : nom)
        if (static_cast<unsigned char>(c) < 0x80 && (c < 'a' || c > 'z')) return false;
    return true;
}

// Words separated by single blanks, each with at most the two marks of a model value.
bool FormeEnMots(std::string_view forme) {
    if (forme.empty() || forme.front() == ' ' || forme.back() == ' ') return false;
    if (forme.find("  ") != std::string_view::npos) return false;
    std::size_t debut = 0;
    while (debut <= forme.size()) {
        const std::size_t fin = std::min(forme.find(' ', debut), forme.size());
        const std::string_view mot = forme.substr(debut, fin - debut);
        int marques = 0;
        for (std::size_t p = mot.find("--"); p != std::string_view::npos; p = mot.find("--", p + 2))
            ++marques;
        if (marques > 2) return false;
        debut = fin + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const DonneesDemarrage& programme = fuzz::DonneesDuProgramme();
    // The program's cache of model files, kept from one verb to the next as in a session.
    static FichiersModeles fichiers(programme.dossier);

    fuzz::Octets octets(donnees, taille);
    const UnknownVerbAnswers reponses = Reponses(octets.Octet());
    const std::uint8_t options = octets.Octet();
    const std::string_view saisi = octets.Reste();

    const ChoixVerbe choix = ChoisirVerbe(saisi, programme.verbes.verbes);
    // Longer than any French verb: refused before anything else is done with it.
    if (utf8::CharacterCount(SansBlancsAutour(saisi)) > LongueurMaxVerbe)
        VERIFIER(!choix.accepte());
    if (!choix.accepte()) {
        VERIFIER(!choix.refus->titre.empty() && !choix.refus->texte.empty());
        return 0;
    }
    TVerbe verbe = choix.verbe;
    if (choix.verbeInconnu) {
        std::optional<TVerbe> complete = ModeleVerbeInconnu::Completer(
            verbe, reponses, [](const Message& m) { VERIFIER(!m.texte.empty()); });
        if (!complete) return 0;
        VERIFIER(complete->Infinitif == verbe.Infinitif);
        verbe = std::move(*complete);
        verbe.Infinitif = RetirerPronom(verbe.Infinitif);
    }

    ChoisirFichierModele(fichiers, verbe, programme.modele);
    const ModelReaders lecteurs = LecteursDe(fichiers);
    const bool valide = utf8::Valide(saisi);
    const bool lettres = NomDeLettres(verbe.Infinitif);
    const ConjugationOptions choixOptions{(options & 1u) != 0, (options & 2u) != 0,
                                          (options & 4u) != 0};
    fuzz::PourChaqueDemande(verbe, programme.modele, choixOptions, true,
                            [&](const FormRequest& demande) {
                                const std::string forme = Conjuguer(demande, lecteurs);
                                if (PersonneDuMode(demande))
                                    VERIFIER(forme == "n/a" || !forme.empty());
                                if (valide) VERIFIER(utf8::Valide(forme));
                                if (lettres && PersonneDuMode(demande) && forme != "n/a")
                                    VERIFIER(FormeEnMots(forme));
                            });
    return 0;
}
