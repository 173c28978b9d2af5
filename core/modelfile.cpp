#include "modelfile.h"

// Implementation in progress.
std::shared_ptr<const TIniFile> TIniFile::Ouvrir(const std::filesystem::path&) {
    return std::make_shared<TIniFile>();
}
std::shared_ptr<const TIniFile> TIniFile::DepuisTexte(std::string_view) {
    return std::make_shared<TIniFile>();
}
const TIniFile& TIniFile::Vide() {
    static const TIniFile vide;
    return vide;
}
std::string_view TIniFile::ReadString(std::string_view, std::string_view,
                                      std::string_view defaut) const {
    return defaut;
}
std::string_view TIniFile::Valeur(int, int, int) const { return {}; }
void TIniFile::indexer() {}

FichiersModeles::FichiersModeles(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}
void FichiersModeles::ChoisirFichierModele(const TVerbe&, const TVerbe&) {}
std::string NomFichierModele(const TVerbe&, const TVerbe&) { return {}; }
