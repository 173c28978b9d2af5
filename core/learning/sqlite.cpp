#include "learning/sqlite.h"

#include "text/chemins.h"

namespace {

// The URI of a file, its special characters percent-encoded.
std::string Uri(const std::filesystem::path& fichier) {
    std::string uri = "file:";
    const std::u8string absolu = std::filesystem::absolute(fichier).generic_u8string();
    const std::string chemin(absolu.begin(), absolu.end());
    // A Windows path begins with its drive: file:/C:/...
    if (!chemin.starts_with('/')) uri += '/';
    for (const char c : chemin) {
        if (c == '?' || c == '#' || c == '%') {
            constexpr std::string_view Hex = "0123456789ABCDEF";
            const auto octet = static_cast<unsigned char>(c);
            uri += '%';
            uri += Hex[octet >> 4];
            uri += Hex[octet & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

Connexion::Connexion(const std::filesystem::path& fichier, Ouverture ouverture) {
    int code = SQLITE_OK;
    if (ouverture == Ouverture::Immuable) {
        code =
            sqlite3_open_v2((Uri(fichier) + "?immutable=1").c_str(), &db_,
                            SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    } else {
        const int acces =
            ouverture == Ouverture::Lecture ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        code =
            sqlite3_open_v2(TexteUtf8(fichier).c_str(), &db_, acces | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    if (code != SQLITE_OK) {
        const std::string texte = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw ErreurSqlite(code, texte);
    }
    sqlite3_extended_result_codes(db_, 0);
}

Connexion::~Connexion() { sqlite3_close(db_); }

bool Connexion::LectureSeule() const { return sqlite3_db_readonly(db_, "main") == 1; }

void Connexion::Verifier(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw ErreurSqlite(code, sqlite3_errmsg(db_));
}

void Connexion::Executer(std::string_view sql) {
    char* erreur = nullptr;
    const int code = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &erreur);
    if (code != SQLITE_OK) {
        const std::string texte = erreur ? erreur : sqlite3_errstr(code);
        sqlite3_free(erreur);
        throw ErreurSqlite(code, texte);
    }
}

std::int64_t Connexion::DernierId() const { return sqlite3_last_insert_rowid(db_); }

Requete::Requete(const Connexion& c, std::string_view sql) : c_(c) {
    c_.Verifier(
        sqlite3_prepare_v2(c.get(), sql.data(), static_cast<int>(sql.size()), &st_, nullptr));
}

Requete::~Requete() { sqlite3_finalize(st_); }

Requete& Requete::Lier(int i, std::int64_t v) {
    c_.Verifier(sqlite3_bind_int64(st_, i, v));
    return *this;
}
Requete& Requete::Lier(int i, double v) {
    c_.Verifier(sqlite3_bind_double(st_, i, v));
    return *this;
}
Requete& Requete::Lier(int i, std::string_view v) {
    c_.Verifier(sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
}

bool Requete::Ligne() {
    const int code = sqlite3_step(st_);
    c_.Verifier(code);
    return code == SQLITE_ROW;
}

std::int64_t Requete::Entier(int col) const { return sqlite3_column_int64(st_, col); }
double Requete::Reel(int col) const { return sqlite3_column_double(st_, col); }
std::string Requete::Texte(int col) const {
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, col));
    return t ? std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(st_, col)))
             : std::string();
}
bool Requete::Nul(int col) const { return sqlite3_column_type(st_, col) == SQLITE_NULL; }

Transaction::Transaction(Connexion& c) : c_(c) { c_.Executer("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!finie_) sqlite3_exec(c_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Valider() {
    c_.Executer("COMMIT");
    finie_ = true;
}
