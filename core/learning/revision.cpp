#include "learning/revision.h"

#include <algorithm>
#include <chrono>

#include "engine/conjengine.h"

namespace {

double JoursEntre(Instant debut, Instant fin) {
    return std::chrono::duration<double, std::ratio<86400>>(fin - debut).count();
}

const EtatCompetence* EtatDe(const std::vector<EtatCompetence>& etats, const Competence& c) {
    const auto it = std::lower_bound(
        etats.begin(), etats.end(), c,
        [](const EtatCompetence& e, const Competence& k) { return e.competence < k; });
    return it != etats.end() && it->competence == c ? &*it : nullptr;
}

// Whether a recorded question can be asked again as it was: its verb is in the list and the form
// is one a drill draws for it (the record may come from an older list, or have been changed).
bool Redemandable(const QuestionManquee& q, const TVerbes& liste) {
    const TVerbe verbe = ChercherVerbe(q.verbe, liste);
    if (verbe.Classe == VerbClass::Unknown) return false;
    const FormeQuestion& f = q.forme;
    if (!VerbeSeConjugue(verbe, f.voix, f.temps, ReglagesExercice{}) ||
        !FormeExiste(f.forme, f.temps) || !HasGender(verbe, f.genre))
        return false;
    return PersonneDemandee(f.Mode(), verbe.Nature, f.nombre, f.personne);
}

int Borne(int nombre, int maximum) { return maximum > 0 ? std::min(nombre, maximum) : nombre; }

}  // namespace

std::optional<Competence> ChoisirCompetence(const std::vector<CompetenceTirable>& selection,
                                            const std::vector<EtatCompetence>& etats,
                                            int nouvellesDuJour, Instant maintenant,
                                            const ReglagesApprentissage& reglages) {
    std::optional<Competence> dueChoisie;
    double retentionMin = 2;
    std::optional<Competence> nouvelle;
    for (const CompetenceTirable& c : selection) {
        const EtatCompetence* etat = EtatDe(etats, c.competence);
        if (!etat) {
            if (!nouvelle || AIntroduireAvant(c.competence, *nouvelle)) nouvelle = c.competence;
            continue;
        }
        if (!etat->Due(maintenant)) continue;
        const double r = Retention(etat->memoire, JoursEntre(etat->derniere, maintenant));
        if (r < retentionMin) {
            retentionMin = r;
            dueChoisie = c.competence;
        }
    }
    if (dueChoisie) return dueChoisie;
    if (nouvelle && nouvellesDuJour < reglages.nouvellesParJour) return nouvelle;
    return std::nullopt;
}

int QuestionsPrevues(const std::vector<CompetenceTirable>& selection,
                     const std::vector<EtatCompetence>& etats, int nouvellesDuJour,
                     Instant maintenant, const ReglagesApprentissage& reglages) {
    int dues = 0, nouvelles = 0;
    for (const CompetenceTirable& c : selection) {
        const EtatCompetence* etat = EtatDe(etats, c.competence);
        if (!etat)
            ++nouvelles;
        else if (etat->Due(maintenant))
            ++dues;
    }
    return dues + std::clamp(reglages.nouvellesParJour - nouvellesDuJour, 0, nouvelles);
}

Revision::Revision(Progression& progression, std::int64_t profil, SelectionExercice selection,
                   DonneesRevision donnees, Sorte sorte, int maximum)
    : progression_(progression),
      profil_(profil),
      selection_(std::move(selection)),
      donnees_(std::move(donnees)),
      sorte_(sorte),
      maximum_(maximum) {
    const Instant maintenant = donnees_.horloge();
    if (sorte_ == Sorte::Erreurs) {
        LireErreurs();
        prevues_ = Borne(static_cast<int>(erreurs_.size()), maximum_);
        return;
    }
    competences_ = CompetencesDeLaSelection(selection_, donnees_.liste, &donnees_.modeles);
    if (competences_.empty()) {
        const ContexteExercice ctx(donnees_.liste, selection_, donnees_.modele);
        throw SelectionImpossible(VerifierSelection(ctx).value_or(
            Message{TypeMessage::Information, "Sélection invalide",
                    "Aucune compétence ne correspond à la sélection."}));
    }
    prevues_ = Borne(QuestionsPrevues(competences_, progression_.Competences(profil_),
                                      progression_.NouvellesDuJour(profil_, maintenant), maintenant,
                                      progression_.Reglages()),
                     maximum_);
}

ContexteExercice Revision::Regles() const {
    return ContexteExercice(donnees_.liste, selection_, donnees_.modele, donnees_.masquerIndicatif);
}

void Revision::LireErreurs() {
    erreurs_.clear();
    prochaineErreur_ = 0;
    for (QuestionManquee& q : progression_.ErreursARevoir(profil_, donnees_.horloge()))
        if (Redemandable(q, donnees_.liste)) erreurs_.push_back(std::move(q));
}

QuestionTiree Revision::QuestionSuivante() {
    return sorte_ == Sorte::Erreurs ? QuestionManqueeSuivante() : QuestionDeCompetence();
}

QuestionTiree Revision::QuestionDeCompetence() {
    const Instant maintenant = donnees_.horloge();
    const auto etats = progression_.Competences(profil_);
    auto choix =
        ChoisirCompetence(competences_, etats, progression_.NouvellesDuJour(profil_, maintenant),
                          maintenant, progression_.Reglages());
    // Another program may have answered the planned skills meanwhile: the séance still gets
    // its question, on the skill least likely to be remembered.
    if (!choix) {
        double retentionMin = 2;
        for (const CompetenceTirable& c : competences_) {
            const EtatCompetence* e = EtatDe(etats, c.competence);
            const double r = e ? Retention(e->memoire, JoursEntre(e->derniere, maintenant)) : 0;
            if (!choix || r < retentionMin) {
                retentionMin = r;
                choix = c.competence;
            }
        }
    }
    competence_ = choix;
    const auto it = std::find_if(competences_.begin(), competences_.end(),
                                 [&](const auto& c) { return c.competence == *choix; });
    const TVerbe& verbe = it->verbes[static_cast<std::size_t>(
        donnees_.aleatoire.Random(static_cast<int>(it->verbes.size())))];
    return TirerQuestionFixee(verbe, donnees_.modele, choix->voix, choix->temps, choix->forme,
                              selection_.reglages, donnees_.masquerIndicatif, donnees_.modeles,
                              donnees_.aleatoire);
}

QuestionTiree Revision::QuestionManqueeSuivante() {
    competence_.reset();
    const QuestionManquee& q = erreurs_[prochaineErreur_ % erreurs_.size()];
    ++prochaineErreur_;
    return ConstruireQuestionExacte(ChercherVerbe(q.verbe, donnees_.liste), donnees_.modele,
                                    q.forme, selection_.reglages, donnees_.masquerIndicatif,
                                    donnees_.modeles);
}

int Revision::TourSuivant(int posees) {
    if (sorte_ != Sorte::Erreurs) return 0;
    if (maximum_ > 0 && posees >= maximum_) return 0;
    LireErreurs();
    const int nombre = static_cast<int>(erreurs_.size());
    return maximum_ > 0 ? std::min(nombre, maximum_ - posees) : nombre;
}
