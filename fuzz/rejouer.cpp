// Replays a fuzz target's inputs without libFuzzer: every file named, and every file of every
// folder named, in name order. A broken invariant aborts, which fails the test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

namespace {

std::vector<std::filesystem::path> Fichiers(const std::filesystem::path& chemin) {
    std::vector<std::filesystem::path> fichiers;
    if (std::filesystem::is_directory(chemin)) {
        for (const auto& entree : std::filesystem::recursive_directory_iterator(chemin))
            if (entree.is_regular_file()) fichiers.push_back(entree.path());
        std::sort(fichiers.begin(), fichiers.end());
    } else if (std::filesystem::exists(chemin)) {
        fichiers.push_back(chemin);
    }
    return fichiers;
}

}  // namespace

int main(int argc, char** argv) {
    int rejoues = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::filesystem::path& fichier : Fichiers(argv[i])) {
            std::ifstream flux(fichier, std::ios::binary);
            const std::vector<char> contenu{std::istreambuf_iterator<char>(flux),
                                            std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "%s\n", fichier.string().c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(contenu.data()),
                                   contenu.size());
            ++rejoues;
        }
    }
    if (rejoues == 0) {
        std::fprintf(stderr, "Aucune entrée à rejouer.\n");
        return 1;
    }
    std::printf("%d passed, 0 failed\n", rejoues);
    return 0;
}
