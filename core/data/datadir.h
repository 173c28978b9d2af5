// Where the programs find their data files: beside the executable (build tree), or in
// ../share/conjer relative to it (installed tree). No absolute folder is compiled in, so an
// installed tree can be moved as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The data folder chosen and every folder that was tried, in the order tried.
struct EmplacementDonnees {
    std::filesystem::path dossier;
    std::vector<std::filesystem::path> cherches;
};

// The path of the running executable; empty when the system cannot tell.
std::filesystem::path CheminExecutable();

// The folders that may hold the data files of the program at `executable`, in the order they
// are tried: the executable's own folder, then ../share/conjer beside it.
std::vector<std::filesystem::path> DossiersCandidats(const std::filesystem::path& executable);

// The first candidate folder that holds the verb list, else the first candidate.
EmplacementDonnees ChercherDossierDonnees(const std::filesystem::path& executable);
// The same for the running executable (the working folder standing for its folder when the
// system cannot tell where it is).
EmplacementDonnees ChercherDossierDonnees();

// The French lines that name the folders searched, one per line, for the messages about a
// missing data file; empty when a single folder was searched, which the message names already.
std::string TexteDossiersCherches(const std::vector<std::filesystem::path>& cherches);
