#include "donneesprogramme.h"

#include "data/donneesdemarrage.h"
#include "errorreport.h"

DonneesProgramme::DonneesProgramme(EmplacementDonnees emplacement)
    : emplacement_(std::move(emplacement)) {
    ExecuterProtege([this] {
        DonneesDemarrage donnees = ChargerDonnees(emplacement_);
        problemes_ = donnees.Problemes();
        verbes_ = std::move(donnees.verbes.verbes);
        modele_ = donnees.modele;
        modeles_ = std::make_unique<FichiersModeles>(std::move(donnees.modeles));
    });
}

std::vector<std::string> DonneesProgramme::NouveauxProblemesModeles() {
    return ::NouveauxProblemesModeles(*modeles_, problemesModelesSignales_);
}
