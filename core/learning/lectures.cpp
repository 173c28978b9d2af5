// What is read back from the learner's record: the skills, the mistakes, the totals and the
// answers by day. Rows changed by another program may hold anything: those whose categories are
// out of range are left out.
#include <algorithm>
#include <map>
#include <tuple>

#include "learning/magasin.h"
#include "learning/progression.h"
#include "learning/sqlite.h"
#include "vocabulary/conversions.h"

namespace {

bool Entre(std::int64_t v, std::int64_t min, std::int64_t max) { return v >= min && v <= max; }

// The categories stored in those columns make a tense, a voice and a form that exist; a row
// changed by another program may hold anything.
bool CategoriesValides(const Requete& r, int voix, int temps, int compose, int forme) {
    return Entre(r.Entier(voix), 1, 3) && Entre(r.Entier(temps), 0, SimpleTenseCount - 1) &&
           Entre(r.Entier(compose), 0, 1) && Entre(r.Entier(forme), 1, 4) &&
           !(r.Entier(compose) == 1 &&
             r.Entier(temps) == static_cast<int>(SimpleTense::ParticiplePast));
}

// The form stored from column `col` on: voice, tense, compound, number, person, gender, form;
// none when a value is out of its range.
std::optional<FormeQuestion> FormeDeLaLigne(const Requete& r, int col) {
    if (!CategoriesValides(r, col, col + 1, col + 2, col + 6) || !Entre(r.Entier(col + 3), 0, 2) ||
        !Entre(r.Entier(col + 4), 0, 3) || !Entre(r.Entier(col + 5), 1, 2))
        return std::nullopt;
    FormeQuestion f;
    f.voix = static_cast<Voice>(r.Entier(col));
    f.temps = Tense{static_cast<SimpleTense>(r.Entier(col + 1)),
                    r.Entier(col + 2) ? TenseKind::Compound : TenseKind::Simple};
    f.nombre = static_cast<Number>(r.Entier(col + 3));
    f.personne = static_cast<Person>(r.Entier(col + 4));
    f.genre = static_cast<Gender>(r.Entier(col + 5));
    f.forme = static_cast<SentenceForm>(r.Entier(col + 6));
    return f;
}

auto CleQuestion(const std::string& verbe, const FormeQuestion& f) {
    return std::tuple(verbe, static_cast<int>(f.voix), static_cast<int>(f.temps.simple),
                      static_cast<int>(f.temps.kind), static_cast<int>(f.nombre),
                      static_cast<int>(f.personne), static_cast<int>(f.genre),
                      static_cast<int>(f.forme));
}

struct ReponseLue {
    QuestionManquee question;
    bool juste = false;
};

// The answers of a period, the last recorded first. The period begins after the last answer
// dated before `debut`, in the order the answers were recorded: answers dated by a clock set
// ahead, then back, keep their place among the others.
std::vector<ReponseLue> ReponsesDeLaPeriode(const Connexion& db, std::int64_t profil,
                                            std::int64_t debut) {
    // "+profil": walk the table from its last row rather than sort the profile's answers.
    Requete r(db,
              "SELECT moment, verbe, voix, temps, compose, nombre, personne, genre, forme, "
              "attendue, juste FROM reponses WHERE +profil = ?1 ORDER BY id DESC");
    r.Lier(1, profil);
    std::vector<ReponseLue> reponses;
    while (r.Ligne() && r.Entier(0) >= debut)
        if (const auto forme = FormeDeLaLigne(r, 2))
            reponses.push_back({{r.Texte(1), *forme, r.Texte(9), 1}, r.Entier(10) != 0});
    return reponses;
}

}  // namespace

std::vector<EtatCompetence> Progression::Competences(std::int64_t profil) const {
    try {
        std::vector<EtatCompetence> etats;
        Requete r(*db_,
                  "SELECT sorte, voix, temps, compose, forme, stabilite, difficulte, derniere, "
                  "echeance, reponses, justes, " +
                      std::string(ColonneDerniereJuste(version_)) +
                      " FROM competences WHERE profil = ?1");
        r.Lier(1, profil);
        while (r.Ligne()) {
            if (!Entre(r.Entier(0), 1, 1000) || !SorteConnue(static_cast<int>(r.Entier(0))) ||
                !CategoriesValides(r, 1, 2, 3, 4))
                continue;
            EtatCompetence e;
            e.competence = {static_cast<SorteVerbe>(r.Entier(0)), static_cast<Voice>(r.Entier(1)),
                            Tense{static_cast<SimpleTense>(r.Entier(2)),
                                  r.Entier(3) ? TenseKind::Compound : TenseKind::Simple},
                            static_cast<SentenceForm>(r.Entier(4))};
            e.memoire = {r.Reel(5), r.Reel(6)};
            e.derniere = DeSecondes(r.Entier(7));
            e.echeance = DeSecondes(r.Entier(8));
            e.reponses = static_cast<int>(r.Entier(9));
            e.justes = static_cast<int>(r.Entier(10));
            if (!r.Nul(11)) e.derniereJuste = r.Entier(11) != 0;
            etats.push_back(e);
        }
        std::sort(etats.begin(), etats.end(),
                  [](const auto& a, const auto& b) { return a.competence < b.competence; });
        return etats;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

int Progression::NouvellesDuJour(std::int64_t profil, Instant maintenant) const {
    try {
        Requete r(
            *db_,
            "SELECT COUNT(*) FROM competences WHERE profil = ?1 AND premiere >= ?2 - 86400 AND "
            "date(premiere, 'unixepoch', 'localtime') = date(?2, 'unixepoch', 'localtime')");
        r.Lier(1, profil).Lier(2, Secondes(maintenant));
        return r.Ligne() ? static_cast<int>(r.Entier(0)) : 0;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

std::vector<QuestionManquee> Progression::ErreursARevoir(std::int64_t profil, Instant maintenant,
                                                         int jours) const {
    try {
        const auto reponses = ReponsesDeLaPeriode(
            *db_, profil, Secondes(maintenant) - std::int64_t{jours} * SecondesParJour);
        // One pass over the answers of the period, in the order they were given: a wrong answer
        // puts its question on the list, a right one after it takes it off.
        std::map<decltype(CleQuestion({}, {})), std::size_t> enCours;
        std::vector<std::optional<QuestionManquee>> liste;
        for (auto r = reponses.rbegin(); r != reponses.rend(); ++r) {
            const auto cle = CleQuestion(r->question.verbe, r->question.forme);
            const auto it = enCours.find(cle);
            if (r->juste) {
                if (it != enCours.end()) {
                    liste[it->second].reset();
                    enCours.erase(it);
                }
            } else if (it != enCours.end()) {
                ++liste[it->second]->fois;
            } else {
                enCours.emplace(cle, liste.size());
                liste.push_back(r->question);
            }
        }
        std::vector<QuestionManquee> erreurs;
        for (auto& q : liste)
            if (q) erreurs.push_back(std::move(*q));
        return erreurs;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

Progression::Totaux Progression::TotalReponses(std::int64_t profil) const {
    try {
        Requete r(*db_,
                  "SELECT COUNT(*), COALESCE(SUM(juste AND NOT indice), 0) FROM reponses "
                  "WHERE profil = ?1");
        r.Lier(1, profil);
        if (!r.Ligne()) return {};
        return {static_cast<int>(r.Entier(0)), static_cast<int>(r.Entier(1))};
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

std::vector<JourProgres> Progression::Jours(std::int64_t profil, Instant maintenant,
                                            int jours) const {
    try {
        Requete r(*db_,
                  "SELECT date(moment, 'unixepoch', 'localtime') AS jour, COUNT(*), "
                  "SUM(juste AND NOT indice) "
                  "FROM reponses WHERE profil = ?1 AND moment > ?2 AND moment <= ?3 "
                  "GROUP BY jour ORDER BY jour");
        const std::int64_t fin = Secondes(maintenant);
        r.Lier(1, profil).Lier(2, fin - std::int64_t{jours} * SecondesParJour).Lier(3, fin);
        std::vector<JourProgres> resultat;
        while (r.Ligne())
            resultat.push_back(
                {r.Texte(0), static_cast<int>(r.Entier(1)), static_cast<int>(r.Entier(2))});
        return resultat;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

std::vector<ReponseEnregistree> Progression::Reponses(std::int64_t profil) const {
    try {
        Requete r(*db_,
                  "SELECT strftime('%Y-%m-%dT%H:%M:%S', moment, 'unixepoch', 'localtime'), verbe, "
                  "voix, temps, compose, nombre, personne, genre, forme, attendue, donnee, juste, "
                  "indice FROM reponses WHERE profil = ?1 ORDER BY id");
        r.Lier(1, profil);
        std::vector<ReponseEnregistree> reponses;
        while (r.Ligne())
            if (const auto forme = FormeDeLaLigne(r, 2))
                reponses.push_back({r.Texte(0), r.Texte(1), *forme, r.Texte(9), r.Texte(10),
                                    r.Entier(11) != 0, r.Entier(12) != 0});
        return reponses;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

std::vector<QuestionManquee> Progression::ErreursFrequentes(std::int64_t profil, int nombre) const {
    try {
        Requete r(*db_,
                  "SELECT verbe, voix, temps, compose, nombre, personne, genre, forme, "
                  "MAX(attendue), COUNT(*) AS fois FROM reponses "
                  "WHERE profil = ?1 AND (juste = 0 OR indice = 1) "
                  "GROUP BY verbe, voix, temps, compose, nombre, personne, genre, forme "
                  "ORDER BY fois DESC, MAX(id) DESC LIMIT ?2");
        r.Lier(1, profil).Lier(2, nombre);
        std::vector<QuestionManquee> resultat;
        while (r.Ligne())
            if (const auto forme = FormeDeLaLigne(r, 1))
                resultat.push_back({r.Texte(0), *forme, r.Texte(8), static_cast<int>(r.Entier(9))});
        return resultat;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

Assiduite Progression::AssiduiteDe(std::int64_t profil, Instant maintenant) const {
    try {
        const std::int64_t fin = Secondes(maintenant);
        Requete jour(*db_, "SELECT date(?1, 'unixepoch', 'localtime')");
        jour.Lier(1, fin);
        const auto aujourdhui = jour.Ligne() ? JourDeLaDate(jour.Texte(0)) : std::nullopt;
        if (!aujourdhui) return {};
        Requete r(*db_,
                  "SELECT date(moment, 'unixepoch', 'localtime') AS jour, COUNT(*) FROM reponses "
                  "WHERE profil = ?1 AND moment <= ?2 GROUP BY jour");
        r.Lier(1, profil).Lier(2, fin);
        std::vector<std::chrono::sys_days> jours;
        Assiduite assiduite;
        while (r.Ligne())
            if (const auto j = JourDeLaDate(r.Texte(0))) {
                jours.push_back(*j);
                if (*j == *aujourdhui) assiduite.aujourdhui = static_cast<int>(r.Entier(1));
            }
        assiduite.serie = SerieDeJours(std::move(jours), *aujourdhui);
        return assiduite;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}

int Progression::JoursDePratique(std::int64_t profil) const {
    try {
        Requete r(*db_,
                  "SELECT COUNT(DISTINCT date(moment, 'unixepoch', 'localtime')) FROM reponses "
                  "WHERE profil = ?1");
        r.Lier(1, profil);
        return r.Ligne() ? static_cast<int>(r.Entier(0)) : 0;
    } catch (const ErreurSqlite& e) {
        Echec("ne peut pas être lue", e);
    }
}
