// conjer-cli profils, and the profile option of the other commands.
#include "profil.h"

#include "commandes.h"
#include "donnees.h"
#include "learning/nomprofil.h"
#include "options.h"
#include "sortie.h"
#include "text/echappement.h"

void AjouterOptionProfil(std::vector<OptionLigne>& options, std::optional<std::string>& profil) {
    options.push_back({"profil", true, [&profil](std::string_view v) {
                           if (v.find_first_not_of(" \t") == std::string_view::npos)
                               throw ErreurUsage("--profil demande un nom");
                           profil = std::string(v);
                       }});
}

std::unique_ptr<Progression> OuvrirProgression(ReglagesApprentissage reglages, AccesProgres acces) {
    try {
        return std::make_unique<Progression>(Progression::CheminParDefaut(), reglages, acces);
    } catch (const ErreurProgres& e) {
        throw ErreurDonnees(e.what());
    }
}

namespace {

// The profiles, escaped and separated by commas.
std::string ListeDesProfils(const Progression& progression) {
    std::string liste;
    for (const Profil& p : progression.Profils())
        liste += (liste.empty() ? "" : ", ") + Echapper(p.nom);
    return liste;
}

[[noreturn]] void ProfilInconnu(const Progression& progression, const std::string& nom) {
    const std::string n = Echapper(nom);
    throw ErreurProfil("le profil « " + n +
                       " » n'existe pas (profils : " + ListeDesProfils(progression) +
                       ") ; « conjer-cli profils --creer " + n + " » le crée");
}

Profil ProfilExistant(const Progression& progression, std::string_view nom) {
    if (auto profil = progression.TrouverProfil(nom)) return *profil;
    ProfilInconnu(progression, NomDeProfil(nom));
}

}  // namespace

Profil ProfilDemande(Progression& progression, const std::optional<std::string>& nom) {
    const std::string demande = nom ? *nom : std::string(ProfilInitial);
    try {
        if (nom) return ProfilExistant(progression, demande);
        if (!progression.LectureSeule()) return progression.ProfilNomme(demande);
        if (auto profil = progression.TrouverProfil(demande)) return *profil;
        return Profil{0, NomDeProfil(demande)};
    } catch (const ErreurNomProfil& e) {
        throw ErreurUsage(std::string("--profil : ") + e.what());
    } catch (const ErreurProgres& e) {
        throw ErreurDonnees(e.what());
    }
}

namespace {

enum class ChangementProfil { Aucun, Creer, Renommer, Supprimer };

// Creates, renames or deletes a profile; a name the record refuses is an ErreurUsage, a profile
// that does not exist or a change the record refuses (a name in use, the last profile) an
// ErreurProfil.
void ChangerProfils(ChangementProfil changement, const std::string& nom,
                    const std::optional<std::string>& nouveau) {
    const auto progression = OuvrirProgression();
    try {
        switch (changement) {
            case ChangementProfil::Creer:
                progression->CreerProfil(nom);
                break;
            case ChangementProfil::Renommer:
                progression->RenommerProfil(ProfilExistant(*progression, nom).id, *nouveau);
                break;
            case ChangementProfil::Supprimer:
                progression->SupprimerProfil(ProfilExistant(*progression, nom).id);
                break;
            case ChangementProfil::Aucun:
                break;
        }
    } catch (const ErreurNomProfil& e) {
        throw ErreurUsage(std::string("profils : ") + e.what());
    } catch (const ErreurProgres& e) {
        // A name in use, or the last profile: the change is refused, the record is fine.
        const std::string_view message = e.what();
        if (message.starts_with("Le profil « ") || message.starts_with("Le dernier profil "))
            throw ErreurProfil(e.what());
        throw ErreurDonnees(e.what());
    }
}

}  // namespace

int CommandeProfils(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    ChangementProfil changement = ChangementProfil::Aucun;
    std::string nom;
    const auto choisir = [&](ChangementProfil c) {
        return [&, c](std::string_view v) {
            if (changement != ChangementProfil::Aucun)
                throw ErreurUsage(
                    "profils : --creer, --renommer et --supprimer ne vont pas ensemble");
            changement = c;
            nom = std::string(v);
        };
    };
    options.push_back({"creer", true, choisir(ChangementProfil::Creer)});
    options.push_back({"renommer", true, choisir(ChangementProfil::Renommer)});
    options.push_back({"supprimer", true, choisir(ChangementProfil::Supprimer)});
    const auto positionnels = AnalyserCommande(arguments, options, communes);
    if (!positionnels) return StatutSucces;
    if (changement == ChangementProfil::Renommer) {
        if (positionnels->size() != 1)
            throw ErreurUsage("profils : --renommer demande l'ancien nom et le nouveau");
        ChangerProfils(changement, nom, positionnels->front());
        return StatutSucces;
    }
    if (!positionnels->empty()) throw ErreurUsage("profils : aucun argument n'est attendu");
    if (changement != ChangementProfil::Aucun) {
        ChangerProfils(changement, nom, std::nullopt);
        return StatutSucces;
    }
    const auto progression = OuvrirProgression({}, AccesProgres::Lecture);
    std::string texte;
    // Names stored by another program may hold anything: escaped, they cannot drive the terminal.
    for (const Profil& p : progression->Profils()) texte += Echapper(p.nom) + "\n";
    EcrireFlux(stdout, texte);
    return StatutSucces;
}
