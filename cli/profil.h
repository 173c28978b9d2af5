// The learner's profile and the progress database, as the commands that read or write the
// learner's record take them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "learning/progression.h"

// --profil NOM.
void AjouterOptionProfil(std::vector<OptionLigne>& options, std::optional<std::string>& profil);

// Opens the progress database at its usual place; an unusable one is an ErreurDonnees carrying
// the database's message (status 1).
std::unique_ptr<Progression> OuvrirProgression(ReglagesApprentissage reglages = {});

// The profile given by --profil, created on first use; "Élève" when none is given.
Profil ProfilDemande(Progression& progression, const std::optional<std::string>& nom);
