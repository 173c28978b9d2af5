#include "data/verbeshaspires.h"

#include <algorithm>
#include <fstream>

#include "data/lignes.h"

namespace {

constexpr std::string_view Blancs = " \t\r\f\v";
// No verb is that long, and the list holds a few dozen verbs: a larger file is not ours.
constexpr std::size_t LongueurMaxLigne = 256;
constexpr std::size_t OctetsMax = 256 * 1024;

std::string_view SansBlancs(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(Blancs);
    if (debut == std::string_view::npos) return {};
    const auto fin = ligne.find_last_not_of(Blancs);
    return ligne.substr(debut, fin - debut + 1);
}

}  // namespace

std::shared_ptr<const ListeHAspires> ListeHAspires::Lire(const std::filesystem::path& fichier) {
    std::ifstream flux;
    if (!OuvrirFichierDonnees(flux, fichier)) return Aucune();
    return Lire(flux);
}

std::shared_ptr<const ListeHAspires> ListeHAspires::DepuisTexte(std::string_view contenu) {
    FluxMemoire flux(contenu);
    return Lire(flux);
}

std::shared_ptr<const ListeHAspires> ListeHAspires::Lire(std::istream& flux) {
    auto liste = std::make_shared<ListeHAspires>();
    liste->lue_ = true;
    LecteurLignes lecteur(flux, LongueurMaxLigne, OctetsMax);
    std::string ligne;
    for (bool premiere = true;; premiere = false) {
        const auto lu = lecteur.Suivante(ligne);
        if (lu == LecteurLignes::Lecture::Fin || lu == LecteurLignes::Lecture::Limite) break;
        if (lu == LecteurLignes::Lecture::TropLongue) continue;
        std::string_view verbe = ligne;
        if (premiere) RetirerMarqueOrdreOctets(verbe);
        verbe = SansBlancs(verbe);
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

bool HAspire(const TVerbe& verbe, const ListeHAspires& liste) {
    if (!verbe.Infinitif.starts_with('h')) return false;
    return verbe.HAspire || liste.Contient(verbe.Infinitif);
}
