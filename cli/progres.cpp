// conjer-cli progres: the learner's answers by day, the state of each skill practised and the
// mistakes made most often, as text or as JSON; or every answer recorded, as CSV.
#include <charconv>
#include <chrono>

#include "commandes.h"
#include "donnees.h"
#include "drill/exercice.h"
#include "drill/reussite.h"
#include "json.h"
#include "learning/etat.h"
#include "learning/exportcsv.h"
#include "options.h"
#include "profil.h"
#include "sortie.h"
#include "text/echappement.h"
#include "vocabulary/conversions.h"

namespace {

constexpr int JoursDuMois = 30;
constexpr int JoursDeLAnnee = 365;
constexpr int ErreursMontrees = 10;

std::string Date(Instant moment) { return TexteIso(moment).substr(0, 10); }

// "1 réponse", "3 réponses": the plural from 2 on, as French writes it.
std::string Compte(int n, std::string_view nom) {
    return std::to_string(n) + " " + std::string(nom) + (n >= 2 ? "s" : "");
}

std::string Pourcentage(int reponses, int justes) {
    if (reponses == 0) return "";
    return " (" + TexteReussite(TauxReussite(reponses, justes), ",") + ")";
}

std::string Json(const Profil& profil, const Progression& p, Instant maintenant, int objectif) {
    const auto totaux = p.TotalReponses(profil.id);
    const Assiduite assiduite = p.AssiduiteDe(profil.id, maintenant);
    std::string j = "{\"profil\": " + ChaineJson(Echapper(profil.nom)) +
                    ", \"reponses\": " + std::to_string(totaux.reponses) +
                    ", \"justes\": " + std::to_string(totaux.justes) +
                    ", \"serie\": " + std::to_string(assiduite.serie) +
                    ", \"aujourdhui\": " + std::to_string(assiduite.aujourdhui) +
                    ", \"objectif\": " + std::to_string(objectif) + ", \"competences\": [";
    bool premier = true;
    for (const EtatCompetence& e : p.Competences(profil.id)) {
        const Competence& c = e.competence;
        j += premier ? "\n  " : ",\n  ";
        premier = false;
        j += "{\"verbes\": " + ChaineJson(NomSorte(c.sorte)) +
             ", \"voix\": " + ChaineJson(Label(c.voix)) +
             ", \"mode\": " + ChaineJson(Label(c.temps.mood())) +
             ", \"temps\": " + ChaineJson(Label(c.temps)) +
             ", \"forme\": " + ChaineJson(Label(c.forme)) +
             ", \"reponses\": " + std::to_string(e.reponses) +
             ", \"justes\": " + std::to_string(e.justes) +
             ", \"stabilite\": " + NombreJson(e.memoire.stabilite) +
             ", \"difficulte\": " + NombreJson(e.memoire.difficulte) +
             ", \"derniere\": " + ChaineJson(TexteIso(e.derniere)) +
             ", \"echeance\": " + ChaineJson(TexteIso(e.echeance)) +
             ", \"etat\": " + ChaineJson(IdentifiantEtat(EtatDe(e, maintenant))) + "}";
    }
    j += "],\n \"jours\": [";
    premier = true;
    for (const JourProgres& jour : p.Jours(profil.id, maintenant, JoursDeLAnnee)) {
        j += premier ? "\n  " : ",\n  ";
        premier = false;
        j += "{\"date\": " + ChaineJson(jour.date) +
             ", \"reponses\": " + std::to_string(jour.reponses) +
             ", \"justes\": " + std::to_string(jour.justes) + "}";
    }
    j += "],\n \"erreurs\": [";
    premier = true;
    for (const QuestionManquee& q : p.ErreursFrequentes(profil.id, ErreursMontrees)) {
        j += premier ? "\n  " : ",\n  ";
        premier = false;
        j += "{\"question\": " + ChaineJson(DecrireQuestionManquee(q)) +
             ", \"attendue\": " + ChaineJson(q.attendue) + ", \"fois\": " + std::to_string(q.fois) +
             "}";
    }
    return j + "]}\n";
}

std::string Texte(const Profil& profil, const Progression& p, Instant maintenant, int objectif) {
    const auto totaux = p.TotalReponses(profil.id);
    const Assiduite assiduite = p.AssiduiteDe(profil.id, maintenant);
    std::string t = "Profil : " + Echapper(profil.nom) + "\n";
    t += "Réponses : " + std::to_string(totaux.reponses) +
         ", justes : " + std::to_string(totaux.justes) +
         Pourcentage(totaux.reponses, totaux.justes) + "\n";
    t += "Série : " + Compte(assiduite.serie, "jour") +
         " de suite ; aujourd'hui : " + std::to_string(assiduite.aujourdhui) + " / " +
         std::to_string(objectif) + "\n";
    t += "\nLes " + std::to_string(JoursDuMois) + " derniers jours :\n";
    for (const JourProgres& j : p.Jours(profil.id, maintenant, JoursDuMois))
        t += "  " + j.date + " : " + Compte(j.reponses, "réponse") + ", " +
             Compte(j.justes, "juste") + Pourcentage(j.reponses, j.justes) + "\n";
    t += "\nCompétences :\n";
    for (const EtatCompetence& e : p.Competences(profil.id)) {
        const Competence& c = e.competence;
        t += "  " + std::string(NomSorte(c.sorte)) + ", " + std::string(Label(c.temps.mood())) +
             " " + std::string(Label(c.temps)) + ", " + std::string(Label(c.voix)) + ", " +
             std::string(Label(c.forme)) + " : " + Compte(e.reponses, "réponse") + ", " +
             Compte(e.justes, "juste") + ", " + std::string(NomEtat(EtatDe(e, maintenant))) +
             ", prochaine révision le " + Date(e.echeance) + "\n";
    }
    t += "\nErreurs les plus fréquentes :\n";
    for (const QuestionManquee& q : p.ErreursFrequentes(profil.id, ErreursMontrees))
        t += "  " + DecrireQuestionManquee(q) + " : " + q.attendue + " (" + std::to_string(q.fois) +
             " fois)\n";
    return t;
}

}  // namespace

int CommandeProgres(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    std::optional<std::string> nom;
    bool json = false;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    AjouterOptionProfil(options, nom);
    bool csv = false;
    options.push_back({"json", false, [&json](std::string_view) { json = true; }});
    options.push_back({"csv", false, [&csv](std::string_view) { csv = true; }});
    int objectif = ObjectifParDefaut;
    options.push_back({"objectif", true, [&objectif](std::string_view v) {
                           int n = 0;
                           const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
                           if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1 ||
                               n > ObjectifMaximal)
                               throw ErreurUsage("--objectif demande un nombre de 1 à " +
                                                 std::to_string(ObjectifMaximal));
                           objectif = n;
                       }});
    const auto positionnels = AnalyserCommande(arguments, options, communes);
    if (!positionnels) return StatutSucces;
    if (!positionnels->empty()) throw ErreurUsage("progres : aucun argument n'est attendu");
    if (csv && json) throw ErreurUsage("progres : --csv et --json ne vont pas ensemble");
    const auto progression = OuvrirProgression({}, AccesProgres::Lecture);
    const Profil profil = ProfilDemande(*progression, nom);
    if (csv) {
        try {
            EcrireFlux(stdout, CsvReponsesDuProfil(*progression, profil.id));
        } catch (const ErreurProgres& e) {
            throw ErreurDonnees(e.what());
        }
        return StatutSucces;
    }
    const Instant maintenant = std::chrono::system_clock::now();
    EcrireFlux(stdout, json ? Json(profil, *progression, maintenant, objectif)
                            : Texte(profil, *progression, maintenant, objectif));
    return StatutSucces;
}
