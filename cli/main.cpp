#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commandes.h"
#include "donnees.h"
#include "platform/system.h"
#include "profil.h"
#include "sortie.h"

namespace {

int Executer(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        EcrireFlux(stderr, TexteAide(LangueDesMessages()));
        return StatutUsage;
    }
    const std::string& nom = arguments.front();
    if (nom == "--help" || nom == "-h" || nom == "aide") {
        EcrireFlux(stdout, TexteAide(LangueDesMessages()));
        return StatutSucces;
    }
    for (const Commande& commande : Commandes()) {
        if (commande.nom != nom) continue;
        try {
            return commande.executer({arguments.begin() + 1, arguments.end()});
        } catch (const ErreurSortie&) {
            return StatutErreurDonnees;  // reported by TerminerSorties
        } catch (const ErreurUsage& e) {
            SignalerErreur(e.what());
            SignalerErreur("« conjer-cli --help » donne l'aide");
            return StatutUsage;
        } catch (const ErreurProfil& e) {
            SignalerErreur(e.what());
            return StatutProfil;
        } catch (const ErreurDonnees& e) {
            SignalerErreur(e.what());
            return StatutErreurDonnees;
        } catch (const std::exception& e) {
            SignalerErreur(std::string("erreur : ") + e.what());
            return StatutErreurDonnees;
        }
    }
    SignalerErreur("commande inconnue : « " + nom + " » (« conjer-cli --help » donne l'aide)");
    return StatutUsage;
}

}  // namespace

int main(int argc, char** argv) {
    // Before any file is opened: a closed standard output must not become a drill file.
    platform::ReopenClosedStandardStreams();
    std::ios::sync_with_stdio(false);
    PreparerSorties();
    int statut = StatutErreurDonnees;
    try {
        statut = Executer(platform::CommandLineArguments(argc, argv));
    } catch (const ErreurSortie&) {
        // the help text could not be written: reported below
    }
    return TerminerSorties(statut);
}
