#include "data/verbeshaspires.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

constexpr std::string_view Blancs = " \t\r\f\v";
constexpr std::string_view MarqueOrdreOctets = "\xEF\xBB\xBF";

std::string_view SansBlancs(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(Blancs);
    if (debut == std::string_view::npos) return {};
    const auto fin = ligne.find_last_not_of(Blancs);
    return ligne.substr(debut, fin - debut + 1);
}

}  // namespace

std::shared_ptr<const ListeHAspires> ListeHAspires::Lire(const std::filesystem::path& fichier) {
    // A folder opens on some systems, and reads as an empty file.
    std::error_code erreur;
    if (std::filesystem::is_directory(fichier, erreur)) return Aucune();
    std::ifstream flux(fichier, std::ios::binary);
    if (!flux) return Aucune();
    const std::string contenu{std::istreambuf_iterator<char>(flux),
                              std::istreambuf_iterator<char>()};
    return DepuisTexte(contenu);
}

std::shared_ptr<const ListeHAspires> ListeHAspires::DepuisTexte(std::string_view contenu) {
    auto liste = std::make_shared<ListeHAspires>();
    liste->lue_ = true;
    if (contenu.starts_with(MarqueOrdreOctets)) contenu.remove_prefix(MarqueOrdreOctets.size());
    while (!contenu.empty()) {
        const auto fin = contenu.find('\n');
        const std::string_view verbe = SansBlancs(contenu.substr(0, fin));
        contenu = fin == std::string_view::npos ? std::string_view{} : contenu.substr(fin + 1);
        if (!verbe.empty()) liste->verbes_.emplace_back(verbe);
    }
    std::sort(liste->verbes_.begin(), liste->verbes_.end());
    liste->verbes_.erase(std::unique(liste->verbes_.begin(), liste->verbes_.end()),
                         liste->verbes_.end());
    return liste;
}

const std::shared_ptr<const ListeHAspires>& ListeHAspires::Aucune() {
    static const std::shared_ptr<const ListeHAspires> aucune =
        std::make_shared<const ListeHAspires>();
    return aucune;
}

bool ListeHAspires::Contient(std::string_view infinitif) const {
    return std::binary_search(verbes_.begin(), verbes_.end(), infinitif, std::less<>{});
}
