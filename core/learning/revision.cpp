#include "learning/revision.h"

#include <algorithm>
#include <chrono>

#include "drill/reponse.h"
#include "engine/conjengine.h"

namespace {

double JoursEntre(Instant debut, Instant fin) {
    return std::chrono::duration<double, std::ratio<86400>>(fin - debut).count();
}

}  // namespace

std::optional<Competence> ChoisirCompetence(const std::vector<CompetenceTirable>& selection,
                                            const std::vector<EtatCompetence>& etats,
                                            int nouvellesDuJour, Instant maintenant,
                                            const ReglagesApprentissage& reglages) {
    std::optional<Competence> dueChoisie;
    double retentionMin = 2;
    std::optional<Competence> nouvelle;
    for (const CompetenceTirable& c : selection) {
        // `etats` is sorted in the order of operator<.
        const auto it = std::lower_bound(
            etats.begin(), etats.end(), c.competence,
            [](const EtatCompetence& e, const Competence& k) { return e.competence < k; });
        if (it == etats.end() || !(it->competence == c.competence)) {
            if (!nouvelle) nouvelle = c.competence;
            continue;
        }
        if (it->echeance > maintenant) continue;
        const double r = Retention(it->memoire, JoursEntre(it->derniere, maintenant));
        if (r < retentionMin) {
            retentionMin = r;
            dueChoisie = c.competence;
        }
    }
    if (dueChoisie) return dueChoisie;
    if (nouvelle && nouvellesDuJour < reglages.nouvellesParJour) return nouvelle;
    return std::nullopt;
}

Evaluation Evaluer(std::string_view saisie, std::string_view attendue) {
    if (ReponseJuste(saisie, attendue)) return {true, "Bonne réponse!"};
    return {false, "Faux! La conjugaison correcte est: " + std::string(attendue)};
}

Revision::Revision(Progression& progression, std::int64_t profil, SelectionRevision selection,
                   SourceQuestions source, Sorte sorte, Instant maintenant)
    : progression_(progression),
      profil_(profil),
      selection_(std::move(selection)),
      source_(source),
      sorte_(sorte) {
    if (sorte_ == Sorte::Erreurs) {
        for (QuestionManquee& q : progression_.ErreursARevoir(profil_, maintenant))
            if (TrouverVerbe(q.verbe, source_.liste) || q.verbe == "avoir" || q.verbe == "être")
                erreurs_.push_back(std::move(q));
        return;
    }
    competences_ = CompetencesDeLaSelection(selection_, source_.liste);
    if (competences_.empty()) {
        const ContexteExercice ctx(source_.liste, selection_.typeExercice, source_.modele,
                                   selection_.reglages, selection_.sortes);
        const auto message = VerifierSelection(ctx);
        throw SelectionImpossible(
            message.value_or(Message{TypeMessage::Information, "Sélection invalide",
                                     "Aucune compétence ne correspond à la sélection."}));
    }
}

std::optional<QuestionRevision> Revision::Suivante(Aleatoire& alea, Instant maintenant) {
    if (sorte_ == Sorte::Erreurs) {
        if (erreurs_.empty()) return std::nullopt;
        const QuestionManquee& q = erreurs_.front();
        const TVerbe verbe = ChercherVerbe(q.verbe, source_.liste);
        return QuestionRevision{
            ConstruireQuestionExacte(verbe, source_.modele, q.forme, selection_.reglages,
                                     source_.masquerIndicatif, source_.modeles),
            std::nullopt};
    }
    const auto competence = ChoisirCompetence(competences_, progression_.Competences(profil_),
                                              progression_.NouvellesDuJour(profil_, maintenant),
                                              maintenant, progression_.Reglages());
    if (!competence) return std::nullopt;
    const auto it = std::find_if(competences_.begin(), competences_.end(),
                                 [&](const auto& c) { return c.competence == *competence; });
    const TVerbe& verbe =
        it->verbes[static_cast<std::size_t>(alea.Random(static_cast<int>(it->verbes.size())))];
    return QuestionRevision{
        TirerQuestionFixee(verbe, source_.modele, competence->voix, competence->temps,
                           competence->forme, selection_.reglages, source_.masquerIndicatif,
                           source_.modeles, alea),
        competence};
}

Evaluation Revision::Repondre(const QuestionRevision& question, std::string_view saisie,
                              bool indice, Instant maintenant) {
    Evaluation e = Evaluer(saisie, question.question.reponse);
    progression_.Enregistrer(
        profil_, ReponseA(question.question, std::string(saisie), e.juste, indice, maintenant));
    ++questions_;
    if (e.juste) ++justes_;
    if (sorte_ == Sorte::Erreurs && !erreurs_.empty()) {
        QuestionManquee q = std::move(erreurs_.front());
        erreurs_.pop_front();
        if (!e.juste) erreurs_.push_back(std::move(q));
    }
    return e;
}
