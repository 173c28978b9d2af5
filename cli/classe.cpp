// conjer-cli classe: a class's results for its teacher, read from the learners' record files
// (each opened for reading only, never created, migrated nor written): one line per learner, as
// text, CSV or a one-page PDF report.
#include "learning/classe.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "commandes.h"
#include "drill/reussite.h"
#include "options.h"
#include "sortie.h"
#include "sortiepdf.h"
#include "text/catalogue.h"
#include "text/chemins.h"
#include "text/csv.h"
#include "text/echappement.h"
#include "writing/ecrituresure.h"

namespace {

namespace fs = std::filesystem;

struct EleveLu {
    std::string fichier;     // as the command line names it, escaped
    std::string nomFichier;  // its last part, escaped
    BilanEleve bilan;
};

struct Mots {
    Langue langue;

    std::string operator()(const std::string& francais) const { return Traduire(francais, langue); }
    // "1 réponse", "3 réponses": the plural from 2 on in French, from 0 on but 1 in English.
    std::string Compte(int n, std::string_view singulier, std::string_view pluriel) const {
        const bool plusieurs = langue == Langue::Anglais ? n != 1 : n >= 2;
        return Traduire(std::to_string(n) + " " + std::string(plusieurs ? pluriel : singulier),
                        langue);
    }
    std::string DeuxPoints() const { return langue == Langue::Anglais ? ": " : " : "; }
    std::string PointVirgule() const { return langue == Langue::Anglais ? "; " : " ; "; }
    std::string Reussite(const BilanEleve& b) const {
        if (b.reponses == 0) return "";
        return TexteReussite(TauxReussite(b.reponses, b.justes),
                             langue == Langue::Anglais ? "." : ",");
    }
};

std::string Nom(const EleveLu& e) { return e.fichier + " — " + Echapper(e.bilan.profil); }

std::string Etats(const BilanEleve& b, const Mots& m) {
    const auto n = [&](EtatApprentissage e) { return b.etats[static_cast<std::size_t>(e)]; };
    return m.Compte(n(EtatApprentissage::Nouvelle), "nouvelle", "nouvelles") + ", " +
           m.Compte(n(EtatApprentissage::ARevoir), "à revoir", "à revoir") + ", " +
           m.Compte(n(EtatApprentissage::EnCours), "en cours", "en cours") + ", " +
           m.Compte(n(EtatApprentissage::Acquise), "acquise", "acquises");
}

// "compétences les plus manquées : indicatif imparfait (verbes en -cer), 3 fautes / ...".
std::string Manquees(const BilanEleve& b, const Mots& m) {
    if (b.manquees.empty()) return m("aucune compétence manquée");
    std::string texte;
    for (const CompetenceManquee& c : b.manquees)
        texte += (texte.empty() ? "" : " / ") + DecrireCompetence(c.competence) + ", " +
                 m.Compte(c.fautes, "faute", "fautes");
    return m("compétences les plus manquées :") + " " + texte;
}

std::string Texte(const std::vector<EleveLu>& eleves, const Mots& m) {
    std::string texte;
    for (const EleveLu& e : eleves) {
        const BilanEleve& b = e.bilan;
        texte += Nom(e) + m.DeuxPoints() + m.Compte(b.reponses, "réponse", "réponses") + ", " +
                 m.Compte(b.justes, "juste", "justes");
        if (b.reponses > 0) texte += " (" + m.Reussite(b) + ")";
        texte += m.PointVirgule() + m("compétences :") + " " + Etats(b, m) + m.PointVirgule() +
                 m.Compte(b.jours, "jour de pratique", "jours de pratique") + m.PointVirgule() +
                 Manquees(b, m) + "\n";
    }
    return texte;
}

std::string Csv(const std::vector<EleveLu>& eleves, const Mots& m) {
    std::string texte =
        LigneCsv({"fichier", "profil", "reponses", "justes", "reussite", "nouvelles", "a_revoir",
                  "en_cours", "acquises", "jours", "competences_manquees"});
    for (const EleveLu& e : eleves) {
        const BilanEleve& b = e.bilan;
        std::string manquees;
        for (const CompetenceManquee& c : b.manquees)
            manquees += (manquees.empty() ? "" : " / ") + DecrireCompetence(c.competence) + ", " +
                        m.Compte(c.fautes, "faute", "fautes");
        std::vector<std::string> champs{e.fichier, Echapper(b.profil), std::to_string(b.reponses),
                                        std::to_string(b.justes),
                                        Mots{Langue::Anglais}.Reussite(b)};
        for (const int n : b.etats) champs.push_back(std::to_string(n));
        champs.push_back(std::to_string(b.jours));
        champs.push_back(manquees);
        texte += LigneCsv(champs);
    }
    return texte;
}

RapportClasse Rapport(const std::vector<EleveLu>& eleves,
                      const std::vector<std::string>& illisibles, const Mots& m) {
    RapportClasse r;
    r.titre = m("Bilan de la classe");
    const auto jour = DateDuJour();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(jour.year()),
                  static_cast<unsigned>(jour.month()), static_cast<unsigned>(jour.day()));
    r.sousTitre =
        std::string(date) + " — " + m.Compte(static_cast<int>(eleves.size()), "élève", "élèves");
    r.titreGraphique = m("Part des réponses justes");
    // The headings, separated by tabs: the learner's first, then the figures'.
    const std::string entetes =
        m("Élève — fichier\tRéponses\tJustes\tNouvelles\tÀ revoir\tEn cours\tAcquises\tJours");
    for (std::size_t debut = 0, fin = 0; fin != std::string::npos; debut = fin + 1) {
        fin = entetes.find('\t', debut);
        const std::string entete = entetes.substr(debut, fin - debut);
        if (debut == 0)
            r.enteteEleve = entete;
        else
            r.entetes.push_back(entete);
    }
    for (const EleveLu& e : eleves) {
        const BilanEleve& b = e.bilan;
        RapportClasse::Ligne l;
        // The page is narrow: the profile first, then the file's own name.
        l.eleve = Echapper(b.profil) + " — " + e.nomFichier;
        l.cases = {std::to_string(b.reponses), std::to_string(b.justes)};
        for (const int n : b.etats) l.cases.push_back(std::to_string(n));
        l.cases.push_back(std::to_string(b.jours));
        l.manquees = Manquees(b, m);
        if (b.reponses > 0) l.reussite = TauxReussite(b.reponses, b.justes);
        l.texteReussite = b.reponses > 0 ? m.Reussite(b) : "–";
        r.lignes.push_back(std::move(l));
    }
    for (const std::string& f : illisibles) r.notes.push_back(m("Fichier illisible :") + " " + f);
    return r;
}

}  // namespace

int CommandeClasse(const std::vector<std::string>& arguments) {
    OptionsCommunes communes;
    bool csv = false;
    DemandePdf pdf;
    std::vector<OptionLigne> options;
    AjouterOptionsCommunes(options, communes);
    options.push_back({"csv", false, [&csv](std::string_view) { csv = true; }});
    AjouterOptionsPdf(options, pdf);
    const auto fichiers = AnalyserCommande(arguments, options, communes);
    if (!fichiers) return StatutSucces;
    if (fichiers->empty()) throw ErreurUsage("classe : donnez au moins un fichier de progrès");
    // The skills a learner who has not practised them yet would start with: those of the first
    // drill, every -er verb in its default categories.
    DonneesConjugaison donnees = OuvrirDonnees(communes);
    std::vector<Competence> aPratiquer;
    for (const CompetenceTirable& c :
         CompetencesDeLaSelection(SelectionExercice{}, donnees.Liste()))
        aPratiquer.push_back(c.competence);
    const Instant maintenant = std::chrono::system_clock::now();
    std::vector<EleveLu> eleves;
    std::vector<std::string> illisibles;
    for (const std::string& fichier : *fichiers) {
        try {
            const Progression progression(CheminUtf8(fichier), {}, AccesProgres::Consultation);
            for (BilanEleve& b : BilansDesProfils(progression, aPratiquer, maintenant))
                eleves.push_back({Echapper(fichier),
                                  Echapper(TexteUtf8(CheminUtf8(fichier).filename())),
                                  std::move(b)});
        } catch (const ErreurProgres& e) {
            SignalerErreur(e.what());
            illisibles.push_back(Echapper(fichier));
        }
    }
    const Mots mots{LangueDesMessages()};
    if (pdf.fichier) {
        try {
            // The report never takes the place of a learner's file it was read from.
            std::vector<fs::path> lus;
            for (const std::string& fichier : *fichiers) lus.push_back(CheminUtf8(fichier));
            EcrirePdf(*pdf.fichier, ClasseEnPdf(pdf, Rapport(eleves, illisibles, mots)), lus);
        } catch (const ErreurEcriture& e) {
            return SignalerErreurEcriture(e);
        }
    }
    if (csv)
        EcrireFlux(stdout, Csv(eleves, mots));
    else if (!pdf.fichier)
        EcrireFlux(stdout, Texte(eleves, mots));
    return illisibles.empty() ? StatutSucces : StatutFichiersIgnores;
}
