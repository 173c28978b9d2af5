#include "table/tableau.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "libelles.h"

namespace {

using namespace libelles;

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
        // with the root marked apart, the stem is still everything before the ending
        {Envoyer, "j'env--oi--e", true, true, Orange},
        {Envoyer, "env--oi--e-toi", true, true, Orange},
        {Envoyer, "j'env--err--ai", true, true, Rouge},
        {Envoyer, "nous env--oy--ons", true, true, Defaut},
        {Envoyer, "ils ont été env--oy--és", true, true, Defaut},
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

TEST(LibellesTemps, SimpleAndCompoundCaptions) {
    EXPECT_EQ(LibellesTemps(TenseKind::Simple),
              (LibellesTableau{
                  "infinitif présent",
                  "participe présent",
                  "participe passé",
                  "impératif présent",
                  {"présent", "imparfait", "passé simple", "futur simple", "conditionnel présent"},
                  {"présent", "imparfait"},
                  ParticipleLayout::PresentAndPast}));
    EXPECT_EQ(LibellesTemps(TenseKind::Compound),
              (LibellesTableau{"infinitif passé",
                               "participe passé composé",
                               "",
                               "impératif passé",
                               {"passé composé", "plus-que-parfait", "passé antérieur",
                                "futur antérieur", "conditionnel passé"},
                               {"passé", "plus-que-parfait"},
                               ParticipleLayout::CompoundAlone}));
}

struct CasTitre {
    TVerbe verbe;
    std::string voix;
    std::string forme;
    std::string genre;
    std::string attendu;
};

TEST(TitreTableau, VoiceFormGenderAndPronominalVerbs) {
    const TVerbe laver = Verbe("laver", false, true, 'P', 'E', '-');
    const TVerbe aimerP = Verbe("aimer", false, true, 'P', 'E', 'T');
    const TVerbe habillerP = Verbe("habiller", false, true, 'P', 'E', '-');
    const TVerbe oterP = Verbe("ôter", false, true, 'P', 'E', '-');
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
        {Chanter, "actif", "interrogative", "masculin",
         "Conjugaison du verbe \"chanter\" (forme interrogative)"},
        {Chanter, "passif", "interrogative-négative", "féminin",
         "Conjugaison du verbe \"chanter\" au passif (forme interrogative-négative; féminin)"},
        {laver, "actif", "affirmative", "masculin", "Conjugaison du verbe \"se laver\""},
        {aimerP, "actif", "affirmative", "féminin", "Conjugaison du verbe \"s'aimer\" (féminin)"},
        {habillerP, "actif", "affirmative", "masculin", "Conjugaison du verbe \"s'habiller\""},
        {oterP, "actif", "affirmative", "masculin", "Conjugaison du verbe \"s'ôter\""},
        // the remark follows the stored choice, not the effective voice
        {laver, "pronominal", "affirmative", "masculin",
         "Conjugaison du verbe \"se laver\" à la voix pronominale"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TitreTableau(c.verbe, VoixDe(c.voix), Lu(FormFromLabel(c.forme), c.forme),
                               GenreDe(c.genre), *ListeHAspires::Aucune()),
                  c.attendu);
}

// "se" elides before a mute h and a vowel, not before an aspirated h nor a y sounded as a
// consonant, as the pronouns of the forms do.
TEST(TitreTableau, TheAspiratedHListDecidesTheElisionOfSe) {
    const auto liste = ListeHAspires::DepuisTexte("hisser\nhâter\n");
    const auto titre = [&](const char* infinitif) {
        return TitreTableau(Verbe(infinitif, false, true, 'P', 'E', '?'), Voice::Active,
                            SentenceForm::Affirmative, Gender::Masculine, *liste);
    };
    EXPECT_EQ(titre("hisser"), "Conjugaison du verbe \"se hisser\"");
    EXPECT_EQ(titre("hâter"), "Conjugaison du verbe \"se hâter\"");
    EXPECT_EQ(titre("habiller"), "Conjugaison du verbe \"s'habiller\"");
    EXPECT_EQ(titre("yoyoter"), "Conjugaison du verbe \"se yoyoter\"");
    EXPECT_EQ(titre("ypériser"), "Conjugaison du verbe \"s'ypériser\"");
}

TEST(VoixEffective, PronominalVerbsAlwaysPronominal) {
    const TVerbe laver = Verbe("laver", false, true, 'P', 'E', '-');
    EXPECT_EQ(VoixEffective(laver, Voice::Active), Voice::Pronominal);
    EXPECT_EQ(VoixEffective(laver, Voice::Passive), Voice::Pronominal);
    EXPECT_EQ(VoixEffective(Chanter, Voice::Passive), Voice::Passive);
    EXPECT_EQ(VoixEffective(Chanter, Voice::Active), Voice::Active);
}

// A cell as the table window lays it out: mood, tense, and number and person ("-" for none).
PositionCellule Position(std::string_view mode, std::string_view temps,
                         std::string_view nombre = "-", std::string_view personne = "-") {
    return {TempsDe(mode, temps), NombreDe(nombre), PersonneDe(personne)};
}

TEST(PositionsCellules, WindowOrder) {
    const auto simples = PositionsCellules(TenseKind::Simple);
    ASSERT_EQ(simples.size(), 48u);
    const std::vector<PositionCellule> debut{
        Position(Inf, "présent"),          Position(Part, "présent"),
        Position(Part, "passé"),           Position(Imp, "présent", Sg, P2),
        Position(Imp, "présent", Pl, P1),  Position(Imp, "présent", Pl, P2),
        Position(Ind, "présent", Sg, P1),  Position(Ind, "présent", Sg, P2),
        Position(Ind, "présent", Sg, P3),  Position(Ind, "présent", Pl, P1),
        Position(Ind, "présent", Pl, P2),  Position(Ind, "présent", Pl, P3),
        Position(Ind, "imparfait", Sg, P1)};
    EXPECT_TRUE(std::equal(debut.begin(), debut.end(), simples.begin()));
    EXPECT_EQ(simples[6 + 2 * 6 + 3], Position(Ind, "passé simple", Pl, P1));
    EXPECT_EQ(simples[6 + 30], Position(Sub, "présent", Sg, P1));
    EXPECT_EQ(simples.back(), Position(Sub, "imparfait", Pl, P3));

    const auto composes = PositionsCellules(TenseKind::Compound);
    ASSERT_EQ(composes.size(), 47u);
    EXPECT_EQ(composes[1], Position(Part, "passé composé"));
    EXPECT_EQ(composes[2], Position(Imp, "passé", Sg, P2));
    for (const auto& p : composes) EXPECT_FALSE(IsUnnamed(p.temps));
    EXPECT_EQ(composes.back(), Position(Sub, "plus-que-parfait", Pl, P3));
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

EtatTableau Etat(TVerbe verbe) {
    EtatTableau e;
    e.VerbeAffiche = std::move(verbe);
    e.ModeleAffiche = Aimer;
    e.RefIniAvoir = TIniFile::DepuisTexte(ModeleAvoir);
    e.RefIniEtre = TIniFile::DepuisTexte(ModeleEtre);
    e.RefIniModele = TIniFile::DepuisTexte(ModeleAimer);
    return e;
}

const CelluleTableau& Cellule(const Tableau& t, const PositionCellule& position) {
    auto it = std::find_if(t.cellules.begin(), t.cellules.end(),
                           [&](const CelluleTableau& c) { return c.position == position; });
    if (it == t.cellules.end()) throw std::runtime_error("no such cell");
    return *it;
}

TEST(RemplirTableau, SimpleTensesOfARegularVerb) {
    Tableau t = RemplirTableau(Etat(Chanter));
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"chanter\"");
    ASSERT_EQ(t.cellules.size(), 48u);
    EXPECT_EQ(Cellule(t, Position(Inf, "présent")).brut, "chant--er");
    EXPECT_EQ(Cellule(t, Position(Inf, "présent")).texte, "chant-er");
    EXPECT_EQ(Cellule(t, Position(Part, "passé")).texte, "chant-é");
    EXPECT_EQ(Cellule(t, Position(Imp, "présent", Pl, P1)).texte, "chant-ons");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).texte, "je chant-e");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Pl, P3)).texte, "ils chant-ent");
    EXPECT_EQ(Cellule(t, Position(Sub, "présent", Pl, P2)).texte, "que vous chant-iez");
    // the fixture holds the present tenses only
    for (const auto& c : t.cellules) {
        if (Label(c.position.temps) == "présent" || c.position.mode() == Mood::Participle) {
            EXPECT_EQ(c.couleur, CouleurCellule::Defaut) << c.brut;
        }
    }
}

TEST(RemplirTableau, CompoundFeminineWithoutSeparation) {
    EtatTableau e = Etat(Verbe("arriver", false, false, '-', 'E', '-'));
    e.TempsChoisis = TenseKind::Compound;
    e.GenreChoisi = Gender::Feminine;
    e.SepTerminaison = false;
    Tableau t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"arriver\" (féminin)");
    EXPECT_EQ(t.libelles.participle, "participe passé composé");
    ASSERT_EQ(t.cellules.size(), 47u);
    EXPECT_EQ(Cellule(t, Position(Ind, "passé composé", Sg, P3)).texte, "elle est arrivée");
    EXPECT_EQ(Cellule(t, Position(Ind, "passé composé", Pl, P3)).texte, "elles sont arrivées");
}

TEST(RemplirTableau, PronominalVerbIgnoresTheVoiceButtons) {
    EtatTableau e = Etat(Verbe("laver", false, true, 'P', 'E', '-'));
    e.VoixChoisie = Voice::Passive;
    Tableau t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"se laver\" au passif");
    EXPECT_EQ(Cellule(t, Position(Inf, "présent")).texte, "se lav-er");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).texte, "je me lav-e");
    EXPECT_EQ(Cellule(t, Position(Imp, "présent", Pl, P1)).texte, "lav-ons-nous");
    EXPECT_EQ(Cellule(t, Position(Part, "passé")).texte, "-----");
}

TEST(RemplirTableau, ImpersonalVerbShowsMissingForms) {
    Tableau t = RemplirTableau(Etat(Verbe("neiger", false, false, 'I', 'A', 'S')));
    EXPECT_EQ(Cellule(t, Position(Imp, "présent", Sg, P2)).texte, "-----");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).texte, "-----");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P3)).texte, "il neig-e");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P3)).couleur, CouleurCellule::Defaut);
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).couleur, CouleurCellule::Defaut);
}

TEST(RemplirTableau, TheChosenSentenceForm) {
    EtatTableau e = Etat(Chanter);
    e.FormeChoisie = SentenceForm::Negative;
    Tableau t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"chanter\" (forme négative)");
    EXPECT_EQ(Cellule(t, Position(Inf, "présent")).texte, "ne pas chant-er");
    EXPECT_EQ(Cellule(t, Position(Part, "présent")).texte, "ne chant-ant pas");
    // The past participle alone has no negative form: it shows as it is.
    EXPECT_EQ(Cellule(t, Position(Part, "passé")).texte, "chant-é");
    EXPECT_EQ(Cellule(t, Position(Imp, "présent", Sg, P2)).texte, "ne chant-e pas");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).texte, "je ne chant-e pas");
    EXPECT_EQ(Cellule(t, Position(Sub, "présent", Sg, P3)).texte, "qu'il ne chant-e pas");

    e.FormeChoisie = SentenceForm::Interrogative;
    e.GenreChoisi = Gender::Feminine;
    t = RemplirTableau(e);
    EXPECT_EQ(t.titre, "Conjugaison du verbe \"chanter\" (forme interrogative; féminin)");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).texte, "est-ce que je chant-e ?");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P3)).texte, "chant-e-t-elle ?");
    // Only the indicative has interrogative forms.
    for (const auto& c : t.cellules)
        if (c.position.mode() != Mood::Indicative) {
            EXPECT_EQ(c.texte, "-----") << Label(c.position.temps);
            EXPECT_EQ(c.couleur, CouleurCellule::Defaut);
        }

    e.FormeChoisie = SentenceForm::InterrogativeNegative;
    e.TempsChoisis = TenseKind::Compound;
    e.GenreChoisi = Gender::Masculine;
    e.SepTerminaison = false;
    t = RemplirTableau(e);
    EXPECT_EQ(Cellule(t, Position(Ind, "passé composé", Pl, P2)).texte, "n'avez-vous pas chanté ?");
}

// A cell is coloured as its affirmative form, whose verb words it holds.
TEST(RemplirTableau, TheOtherFormsKeepTheColoursOfTheAffirmative) {
    for (SentenceForm forme : AllForms) {
        EtatTableau e = Etat(Manger);
        e.FormeChoisie = forme;
        const Tableau t = RemplirTableau(e);
        SCOPED_TRACE(std::string(Label(forme)));
        EXPECT_EQ(Cellule(t, Position(Ind, "présent", Pl, P1)).couleur, CouleurCellule::Orange);
        EXPECT_EQ(Cellule(t, Position(Ind, "présent", Pl, P2)).couleur, CouleurCellule::Defaut);
        if (forme != SentenceForm::Affirmative) {
            EXPECT_NE(Cellule(t, Position(Ind, "présent", Pl, P1)).brut,
                      RemplirTableau(Etat(Manger)).cellules[6 + 3].brut);
        }
    }
}

TEST(RemplirTableau, SpellingExceptionInOrange) {
    Tableau t = RemplirTableau(Etat(Manger));
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Pl, P1)).texte, "nous mange-ons");
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Pl, P1)).couleur, CouleurCellule::Orange);
    EXPECT_EQ(Cellule(t, Position(Ind, "présent", Sg, P1)).couleur, CouleurCellule::Defaut);
}

// The model file of envoyer marks the root env- apart from the rest of the stem (oi, oy, err):
// the root option shows it, the ending option alone shows only the ending, and the colours
// stay those of the stem as a whole.
TEST(RemplirTableau, RootOfEnvoyerMarkedApart) {
    using enum CouleurCellule;
    const auto envoyer = TIniFile::Ouvrir(std::filesystem::path(CONJER_DATA_DIR) / "envoyer.txt");
    const struct {
        TVerbe verbe;
        bool terminaison, racine;
        PositionCellule position;
        std::string texte;
        CouleurCellule couleur;
    } cas[] = {
        {Envoyer, true, true, Position(Ind, "présent", Sg, P1), "j'env-oi-e", Orange},
        {Envoyer, true, false, Position(Ind, "présent", Sg, P1), "j'envoi-e", Orange},
        {Envoyer, false, false, Position(Ind, "présent", Sg, P1), "j'envoie", Orange},
        {Envoyer, false, true, Position(Ind, "présent", Sg, P1), "j'envoie", Orange},
        {Envoyer, true, true, Position(Ind, "présent", Pl, P1), "nous env-oy-ons", Defaut},
        {Envoyer, true, false, Position(Ind, "présent", Pl, P1), "nous envoy-ons", Defaut},
        {Envoyer, true, true, Position(Ind, "futur simple", Sg, P1), "j'env-err-ai", Rouge},
        {Envoyer, true, false, Position(Ind, "futur simple", Sg, P1), "j'enverr-ai", Rouge},
        {Envoyer, true, true, Position(Inf, "présent"), "env-oy-er", Defaut},
        {Envoyer, true, true, Position(Imp, "présent", Sg, P2), "env-oi-e", Orange},
        {Renvoyer, true, true, Position(Sub, "présent", Sg, P3), "qu'il renv-oi-e", Orange},
        {Renvoyer, true, false, Position(Sub, "présent", Sg, P3), "qu'il renvoi-e", Orange},
        {Renvoyer, true, true, Position(Ind, "conditionnel présent", Pl, P3), "ils renv-err-aient",
         Rouge},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EtatTableau e = Etat(c.verbe);
        e.RefIniModele = envoyer;
        e.SepTerminaison = c.terminaison;
        e.SepRacine = c.racine;
        const Tableau tableau = RemplirTableau(e);
        const CelluleTableau& cellule = Cellule(tableau, c.position);
        EXPECT_EQ(cellule.texte, c.texte);
        EXPECT_EQ(cellule.couleur, c.couleur);
    }
}

}  // namespace
