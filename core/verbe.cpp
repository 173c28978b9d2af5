#include "verbe.h"

// Implementation in progress.
const TVerbe VerbeAvoir{"avoir", false, false, 'A', 'A', 'I'};
const TVerbe VerbeEtre{"être", false, false, 'A', 'A', 'I'};

TVerbe VerbeInconnu(std::string_view infinitif) {
    return TVerbe{std::string(infinitif), false, false, ' ', ' ', '?'};
}

ChargementVerbes ChargerVerbes(const std::filesystem::path&) { return {}; }
ChargementVerbes ChargerVerbesTexte(std::string_view) { return {}; }
TVerbe ChercherVerbe(std::string_view nom, const TVerbes&) { return VerbeInconnu(nom); }
TVerbe VerbeModele(const TVerbes&) { return VerbeInconnu(""); }
