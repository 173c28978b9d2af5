// The grid of skills shown by the progress window.
#include "learning/grille.h"

#include <gtest/gtest.h>

#include "data/donneesdemarrage.h"
#include "dossier_temporaire.h"
#include "learning/revision.h"

namespace {

const Instant Debut = Instant(std::chrono::seconds(1'765'000'000));

TEST(Grille, MaitriseByChanceOfRecall) {
    const std::vector<std::pair<std::optional<double>, Maitrise>> cas = {
        {std::nullopt, Maitrise::Jamais}, {0.0, Maitrise::Faible},   {0.49, Maitrise::Faible},
        {0.5, Maitrise::Moyenne},         {0.79, Maitrise::Moyenne}, {0.8, Maitrise::Bonne},
        {0.9, Maitrise::Solide},          {1.0, Maitrise::Solide}};
    for (const auto& [retention, maitrise] : cas)
        EXPECT_EQ(MaitriseDe(retention), maitrise) << retention.value_or(-1);
}

TEST(Grille, OneCellPerKindAndTenseWithTheMemoryOfItsSkills) {
    DossierTemporaire dossier;
    const DonneesDemarrage donnees = ChargerDonnees(CONJER_DATA_DIR);
    Progression progression(dossier.Base());
    const std::int64_t profil = progression.Profils()[0].id;
    // -cer and -eler/-eter verbs, the simple tenses of the indicative, two sentence forms.
    SelectionExercice sel;
    sel.verbes = VerbesExercice::DesSortes({false, false, false, true, false, false, true, false});
    sel.reglages.selSubj = false;
    sel.reglages.selMOthers = false;
    sel.reglages.selTComp = false;
    sel.reglages.selFNeg = true;
    const auto competences = CompetencesDeLaSelection(sel, donnees.verbes.verbes);
    ASSERT_FALSE(competences.empty());

    // The first skill answered right twice, a day apart.
    const CompetenceTirable& premiere = competences.front();
    FormeQuestion forme;
    forme.voix = premiere.competence.voix;
    forme.temps = premiere.competence.temps;
    forme.forme = premiere.competence.forme;
    forme.nombre = Number::Singular;
    forme.personne = Person::First;
    for (int jour = 0; jour < 2; ++jour)
        progression.Enregistrer(
            profil,
            ReponseDonnee{Debut + std::chrono::hours(24 * jour), premiere.verbes[0].Infinitif,
                          premiere.competence.sorte, forme, "x", "x", true, false});

    const Instant apres = Debut + std::chrono::hours(24);
    const GrilleCompetences bilan = Grille(
        BilanDeLaSelection(sel, donnees.verbes.verbes, progression.Competences(profil), apres));
    ASSERT_EQ(bilan.sortes.size(), 2u);
    ASSERT_EQ(bilan.cases.size(), bilan.sortes.size() * bilan.temps.size());
    int total = 0;
    int pratiquees = 0;
    for (std::size_t l = 0; l < bilan.sortes.size(); ++l)
        for (std::size_t c = 0; c < bilan.temps.size(); ++c) {
            const CaseGrille& cellule = bilan.Case(l, c);
            total += cellule.competences;
            pratiquees += cellule.pratiquees;
            const bool celle = bilan.sortes[l] == premiere.competence.sorte &&
                               bilan.temps[c] == premiere.competence.temps;
            EXPECT_EQ(cellule.pratiquees, celle ? 1 : 0);
            if (celle) {
                EXPECT_EQ(cellule.reponses, 2);
                EXPECT_EQ(cellule.justes, 2);
                ASSERT_TRUE(cellule.retention);
                EXPECT_GT(*cellule.retention, 0.9);
                EXPECT_EQ(cellule.maitrise, Maitrise::Solide);
            } else {
                EXPECT_EQ(cellule.maitrise, Maitrise::Jamais);
            }
        }
    EXPECT_EQ(total, static_cast<int>(competences.size()));
    EXPECT_EQ(pratiquees, 1);

    // A year later the skill is mostly forgotten.
    const GrilleCompetences oubli =
        Grille(BilanDeLaSelection(sel, donnees.verbes.verbes, progression.Competences(profil),
                                  apres + std::chrono::hours(24 * 365)));
    for (const CaseGrille& cellule : oubli.cases)
        if (cellule.pratiquees) {
            EXPECT_LT(*cellule.retention, 0.8);
        }
}

}  // namespace
