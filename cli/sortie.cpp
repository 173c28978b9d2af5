#include "sortie.h"

#include <cerrno>

#include "drill/fichiersexercice.h"
#include "platform/system.h"
#include "verbes.h"

namespace {

std::error_code echecSortie;   // the standard output's first failure
std::error_code echecErreurs;  // the standard error's first failure

std::error_code DerniereErreur() {
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
}

std::string Raison(std::error_code cause) {
    if (cause == std::errc::no_space_on_device) return " : plus de place sur le disque";
    if (cause == std::errc::file_too_large) return " : fichier trop grand";
    if (cause == std::errc::bad_file_descriptor) return " : sortie fermée";
    if (cause == std::errc::io_error) return " : erreur d'entrée-sortie";
    return "";
}

// The standard output failed for `cause` (the first failure counts).
void NoterEchecSortie(std::error_code cause) {
    if (!echecSortie) echecSortie = cause;
}

}  // namespace

void PreparerSorties() { platform::ReportBrokenPipeAsError(); }

void EcrireFlux(std::FILE* fichier, std::string_view texte) {
    errno = 0;
    if (std::fwrite(texte.data(), 1, texte.size(), fichier) == texte.size() &&
        std::fflush(fichier) == 0)
        return;
    const std::error_code cause = DerniereErreur();
    if (fichier != stdout) {
        if (!echecErreurs) echecErreurs = cause;
        return;
    }
    NoterEchecSortie(cause);
    throw ErreurSortie("impossible d'écrire la sortie standard");
}

int SignalerErreurEcriture(const ErreurEcriture& erreur) {
    if (erreur.Fichier() == "-")
        NoterEchecSortie(erreur.Cause() ? erreur.Cause()
                                        : std::make_error_code(std::errc::io_error));
    else
        SignalerErreur(erreur.what());
    return 1;
}

int TerminerSorties(int statut) {
    errno = 0;
    if (std::fflush(stdout) != 0) NoterEchecSortie(DerniereErreur());
    if (echecSortie == std::errc::broken_pipe || echecErreurs == std::errc::broken_pipe)
        platform::EndAsBrokenPipe();
    if (echecSortie) {
        SignalerErreur("impossible d'écrire la sortie standard" + Raison(echecSortie));
        return 1;
    }
    return echecErreurs ? 1 : statut;
}
