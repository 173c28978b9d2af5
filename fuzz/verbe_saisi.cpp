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
    const ConjugationOptions choixOptions{(options & 1u) != 0, (options & 2u) != 0};
    fuzz::PourChaqueDemande(verbe, programme.modele, choixOptions, true,
                            [&](const FormRequest& demande) {
                                const std::string forme = Conjuguer(demande, lecteurs);
                                if (PersonneDuMode(demande))
                                    VERIFIER(forme == "n/a" || !forme.empty());
                                if (valide) VERIFIER(utf8::Valide(forme));
                            });
    return 0;
}
