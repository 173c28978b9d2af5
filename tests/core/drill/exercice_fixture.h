// A small verb list for the drill tests, with the model files of the data folder.
#pragma once

#include <string>
#include <string_view>

#include "data/verbe.h"

namespace fixture_exercice {

// Name padded to 20 characters, then nature, class, auxiliary, passive and pronominal marks.
inline std::string Ligne(std::string_view nom, std::string_view codes) {
    std::string ligne(nom);
    int caracteres = 0;
    for (unsigned char c : nom)
        if ((c & 0xC0) != 0x80) ++caracteres;
    ligne.append(static_cast<size_t>(20 - caracteres), ' ');
    return ligne + std::string(codes) + "\n";
}

inline TVerbes ListeFixture() {
    const std::string texte =
        Ligne("aimer", "-TAPP") + Ligne("laver", "--APP") + Ligne("arriver", "--E--") +
        Ligne("absenter", "P-E-P") + Ligne("placer", "-SAPP") + Ligne("dépecer", "-SAP-") +
        Ligne("protéger", "-SAPP") + Ligne("céder", "-SAP-") + Ligne("lever", "-SAPP") +
        Ligne("peser", "-SAPP") + Ligne("nettoyer", "-SAPP") + Ligne("jeter", "-SAPP") +
        Ligne("appeler", "-SAPP") + Ligne("neiger", "ISA--") + Ligne("aller", "-IE--") +
        Ligne("en aller", "PiE-P") + Ligne("y aller", "-iE--") + Ligne("envoyer", "-IAPP") +
        Ligne("renvoyer", "-iAPP");
    return ChargerVerbesTexte(texte).verbes;
}

inline TVerbes ListeDe(std::initializer_list<std::pair<std::string_view, std::string_view>> v) {
    std::string texte;
    for (const auto& [nom, codes] : v) texte += Ligne(nom, codes);
    return ChargerVerbesTexte(texte).verbes;
}

}  // namespace fixture_exercice
