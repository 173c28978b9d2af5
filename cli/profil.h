// The learner's profile and the progress database, as the commands that read or write the
// learner's record take them.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arguments.h"
#include "learning/progression.h"

// A profile that does not exist, or a change of the profiles the record refuses (status 2).
class ErreurProfil : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// --profil NOM.
void AjouterOptionProfil(std::vector<OptionLigne>& options, std::optional<std::string>& profil);

// Opens the progress database at its usual place, to write or only to view; an unusable one is
// an ErreurDonnees carrying the database's message (status 1).
std::unique_ptr<Progression> OuvrirProgression(ReglagesApprentissage reglages = {},
                                               AccesProgres acces = AccesProgres::Ecriture);

// The profile given by --profil, which must exist (otherwise an ErreurProfil listing the
// profiles and saying how to create one); "Élève" when none is given, created when it does not
// exist. A name the record refuses is an ErreurUsage (status 64). Opened only to view, "Élève"
// is not created: it is shown with no answers (id 0).
Profil ProfilDemande(Progression& progression, const std::optional<std::string>& nom);
