// The guard of the learner's record: the file is this program's SQLite database, undamaged, of a
// schema version it knows, before anything is read or written; and the migrations that bring an
// older schema to the current one. The messages are in French and name the file.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "learning/sqlite.h"

// The schema version the program writes: the number of migrations.
int VersionActuelle();

// "La base des progrès « fichier » quoi".
std::string MessageBase(const std::filesystem::path& fichier, std::string_view quoi);

// Checks that the file can be the record: a regular file or none (created, with its missing
// folders, for its owner only, when `creer`), holding an SQLite database or nothing. A link to
// nothing is named as such. Throws ErreurProgres, the file untouched.
void GarderFichier(const std::filesystem::path& fichier, bool creer);

// Opens the checked file, for reading and writing or for reading only, with the busy timeout.
// Writing refuses a read-only file. Reading only never changes the file, its journal mode
// included, and reads a file the process may not write. Throws ErreurProgres.
std::unique_ptr<Connexion> OuvrirBase(const std::filesystem::path& fichier, bool lectureSeule);

// Opens the checked file for reading only, as SQLite's read-only mode does, and leaves the file
// and its folder as they were: no WAL files are made beside it. A file without a WAL journal
// beside it is read as an unchanging file (no writer has it open); one with a journal is read
// with it. Throws ErreurProgres.
std::unique_ptr<Connexion> OuvrirBaseSansEcrire(const std::filesystem::path& fichier);

// The schema version of an undamaged database of this program (0 for an empty one). Throws
// ErreurProgres for a damaged file, another program's database, a version below 0 (damaged)
// or above the current one (a later program).
int VersionDeLaBase(Connexion& db, const std::filesystem::path& fichier);

// The SQL expression of a skill's "derniere_juste" column for a database of `version`, read
// without migrating it: the column itself, or for an older file what its migration computes.
std::string_view ColonneDerniereJuste(int version);

// Turns on WAL, so that the window and conjer-cli may write at the same time, and brings the
// schema from `version` (as VersionDeLaBase read it) to the current one in one transaction.
// Does nothing to an up-to-date database already in WAL. Throws ErreurProgres.
void MigrerBase(Connexion& db, const std::filesystem::path& fichier, int version);
