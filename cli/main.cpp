#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commandes.h"
#include "donnees.h"
#include "verbes.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << TexteAide();
        return StatutUsage;
    }
    const std::string& nom = arguments.front();
    if (nom == "--help" || nom == "-h" || nom == "aide") {
        std::cout << TexteAide();
        return StatutSucces;
    }
    for (const Commande& commande : Commandes()) {
        if (commande.nom != nom) continue;
        try {
            return commande.executer({arguments.begin() + 1, arguments.end()});
        } catch (const ErreurUsage& e) {
            SignalerErreur(e.what());
            SignalerErreur("« conjer-cli --help » donne l'aide");
            return StatutUsage;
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
