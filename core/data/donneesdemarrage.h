// The data files the program needs from the start: the verb list and the model files of avoir
// and être, loaded and checked in one place for every front-end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/modelfile.h"
#include "data/verbe.h"

struct EtatFichierAuxiliaire {
    bool existe = false;
    bool formesAttendues = false;  // it holds the present indicative, first person singular
};

struct DonneesDemarrage {
    std::filesystem::path dossier;
    ChargementVerbes verbes;  // the list, whether its file was read, the problems of its lines
    TVerbe modele;            // the model verb of the regular conjugation
    FichiersModeles modeles;  // avoir.txt and être.txt open, no model file chosen yet
    EtatFichierAuxiliaire avoir;
    EtatFichierAuxiliaire etre;

    // The problems found, as French texts for the user, naming the file and the folder: an
    // unreadable verb list, the lines of the list that were skipped (the first five), what was
    // skipped of an overlong avoir.txt or être.txt, a missing or incomplete avoir.txt or
    // être.txt. Empty when all is well.
    std::vector<std::string> Problemes() const;
};

DonneesDemarrage ChargerDonnees(const std::filesystem::path& dossier);
