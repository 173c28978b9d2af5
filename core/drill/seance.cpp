#include "drill/seance.h"

#include <stdexcept>

#include "drill/reussite.h"
#include "engine/specialverbs.h"
#include "judge/reponse.h"

Seance::Seance(ContexteExercice contexte, int nombre, FichiersModeles& modeles,
               Aleatoire& aleatoire)
    : modeles_(&modeles), aleatoire_(&aleatoire), nombre_(nombre) {
    if (nombre > 0) generateur_ = std::make_unique<GenerateurQuestions>(std::move(contexte));
}

Seance::Seance(SourceQuestions source, int nombre) : source_(std::move(source)), nombre_(nombre) {}

Seance::Seance(SourceQuestions source, int nombre, ContexteExercice regles,
               FichiersModeles& modeles)
    : reglesSource_(std::make_unique<ContexteExercice>(std::move(regles))),
      modeles_(&modeles),
      source_(std::move(source)),
      nombre_(nombre) {}

std::optional<double> Seance::Taux() const {
    if (Comptees() < 1) return std::nullopt;
    return TauxReussite(Comptees(), justes_);
}

const ContexteExercice* Seance::Contexte() const {
    return generateur_ ? &generateur_->Contexte() : reglesSource_.get();
}

QuestionTiree Seance::Tirer() {
    if (generateur_) return generateur_->Tirer(*modeles_, *aleatoire_);
    if (source_) return source_();
    throw std::logic_error("séance sans source de questions");
}

template <class Action>
auto Seance::AvecDemande(Action action) const {
    const ContexteExercice& ctx = *Contexte();
    const QuestionTiree& q = *question_;
    ChoisirFichierModele(*modeles_, q.verbe, ctx.modele);
    const FormRequest demande = Demande(q.verbe, ctx.modele, q.forme, ctx.reglages.options);
    return action(demande, LecteursDe(*modeles_));
}

const QuestionTiree* Seance::QuestionSuivante() {
    if (terminee_) return nullptr;
    if (numero_ > 0) fausses_ = numero_ - justes_;
    attendReponse_ = false;
    indiceDonne_ = false;
    if (numero_ + 1 > nombre_) {
        terminee_ = true;
        return nullptr;
    }
    question_ = Tirer();
    ++numero_;
    attendReponse_ = true;
    return &*question_;
}

ReponseEvaluee Seance::Repondre(std::string_view saisie) {
    if (!attendReponse_) throw std::logic_error("réponse sans question");
    attendReponse_ = false;
    ReponseEvaluee r{numero_, *question_, std::string(saisie), false, indiceDonne_, std::nullopt};
    r.juste = ReponseAcceptee(saisie, r.Attendue(), r.question.alternatives);
    if (!r.juste && Contexte())
        r.diagnostic = AvecDemande([&](const FormRequest& demande, const ModelReaders& lecteurs) {
            // The answers drawn stay accepted whatever options changed since.
            std::vector<std::string> acceptees{r.Attendue()};
            acceptees.insert(acceptees.end(), r.question.alternatives.begin(),
                             r.question.alternatives.end());
            return Diagnostiquer(demande, lecteurs, saisie, acceptees, oreille_);
        });
    ++(r.CompteeJuste() ? justes_ : fausses_);
    if (numero_ >= nombre_) terminee_ = true;
    derniere_ = r;
    if (observateur_) observateur_(r);
    return r;
}

std::optional<std::string> Seance::IndiceCalcule() const {
    if (!attendReponse_ || !Contexte()) return std::nullopt;
    std::string indice = AvecDemande([](const FormRequest& demande, const ModelReaders& lecteurs) {
        return Indice(demande, lecteurs);
    });
    if (indice.empty()) return std::nullopt;
    return indice;
}

bool Seance::IndicePossible() const { return IndiceCalcule().has_value(); }

std::optional<std::string> Seance::DonnerIndice() {
    std::optional<std::string> indice = IndiceCalcule();
    if (indice) indiceDonne_ = true;
    return indice;
}

void Seance::ChangerOptions(const ConjugationOptions& options, bool masquerIndicatif) {
    if (!generateur_) return;
    const ContexteExercice& actuel = generateur_->Contexte();
    if (actuel.reglages.options == options && actuel.masquerIndicatif == masquerIndicatif) return;
    ContexteExercice nouveau = actuel;
    nouveau.reglages.options = options;
    nouveau.masquerIndicatif = masquerIndicatif;
    generateur_ = std::make_unique<GenerateurQuestions>(std::move(nouveau));
}
