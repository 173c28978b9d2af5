#include "commun.h"

namespace fuzz {

const DonneesDemarrage& DonneesDuProgramme() {
    static const DonneesDemarrage donnees = [] {
        DonneesDemarrage d = ChargerDonnees(CONJER_DATA_DIR);
        // Without its data the target would only fuzz empty readers.
        if (!d.Problemes().empty()) {
            for (const std::string& p : d.Problemes()) std::fprintf(stderr, "%s\n", p.c_str());
            std::abort();
        }
        return d;
    }();
    return donnees;
}

}  // namespace fuzz
