// Hostile data files made on the spot in a temporary folder of their own: a giant line, a verb
// list of millions of lines, a model file of very many keys. Shared by the tests and the
// start-up benchmark; nothing of the kind is kept in the repository.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hostiles {

// A folder of its own under the system's temporary folder, removed whole with its files.
class DossierTemporaire {
  public:
    DossierTemporaire() {
        std::string modele =
            (std::filesystem::temp_directory_path() / "conjer-hostile-XXXXXX").string();
        if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp: " + modele);
        chemin_ = modele;
    }
    ~DossierTemporaire() {
        std::error_code ignoree;
        std::filesystem::remove_all(chemin_, ignoree);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    std::filesystem::path operator/(std::string_view nom) const { return chemin_ / nom; }

  private:
    std::filesystem::path chemin_;
};

// A verb-list line: the name padded to 20 bytes, then the columns 21 onwards.
inline std::string LigneVerbe(std::string_view nom, std::string_view colonnes) {
    std::string ligne(nom);
    ligne.resize(20, ' ');
    return ligne.append(colonnes);
}

inline void Ecrire(const std::filesystem::path& fichier, std::string_view texte) {
    std::ofstream(fichier, std::ios::binary)
        .write(texte.data(), static_cast<std::streamsize>(texte.size()));
}

// `octets` bytes of `motif` repeated, written in large pieces.
inline void EcrireRepete(std::ofstream& flux, std::string_view motif, std::size_t octets) {
    std::string morceau;
    while (morceau.size() < (1u << 16)) morceau.append(motif);
    for (std::size_t reste = octets; reste > 0;) {
        const std::size_t n = std::min(reste, morceau.size());
        flux.write(morceau.data(), static_cast<std::streamsize>(n));
        reste -= n;
    }
}

// A file that begins with one line of `octets` letters, followed by `suite`.
inline void EcrireLigneGeante(const std::filesystem::path& fichier, std::size_t octets,
                              std::string_view suite) {
    std::ofstream flux(fichier, std::ios::binary);
    EcrireRepete(flux, "a", octets);
    flux << '\n' << suite;
}

// A verb list: the model verb aimer, then `lignes` - 1 lines of a regular verb.
inline void EcrireListeLongue(const std::filesystem::path& fichier, std::size_t lignes) {
    std::ofstream flux(fichier, std::ios::binary);
    flux << LigneVerbe("aimer", "-TAPP") << '\n';
    const std::string ligne = LigneVerbe("chanter", "--APP") + "\n";
    EcrireRepete(flux, ligne, (lignes - 1) * ligne.size());
}

// A model file whose section "[bourrage]" holds `cles` keys before the sections of `suite`.
inline void EcrireModeleACles(const std::filesystem::path& fichier, std::size_t cles,
                              std::string_view suite) {
    std::ofstream flux(fichier, std::ios::binary);
    flux << "[bourrage]\n";
    std::string texte;
    for (std::size_t i = 0; i < cles; ++i) {
        texte.append("K").append(std::to_string(i)).append("=v\n");
        if (texte.size() > (1u << 16)) {
            flux << texte;
            texte.clear();
        }
    }
    flux << texte << suite;
}

}  // namespace hostiles
