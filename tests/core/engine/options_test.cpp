// The conjugation options and the facts of a typed verb, on the program's data files: avoir for
// the verbs with two auxiliaries, the traditional spelling, the aspirated h and the indirect
// reflexive pronoun of a typed verb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "data/modelfile.h"
#include "data/verbe.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "libelles.h"
#include "text/marks.h"

namespace {

using namespace libelles;

class Donnees {
  public:
    static Donnees& Toutes() {
        static Donnees donnees;
        return donnees;
    }

    // A verb of the list, or a typed verb (not in the list) as the unknown-verb dialog completes
    // it: ordinary, with avoir, both voices.
    TVerbe Verbe(std::string_view nom) const {
        const TVerbe verbe = ChercherVerbe(nom, liste_);
        if (verbe.Classe != VerbClass::Unknown) return verbe;
        return libelles::Verbe(std::string(nom), true, true, '-', 'A', '?');
    }

    std::string Forme(const TVerbe& verbe, ConjugationOptions options, std::string_view voix,
                      std::string_view mode, std::string_view temps, std::string_view nombre,
                      std::string_view personne, std::string_view genre) {
        ChoisirFichierModele(fichiers_, verbe, modele_);
        return SansMarques(Conjuguer(FormRequest{.verb = verbe,
                                                 .model = modele_,
                                                 .voice = VoixDe(voix),
                                                 .tense = TempsDe(mode, temps),
                                                 .number = NombreDe(nombre),
                                                 .person = PersonneDe(personne),
                                                 .gender = GenreDe(genre),
                                                 .options = options},
                                     LecteursDe(fichiers_)));
    }

  private:
    Donnees()
        : liste_(ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes),
          modele_(VerbeModele(liste_)),
          fichiers_(CONJER_DATA_DIR) {}

    TVerbes liste_;
    TVerbe modele_;
    FichiersModeles fichiers_;
};

constexpr ConjugationOptions Defaut{};
constexpr ConjugationOptions Traditionnelle{.reforme1990 = false};
constexpr ConjugationOptions AvoirPourDeux{.avoirDeuxAuxiliaires = true};

struct Cas {
    std::string_view verbe;
    ConjugationOptions options;
    std::string_view voix, mode, temps, nombre, personne, genre, attendu;
};

void PrintTo(const Cas& c, std::ostream* os) {
    *os << c.verbe << (c.options.reforme1990 ? "" : " (traditionnelle)")
        << (c.options.avoirDeuxAuxiliaires ? " (avoir)" : "") << ", " << c.voix << ", " << c.mode
        << " " << c.temps << ", " << c.nombre << ", " << c.personne << ", " << c.genre;
}

class Options : public ::testing::TestWithParam<Cas> {};

TEST_P(Options, GiveTheFormsFrenchWrites) {
    const Cas& c = GetParam();
    Donnees& d = Donnees::Toutes();
    EXPECT_EQ(d.Forme(d.Verbe(c.verbe), c.options, c.voix, c.mode, c.temps, c.nombre, c.personne,
                      c.genre),
              c.attendu);
}

// The verbs with two auxiliaries take avoir in the compound tenses of the active voice when the
// option asks for it, without agreement; être otherwise. Their passive and their simple tenses
// do not change.
INSTANTIATE_TEST_SUITE_P(
    DeuxAuxiliaires, Options,
    ::testing::Values(
        Cas{"monter", AvoirPourDeux, "actif", Ind, "passé composé", Sg, P3, M, "il a monté"},
        Cas{"monter", AvoirPourDeux, "actif", Ind, "passé composé", Pl, P3, F, "elles ont monté"},
        Cas{"monter", Defaut, "actif", Ind, "passé composé", Pl, P3, F, "elles sont montées"},
        Cas{"passer", AvoirPourDeux, "actif", Ind, "plus-que-parfait", Sg, P1, M, "j'avais passé"},
        Cas{"rentrer", AvoirPourDeux, "actif", Sub, "passé", Sg, P3, F, "qu'elle ait rentré"},
        Cas{"retourner", AvoirPourDeux, "actif", Inf, "passé", "-", "-", M, "avoir retourné"},
        Cas{"demeurer", AvoirPourDeux, "actif", Part, "passé composé", "-", "-", F,
            "ayant demeuré"},
        Cas{"monter", AvoirPourDeux, "actif", Imp, "passé", Pl, P2, M, "ayez monté"},
        Cas{"monter", AvoirPourDeux, "actif", Ind, "présent", Sg, P1, M, "je monte"},
        Cas{"monter", AvoirPourDeux, "actif", Part, "passé", "-", "-", F, "montée"},
        Cas{"monter", AvoirPourDeux, "passif", Ind, "passé composé", Sg, P3, F,
            "elle a été montée"},
        // Verbs with one auxiliary keep it.
        Cas{"arriver", AvoirPourDeux, "actif", Ind, "passé composé", Sg, P3, F, "elle est arrivée"},
        Cas{"aimer", AvoirPourDeux, "actif", Ind, "passé composé", Sg, P3, F, "elle a aimé"},
        Cas{"laver", AvoirPourDeux, "pronominal", Ind, "passé composé", Sg, P3, F,
            "elle s'est lavée"}));

// The traditional spelling: -eler and -eter verbs double their consonant (j'épelle), but for a
// short list (je gèle, j'achète); céder keeps its é in the future and the conditional.
INSTANTIATE_TEST_SUITE_P(
    Orthographe, Options,
    ::testing::Values(
        Cas{"épeler", Traditionnelle, "actif", Ind, "présent", Sg, P1, M, "j'épelle"},
        Cas{"épeler", Defaut, "actif", Ind, "présent", Sg, P1, M, "j'épèle"},
        Cas{"étiqueter", Traditionnelle, "actif", Ind, "présent", Sg, P3, M, "il étiquette"},
        Cas{"étiqueter", Defaut, "actif", Ind, "présent", Sg, P3, M, "il étiquète"},
        Cas{"épeler", Traditionnelle, "actif", Ind, "futur simple", Pl, P1, M, "nous épellerons"},
        Cas{"céder", Traditionnelle, "actif", Ind, "futur simple", Sg, P1, M, "je céderai"},
        Cas{"céder", Defaut, "actif", Ind, "futur simple", Sg, P1, M, "je cèderai"},
        Cas{"céder", Traditionnelle, "actif", Ind, "conditionnel présent", Pl, P3, M,
            "ils céderaient"},
        Cas{"céder", Traditionnelle, "actif", Ind, "présent", Sg, P1, M, "je cède"},
        Cas{"protéger", Traditionnelle, "actif", Ind, "futur simple", Sg, P2, M, "tu protégeras"},
        Cas{"geler", Traditionnelle, "actif", Ind, "présent", Sg, P3, M, "il gèle"},
        Cas{"acheter", Traditionnelle, "actif", Ind, "futur simple", Sg, P1, M, "j'achèterai"},
        Cas{"appeler", Traditionnelle, "actif", Ind, "présent", Pl, P3, M, "ils appellent"},
        Cas{"jeter", Traditionnelle, "actif", Sub, "présent", Sg, P1, M, "que je jette"},
        Cas{"lever", Traditionnelle, "actif", Ind, "futur simple", Sg, P1, M, "je lèverai"}));

TEST(VerbeTape, TheAspiratedHOfATypedVerbForbidsTheElision) {
    Donnees& d = Donnees::Toutes();
    TVerbe hacker = d.Verbe("hacker");
    EXPECT_EQ(d.Forme(hacker, Defaut, "actif", Ind, "présent", Sg, P1, M), "j'hacke");
    hacker.HAspire = true;
    EXPECT_EQ(d.Forme(hacker, Defaut, "actif", Ind, "présent", Sg, P1, M), "je hacke");
    EXPECT_EQ(d.Forme(hacker, Defaut, "pronominal", Ind, "présent", Sg, P3, M), "il se hacke");
    // The mark counts for a verb beginning with h only.
    TVerbe chanter = d.Verbe("chanter");
    chanter.HAspire = true;
    EXPECT_EQ(d.Forme(chanter, Defaut, "actif", Ind, "présent", Sg, P1, M), "je chante");
}

TEST(VerbeTape, AnIndirectReflexiveLeavesTheParticipleAlone) {
    Donnees& d = Donnees::Toutes();
    TVerbe mentionner = d.Verbe("mentionner");
    mentionner.PronomIndirect = true;
    EXPECT_EQ(d.Forme(mentionner, Defaut, "pronominal", Ind, "passé composé", Pl, P3, F),
              "elles se sont mentionné");
    EXPECT_EQ(d.Forme(mentionner, Defaut, "passif", Ind, "passé composé", Pl, P3, F),
              "elles ont été mentionnées");
    mentionner.PronomIndirect = false;
    EXPECT_EQ(d.Forme(mentionner, Defaut, "pronominal", Ind, "passé composé", Pl, P3, F),
              "elles se sont mentionnées");
}

// The listed verbs whose reflexive is an indirect object, as the data file names them.
TEST(PronomsIndirects, TheDataFileMarksTheListedVerbs) {
    const TVerbes liste =
        ChargerVerbes(std::filesystem::path(CONJER_DATA_DIR) / NomFichierVerbes).verbes;
    for (const char* nom : {"acheter", "demander", "donner", "envoyer", "parler", "pardonner",
                            "ressembler", "succéder", "téléphoner"}) {
        const TVerbe* verbe = TrouverVerbe(nom, liste);
        ASSERT_NE(verbe, nullptr) << nom;
        EXPECT_TRUE(verbe->PronomIndirect) << nom;
        EXPECT_TRUE(HasVoice(*verbe, Voice::Pronominal)) << nom;
        // A pronoun that may also be a direct object (elles se sont données à cette cause).
        const bool aussiDirect = std::string_view(nom) == "acheter" ||
                                 std::string_view(nom) == "donner" ||
                                 std::string_view(nom) == "envoyer";
        EXPECT_EQ(verbe->PronomDirectAussi, aussiDirect) << nom;
    }
    for (const char* nom : {"laver", "aimer", "appeler", "renvoyer", "arriver"})
        EXPECT_FALSE(TrouverVerbe(nom, liste)->PronomIndirect) << nom;
    // From memory, there is no file beside the list.
    EXPECT_FALSE(ChargerVerbesTexte("parler              --APP\n").verbes[1].PronomIndirect);
}

}  // namespace
