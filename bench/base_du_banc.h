// The learner's record the benchmarks read: 100,000 answers over the year before a given day,
// one in five wrong, and 100 skills with their memory state, written straight into a database
// that the program has created.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "learning/progression.h"

constexpr int ReponsesDuBanc = 100000;

inline void RemplirBaseDuBanc(const std::filesystem::path& fichier, Instant maintenant) {
    sqlite3* db = nullptr;
    sqlite3_open(fichier.c_str(), &db);
    const std::string debut = std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(maintenant.time_since_epoch()).count() -
        365 * 86400);
    const std::string sql =
        "BEGIN;"
        "WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
        std::to_string(ReponsesDuBanc - 1) +
        ") INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
        "personne, genre, forme, attendue, donnee, juste, indice) SELECT 1, " +
        debut +
        " + k * 315, 'appeler', 1, 4, 4 + k % 5, (k / 5) % 2, 1 + k % 2, 1 + k % 3, 1, 1, "
        "'j''appelle', CASE WHEN k % 5 = 0 THEN 'j''apelle' ELSE 'j''appelle' END, "
        "k % 5 != 0, 0 FROM n;"
        "WITH RECURSIVE s(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM s WHERE k < 99) "
        "INSERT INTO competences SELECT 1, 1 + k % 10, 1, 4 + (k / 10) % 5, (k / 50) % 2, 1, "
        "3.5 + k, 5, " +
        debut + ", " + debut + " + k * 86400, " + debut + " + k * 2 * 86400, 100, 80, 1 FROM s;" +
        "COMMIT;";
    char* erreur = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &erreur) != SQLITE_OK) {
        std::fprintf(stderr, "banc: %s\n", erreur ? erreur : "?");
        std::abort();
    }
    sqlite3_close(db);
}
