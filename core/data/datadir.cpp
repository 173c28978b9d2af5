#include "data/datadir.h"

#include <system_error>

#include "data/verbe.h"
#include "platform/system.h"

namespace fs = std::filesystem;

fs::path CheminExecutable() { return platform::ExecutablePath(); }

std::vector<fs::path> DossiersCandidats(const fs::path& executable) {
    const fs::path dossier = executable.parent_path();
    return {dossier, (dossier / ".." / "share" / "conjer").lexically_normal()};
}

EmplacementDonnees ChercherDossierDonnees(const fs::path& executable) {
    EmplacementDonnees emplacement{{}, DossiersCandidats(executable)};
    emplacement.dossier = emplacement.cherches.front();
    for (const fs::path& dossier : emplacement.cherches) {
        std::error_code ec;
        if (fs::is_regular_file(dossier / NomFichierVerbes, ec)) {
            emplacement.dossier = dossier;
            break;
        }
    }
    return emplacement;
}

EmplacementDonnees ChercherDossierDonnees() {
    fs::path executable = CheminExecutable();
    if (executable.empty()) {
        std::error_code ec;
        executable = fs::current_path(ec) / "conjer";
    }
    return ChercherDossierDonnees(executable);
}

std::string TexteDossiersCherches(const std::vector<fs::path>& cherches) {
    if (cherches.size() < 2) return {};
    std::string texte = "Dossiers cherchés, dans l'ordre :";
    for (const fs::path& dossier : cherches) texte += "\n- " + dossier.string();
    return texte;
}
