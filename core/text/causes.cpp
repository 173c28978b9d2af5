#include "text/causes.h"

namespace {

struct Phrase {
    std::errc cause;
    const char* texte;
};

constexpr Phrase Phrases[] = {
    {std::errc::permission_denied, "permission refusée"},
    {std::errc::operation_not_permitted, "opération non permise"},
    {std::errc::no_space_on_device, "plus de place sur le disque"},
    {std::errc::filename_too_long, "nom trop long"},
    {std::errc::too_many_symbolic_link_levels, "boucle de liens symboliques"},
    {std::errc::no_such_file_or_directory, "dossier ou fichier inexistant"},
    {std::errc::not_a_directory, "une partie du chemin n'est pas un dossier"},
    {std::errc::is_a_directory, "c'est un dossier"},
    {std::errc::read_only_file_system, "système de fichiers en lecture seule"},
    {std::errc::file_too_large, "fichier trop grand"},
    {std::errc::io_error, "erreur d'entrée-sortie"},
    {std::errc::no_such_device_or_address, "aucun programme ne lit ce tube"},
    {std::errc::broken_pipe, "le lecteur du tube est parti"},
    {std::errc::bad_file_descriptor, "sortie fermée"},
    {std::errc::text_file_busy, "fichier occupé"},
    {std::errc::device_or_resource_busy, "fichier occupé"},
    {std::errc::too_many_files_open, "trop de fichiers ouverts"},
    {std::errc::too_many_files_open_in_system, "trop de fichiers ouverts"},
    {std::errc::invalid_argument, "nom de fichier invalide"},
    {std::errc::file_exists, "le fichier a changé pendant l'écriture"},
    {std::errc::not_enough_memory, "mémoire insuffisante"},
    {std::errc::cross_device_link, "le fichier est sur un autre système de fichiers"},
};

}  // namespace

std::string CauseEnFrancais(std::error_code cause) {
    for (const Phrase& p : Phrases)
        if (cause == p.cause) return p.texte;
    return "erreur du système n° " + std::to_string(cause.value());
}
