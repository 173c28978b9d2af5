#include "text/nombres.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 17> Unites = {
    "zéro", "un",  "deux", "trois", "quatre", "cinq",     "six",    "sept", "huit",
    "neuf", "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize"};

// The tens from vingt to soixante; 70 and 90 are said over 60 and 80.
constexpr std::array<std::string_view, 7> Dizaines = {"",         "",          "vingt",   "trente",
                                                      "quarante", "cinquante", "soixante"};

// 1 to 99. `finDeNombre`: quatre-vingts takes its s only when nothing follows it.
std::string MoinsDeCent(int n, bool finDeNombre) {
    if (n <= 16) return std::string(Unites[static_cast<std::size_t>(n)]);
    if (n < 20) return "dix-" + std::string(Unites[static_cast<std::size_t>(n - 10)]);
    if (n >= 80) {
        const int reste = n - 80;
        if (reste == 0) return finDeNombre ? "quatre-vingts" : "quatre-vingt";
        return "quatre-vingt-" + MoinsDeCent(reste, false);
    }
    const int dizaine = n >= 60 ? 6 : n / 10;
    const int reste = n - dizaine * 10;
    std::string texte(Dizaines[static_cast<std::size_t>(dizaine)]);
    if (reste == 0) return texte;
    // "et" before un and, after soixante, before onze.
    if (reste == 1 || reste == 11) return texte + " et " + MoinsDeCent(reste, false);
    return texte + "-" + MoinsDeCent(reste, false);
}

// 1 to 999. `finDeNombre`: cents and quatre-vingts take their s only at the end of the number
// (not before mille).
std::string MoinsDeMille(int n, bool finDeNombre) {
    const int centaines = n / 100;
    const int reste = n % 100;
    std::string texte;
    if (centaines > 1) texte = MoinsDeCent(centaines, false) + " ";
    if (centaines > 0) {
        texte += "cent";
        if (centaines > 1 && reste == 0 && finDeNombre) texte += "s";
        if (reste == 0) return texte;
        texte += " ";
    }
    return texte + MoinsDeCent(reste, finDeNombre);
}

}  // namespace

std::string NombreEnLettres(int nombre) {
    if (nombre < 0 || nombre > 999999) return std::to_string(nombre);
    if (nombre == 0) return std::string(Unites[0]);
    const int milliers = nombre / 1000;
    const int reste = nombre % 1000;
    std::string texte;
    if (milliers > 0) {
        // Mille never takes an s, nor "un" before it.
        texte = milliers == 1 ? "mille" : MoinsDeMille(milliers, false) + " mille";
        if (reste == 0) return texte;
        texte += " ";
    }
    return texte + MoinsDeMille(reste, true);
}
