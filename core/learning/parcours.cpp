#include "learning/parcours.h"

#include "drill/dictee.h"

std::string TexteEvaluation(const ReponseEvaluee& r) {
    if (r.juste) return "Bonne réponse!";
    return "Faux! La conjugaison correcte est: " + r.Attendue();
}

Parcours::Parcours() = default;
Parcours::Parcours(Parcours&&) noexcept = default;
Parcours& Parcours::operator=(Parcours&&) noexcept = default;
Parcours::~Parcours() = default;

Parcours::Parcours(ContexteExercice contexte, int nombre, FichiersModeles& modeles,
                   Aleatoire& aleatoire, Enregistreur enregistreur, ModeQuestions mode)
    : enregistreur_(std::move(enregistreur)),
      seance_(std::move(contexte), nombre, modeles, aleatoire),
      modeles_(&modeles),
      mode_(mode) {}

Parcours::Parcours(std::unique_ptr<Revision> revision, Enregistreur enregistreur)
    : revision_(std::move(revision)), enregistreur_(std::move(enregistreur)) {
    Revision* r = revision_.get();
    modeles_ = &r->Modeles();
    seance_ =
        Seance([r] { return r->QuestionSuivante(); }, r->NombrePrevu(), r->Regles(), r->Modeles());
}

Parcours::Parcours(std::vector<QuestionTiree> questions, const ContexteExercice* regles,
                   FichiersModeles* modeles, Enregistreur enregistreur, ModeQuestions mode)
    : enregistreur_(std::move(enregistreur)), modeles_(modeles), mode_(mode) {
    const int nombre = static_cast<int>(questions.size());
    auto liste = std::make_shared<const std::vector<QuestionTiree>>(std::move(questions));
    // The séance asks `nombre` questions: each of the list once.
    SourceQuestions source = [liste, suivante = std::size_t{0}]() mutable {
        return liste->at(suivante++);
    };
    seance_ = regles && modeles ? Seance(std::move(source), nombre, *regles, *modeles)
                                : Seance(std::move(source), nombre);
}

Parcours Parcours::ReprendreFautes(Enregistreur enregistreur) const {
    std::vector<QuestionTiree> questions;
    questions.reserve(fautes_.size());
    for (const FauteDuParcours& f : fautes_) questions.push_back(f.reponse.question);
    return Parcours(std::move(questions), seance_.Contexte(), modeles_, std::move(enregistreur),
                    mode_);
}

const char* Parcours::ModeleEnTete() const {
    if (revision_) return "Révision %1 / %2";
    return EnDictee() ? "Dictée %1 / %2" : "Exercice %1 / %2";
}

std::string Parcours::TexteAffiche() const {
    const QuestionTiree* q = Question();
    if (q == nullptr) return {};
    return EnDictee() ? QuestionEntendue(*q).affichee : q->texte;
}

std::optional<std::string> Parcours::TexteParle() const {
    const QuestionTiree* q = Question();
    if (q == nullptr || !EnDictee()) return std::nullopt;
    return QuestionEntendue(*q).parlee;
}

std::optional<std::string> Parcours::ReponseAEcouter() const {
    const QuestionTiree* q = Question();
    if (q == nullptr || AttendReponse()) return std::nullopt;
    return q->reponse;
}

std::optional<Competence> Parcours::CompetenceEnCours() const {
    return revision_ ? revision_->CompetenceEnCours() : std::nullopt;
}

void Parcours::PreparerTourSuivant() {
    // Unrecorded answers leave the mistakes as they were: another round would ask them for ever.
    tourSuivant_ = revision_ && enregistreur_.Actif() ? revision_->TourSuivant(Comptees()) : 0;
}

const QuestionTiree* Parcours::QuestionSuivante() {
    if (!seance_.Terminee()) {
        // The question on display, left without an answer, counts as wrong.
        if (seance_.AttendReponse() && seance_.Question() != nullptr) {
            ReponseEvaluee laissee;
            laissee.numero = seance_.Numero();
            laissee.question = *seance_.Question();
            fautes_.push_back({std::move(laissee), true});
        }
        if (const QuestionTiree* q = seance_.QuestionSuivante()) return q;
        PreparerTourSuivant();
    }
    if (tourSuivant_ == 0) return nullptr;
    comptees_ += seance_.Comptees();
    justes_ += seance_.Justes();
    Revision* r = revision_.get();
    seance_ =
        Seance([r] { return r->QuestionSuivante(); }, tourSuivant_, r->Regles(), r->Modeles());
    tourSuivant_ = 0;
    return seance_.QuestionSuivante();
}

ReponseEvaluee Parcours::Repondre(std::string_view saisie) {
    ReponseEvaluee r = seance_.Repondre(saisie);
    if (!r.CompteeJuste()) fautes_.push_back({r, false});
    enregistreur_.Enregistrer(r);
    if (seance_.Terminee()) PreparerTourSuivant();
    if (observateur_) observateur_(r);
    return r;
}
