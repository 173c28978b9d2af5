// Where the program finds its data files.
#pragma once

#include <filesystem>

// The folder of the running executable, where the build and the installation put the data files.
std::filesystem::path DossierExecutable();
