// The verb list reader on any bytes: whatever the file holds, the list it gives is one the rest
// of the program can rely on, and every problem reported is text the windows can show.
#include <string>

#include "commun.h"
#include "data/verbe.h"
#include "text/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const ChargementVerbes chargement = ChargerVerbesTexte(texte);
    VERIFIER(chargement.fichierLu);
    VERIFIER(chargement.verbes.count() <= MaxVerbes);
    bool modele = false;
    for (int i = 1; i <= chargement.verbes.count(); ++i) {
        const TVerbe& v = chargement.verbes[i];
        // A name of 1 to 20 bytes of whole UTF-8 letters, without trailing blank.
        VERIFIER(!v.Infinitif.empty() && v.Infinitif.size() <= 20);
        VERIFIER(utf8::Valide(v.Infinitif));
        VERIFIER(!v.Infinitif.ends_with(' '));
        // The lookup gives the first record of the name, or the built-in record of an auxiliary.
        const TVerbe trouve = ChercherVerbe(v.Infinitif, chargement.verbes);
        int premier = 1;
        while (chargement.verbes[premier].Infinitif != v.Infinitif) ++premier;
        VERIFIER(premier <= i);
        VERIFIER(trouve == chargement.verbes[premier] || trouve == VerbeAvoir ||
                 trouve == VerbeEtre);
        modele = modele || v.Classe == VerbClass::Model;
    }
    for (const std::string& probleme : chargement.problemes)
        VERIFIER(!probleme.empty() && utf8::Valide(probleme));
    // A list without a model verb is reported, and its model conjugates nothing.
    if (!modele) {
        VERIFIER(!chargement.problemes.empty());
        VERIFIER(VerbeModele(chargement.verbes).Infinitif.empty());
    }
    return 0;
}
