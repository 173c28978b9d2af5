#include "conjengine.h"

// Implementation in progress.
int CodeNombre(std::string_view nombre) { return nombre == "singulier" ? 1 : 2; }
int CodePersonne(std::string_view) { return 0; }
std::string_view PremierCaractere(std::string_view) { return {}; }
std::string PronomSujet(std::string_view, std::string_view, std::string_view) { return {}; }
std::string PronomReflechi(std::string_view, std::string_view) { return {}; }
std::string PronomImperatif(std::string_view, std::string_view, std::string_view) { return {}; }
std::string Elision(std::string_view mot, std::string_view) { return std::string(mot) + " "; }
std::string Accord(std::string_view, std::string_view, std::string_view) { return {}; }
std::string RegleCer(std::string v) { return v; }
std::string RegleGer(std::string v) { return v; }
std::string RegleEler(std::string v, bool) { return v; }
std::string RegleEter(std::string v, bool) { return v; }
std::string RegleYer(std::string v, bool) { return v; }
std::string RegleAccentGrave(std::string v) { return v; }
std::string ExceptionsOrthographiques(std::string_view, std::string v, bool, bool) { return v; }
const TVerbe& ChoisirAuxiliaire(const TVerbe& v) { return v.Auxiliaire == 'A' ? VerbeAvoir : VerbeEtre; }
std::string FormeVerbale(const TVerbe&, const TVerbe&, std::string_view, std::string_view,
                         std::string_view, std::string_view, std::string_view, std::string_view,
                         bool, bool, const TIniFile&, const TIniFile&, const TIniFile&) {
    return {};
}
std::string Conjuguer(const TVerbe&, const TVerbe&, std::string_view, std::string_view,
                      std::string_view, std::string_view, std::string_view, std::string_view,
                      std::string_view, bool, bool, const TIniFile&, const TIniFile&,
                      const TIniFile&) {
    return {};
}
std::string SansMarques(std::string_view f) { return std::string(f); }
