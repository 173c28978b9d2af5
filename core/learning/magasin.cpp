#include "learning/magasin.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "learning/progression.h"
#include "platform/system.h"
#include "text/causes.h"

namespace fs = std::filesystem;

namespace {

// "Cjer": marks a database as this program's.
constexpr std::int64_t IdApplication = 0x436A6572;
constexpr int AttenteVerrouMs = 5000;

// The migrations, in order: migration k brings the schema from version k to version k + 1.
constexpr std::array<std::string_view, 2> Migrations{
    R"sql(
CREATE TABLE profils(
    id INTEGER PRIMARY KEY,
    nom TEXT NOT NULL UNIQUE);
INSERT INTO profils(nom) VALUES('Élève');
CREATE TABLE reponses(
    id INTEGER PRIMARY KEY,
    profil INTEGER NOT NULL REFERENCES profils(id),
    moment INTEGER NOT NULL,
    verbe TEXT NOT NULL,
    voix INTEGER NOT NULL,
    mode INTEGER NOT NULL,
    temps INTEGER NOT NULL,
    compose INTEGER NOT NULL,
    nombre INTEGER NOT NULL,
    personne INTEGER NOT NULL,
    genre INTEGER NOT NULL,
    forme INTEGER NOT NULL,
    attendue TEXT NOT NULL,
    donnee TEXT NOT NULL,
    juste INTEGER NOT NULL,
    indice INTEGER NOT NULL);
CREATE INDEX reponses_profil_moment ON reponses(profil, moment);
CREATE TABLE competences(
    profil INTEGER NOT NULL REFERENCES profils(id),
    sorte INTEGER NOT NULL,
    voix INTEGER NOT NULL,
    temps INTEGER NOT NULL,
    compose INTEGER NOT NULL,
    forme INTEGER NOT NULL,
    stabilite REAL NOT NULL,
    difficulte REAL NOT NULL,
    premiere INTEGER NOT NULL,
    derniere INTEGER NOT NULL,
    echeance INTEGER NOT NULL,
    reponses INTEGER NOT NULL,
    justes INTEGER NOT NULL,
    PRIMARY KEY(profil, sorte, voix, temps, compose, forme)) WITHOUT ROWID;
)sql",
    // Whether the last answer of a skill was right without a hint; for the skills of an older
    // file, taken from the answer recorded at the skill's last instant (none when not found).
    R"sql(
ALTER TABLE competences ADD COLUMN derniere_juste INTEGER;
UPDATE competences SET derniere_juste = (
    SELECT r.juste AND NOT r.indice FROM reponses r
    WHERE r.profil = competences.profil AND r.moment = competences.derniere
      AND r.voix = competences.voix AND r.temps = competences.temps
      AND r.compose = competences.compose AND r.forme = competences.forme
    ORDER BY r.id DESC LIMIT 1);
)sql",
};

// The value that the second migration gives the column, for reading an older file as it is.
constexpr std::string_view DerniereJusteCalculee = R"sql((
    SELECT r.juste AND NOT r.indice FROM reponses r
    WHERE r.profil = competences.profil AND r.moment = competences.derniere
      AND r.voix = competences.voix AND r.temps = competences.temps
      AND r.compose = competences.compose AND r.forme = competences.forme
    ORDER BY r.id DESC LIMIT 1))sql";

constexpr std::string_view Endommagee =
    "est endommagée : les progrès ne sont pas enregistrés, et le fichier est laissé tel quel.";

// The first bytes of every SQLite database.
constexpr std::string_view EnTeteSqlite{"SQLite format 3\0", 16};

enum class Contenu { Vide, Sqlite, Autre, Illisible };

Contenu ContenuDe(const fs::path& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    if (!f) return Contenu::Illisible;
    std::array<char, 16> tete{};
    f.read(tete.data(), tete.size());
    const auto lus = static_cast<std::size_t>(f.gcount());
    if (lus == 0) return Contenu::Vide;
    return std::string_view(tete.data(), lus) == EnTeteSqlite ? Contenu::Sqlite : Contenu::Autre;
}

std::string Fichier(const fs::path& fichier, std::string_view quoi) {
    return "Le fichier « " + fichier.string() + " » " + std::string(quoi);
}

[[noreturn]] void Echec(const fs::path& fichier, std::string_view action, const std::exception& e) {
    throw ErreurProgres(MessageBase(fichier, std::string(action) + " : " + e.what() + "."));
}

// A link whose target does not exist: neither created through nor called unreadable.
void RefuserLienMort(const fs::path& fichier) {
    std::error_code e;
    if (!fs::is_symlink(fs::symlink_status(fichier, e)) || fs::exists(fichier, e)) return;
    const fs::path cible = fs::read_symlink(fichier, e);
    throw ErreurProgres(Fichier(fichier, "est un lien vers « " + cible.string() +
                                             " », qui n'existe pas : les progrès ne peuvent pas "
                                             "y être enregistrés."));
}

void Creer(const fs::path& fichier) {
    if (const auto e = platform::CreateOwnerOnlyFolders(fichier.parent_path()))
        throw ErreurProgres(MessageBase(fichier, "ne peut pas être créée : " + e.message() + "."));
    platform::OutputFile nouveau;
    const auto e = nouveau.CreateNew(fichier, true);
    if (e && e != std::errc::file_exists)
        throw ErreurProgres(MessageBase(fichier, "ne peut pas être créée : " + e.message() + "."));
}

std::unique_ptr<Connexion> Preparee(std::unique_ptr<Connexion> db) {
    sqlite3_busy_timeout(db->get(), AttenteVerrouMs);
    sqlite3_db_config(db->get(), SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
    return db;
}

// A view of a file the process may write opens it for writing but changes nothing (query_only):
// so it cleans up the files beside it that WAL makes, as the last connection does. A file it may
// not write is opened read-only; when WAL's shared-memory file cannot be made beside it (a
// read-only folder) and no writer left a journal, it is read as an unchanging file.
std::unique_ptr<Connexion> OuvrirConnexion(const fs::path& fichier, bool lectureSeule) {
    using Ouverture = Connexion::Ouverture;
    if (!lectureSeule) return Preparee(std::make_unique<Connexion>(fichier));
    if (!platform::CheckWritable(fichier)) {
        auto db = Preparee(std::make_unique<Connexion>(fichier));
        db->Executer("PRAGMA query_only=1");
        return db;
    }
    auto db = Preparee(std::make_unique<Connexion>(fichier, Ouverture::Lecture));
    try {
        db->Executer("SELECT COUNT(*) FROM sqlite_master");
        return db;
    } catch (const ErreurSqlite& e) {
        std::error_code absent;
        const bool sansMemoirePartagee = e.code() == SQLITE_CANTOPEN || e.code() == SQLITE_READONLY;
        if (!sansMemoirePartagee || fs::exists(fs::path(fichier) += "-wal", absent)) throw;
    }
    return Preparee(std::make_unique<Connexion>(fichier, Ouverture::Immuable));
}

}  // namespace

int VersionActuelle() { return static_cast<int>(Migrations.size()); }

std::string MessageBase(const fs::path& fichier, std::string_view quoi) {
    return "La base des progrès « " + fichier.string() + " » " + std::string(quoi);
}

void GarderFichier(const fs::path& fichier, bool creer) {
    RefuserLienMort(fichier);
    std::error_code erreur;
    const platform::FileState etat = platform::StateOf(fichier, erreur);
    if (erreur)
        throw ErreurProgres(
            MessageBase(fichier, "est inaccessible : " + CauseEnFrancais(erreur) + "."));
    if (etat.kind == platform::FileKind::Missing) {
        if (creer) Creer(fichier);
    } else if (etat.kind != platform::FileKind::Regular) {
        throw ErreurProgres(Fichier(fichier,
                                    "n'est pas un fichier ordinaire : les progrès ne "
                                    "peuvent pas y être enregistrés."));
    }
    switch (etat.kind == platform::FileKind::Missing && !creer ? Contenu::Vide
                                                               : ContenuDe(fichier)) {
        case Contenu::Illisible:
            throw ErreurProgres(MessageBase(fichier, "ne peut pas être lue : accès refusé."));
        case Contenu::Autre:
            throw ErreurProgres(Fichier(fichier,
                                        "n'est pas une base de données SQLite : les "
                                        "progrès ne sont pas enregistrés, et le fichier "
                                        "est laissé tel quel."));
        default:
            break;
    }
}

std::unique_ptr<Connexion> OuvrirBase(const fs::path& fichier, bool lectureSeule) {
    std::unique_ptr<Connexion> db;
    try {
        db = OuvrirConnexion(fichier, lectureSeule);
    } catch (const ErreurSqlite& e) {
        Echec(fichier, "ne peut pas être ouverte", e);
    }
    if (!lectureSeule && db->LectureSeule())
        throw ErreurProgres(
            MessageBase(fichier,
                        "est en lecture seule : les progrès ne peuvent pas être enregistrés, et le "
                        "fichier est laissé tel quel."));
    return db;
}

std::unique_ptr<Connexion> OuvrirBaseSansEcrire(const fs::path& fichier) {
    using Ouverture = Connexion::Ouverture;
    std::error_code absent;
    const bool journal = fs::exists(fs::path(fichier) += "-wal", absent);
    try {
        if (!journal) return Preparee(std::make_unique<Connexion>(fichier, Ouverture::Immuable));
        auto db = Preparee(std::make_unique<Connexion>(fichier, Ouverture::Lecture));
        db->Executer("SELECT COUNT(*) FROM sqlite_master");
        return db;
    } catch (const ErreurSqlite& e) {
        Echec(fichier, "ne peut pas être ouverte", e);
    }
}

std::string_view ColonneDerniereJuste(int version) {
    return version >= 2 ? "derniere_juste" : DerniereJusteCalculee;
}

int VersionDeLaBase(Connexion& db, const fs::path& fichier) {
    std::int64_t id = 0, version = 0, tables = 0;
    try {
        Requete controle(db, "PRAGMA quick_check(1)");
        if (!controle.Ligne() || controle.Texte(0) != "ok")
            throw ErreurProgres(MessageBase(fichier, Endommagee));
        Requete app(db, "PRAGMA application_id");
        if (app.Ligne()) id = app.Entier(0);
        Requete v(db, "PRAGMA user_version");
        if (v.Ligne()) version = v.Entier(0);
        Requete t(db, "SELECT COUNT(*) FROM sqlite_master");
        if (t.Ligne()) tables = t.Entier(0);
    } catch (const ErreurSqlite& e) {
        if (e.code() == SQLITE_CORRUPT || e.code() == SQLITE_NOTADB)
            throw ErreurProgres(MessageBase(fichier, Endommagee));
        Echec(fichier, "ne peut pas être lue", e);
    }
    const bool vierge = id == 0 && version == 0 && tables == 0;
    if (!vierge && id != IdApplication)
        throw ErreurProgres(Fichier(fichier,
                                    "est une base de données SQLite d'un autre "
                                    "programme : les progrès ne sont pas enregistrés, et "
                                    "le fichier est laissé tel quel."));
    if (version < 0 || (version == 0 && tables != 0))
        throw ErreurProgres(MessageBase(fichier, Endommagee));
    if (version > VersionActuelle())
        throw ErreurProgres(
            MessageBase(fichier,
                        "vient d'une version plus récente du programme : elle est laissée telle "
                        "quelle."));
    return static_cast<int>(version);
}

void MigrerBase(Connexion& db, const fs::path& fichier, int version) {
    try {
        bool wal = false;
        {
            Requete mode(db, "PRAGMA journal_mode");
            wal = mode.Ligne() && mode.Texte(0) == "wal";
        }
        if (wal && version == VersionActuelle()) return;
        if (!wal) db.Executer("PRAGMA journal_mode=WAL");
        if (version == VersionActuelle()) return;
        Transaction t(db);
        // Another program may have migrated it while this one waited for the lock.
        Requete v(db, "PRAGMA user_version");
        std::int64_t actuelle = v.Ligne() ? v.Entier(0) : 0;
        if (actuelle < 0 || actuelle > VersionActuelle())
            throw ErreurProgres(MessageBase(fichier, Endommagee));
        for (; actuelle < VersionActuelle(); ++actuelle)
            db.Executer(Migrations[static_cast<std::size_t>(actuelle)]);
        db.Executer("PRAGMA application_id=" + std::to_string(IdApplication));
        db.Executer("PRAGMA user_version=" + std::to_string(actuelle));
        t.Valider();
    } catch (const ErreurSqlite& e) {
        Echec(fichier, "ne peut pas être préparée", e);
    }
}
