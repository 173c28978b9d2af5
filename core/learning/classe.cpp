#include "learning/classe.h"

#include <algorithm>
#include <set>

#include "vocabulary/conversions.h"

std::vector<BilanEleve> BilansDesProfils(const Progression& progression,
                                         const std::vector<Competence>& aPratiquer,
                                         Instant maintenant) {
    std::vector<BilanEleve> bilans;
    for (const Profil& profil : progression.Profils()) {
        BilanEleve b;
        b.profil = profil.nom;
        const auto totaux = progression.TotalReponses(profil.id);
        b.reponses = totaux.reponses;
        b.justes = totaux.justes;
        b.jours = progression.JoursDePratique(profil.id);
        const std::vector<EtatCompetence> etats = progression.Competences(profil.id);
        std::set<Competence> pratiquees;
        for (const EtatCompetence& e : etats) {
            pratiquees.insert(e.competence);
            ++b.etats[static_cast<std::size_t>(EtatDe(e, maintenant))];
            if (e.reponses > e.justes)
                b.manquees.push_back({e.competence, e.reponses - std::max(e.justes, 0)});
        }
        for (const Competence& c : aPratiquer)
            if (!pratiquees.contains(c))
                ++b.etats[static_cast<std::size_t>(EtatApprentissage::Nouvelle)];
        // The most mistakes first; among equals, the skills in their usual order.
        std::stable_sort(b.manquees.begin(), b.manquees.end(),
                         [](const auto& x, const auto& y) { return x.fautes > y.fautes; });
        if (b.manquees.size() > CompetencesManqueesMontrees)
            b.manquees.resize(CompetencesManqueesMontrees);
        bilans.push_back(std::move(b));
    }
    return bilans;
}

std::string DecrireCompetence(const Competence& c) {
    std::string texte = std::string(Label(c.temps.mood())) + " " + std::string(Label(c.temps)) +
                        " (" + std::string(NomSorte(c.sorte));
    if (c.voix == Voice::Passive) texte += ", voix passive";
    if (c.voix == Voice::Pronominal) texte += ", voix pronominale";
    if (c.forme != SentenceForm::Affirmative) texte += ", forme " + std::string(Label(c.forme));
    return texte + ")";
}
