#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/modelfile.h"
#include "engine/conjengine.h"
#include "engine/specialverbs.h"
#include "libelles.h"
#include "text/chemins.h"

namespace {

using namespace libelles;

TVerbe V(const char* infinitif, char nature, char auxiliaire, char classe) {
    return Verbe(infinitif, true, true, nature, auxiliaire, classe);
}

const TVerbe Laver = V("laver", '-', 'A', '-');
const TVerbe Habiter = V("habiter", '-', 'A', '-');
const TVerbe Arriver = V("arriver", '-', 'E', '-');
const TVerbe Passer = V("passer", '-', 'X', '-');
const TVerbe Neiger = V("neiger", 'I', 'A', 'S');
const TVerbe Commencer = V("commencer", '-', 'A', 'S');
const TVerbe Appeler = V("appeler", '-', 'A', 'S');
const TVerbe Jeter = V("jeter", '-', 'A', 'S');
const TVerbe Payer = V("payer", '-', 'A', 'S');
const TVerbe Proteger = V("protéger", '-', 'A', 'S');
const TVerbe Lever = V("lever", '-', 'A', 'S');
const TVerbe Ceder = V("céder", '-', 'A', 'S');

// The fixture model files, read once.
class Modeles {
  public:
    static const Modeles& Tous() {
        static const Modeles modeles;
        return modeles;
    }
    const TIniFile& Avoir() const { return *avoir_; }
    const TIniFile& Etre() const { return *etre_; }
    // The program's list of the verbs with an aspirated h.
    const ListeHAspires& HAspires() const { return *hAspires_; }
    const TIniFile& De(const TVerbe& verbe) const {
        const std::string nom = NomFichierModele(verbe, Aimer);
        if (nom.empty()) return *TIniFile::Absent();
        return *fichiers_.at(nom);
    }

  private:
    Modeles() {
        const std::filesystem::path dossier = CONJER_FIXTURES_DIR;
        avoir_ = TIniFile::Ouvrir(dossier / "avoir.txt");
        etre_ = TIniFile::Ouvrir(dossier / CheminUtf8("être.txt"));
        for (const char* nom : {"aimer", "aller", "envoyer"})
            fichiers_[nom] = TIniFile::Ouvrir(dossier / CheminUtf8(std::string(nom) + ".txt"));
        hAspires_ =
            ListeHAspires::Lire(std::filesystem::path(CONJER_DATA_DIR) / NomFichierHAspires);
    }
    LecteurModele avoir_, etre_;
    std::shared_ptr<const ListeHAspires> hAspires_;
    std::map<std::string, LecteurModele> fichiers_;
};

// The readers of the verb's model file among the fixtures, or `modele` instead.
ModelReaders Lecteurs(const TVerbe& verbe, const TIniFile* modele = nullptr) {
    const Modeles& m = Modeles::Tous();
    return {m.Avoir(), m.Etre(), modele ? *modele : m.De(verbe), m.HAspires()};
}

FormRequest Demande(const TVerbe& verbe, std::string_view voix, std::string_view mode,
                    std::string_view temps, std::string_view nombre, std::string_view personne,
                    std::string_view genre, bool garderY = false) {
    return FormRequest{.verb = verbe,
                       .model = Aimer,
                       .voice = VoixDe(voix),
                       .tense = TempsDe(mode, temps),
                       .number = NombreDe(nombre),
                       .person = PersonneDe(personne),
                       .gender = GenreDe(genre),
                       .options = {true, garderY}};
}

std::string Forme(const TVerbe& verbe, std::string_view voix, std::string_view mode,
                  std::string_view temps, std::string_view nombre, std::string_view personne,
                  std::string_view genre, bool garderY = false) {
    return Conjuguer(Demande(verbe, voix, mode, temps, nombre, personne, genre, garderY),
                     Lecteurs(verbe));
}

std::string Mot(const TVerbe& verbe, std::string_view mode, std::string_view temps,
                std::string_view nombre, std::string_view personne, std::string_view genre = M,
                Agreement accord = Agreement::None, const TVerbe& modele = Aimer,
                const TIniFile* fichier = nullptr) {
    const Tense t = TempsDe(mode, temps);
    EXPECT_FALSE(t.compound()) << temps;
    return FormeVerbale(WordRequest{.verb = verbe,
                                    .model = modele,
                                    .tense = t.simple,
                                    .number = NombreDe(nombre),
                                    .person = PersonneDe(personne),
                                    .gender = GenreDe(genre),
                                    .agreement = accord},
                        Lecteurs(verbe, fichier));
}

struct CasForme {
    TVerbe verbe;
    std::string_view voix, mode, temps, nombre, personne, genre, attendu;
};

void PrintTo(const CasForme& c, std::ostream* os) {
    *os << c.verbe.Infinitif << ", " << c.voix << ", " << c.mode << " " << c.temps << ", "
        << c.nombre << ", " << c.personne << ", " << c.genre;
}

class Formes : public ::testing::TestWithParam<CasForme> {};

TEST_P(Formes, AreBuiltAsFrenchWritesThem) {
    const CasForme& c = GetParam();
    EXPECT_EQ(Forme(c.verbe, c.voix, c.mode, c.temps, c.nombre, c.personne, c.genre), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    ExemplesDeReference, Formes,
    ::testing::Values(
        CasForme{Aimer, "actif", Ind, "présent", Sg, P1, M, "j'aim--e"},
        CasForme{Aimer, "actif", Ind, "passé composé", Pl, P1, M, "nous avons aim--é"},
        CasForme{Aimer, "actif", Sub, "présent", Sg, P3, F, "qu'elle aim--e"},
        CasForme{Arriver, "actif", Ind, "passé composé", Pl, P3, F, "elles sont arriv--ées"},
        CasForme{Aimer, "passif", Ind, "futur antérieur", Sg, P2, F, "tu auras été aim--ée"},
        CasForme{Laver, "pronominal", Ind, "passé composé", Sg, P1, M, "je me suis lav--é"},
        CasForme{Laver, "pronominal", Imp, "présent", Pl, P1, M, "lav--ons-nous"},
        CasForme{Laver, "pronominal", Inf, "présent", "-", "-", M, "se lav--er"},
        CasForme{EnAller, "pronominal", Ind, "passé composé", Sg, P1, M, "je m'en suis all--é"},
        CasForme{EnAller, "pronominal", Imp, "présent", Sg, P2, M, "va-t'en"},
        CasForme{YAller, "actif", Ind, "présent", Sg, P1, M, "j'y va--is"},
        CasForme{YAller, "actif", Imp, "passé", Sg, P2, M, "sois-y all--é"},
        CasForme{Neiger, "actif", Ind, "présent", Pl, P3, M, "n/a"},
        CasForme{Aimer, "passif", Imp, "passé", Sg, P2, M, "aie été aim--é"},
        CasForme{Laver, "pronominal", Part, "passé", "-", "-", M, "n/a"}));

INSTANTIATE_TEST_SUITE_P(
    TempsEtVoix, Formes,
    ::testing::Values(
        CasForme{Chanter, "actif", Ind, "imparfait", Pl, P2, M, "vous chant--iez"},
        CasForme{Chanter, "actif", Ind, "passé simple", Pl, P1, M, "nous chant--âmes"},
        CasForme{Chanter, "actif", Ind, "futur simple", Sg, P3, F, "elle chant--era"},
        CasForme{Chanter, "actif", Ind, "conditionnel présent", Pl, P3, F, "elles chant--eraient"},
        CasForme{Chanter, "actif", Sub, "imparfait", Sg, P3, M, "qu'il chant--ât"},
        CasForme{Chanter, "actif", Sub, "présent", Pl, P1, M, "que nous chant--ions"},
        CasForme{Chanter, "actif", Sub, "passé", Sg, P1, M, "que j'aie chant--é"},
        CasForme{Chanter, "actif", Sub, "plus-que-parfait", Sg, P3, M, "qu'il eût chant--é"},
        CasForme{Chanter, "actif", Ind, "plus-que-parfait", Sg, P1, M, "j'av--ais chant--é"},
        CasForme{Chanter, "actif", Ind, "passé antérieur", Pl, P3, M, "ils eurent chant--é"},
        CasForme{Chanter, "actif", Ind, "conditionnel passé", Sg, P2, M, "tu aurais chant--é"},
        CasForme{Chanter, "actif", Imp, "présent", Sg, P2, M, "chant--e"},
        CasForme{Chanter, "actif", Imp, "passé", Pl, P2, M, "ayez chant--é"},
        CasForme{Chanter, "actif", Inf, "présent", "-", "-", M, "chant--er"},
        CasForme{Chanter, "actif", Inf, "passé", "-", "-", M, "avoir chant--é"},
        CasForme{Chanter, "actif", Part, "présent", "-", "-", M, "chant--ant"},
        CasForme{Chanter, "actif", Part, "passé", "-", "-", F, "chant--é"},
        CasForme{Chanter, "actif", Part, "passé composé", "-", "-", M, "ayant chant--é"},
        CasForme{Aller, "actif", Part, "passé composé", "-", "-", M, "étant all--é"},
        CasForme{Chanter, "actif", Part, "-", "-", "-", M, "eu chant--é"},
        CasForme{Habiter, "actif", Ind, "présent", Sg, P1, M, "j'habit--e"},
        // A verb with either auxiliary takes être, and its past participle agrees.
        CasForme{Passer, "actif", Ind, "passé composé", Sg, P1, F, "je suis pass--ée"},
        CasForme{Passer, "actif", Part, "passé", "-", "-", F, "pass--ée"},
        CasForme{Arriver, "actif", Inf, "passé", "-", "-", M, "être arriv--é"},
        // The auxiliaries take avoir, and their past participles never agree.
        CasForme{VerbeAvoir, "actif", Ind, "passé composé", Sg, P1, M, "j'ai eu"},
        CasForme{VerbeEtre, "actif", Ind, "passé composé", Sg, P1, M, "j'ai été"},
        CasForme{VerbeEtre, "actif", Ind, "passé composé", Pl, P3, F, "elles ont été"},
        CasForme{VerbeAvoir, "actif", Part, "passé", "-", "-", F, "eu"},
        CasForme{VerbeEtre, "actif", Ind, "présent", Sg, P2, M, "tu es"},
        CasForme{VerbeAvoir, "actif", Sub, "présent", Sg, P3, F, "qu'elle ait"},
        // The passive always uses être, through avoir in the compound tenses.
        CasForme{Aimer, "passif", Ind, "présent", Pl, P1, F, "nous sommes aim--ées"},
        CasForme{Aimer, "passif", Ind, "passé composé", Sg, P1, M, "j'ai été aim--é"},
        CasForme{Aimer, "passif", Inf, "passé", "-", "-", M, "avoir été aim--é"},
        CasForme{Aimer, "passif", Part, "passé composé", "-", "-", M, "ayant été aim--é"},
        CasForme{Aimer, "passif", Part, "passé", "-", "-", F, "aim--ée"},
        CasForme{Aimer, "passif", Imp, "présent", Pl, P2, M, "soyez aim--és"},
        CasForme{Aimer, "passif", Sub, "présent", Sg, P3, M, "qu'il soit aim--é"},
        CasForme{Arriver, "passif", Ind, "passé composé", Sg, P1, F, "j'ai été arriv--ée"},
        // The pronominal voice.
        CasForme{Laver, "pronominal", Ind, "présent", Sg, P3, F, "elle se lav--e"},
        CasForme{Laver, "pronominal", Ind, "présent", Pl, P3, F, "elles se lav--ent"},
        CasForme{Laver, "pronominal", Sub, "présent", Sg, P1, M, "que je me lav--e"},
        CasForme{Laver, "pronominal", Ind, "plus-que-parfait", Pl, P2, F,
                 "vous vous étiez lav--ées"},
        CasForme{Laver, "pronominal", Imp, "présent", Sg, P2, M, "lav--e-toi"},
        CasForme{Laver, "pronominal", Imp, "présent", Pl, P2, M, "lav--ez-vous"},
        CasForme{Laver, "pronominal", Imp, "passé", Sg, P2, M, "n/a"},
        CasForme{Laver, "pronominal", Part, "présent", "-", "-", M, "se lav--ant"},
        CasForme{Laver, "pronominal", Part, "passé composé", "-", "-", M, "s'étant lav--é"},
        CasForme{Laver, "pronominal", Inf, "passé", "-", "-", F, "s'être lav--ée"},
        CasForme{Aimer, "pronominal", Ind, "présent", Sg, P1, M, "je m'aim--e"},
        CasForme{Aimer, "pronominal", Inf, "présent", "-", "-", M, "s'aim--er"},
        CasForme{Habiter, "pronominal", Ind, "futur simple", Sg, P2, M, "tu t'habit--eras"}));

INSTANTIATE_TEST_SUITE_P(
    AllerEtEnvoyer, Formes,
    ::testing::Values(
        CasForme{Aller, "actif", Ind, "présent", Sg, P1, M, "je va--is"},
        CasForme{Aller, "actif", Ind, "présent", Pl, P3, M, "ils vont"},
        CasForme{Aller, "actif", Ind, "passé composé", Pl, P1, F, "nous sommes all--ées"},
        CasForme{Aller, "actif", Ind, "futur simple", Sg, P1, M, "j'ir--ai"},
        CasForme{Aller, "actif", Sub, "présent", Sg, P3, M, "qu'il aill--e"},
        CasForme{EnAller, "pronominal", Ind, "présent", Sg, P1, M, "je m'en va--is"},
        CasForme{EnAller, "pronominal", Ind, "présent", Pl, P3, M, "ils s'en vont"},
        CasForme{EnAller, "pronominal", Ind, "futur simple", Sg, P2, M, "tu t'en ir--as"},
        CasForme{EnAller, "pronominal", Sub, "présent", Sg, P3, M, "qu'il s'en aill--e"},
        CasForme{EnAller, "pronominal", Ind, "passé composé", Pl, P3, F,
                 "elles s'en sont all--ées"},
        CasForme{EnAller, "pronominal", Inf, "présent", "-", "-", M, "s'en all--er"},
        CasForme{EnAller, "pronominal", Inf, "passé", "-", "-", M, "s'en être all--é"},
        CasForme{EnAller, "pronominal", Part, "présent", "-", "-", M, "s'en all--ant"},
        CasForme{EnAller, "pronominal", Imp, "présent", Pl, P1, M, "all--ons-nous-en"},
        CasForme{EnAller, "pronominal", Imp, "présent", Pl, P2, M, "all--ez-vous-en"},
        CasForme{EnAller, "pronominal", Imp, "passé", Sg, P2, M, "n/a"},
        CasForme{YAller, "actif", Imp, "présent", Sg, P2, M, "vas-y"},
        CasForme{YAller, "actif", Imp, "présent", Pl, P1, M, "all--ons-y"},
        CasForme{YAller, "actif", Imp, "passé", Pl, P1, M, "soyons-y all--és"},
        CasForme{YAller, "actif", Ind, "passé composé", Sg, P1, M, "j'y suis all--é"},
        // "y" is dropped before the future and conditional stem for the sake of sound.
        CasForme{YAller, "actif", Ind, "futur simple", Sg, P1, M, "j'ir--ai"},
        CasForme{YAller, "actif", Ind, "conditionnel présent", Pl, P2, M, "vous ir--iez"},
        CasForme{YAller, "actif", Ind, "futur antérieur", Sg, P1, M, "j'y serai all--é"},
        CasForme{YAller, "actif", Sub, "présent", Pl, P2, M, "que vous y all--iez"},
        CasForme{YAller, "actif", Sub, "présent", Sg, P3, F, "qu'elle y aill--e"},
        CasForme{YAller, "actif", Part, "présent", "-", "-", M, "y all--ant"},
        CasForme{YAller, "actif", Part, "passé", "-", "-", M, "all--é"},
        CasForme{YAller, "actif", Inf, "présent", "-", "-", M, "y all--er"},
        CasForme{Envoyer, "actif", Ind, "présent", Sg, P3, M, "il envoi--e"},
        CasForme{Renvoyer, "actif", Ind, "futur simple", Sg, P1, M, "je renverr--ai"},
        CasForme{Renvoyer, "actif", Ind, "présent", Pl, P1, M, "nous renvoy--ons"},
        CasForme{Renvoyer, "passif", Ind, "passé composé", Pl, P3, F,
                 "elles ont été renvoy--ées"}));

INSTANTIATE_TEST_SUITE_P(
    Orthographe, Formes,
    ::testing::Values(
        CasForme{Manger, "actif", Ind, "présent", Pl, P1, M, "nous mange--ons"},
        CasForme{Manger, "actif", Ind, "présent", Pl, P2, M, "vous mang--ez"},
        CasForme{Commencer, "actif", Ind, "passé simple", Sg, P1, M, "je commenç--ai"},
        CasForme{Commencer, "actif", Ind, "passé simple", Pl, P3, M, "ils commenc--èrent"},
        CasForme{Appeler, "actif", Ind, "présent", Sg, P1, M, "j'appell--e"},
        CasForme{Appeler, "actif", Ind, "présent", Pl, P1, M, "nous appel--ons"},
        CasForme{Jeter, "actif", Ind, "futur simple", Sg, P1, M, "je jett--erai"},
        CasForme{Payer, "actif", Ind, "présent", Sg, P1, M, "je pai--e"},
        CasForme{Proteger, "actif", Sub, "présent", Sg, P3, M, "qu'il protèg--e"},
        CasForme{Proteger, "actif", Ind, "imparfait", Sg, P3, M, "il protége--ait"},
        CasForme{Lever, "actif", Ind, "présent", Pl, P2, M, "vous lev--ez"},
        CasForme{Lever, "pronominal", Ind, "présent", Sg, P1, M, "je me lèv--e"},
        CasForme{Ceder, "actif", Ind, "futur simple", Sg, P1, M, "je cèd--erai"},
        CasForme{Neiger, "actif", Ind, "imparfait", Sg, P3, M, "il neige--ait"},
        CasForme{Neiger, "actif", Ind, "présent", Sg, P3, F, "n/a"},
        CasForme{Neiger, "actif", Sub, "présent", Sg, P2, M, "n/a"},
        CasForme{Neiger, "actif", Imp, "présent", Sg, P2, M, "n/a"},
        CasForme{Neiger, "actif", Ind, "passé composé", Sg, P3, M, "il a neig--é"},
        CasForme{Neiger, "actif", Inf, "présent", "-", "-", M, "neig--er"},
        CasForme{Neiger, "actif", Part, "présent", "-", "-", M, "neige--ant"},
        CasForme{VerbeInconnu("feuilleter"), "actif", Ind, "présent", Sg, P1, M, "je feuillèt--e"},
        CasForme{VerbeInconnu("blablater"), "actif", Ind, "présent", Pl, P3, M,
                 "ils blablat--ent"}));

TEST(Conjuguer, GarderYKeepsTheYOfAyerVerbsOnly) {
    EXPECT_EQ(Forme(Payer, "actif", Ind, "présent", Sg, P1, M, true), "je pay--e");
    EXPECT_EQ(Forme(V("nettoyer", '-', 'A', 'S'), "actif", Ind, "présent", Sg, P1, M, true),
              "je nettoi--e");
    EXPECT_EQ(Forme(V("essuyer", '-', 'A', 'S'), "actif", Ind, "présent", Sg, P1, M, true),
              "j'essui--e");
}

TEST(Conjuguer, SpellingRulesOnlyForClassesSAndUnknown) {
    EXPECT_EQ(Forme(V("manger", '-', 'A', '-'), "actif", Ind, "présent", Pl, P1, M),
              "nous mang--ons");
    EXPECT_EQ(Forme(V("lever", '-', 'A', 'T'), "actif", Ind, "présent", Sg, P1, M), "je lev--e");
}

TEST(Conjuguer, NoElisionBeforeAnAspiratedH) {
    const TVerbe hurler = Verbe("hurler", true, false, '-', 'A', '?');
    const TVerbe hater = Verbe("hâter", false, true, '-', 'A', '?');
    EXPECT_EQ(Forme(hurler, "actif", Ind, "présent", Sg, P1, M), "je hurl--e");
    EXPECT_EQ(Forme(hurler, "actif", Sub, "présent", Sg, P1, M), "que je hurl--e");
    EXPECT_EQ(Forme(hurler, "actif", Ind, "passé composé", Sg, P1, M), "j'ai hurl--é");
    EXPECT_EQ(Forme(hater, "pronominal", Ind, "présent", Sg, P1, M), "je me hât--e");
    EXPECT_EQ(Forme(hater, "pronominal", Inf, "présent", "-", "-", M), "se hât--er");
    EXPECT_EQ(Forme(hater, "pronominal", Ind, "passé composé", Sg, P3, M), "il s'est hât--é");
    // A mute h still takes the apostrophe.
    EXPECT_EQ(Forme(Habiter, "actif", Ind, "présent", Sg, P1, M), "j'habit--e");
    EXPECT_EQ(Forme(V("habiller", '-', 'A', '-'), "pronominal", Ind, "présent", Sg, P1, M),
              "je m'habill--e");
}

TEST(Conjuguer, AMissingValueLeavesThePronounsAlone) {
    const auto forme = [&](std::string_view mode, std::string_view voix) {
        return Conjuguer(Demande(Chanter, voix, mode, "présent", Sg, P1, M),
                         Lecteurs(Chanter, TIniFile::Absent().get()));
    };
    EXPECT_EQ(forme(Ind, "actif"), "je ");
    EXPECT_EQ(forme(Sub, "actif"), "que je ");
    EXPECT_EQ(forme(Ind, "pronominal"), "je me ");
    EXPECT_EQ(forme(Ind, "passif"), "je suis ");
}

TEST(Conjuguer, NotAvailableIsNeverGivenPronouns) {
    const Modeles& m = Modeles::Tous();
    const auto modele =
        TIniFile::DepuisTexte("[indicatif_présent]\nP11=n/a\n[participe_passé]\nP00=n/a\n");
    const auto etre = TIniFile::DepuisTexte("[indicatif_présent]\nP12=n/a\n");
    const ModelReaders avecModele{m.Avoir(), m.Etre(), *modele, m.HAspires()};
    EXPECT_EQ(Conjuguer(Demande(Chanter, "actif", Ind, "présent", Sg, P1, M), avecModele), "n/a");
    EXPECT_EQ(Conjuguer(Demande(Chanter, "pronominal", Sub, "présent", Sg, P1, M), avecModele),
              "que je me ");
    EXPECT_EQ(Conjuguer(Demande(Chanter, "passif", Ind, "présent", Sg, P2, M),
                        ModelReaders{m.Avoir(), *etre, m.De(Chanter), m.HAspires()}),
              "n/a");
    EXPECT_EQ(Conjuguer(Demande(Chanter, "passif", Part, "passé", "-", "-", F), avecModele), "n/a");
    // Nor does a compound form whose past participle does not exist (renaître, paître).
    EXPECT_EQ(Conjuguer(Demande(Chanter, "actif", Ind, "passé composé", Sg, P1, M), avecModele),
              "n/a");
    EXPECT_EQ(Conjuguer(Demande(Chanter, "passif", Ind, "présent", Sg, P1, M), avecModele), "n/a");
    EXPECT_EQ(
        Conjuguer(Demande(Chanter, "pronominal", Ind, "passé composé", Sg, P1, M), avecModele),
        "n/a");
}

TEST(Conjuguer, NoPersonInAPersonalMoodGivesNeitherWordNorPronoun) {
    EXPECT_EQ(Forme(Chanter, "actif", Ind, "présent", Sg, "-", M), "");
    EXPECT_EQ(Forme(Chanter, "pronominal", Ind, "présent", Sg, "-", M), "");
    EXPECT_EQ(Forme(Chanter, "actif", Ind, "passé composé", Pl, "-", M), " chant--é");
}

TEST(Conjuguer, AnyVerbTextIsSafe) {
    const std::string longue(10000, 'a');
    for (const std::string& infinitif :
         {std::string(), std::string("a"), std::string("er"), std::string("é"),
          std::string("\xFF\xFE"), std::string("\xC3"),
          std::string("\xC3"
                      "er"),
          longue, longue + "er", std::string("ééer"), std::string("--er"),
          std::string("en aller")}) {
        for (char classe : {'?', 'S', '-', 'i', 'I', 'T', '\0'}) {
            const TVerbe verbe = Verbe(infinitif, true, true, '-', 'E', classe);
            for (Voice voix : AllVoices) {
                for (Mood mode : AllMoods) {
                    for (SimpleTense simple : SimpleTensesOf(mode)) {
                        for (TenseKind sorte : {TenseKind::Simple, TenseKind::Compound}) {
                            const Tense temps{simple, sorte};
                            const std::string forme =
                                Conjuguer(FormRequest{.verb = verbe,
                                                      .model = Aimer,
                                                      .voice = voix,
                                                      .tense = temps,
                                                      .number = Number::Plural,
                                                      .person = Person::Second,
                                                      .gender = Gender::Feminine},
                                          Lecteurs(Aimer));
                            EXPECT_FALSE(forme.empty())
                                << Label(voix) << " " << Label(mode) << " " << Label(temps);
                        }
                    }
                }
            }
        }
    }
}

TEST(FormeVerbale, CarriesTheModelOverToTheVerb) {
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Pl, P1), "chant--ons");
    EXPECT_EQ(Mot(Manger, Ind, "présent", Pl, P1), "mange--ons");
    EXPECT_EQ(Mot(Aimer, Ind, "présent", Pl, P1), "aim--ons");
    EXPECT_EQ(Mot(VerbeAvoir, Ind, "présent", Pl, P1), "avons");
    EXPECT_EQ(Mot(VerbeEtre, Ind, "présent", Pl, P1), "sommes");
    EXPECT_EQ(Mot(Aller, Ind, "présent", Pl, P3), "vont");
    EXPECT_EQ(Mot(Renvoyer, Ind, "conditionnel présent", Sg, P1), "renverr--ais");
    EXPECT_EQ(Mot(Chanter, Ind, "passé simple", Pl, P1), "chant--âmes");
    EXPECT_EQ(Mot(Chanter, Inf, "présent", "-", "-"), "chant--er");
    // Number and person are not read for the infinitive and the participles.
    EXPECT_EQ(Mot(Chanter, Part, "présent", Pl, P3), "chant--ant");
}

TEST(FormeVerbale, LeavesOtherVerbsAsTheModelGivesThem) {
    // Not ending in "er": the model's value comes back unchanged.
    EXPECT_EQ(Mot(V("finir", '-', 'A', '-'), Ind, "présent", Pl, P1), "aim--ons");
    // A derived irregular verb other than the three known ones is not changed either.
    EXPECT_EQ(Mot(V("truquer", '-', 'A', 'i'), Ind, "présent", Pl, P1, M, Agreement::None, Aimer,
                  &Modeles::Tous().De(Aimer)),
              "aim--ons");
    // Without a model verb nothing is replaced.
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Pl, P1, M, Agreement::None, VerbeInconnu("")),
              "aim--ons");
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Pl, P1, M, Agreement::None, VerbeInconnu("er")),
              "aim--ons");
    // The model stem is searched exactly.
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Pl, P1, M, Agreement::None, V("Aimer", '-', 'A', 'T')),
              "aim--ons");
}

TEST(FormeVerbale, ParticlesOfTheAllerVerbs) {
    EXPECT_EQ(Mot(YAller, Imp, "présent", Sg, P2), "vas-y");
    EXPECT_EQ(Mot(YAller, Imp, "présent", Pl, P1), "all--ons-y");
    EXPECT_EQ(Mot(YAller, Ind, "présent", Sg, P1), "y va--is");
    EXPECT_EQ(Mot(YAller, Part, "passé", "-", "-"), "all--é");
    EXPECT_EQ(Mot(YAller, Part, "présent", "-", "-"), "y all--ant");
    EXPECT_EQ(Mot(EnAller, Part, "passé", "-", "-", F, Agreement::WithSubject), "all--ée");
    EXPECT_EQ(Mot(EnAller, Part, "présent", "-", "-"), "en all--ant");
    EXPECT_EQ(Mot(EnAller, Imp, "présent", Sg, P2), "en va");
    EXPECT_EQ(Mot(EnAller, Sub, "présent", Sg, P1), "en aill--e");
}

TEST(FormeVerbale, PastParticipleAgreesAfterEtreOnly) {
    EXPECT_EQ(Mot(Chanter, Part, "passé", Pl, "-", F, Agreement::WithSubject), "chant--ées");
    EXPECT_EQ(Mot(Chanter, Part, "passé", "-", "-", F, Agreement::WithSubject), "chant--ée");
    EXPECT_EQ(Mot(Chanter, Part, "passé", Pl, "-", M, Agreement::WithSubject), "chant--és");
    EXPECT_EQ(Mot(Chanter, Part, "passé", Pl, "-", F, Agreement::None), "chant--é");
}

TEST(FormeVerbale, MissingKeysAndMissingPersonGiveAnEmptyWord) {
    EXPECT_EQ(Mot(Chanter, Imp, "présent", Sg, P1), "");
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Sg, "-"), "");
}

TEST(FormeVerbale, ReadsTheSectionOfTheTenseAndTheKeyOfThePerson) {
    const auto ini = TIniFile::DepuisTexte(
        "[indicatif_passé-simple]\nP21=aim--x\n"
        "[subjonctif_imparfait]\nP13=aim--y\n"
        "[indicatif_présent]\nP14=aim--z\n");
    EXPECT_EQ(Mot(Chanter, Ind, "passé simple", Pl, P1, M, Agreement::None, Aimer, ini.get()),
              "chant--x");
    EXPECT_EQ(Mot(Chanter, Sub, "imparfait", Sg, P3, M, Agreement::None, Aimer, ini.get()),
              "chant--y");
    EXPECT_EQ(Mot(Chanter, Ind, "présent", Sg, P3, M, Agreement::None, Aimer, ini.get()), "");
}

TEST(ChoisirAuxiliaire, AvoirForAOnly) {
    EXPECT_EQ(ChoisirAuxiliaire(Aimer), VerbeAvoir);
    EXPECT_EQ(ChoisirAuxiliaire(Arriver), VerbeEtre);
    EXPECT_EQ(ChoisirAuxiliaire(Passer), VerbeEtre);
    EXPECT_EQ(ChoisirAuxiliaire(VerbeInconnu("x")), VerbeEtre);
    EXPECT_EQ(ChoisirAuxiliaire(VerbeEtre), VerbeAvoir);
}

}  // namespace
