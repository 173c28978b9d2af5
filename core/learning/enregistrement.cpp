// The recording of an answer: the answer itself, and the skill's new plan, in one transaction.
// The plan is computed by Planifier; the transaction only stores its result.
#include <string>

#include "learning/magasin.h"
#include "learning/planification.h"
#include "learning/progression.h"
#include "learning/sqlite.h"

namespace {

// The first bytes of `texte`, at most `maximum`, cut at the last whole UTF-8 character.
std::string_view Borne(std::string_view texte, std::size_t maximum) {
    if (texte.size() <= maximum) return texte;
    std::size_t fin = maximum;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
    return texte.substr(0, fin);
}

void InsererReponse(Connexion& db, std::int64_t profil, const ReponseDonnee& rep) {
    const FormeQuestion& f = rep.forme;
    Requete(db,
            "INSERT INTO reponses(profil, moment, verbe, voix, mode, temps, compose, nombre, "
            "personne, genre, forme, attendue, donnee, juste, indice) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)")
        .Lier(1, profil)
        .Lier(2, Secondes(rep.moment))
        .Lier(3, rep.verbe)
        .Lier(4, static_cast<int>(f.voix))
        .Lier(5, static_cast<int>(f.temps.mood()))
        .Lier(6, static_cast<int>(f.temps.simple))
        .Lier(7, f.temps.compound() ? 1 : 0)
        .Lier(8, static_cast<int>(f.nombre))
        .Lier(9, static_cast<int>(f.personne))
        .Lier(10, static_cast<int>(f.genre))
        .Lier(11, static_cast<int>(f.forme))
        .Lier(12, rep.attendue)
        .Lier(13, Borne(rep.donnee, LongueurMaxReponseStockee))
        .Lier(14, rep.juste ? 1 : 0)
        .Lier(15, rep.indice ? 1 : 0)
        .Executer();
}

// Binds the key of the answer's skill to ?1..?6.
Requete& LierCompetence(Requete& r, std::int64_t profil, const ReponseDonnee& rep) {
    return r.Lier(1, profil)
        .Lier(2, static_cast<int>(*rep.sorte))
        .Lier(3, static_cast<int>(rep.forme.voix))
        .Lier(4, static_cast<int>(rep.forme.temps.simple))
        .Lier(5, rep.forme.temps.compound() ? 1 : 0)
        .Lier(6, static_cast<int>(rep.forme.forme));
}

std::optional<Planification> PlanStocke(Connexion& db, std::int64_t profil,
                                        const ReponseDonnee& rep) {
    Requete avant(db,
                  "SELECT stabilite, difficulte, premiere, derniere, echeance FROM competences "
                  "WHERE profil=?1 AND sorte=?2 AND voix=?3 AND temps=?4 AND compose=?5 "
                  "AND forme=?6");
    if (!LierCompetence(avant, profil, rep).Ligne()) return std::nullopt;
    return Planification{{avant.Reel(0), avant.Reel(1)},
                         DeSecondes(avant.Entier(2)),
                         DeSecondes(avant.Entier(3)),
                         DeSecondes(avant.Entier(4))};
}

}  // namespace

void Progression::MettreAJourCompetence(std::int64_t profil, const ReponseDonnee& rep) {
    const Planification apres =
        Planifier(PlanStocke(*db_, profil, rep), NoteDeLaReponse(rep.juste, rep.indice), rep.moment,
                  reglages_.retentionVoulue);
    Requete ecrire(*db_,
                   "INSERT INTO competences(profil, sorte, voix, temps, compose, forme, "
                   "stabilite, difficulte, premiere, derniere, echeance, reponses, justes, "
                   "derniere_juste) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 1, ?12, "
                   "?12) ON CONFLICT DO UPDATE SET stabilite=?7, difficulte=?8, derniere=?10, "
                   "echeance=?11, reponses=reponses+1, justes=justes+?12, derniere_juste=?12");
    LierCompetence(ecrire, profil, rep)
        .Lier(7, apres.memoire.stabilite)
        .Lier(8, apres.memoire.difficulte)
        .Lier(9, Secondes(apres.premiere))
        .Lier(10, Secondes(apres.derniere))
        .Lier(11, Secondes(apres.echeance))
        .Lier(12, rep.juste && !rep.indice ? 1 : 0)
        .Executer();
}

void Progression::Enregistrer(std::int64_t profil, const ReponseDonnee& rep) {
    const std::string dans =
        "La réponse n'a pas pu être enregistrée dans « " + fichier_.string() + " » : ";
    if (!MomentAdmis(rep.moment))
        throw ErreurProgres(dans +
                            "l'horloge du système donne une date hors des années 1970 à "
                            "9999, qui ne peut pas être celle de la réponse.");
    try {
        Transaction t(*db_);
        InsererReponse(*db_, profil, rep);
        if (rep.sorte) MettreAJourCompetence(profil, rep);
        t.Valider();
    } catch (const ErreurSqlite& e) {
        throw ErreurProgres(dans + e.what() + ".");
    }
}
