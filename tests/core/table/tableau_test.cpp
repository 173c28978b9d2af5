#include "table/tableau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/conjengine.h"

namespace {

struct CasMarques {
    std::string resultat;
    bool sepTerminaison;
    bool sepRacine;
    std::string attendu;
};

TEST(MarquesAffichage, EveryOptionCombination) {
    const std::vector<CasMarques> cas{
        // one mark
        {"j'aim--e", true, true, "j'aim-e"},
        {"j'aim--e", true, false, "j'aim-e"},
        {"j'aim--e", false, true, "j'aime"},
        {"j'aim--e", false, false, "j'aime"},
        // two marks: root, then ending
        {"nous ach--et--ons", true, true, "nous ach-et-ons"},
        {"nous ach--et--ons", true, false, "nous achet-ons"},
        {"nous ach--et--ons", false, true, "nous achetons"},
        {"nous ach--et--ons", false, false, "nous achetons"},
        // no mark
        {"j'ai", true, true, "j'ai"},
        {"j'ai", true, false, "j'ai"},
        {"j'ai", false, true, "j'ai"},
        {"j'ai", false, false, "j'ai"},
        // a form that does not exist
        {"n/a", true, true, "-----"},
        {"n/a", true, false, "-----"},
        {"n/a", false, true, "-----"},
        {"n/a", false, false, "-----"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(MarquesAffichage(c.resultat, c.sepTerminaison, c.sepRacine), c.attendu)
            << c.resultat << " " << c.sepTerminaison << c.sepRacine;
    }
}

const TVerbe Manger{"manger", true, true, '-', 'A', 'S'};
const TVerbe Chanter{"chanter", true, true, '-', 'A', '-'};
const TVerbe Aller{"aller", false, false, '-', 'E', 'I'};
const TVerbe EnAller{"en aller", false, true, 'P', 'E', 'i'};
const TVerbe YAller{"y aller", false, false, '-', 'E', 'i'};
const TVerbe Envoyer{"envoyer", true, true, '-', 'A', 'I'};

struct CasCouleur {
    TVerbe verbe;
    std::string resultat;
    bool irregularites;
    bool exceptions;
    CouleurCellule attendue;
};

TEST(CouleurForme, IrregularRedExceptionOrange) {
    using enum CouleurCellule;
    const std::vector<CasCouleur> cas{
        {Manger, "nous mange--ons", true, true, Orange},
        {Manger, "je mang--e", true, true, Defaut},
        {Chanter, "que nous chant--ions", true, true, Defaut},
        {Aller, "je va--is", true, true, Rouge},
        {Aller, "nous all--ons", true, true, Defaut},
        {Aller, "j'ir--ai", true, true, Rouge},
        {Aller, "n/a", true, true, Defaut},
        // irregular class, but the stems agree on their first k characters: an exception
        {Envoyer, "j'envoi--e", true, true, Orange},
        {Envoyer, "j'enverr--ai", true, true, Rouge},
        // avoir and être are never coloured
        {VerbeAvoir, "j'ai", true, true, Defaut},
        {VerbeEtre, "je suis", true, true, Defaut},
        // both flags off
        {Aller, "je va--is", false, false, Defaut},
        {Manger, "nous mange--ons", false, false, Defaut},
        // only exceptions: irregular forms stay default, never orange
        {Aller, "je va--is", false, true, Defaut},
        {Manger, "nous mange--ons", false, true, Orange},
        // only irregularities: exceptions stay default
        {Aller, "je va--is", true, false, Rouge},
        {Manger, "nous mange--ons", true, false, Defaut},
        // the particles of en aller and y aller, and the pronouns of the imperative
        {EnAller, "va-t'en", true, true, Rouge},
        {EnAller, "all--ons-nous-en", true, true, Defaut},
        {EnAller, "all--ez-vous-en", true, true, Defaut},
        {EnAller, "je m'en va--is", true, true, Rouge},
        {EnAller, "nous nous en all--ons", true, true, Defaut},
        {YAller, "vas-y", true, true, Rouge},
        {YAller, "all--ons-y", true, true, Defaut},
        {YAller, "j'y va--is", true, true, Rouge},
        {YAller, "nous y all--ons", true, true, Defaut},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CouleurForme(c.verbe, c.resultat, c.irregularites, c.exceptions), c.attendue)
            << c.verbe.Infinitif << " " << c.resultat << " " << c.irregularites << c.exceptions;
    }
}

TEST(CouleurForme, ColourValues) {
    EXPECT_EQ(ValeurCouleur(CouleurCellule::Rouge), (CouleurRvb{255, 0, 0}));
    EXPECT_EQ(ValeurCouleur(CouleurCellule::Orange), (CouleurRvb{255, 128, 0}));
}

TEST(LibellesTemps, SimpleAndCompoundCaptions) {
    LibellesTableau s = LibellesTemps("simples");
    EXPECT_EQ(s.laInfinitif, "infinitif présent");
    EXPECT_EQ(s.laParticipe, "participe présent");
    EXPECT_EQ(s.laParticipePasse, "participe passé");
    EXPECT_TRUE(s.participePasseVisible);
    EXPECT_EQ(s.largeurParticipe, 150);
    EXPECT_EQ(s.laImperatif, "impératif présent");
    EXPECT_EQ(s.laIndicatif, (std::array<std::string, 5>{"présent", "imparfait", "passé simple",
                                                         "futur simple", "conditionnel présent"}));
    EXPECT_EQ(s.laSubjonctif, (std::array<std::string, 2>{"présent", "imparfait"}));

    LibellesTableau c = LibellesTemps("composés");
    EXPECT_EQ(c.laInfinitif, "infinitif passé");
    EXPECT_EQ(c.laParticipe, "participe passé composé");
    EXPECT_FALSE(c.participePasseVisible);
    EXPECT_EQ(c.largeurParticipe, 272);
    EXPECT_EQ(c.laImperatif, "impératif passé");
    EXPECT_EQ(c.laIndicatif,
              (std::array<std::string, 5>{"passé composé", "plus-que-parfait", "passé antérieur",
                                          "futur antérieur", "conditionnel passé"}));
    EXPECT_EQ(c.laSubjonctif, (std::array<std::string, 2>{"passé", "plus-que-parfait"}));
}

struct CasTitre {
    TVerbe verbe;
    std::string voix;
    std::string forme;
    std::string genre;
    std::string attendu;
};

TEST(TitreTableau, VoiceFormGenderAndPronominalVerbs) {
    TVerbe laver{"laver", false, true, 'P', 'E', '-'};
    TVerbe aimerP{"aimer", false, true, 'P', 'E', 'T'};
    TVerbe habillerP{"habiller", false, true, 'P', 'E', '-'};
    TVerbe oterP{"ôter", false, true, 'P', 'E', '-'};
    const std::vector<CasTitre> cas{
        {Chanter, "actif", "affirmative", "masculin", "Conjugaison du verbe \"chanter\""},
        {Chanter, "passif", "affirmative", "masculin",
         "Conjugaison du verbe \"chanter\" au passif"},
        {Chanter, "pronominal", "affirmative", "masculin",
         "Conjugaison du verbe \"chanter\" à la voix pronominale"},
        {Chanter, "actif", "affirmative", "féminin", "Conjugaison du verbe \"chanter\" (féminin)"},
        {Chanter, "passif", "affirmative", "féminin",
         "Conjugaison du verbe \"chanter\" au passif (féminin)"},
        {Chanter, "actif", "négative", "masculin",
         "Conjugaison du verbe \"chanter\" (forme négative)"},
        {Chanter, "actif", "négative", "féminin",
         "Conjugaison du verbe \"chanter\" (forme négative; féminin)"},
        {laver, "actif", "affirmative", "masculin", "Conjugaison du verbe \"se laver\""},
        {aimerP, "actif", "affirmative", "féminin", "Conjugaison du verbe \"s'aimer\" (féminin)"},
        {habillerP, "actif", "affirmative", "masculin", "Conjugaison du verbe \"s'habiller\""},
        {oterP, "actif", "affirmative", "masculin", "Conjugaison du verbe \"s'ôter\""},
        // the remark follows the stored choice, not the effective voice
        {laver, "pronominal", "affirmative", "masculin",
         "Conjugaison du verbe \"se laver\" à la voix pronominale"},
    };
    for (const auto& c : cas) EXPECT_EQ(TitreTableau(c.verbe, c.voix, c.forme, c.genre), c.attendu);
}

TEST(VoixEffective, PronominalVerbsAlwaysPronominal) {
    TVerbe laver{"laver", false, true, 'P', 'E', '-'};
    EXPECT_EQ(VoixEffective(laver, "actif"), "pronominal");
    EXPECT_EQ(VoixEffective(laver, "passif"), "pronominal");
    EXPECT_EQ(VoixEffective(Chanter, "passif"), "passif");
    EXPECT_EQ(VoixEffective(Chanter, "actif"), "actif");
}

std::vector<std::string> Noms(std::span<const PositionCellule> positions) {
    std::vector<std::string> noms;
    for (const auto& p : positions) noms.emplace_back(p.nom);
    return noms;
}

TEST(PositionsCellules, WindowOrder) {
    auto simples = PositionsCellules("simples");
    ASSERT_EQ(simples.size(), 48u);
    std::vector<std::string> debut{
        "edInfinitif",   "edParticipe", "edParticipePasse", "edImperatif12", "edImperatif21",
        "edImperatif22", "edIndPres11", "edIndPres12",      "edIndPres13",   "edIndPres21",
        "edIndPres22",   "edIndPres23", "edIndImpf11"};
    auto noms = Noms(simples);
    EXPECT_TRUE(std::equal(debut.begin(), debut.end(), noms.begin()));
    EXPECT_EQ(noms[6 + 30], "edSubjPres11");
    EXPECT_EQ(noms.back(), "edSubjImpf23");

    const PositionCellule& passeSimple = simples[6 + 2 * 6 + 3];  // edIndPass21
    EXPECT_EQ(passeSimple.nom, "edIndPass21");
    EXPECT_EQ(passeSimple.mode, "indicatif");
    EXPECT_EQ(passeSimple.temps, "passé simple");
    EXPECT_EQ(passeSimple.nombre, "pluriel");
    EXPECT_EQ(passeSimple.personne, "1ère personne");
    EXPECT_EQ(simples[2].temps, "passé");
    EXPECT_EQ(simples[2].nombre, "-");
    EXPECT_EQ(simples[3].nombre, "singulier");
    EXPECT_EQ(simples[3].personne, "2e personne");
    EXPECT_EQ(simples[4].personne, "1ère personne");

    auto composes = PositionsCellules("composés");
    ASSERT_EQ(composes.size(), 47u);
    EXPECT_EQ(composes[1].nom, "edParticipe");
    EXPECT_EQ(composes[1].temps, "passé composé");
    EXPECT_EQ(composes[2].nom, "edImperatif12");
    EXPECT_EQ(composes[2].temps, "passé");
    for (const auto& p : composes) EXPECT_NE(p.temps, "-");
    EXPECT_EQ(composes.back().temps, "plus-que-parfait");
}

// A small model verb: the present, the participles and the imperative.
constexpr const char* ModeleAimer = R"([infinitif_présent]
P00=aim--er
[participe_présent]
P00=aim--ant
[participe_passé]
P00=aim--é
[impératif_présent]
P12=aim--e
P21=aim--ons
P22=aim--ez
[indicatif_présent]
P11=aim--e
P12=aim--es
P13=aim--e
P21=aim--ons
P22=aim--ez
P23=aim--ent
[subjonctif_présent]
P11=aim--e
P12=aim--es
P13=aim--e
P21=aim--ions
P22=aim--iez
P23=aim--ent
)";

constexpr const char* ModeleAvoir = R"([infinitif_présent]
P00=avoir
[participe_présent]
P00=ayant
[participe_passé]
P00=eu
[impératif_présent]
P12=aie
P21=ayons
P22=ayez
[indicatif_présent]
P11=ai
P12=as
P13=a
P21=avons
P22=avez
P23=ont
)";

constexpr const char* ModeleEtre = R"([infinitif_présent]
P00=être
[participe_passé]
P00=été
[indicatif_présent]
P11=suis
P12=es
P13=est
P21=sommes
P22=êtes
P23=sont
)";

const TVerbe Aimer{"aimer", true, true, '-', 'A', 'T'};

EtatTableau Etat(TVerbe verbe) {
    EtatTableau e;
    e.VerbeAffiche = std::move(verbe);
    e.ModeleAffiche = Aimer;
    e.RefIniAvoir = TIniFile::DepuisTexte(ModeleAvoir);
    e.RefIniEtre = TIniFile::DepuisTexte(ModeleEtre);
    e.RefIniModele = TIniFile::DepuisTexte(ModeleAimer);
    return e;
}

const CelluleTableau& Cellule(const Tableau& t, std::string_view nom) {
    auto it = std::find_if(t.cellules.begin(), t.cellules.end(),
                           [&](const CelluleTableau& c) { return c.position.nom == nom; });
    if (it == t.cellules.end()) throw std::runtime_error("no cell " + std::string(nom));
    return *it;
}

TEST(RemplirTableau, SimpleTensesOfARegularVerb) {
    Tableau t = RemplirTableau(Etat(Chanter));
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"chanter\"");
    ASSERT_EQ(t.cellules.size(), 48u);
    EXPECT_EQ(Cellule(t, "edInfinitif").brut, "chant--er");
    EXPECT_EQ(Cellule(t, "edInfinitif").texte, "chant-er");
    EXPECT_EQ(Cellule(t, "edParticipePasse").texte, "chant-é");
    EXPECT_EQ(Cellule(t, "edImperatif21").texte, "chant-ons");
    EXPECT_EQ(Cellule(t, "edIndPres11").texte, "je chant-e");
    EXPECT_EQ(Cellule(t, "edIndPres23").texte, "ils chant-ent");
    EXPECT_EQ(Cellule(t, "edSubjPres22").texte, "que vous chant-iez");
    // the fixture holds the present tenses only
    for (const auto& c : t.cellules) {
        if (c.position.temps == "présent" || c.position.mode == "participe") {
            EXPECT_EQ(c.couleur, CouleurCellule::Defaut) << c.brut;
        }
    }
}

TEST(RemplirTableau, CompoundFeminineWithoutSeparation) {
    EtatTableau e = Etat(TVerbe{"arriver", false, false, '-', 'E', '-'});
    e.TempsChoisis = "composés";
    e.GenreChoisi = "féminin";
    e.SepTerminaison = false;
    Tableau t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"arriver\" (féminin)");
    EXPECT_EQ(t.libelles.laParticipe, "participe passé composé");
    ASSERT_EQ(t.cellules.size(), 47u);
    EXPECT_EQ(Cellule(t, "edIndPres13").texte, "elle est arrivée");
    EXPECT_EQ(Cellule(t, "edIndPres23").texte, "elles sont arrivées");
}

TEST(RemplirTableau, PronominalVerbIgnoresTheVoiceButtons) {
    EtatTableau e = Etat(TVerbe{"laver", false, true, 'P', 'E', '-'});
    e.VoixChoisie = "passif";
    Tableau t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"se laver\" au passif");
    EXPECT_EQ(Cellule(t, "edInfinitif").texte, "se lav-er");
    EXPECT_EQ(Cellule(t, "edIndPres11").texte, "je me lav-e");
    EXPECT_EQ(Cellule(t, "edImperatif21").texte, "lav-ons-nous");
    EXPECT_EQ(Cellule(t, "edParticipePasse").texte, "-----");
}

TEST(RemplirTableau, ImpersonalVerbShowsMissingForms) {
    Tableau t = RemplirTableau(Etat(TVerbe{"neiger", false, false, 'I', 'A', 'S'}));
    EXPECT_EQ(Cellule(t, "edImperatif12").texte, "-----");
    EXPECT_EQ(Cellule(t, "edIndPres11").texte, "-----");
    EXPECT_EQ(Cellule(t, "edIndPres13").texte, "il neig-e");
    EXPECT_EQ(Cellule(t, "edIndPres13").couleur, CouleurCellule::Defaut);
    EXPECT_EQ(Cellule(t, "edIndPres11").couleur, CouleurCellule::Defaut);
}

TEST(RemplirTableau, SpellingExceptionInOrange) {
    Tableau t = RemplirTableau(Etat(Manger));
    EXPECT_EQ(Cellule(t, "edIndPres21").texte, "nous mange-ons");
    EXPECT_EQ(Cellule(t, "edIndPres21").couleur, CouleurCellule::Orange);
    EXPECT_EQ(Cellule(t, "edIndPres11").couleur, CouleurCellule::Defaut);
}

}  // namespace
