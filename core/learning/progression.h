// The learner's record: profiles, every answer given, and the memory state of each skill, kept
// in one SQLite database per user ($XDG_DATA_HOME/conjer/progres.sqlite).
//
// This facade is built in files by job: the guard of the file and the migrations
// (learning/magasin.h), the profiles (profils.cpp, their names in learning/nomprofil.h), the
// recording of answers (enregistrement.cpp, with the scheduling step, a pure function, in
// learning/planification.h), and what is read back (lectures.cpp).
//
// Every answer is written, with the update of its skill, in a transaction of its own as soon as
// it is given, so that nothing answered is lost when a program stops; the window and conjer-cli
// may write at the same time (WAL, and a busy timeout). A file that is not a database of this
// program, or is damaged, or cannot be written, is refused with a French message naming it, and
// is never changed, replaced or deleted.
//
// How a front-end uses it:
//   - at start, `Progression progres;` (an ErreurProgres: show its message, run the drills
//     unrecorded); `ProfilNomme(ProfilInitial)` or the profile chosen gives the profile's id;
//   - a drill records each answer from its séance: `seance.SurReponse([&](const ReponseEvaluee&
//     r) { progres.Enregistrer(id, ReponseA(r.question, r.donnee, r.juste, indice, now)); });`
//   - a review is a `Revision` (learning/revision.h), which records its answers itself;
//   - a view that only reads (the progress, the list of profiles) opens it with
//     AccesProgres::Lecture: nothing is written, a read-only file is read, and a writer at work
//     is waited for within the busy timeout;
//   - a progress window reads TotalReponses, Jours (30 or 365 days), ErreursFrequentes, and
//     BilanDeLaSelection (learning/bilan.h) over Competences for the grid of skills.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drill/exercice.h"
#include "learning/assiduite.h"
#include "learning/competence.h"
#include "learning/instants.h"
#include "learning/memoire.h"

// The progress database cannot be used; the message is in French and names the file.
class ErreurProgres : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A profile name refused (learning/nomprofil.h); the message says why.
class ErreurNomProfil : public ErreurProgres {
  public:
    using ErreurProgres::ErreurProgres;
};

// Whether the record is opened to write answers and profiles, only to be viewed, or only to be
// consulted as someone else's file (a class report reads the learners' files): never created,
// migrated nor written, its folder left as it was, an older schema read as it is.
enum class AccesProgres { Ecriture, Lecture, Consultation };

// The bytes of a given answer kept in the record; a longer answer (wrong, since no conjugated
// form is that long) is cut at the last whole character before the bound.
inline constexpr std::size_t LongueurMaxReponseStockee = 4096;

inline constexpr std::string_view ProfilInitial = "Élève";

struct Profil {
    std::int64_t id = 0;
    std::string nom;
    bool operator==(const Profil&) const = default;
};

// One answer, as the drill or the review gave it.
struct ReponseDonnee {
    Instant moment;
    std::string verbe;                // the infinitive as the list names it ("en aller")
    std::optional<SorteVerbe> sorte;  // the kind of the verb; none updates no skill
    FormeQuestion forme;
    std::string attendue;
    std::string donnee;
    bool juste = false;
    bool indice = false;  // a hint was shown before the answer
};

// The answer to a drawn question.
ReponseDonnee ReponseA(const QuestionTiree& question, std::string donnee, bool juste, bool indice,
                       Instant moment);

// What the database holds on a skill.
struct EtatCompetence {
    Competence competence;
    EtatMemoire memoire;
    Instant derniere;  // the last answer
    Instant echeance;  // when it is due again
    int reponses = 0;
    int justes = 0;  // right without a hint
    // Whether the last answer was right without a hint; none when an older file did not keep it.
    std::optional<bool> derniereJuste;
    // Due at `maintenant`: its due date is reached, or its last answer is later than
    // `maintenant` (given while the clock was ahead, whose plan cannot be trusted).
    bool Due(Instant maintenant) const { return echeance <= maintenant || derniere > maintenant; }
};

struct JourProgres {
    std::string date;  // local date, YYYY-MM-DD
    int reponses = 0;
    int justes = 0;  // right without a hint
};

// One answer as the record keeps it, for the learner's own export (learning/exportcsv.h).
struct ReponseEnregistree {
    std::string date;  // local date and time, "2026-12-18T09:30:00"; empty when out of range
    std::string verbe;
    FormeQuestion forme;
    std::string attendue;
    std::string donnee;
    bool juste = false;   // as the drill judged it, hint or not
    bool indice = false;  // a hint was shown before the answer
    bool operator==(const ReponseEnregistree&) const = default;
};

// A question answered wrong, in every category of its form.
struct QuestionManquee {
    std::string verbe;
    FormeQuestion forme;
    std::string attendue;
    int fois = 0;  // how many wrong answers, for the most frequent mistakes
    bool operator==(const QuestionManquee&) const = default;
};

// "appeler, indicatif futur simple, 1ère pers sg" and the like, ", forme négative" at the end of
// a form other than the affirmative: the question as the lists of mistakes show it.
std::string DecrireQuestionManquee(const QuestionManquee& question);

struct ReglagesApprentissage {
    double retentionVoulue = 0.9;  // chance of recall at which a skill falls due
    int nouvellesParJour = 20;     // skills practised for the first time, per day and profile
};

class Connexion;

class Progression {
  public:
    // $XDG_DATA_HOME/conjer/progres.sqlite, or ~/.local/share/conjer/progres.sqlite; empty
    // when neither variable is set (the constructor then refuses it).
    static std::filesystem::path CheminParDefaut();

    // The reason CheminParDefaut is empty, as a French message.
    static std::string PourquoiSansChemin();

    // Opens the database, creating it (readable by its owner only, with the profile "Élève")
    // when the file does not exist, and bringing an older schema to the current one. Throws
    // ErreurProgres when the file cannot be opened, is not a database of this program, is
    // damaged (a schema version below 0 included), was written by a later version, or is
    // read-only and opened for writing. Opened for reading, it is never written once it exists
    // at the current version; its writes then fail with ErreurProgres. Opened for consultation,
    // a missing file, an empty database or one of a later version is an ErreurProgres, and the
    // file is never written.
    explicit Progression(std::filesystem::path fichier = CheminParDefaut(),
                         ReglagesApprentissage reglages = {},
                         AccesProgres acces = AccesProgres::Ecriture);
    ~Progression();
    Progression(const Progression&) = delete;
    Progression& operator=(const Progression&) = delete;

    const std::filesystem::path& Fichier() const { return fichier_; }
    const ReglagesApprentissage& Reglages() const { return reglages_; }
    bool LectureSeule() const { return acces_ != AccesProgres::Ecriture; }

    // --- Profiles: names are normalised as learning/nomprofil.h says; a name refused there is
    // an ErreurNomProfil, a name in use an ErreurProgres (their messages say why). ----------
    std::vector<Profil> Profils() const;  // in the order of their creation
    std::optional<Profil> TrouverProfil(std::string_view nom) const;
    Profil CreerProfil(std::string_view nom);
    // The profile of that name, created when it does not exist yet.
    Profil ProfilNomme(std::string_view nom);
    void RenommerProfil(std::int64_t id, std::string_view nouveauNom);
    // Deletes the profile with its answers and skills; the last profile cannot be deleted.
    void SupprimerProfil(std::int64_t id);

    // --- Answers --------------------------------------------------------------------------------
    // Stores the answer and, for a verb a skill is about, updates the skill's memory (as
    // Planifier computes it); both in one transaction. The answer given is kept up to
    // LongueurMaxReponseStockee bytes. Throws ErreurProgres when the database cannot be written
    // or the answer's instant is outside the years 1970 to 9999 (a clock set wrong).
    void Enregistrer(std::int64_t profil, const ReponseDonnee& reponse);

    // --- What a review reads --------------------------------------------------------------------
    std::vector<EtatCompetence> Competences(std::int64_t profil) const;
    // Skills answered for the first time on the local day of `maintenant`.
    int NouvellesDuJour(std::int64_t profil, Instant maintenant) const;
    // The questions answered wrong within `jours` days before `maintenant` and not answered
    // right since, the oldest mistake first. Both follow the order the answers were recorded
    // in, not their dates: the period begins after the last answer dated before it, so answers
    // dated by a clock that was ahead keep their place among the others.
    std::vector<QuestionManquee> ErreursARevoir(std::int64_t profil, Instant maintenant,
                                                int jours = 30) const;

    // --- Progress -------------------------------------------------------------------------------
    // A right answer given after a hint is not counted right in what follows: it counts among
    // the mistakes.
    struct Totaux {
        int reponses = 0;
        int justes = 0;
    };
    Totaux TotalReponses(std::int64_t profil) const;
    // Answers and right answers by local day, over the `jours` days up to `maintenant`; days
    // without answers are left out.
    std::vector<JourProgres> Jours(std::int64_t profil, Instant maintenant, int jours) const;
    // Every answer of the profile, in the order they were recorded; rows whose categories are
    // out of range (changed by another program) are left out.
    std::vector<ReponseEnregistree> Reponses(std::int64_t profil) const;
    // The questions answered wrong most often, the most frequent first.
    std::vector<QuestionManquee> ErreursFrequentes(std::int64_t profil, int nombre) const;
    // The learner's days in a row with answers up to `maintenant`, and the answers of its local
    // day (learning/assiduite.h).
    Assiduite AssiduiteDe(std::int64_t profil, Instant maintenant) const;
    // The local days on which the learner answered at least once.
    int JoursDePratique(std::int64_t profil) const;

  private:
    [[noreturn]] void Echec(std::string_view action, const std::exception& e) const;
    void Ouvrir(AccesProgres acces);
    void Consulter();
    void MettreAJourCompetence(std::int64_t profil, const ReponseDonnee& reponse);

    std::filesystem::path fichier_;
    ReglagesApprentissage reglages_;
    AccesProgres acces_ = AccesProgres::Ecriture;
    int version_ = 0;  // the schema version of the open database
    std::unique_ptr<Connexion> db_;
};

// The ISO 8601 text of an instant, in UTC ("2026-12-15T14:03:00Z").
std::string TexteIso(Instant moment);
