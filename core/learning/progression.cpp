#include "learning/progression.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "learning/magasin.h"
#include "learning/sqlite.h"
#include "platform/system.h"
#include "text/causes.h"
#include "vocabulary/conversions.h"

namespace fs = std::filesystem;

ReponseDonnee ReponseA(const QuestionTiree& q, std::string donnee, bool juste, bool indice,
                       Instant moment) {
    ReponseDonnee r;
    r.moment = moment;
    r.verbe = q.verbe.Infinitif;
    r.sorte = SorteDuVerbe(q.verbe);
    r.forme = q.forme;
    r.attendue = q.reponse;
    r.donnee = std::move(donnee);
    r.juste = juste;
    r.indice = indice;
    return r;
}

std::string TexteIso(Instant moment) {
    using namespace std::chrono;
    const auto secondes = floor<seconds>(moment);
    const auto jour = floor<days>(secondes);
    const year_month_day date{jour};
    const hh_mm_ss heure{secondes - jour};
    std::array<char, 32> texte{};
    const int n = std::snprintf(
        texte.data(), texte.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(heure.hours().count()), static_cast<int>(heure.minutes().count()),
        static_cast<int>(heure.seconds().count()));
    return std::string(texte.data(), static_cast<std::size_t>(std::max(n, 0)));
}

std::string DecrireQuestionManquee(const QuestionManquee& q) {
    std::string texte = q.verbe + ", " + std::string(Label(q.forme.temps.mood())) + " " +
                        std::string(Label(q.forme.temps));
    if (q.forme.voix != Voice::Active) texte += ", " + std::string(Label(q.forme.voix));
    const std::string personne = DecrirePersonne(q.forme.nombre, q.forme.personne, q.forme.genre);
    if (!personne.empty()) texte += ", " + personne;
    if (q.forme.forme != SentenceForm::Affirmative)
        texte += ", forme " + std::string(Label(q.forme.forme));
    return texte;
}

fs::path Progression::CheminParDefaut() {
    const fs::path dossier = platform::UserDataFolder();
    return dossier.empty() ? fs::path() : dossier / "conjer" / "progres.sqlite";
}

std::string Progression::PourquoiSansChemin() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && !fs::path(home).is_absolute())
        return "La base des progrès n'a pas de place : HOME (« " + std::string(home) +
               " ») n'est pas un chemin absolu et XDG_DATA_HOME n'en donne pas, et les progrès "
               "ne peuvent pas être enregistrés.";
    return "La base des progrès n'a pas de place : ni XDG_DATA_HOME ni HOME ne sont définis, et "
           "les progrès ne peuvent pas être enregistrés.";
}

void Progression::Echec(std::string_view action, const std::exception& e) const {
    throw ErreurProgres(MessageBase(fichier_, std::string(action) + " : " + e.what() + "."));
}

Progression::Progression(fs::path fichier, ReglagesApprentissage reglages, AccesProgres acces)
    : fichier_(std::move(fichier)), reglages_(reglages), acces_(acces) {
    if (fichier_.empty()) throw ErreurProgres(PourquoiSansChemin());
    if (acces_ == AccesProgres::Consultation) {
        Consulter();
        return;
    }
    if (acces_ == AccesProgres::Lecture) {
        // A view writes nothing to a record that exists at the current version; one that does
        // not exist yet, or has an older schema, is first made so, as for writing.
        GarderFichier(fichier_, false);
        std::error_code e;
        if (fs::exists(fichier_, e)) {
            db_ = OuvrirBase(fichier_, true);
            if (VersionDeLaBase(*db_, fichier_) == VersionActuelle()) return;
            db_.reset();
        }
        Ouvrir(AccesProgres::Ecriture);
        db_.reset();
    }
    Ouvrir(acces_);
}

void Progression::Ouvrir(AccesProgres acces) {
    const bool lecture = acces == AccesProgres::Lecture;
    GarderFichier(fichier_, !lecture);
    db_ = OuvrirBase(fichier_, lecture);
    version_ = VersionDeLaBase(*db_, fichier_);
    if (!lecture) {
        MigrerBase(*db_, fichier_, version_);
        version_ = VersionActuelle();
    }
}

void Progression::Consulter() {
    GarderFichier(fichier_, false);
    std::error_code e;
    if (!fs::exists(fichier_, e))
        throw ErreurProgres(MessageBase(
            fichier_,
            "est inaccessible : " +
                CauseEnFrancais(std::make_error_code(std::errc::no_such_file_or_directory)) + "."));
    db_ = OuvrirBaseSansEcrire(fichier_);
    version_ = VersionDeLaBase(*db_, fichier_);
    if (version_ == 0)
        throw ErreurProgres(MessageBase(fichier_, "est vide : aucun profil n'y est enregistré."));
}

Progression::~Progression() = default;
