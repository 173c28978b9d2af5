// The reason the system gives for a failure, as a French phrase for the user's messages.
#pragma once

#include <string>
#include <system_error>

// "permission refusée", "plus de place sur le disque", "nom trop long"...; a reason without a
// phrase of its own is named by its number.
std::string CauseEnFrancais(std::error_code cause);
