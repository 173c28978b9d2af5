#include "data/modelfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/specialverbs.h"
#include "libelles.h"

namespace {

using namespace libelles;

const std::filesystem::path Fixtures = CONJER_FIXTURES_DIR;

TEST(TIniFile, ReadsValuesExactly) {
    const auto ini = TIniFile::DepuisTexte(
        "; a comment\n"
        "# another\n"
        "[indicatif_présent]\n"
        "P11=aim--e\n"
        "P12 = aim--es \r\n"
        "P13=n/a\n"
        "P21=\n"
        "P22=a:b=c\n"
        "\n"
        "[impératif_présent]\n"
        "P12=va\n"
        "   P21=all--ons\n"
        "P12=vas\n"
        "[indicatif_passé-simple]\r\n"
        "P21=aim--âmes\r\n");
    EXPECT_TRUE(ini->Existe());
    EXPECT_EQ(ini->ReadString("indicatif_présent", "P11"), "aim--e");
    EXPECT_EQ(ini->ReadString("indicatif_présent", "P12"), "aim--es");
    EXPECT_EQ(ini->ReadString("indicatif_présent", "P13"), "n/a");
    EXPECT_EQ(ini->ReadString("indicatif_présent", "P21", "x"), "");
    EXPECT_EQ(ini->ReadString("indicatif_présent", "P22"), "a:b=c");
    EXPECT_EQ(ini->ReadString("impératif_présent", "P12"), "va");
    // An indented line is a key of its own, not the continuation of the value above.
    EXPECT_EQ(ini->ReadString("impératif_présent", "P21"), "all--ons");
    EXPECT_EQ(ini->ReadString("indicatif_passé-simple", "P21"), "aim--âmes");
}

TEST(TIniFile, MissingSectionsAndKeysGiveTheDefault) {
    const auto ini = TIniFile::DepuisTexte("[infinitif_présent]\nP00=aim--er\n");
    EXPECT_EQ(ini->ReadString("infinitif_présent", "P11"), "");
    EXPECT_EQ(ini->ReadString("infinitif_passé", "P00"), "");
    EXPECT_EQ(ini->ReadString("infinitif_présent", "P11", "défaut"), "défaut");
    // Names are compared exactly.
    EXPECT_EQ(ini->ReadString("Infinitif_présent", "P00"), "");
    EXPECT_EQ(ini->ReadString("infinitif_présent", "p00"), "");
}

TEST(TIniFile, SemicolonsInsideValuesAreKept) {
    const auto ini = TIniFile::DepuisTexte(
        "; comment line\n[s;t]\nP11=a ;b\nP12=c;d\n#P13=commented\n;P21=commented\n");
    EXPECT_EQ(ini->ReadString("s;t", "P11"), "a ;b");
    EXPECT_EQ(ini->ReadString("s;t", "P12"), "c;d");
    EXPECT_EQ(ini->ReadString("s;t", "P13"), "");
    EXPECT_EQ(ini->ReadString("s;t", "P21"), "");
}

TEST(TIniFile, TheFirstOfTwoEqualKeysWins) {
    const auto ini = TIniFile::DepuisTexte("[s]\nP11=un\nP11=deux\n[s]\nP11=trois\nP12=quatre\n");
    EXPECT_EQ(ini->ReadString("s", "P11"), "un");
    EXPECT_EQ(ini->ReadString("s", "P12"), "quatre");
}

TEST(TIniFile, SurvivesMalformedText) {
    std::string texte = "[infinitif_présent\nP00\n=x\n[]\nP11=\xFF\xFE\n";
    texte += std::string("[s]\nP13=a\0b\nP21=\x01\n", 18);
    texte += "[s]\nP11=" + std::string(500, 'a') + "\nP12=court\n";
    const auto ini = TIniFile::DepuisTexte(texte);
    // The overlong line is dropped whole; the next key is still read.
    EXPECT_EQ(ini->ReadString("s", "P11"), "");
    EXPECT_EQ(ini->ReadString("s", "P12"), "court");
    // Lines holding control bytes that cannot be read whole are dropped too.
    EXPECT_EQ(ini->ReadString("s", "P13"), "");
    EXPECT_EQ(ini->ReadString("s", "P21"), "");
}

TEST(TIniFile, AMissingFileIsAnEmptyReader) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "absent.txt");
    EXPECT_FALSE(ini->Existe());
    EXPECT_EQ(ini->ReadString("infinitif_présent", "P00"), "");
    EXPECT_EQ(ini->Valeur(SimpleTense::InfinitivePresent, Number::None, Person::None), "");
    // Every file that cannot be opened reads through the one absent reader.
    EXPECT_EQ(ini, TIniFile::Absent());
    EXPECT_FALSE(TIniFile::Absent()->Existe());
    // An empty file exists.
    EXPECT_TRUE(TIniFile::DepuisTexte("")->Existe());
}

struct CasValeur {
    SimpleTense temps;
    Number nombre;
    Person personne;
    const char* section;
    const char* nomCle;
    const char* attendu;
};

class ValeurIndexee : public ::testing::TestWithParam<CasValeur> {};

TEST_P(ValeurIndexee, MatchesTheNamedSectionAndKey) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    const CasValeur& c = GetParam();
    EXPECT_EQ(ini->Valeur(c.temps, c.nombre, c.personne), c.attendu);
    EXPECT_EQ(ini->ReadString(c.section, c.nomCle), c.attendu);
}

using enum SimpleTense;
constexpr Number Singular = Number::Singular, Plural = Number::Plural, Aucun = Number::None;
constexpr Person First = Person::First, Second = Person::Second, Third = Person::Third,
                 Personne = Person::None;

INSTANTIATE_TEST_SUITE_P(
    Fixture, ValeurIndexee,
    ::testing::Values(
        CasValeur{InfinitivePresent, Aucun, Personne, "infinitif_présent", "P00", "aim--er"},
        CasValeur{ParticiplePast, Aucun, Personne, "participe_passé", "P00", "aim--é"},
        CasValeur{ImperativePresent, Singular, Second, "impératif_présent", "P12", "aim--e"},
        CasValeur{ImperativePresent, Singular, First, "impératif_présent", "P11", ""},
        CasValeur{IndicativePastHistoric, Plural, First, "indicatif_passé-simple", "P21",
                  "aim--âmes"},
        CasValeur{IndicativeConditional, Plural, Third, "indicatif_conditionnel-présent", "P23",
                  "aim--eraient"},
        CasValeur{SubjunctiveImperfect, Singular, Third, "subjonctif_imparfait", "P13",
                  "aim--ât"}));

TEST(TIniFile, PersonsAreReadInThePersonalMoodsOnly) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    // The infinitive and the participles have the one key P00, whatever number and person.
    EXPECT_EQ(ini->Valeur(InfinitivePresent, Plural, Third), "aim--er");
    EXPECT_EQ(ini->Valeur(ParticiplePresent, Singular, First), "aim--ant");
    // Without a person, a personal mood names no key; any number but the singular is P2x.
    EXPECT_EQ(ini->Valeur(IndicativePresent, Singular, Personne), "");
    EXPECT_EQ(ini->Valeur(IndicativePresent, Aucun, First), "aim--ons");
}

TEST(TIniFile, ACopyReadsLikeTheOriginal) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    TIniFile copie = *ini;
    EXPECT_EQ(copie.Valeur(IndicativePresent, Plural, First), "aim--ons");
    TIniFile autre;
    autre = copie;
    EXPECT_EQ(autre.Valeur(IndicativePresent, Plural, First), "aim--ons");
}

TEST(NomsDeSectionEtDeCle, ReplaceOnlyTheFirstBlank) {
    EXPECT_EQ(NomSection("indicatif", "passé simple"), "indicatif_passé-simple");
    EXPECT_EQ(NomSection("infinitif", "présent"), "infinitif_présent");
    EXPECT_EQ(NomSection("a", "b c d"), "a_b-c d");
    EXPECT_EQ(NomCle(2, 1), "P21");
    EXPECT_EQ(NomCle(0, 0), "P00");
}

struct CasNom {
    TVerbe verbe;
    const char* attendu;
};

class NomDuFichier : public ::testing::TestWithParam<CasNom> {};

TEST_P(NomDuFichier, FollowsTheClass) {
    EXPECT_EQ(NomFichierModele(GetParam().verbe, Aimer), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(Verbes, NomDuFichier,
                         ::testing::Values(CasNom{Aimer, "aimer"}, CasNom{Chanter, "aimer"},
                                           CasNom{Manger, "aimer"},
                                           CasNom{VerbeInconnu("blablater"), "aimer"},
                                           CasNom{Aller, "aller"}, CasNom{EnAller, "aller"},
                                           CasNom{YAller, "aller"}, CasNom{Envoyer, "envoyer"},
                                           CasNom{Renvoyer, "envoyer"},
                                           CasNom{Verbe("truc", false, false, '-', 'A', 'i'), ""},
                                           CasNom{VerbeAvoir, ""}, CasNom{VerbeEtre, ""}));

TEST(FichiersModeles, OpensTheAuxiliariesFromItsFolder) {
    FichiersModeles fichiers(Fixtures);
    EXPECT_EQ(fichiers.IniAvoir()->ReadString("indicatif_présent", "P21"), "avons");
    EXPECT_EQ(fichiers.IniEtre()->ReadString("indicatif_présent", "P21"), "sommes");
    EXPECT_EQ(fichiers.IniModele(), TIniFile::Absent());
    EXPECT_EQ(fichiers.FichierModele(), "");
    EXPECT_EQ(fichiers.Ouvertures(), 0);
}

TEST(FichiersModeles, TwoRegularVerbsOpenTheModelOnce) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, Chanter, Aimer);
    const LecteurModele premier = fichiers.IniModele();
    ChoisirFichierModele(fichiers, Manger, Aimer);
    ChoisirFichierModele(fichiers, Aimer, Aimer);
    EXPECT_EQ(fichiers.Ouvertures(), 1);
    EXPECT_EQ(fichiers.FichierModele(), "aimer.txt");
    EXPECT_EQ(fichiers.IniModele(), premier);
    EXPECT_EQ(fichiers.IniModele()->ReadString("indicatif_présent", "P21"), "aim--ons");
}

TEST(FichiersModeles, AnotherModelReplacesTheReaderButNotForItsHolders) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, Chanter, Aimer);
    const LecteurModele tenuParLaFenetre = fichiers.IniModele();
    const std::weak_ptr<const TIniFile> temoin = fichiers.IniModele();
    ChoisirFichierModele(fichiers, Aller, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.IniModele()->ReadString("impératif_présent", "P12"), "va");
    EXPECT_EQ(tenuParLaFenetre->ReadString("indicatif_présent", "P21"), "aim--ons");
    ChoisirFichierModele(fichiers, Chanter, Aimer);
    EXPECT_EQ(fichiers.Ouvertures(), 3);
    EXPECT_NE(fichiers.IniModele(), tenuParLaFenetre);
    EXPECT_FALSE(temoin.expired());
}

TEST(FichiersModeles, AReplacedReaderIsReleasedWhenNobodyHoldsIt) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, Chanter, Aimer);
    const std::weak_ptr<const TIniFile> temoin = fichiers.IniModele();
    ChoisirFichierModele(fichiers, Aller, Aimer);
    EXPECT_TRUE(temoin.expired());
}

TEST(FichiersModeles, DerivedVerbsShareTheFileOfTheirBase) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, YAller, Aimer);
    ChoisirFichierModele(fichiers, EnAller, Aimer);
    ChoisirFichierModele(fichiers, Aller, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.Ouvertures(), 1);
    ChoisirFichierModele(fichiers, Renvoyer, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "envoyer.txt");
    EXPECT_EQ(fichiers.IniModele()->ReadString("indicatif_futur-simple", "P11"), "enverr--ai");
    EXPECT_EQ(fichiers.Ouvertures(), 2);
}

TEST(FichiersModeles, AuxiliariesLeaveTheCacheAlone) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, VerbeAvoir, Aimer);
    EXPECT_EQ(fichiers.IniModele(), TIniFile::Absent());
    ChoisirFichierModele(fichiers, Aller, Aimer);
    const LecteurModele aller = fichiers.IniModele();
    ChoisirFichierModele(fichiers, VerbeEtre, Aimer);
    ChoisirFichierModele(fichiers, VerbeAvoir, Aimer);
    EXPECT_EQ(fichiers.IniModele(), aller);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.Ouvertures(), 1);
}

TEST(FichiersModeles, AMissingModelFileReadsAsEmpty) {
    FichiersModeles fichiers(Fixtures);
    ChoisirFichierModele(fichiers, VerbeInconnu("blablater"), VerbeInconnu(""));
    EXPECT_EQ(fichiers.IniModele(), TIniFile::Absent());
    EXPECT_EQ(fichiers.FichierModele(), ".txt");
    EXPECT_FALSE(fichiers.IniModele()->Existe());
    FichiersModeles ailleurs("/nonexistent");
    EXPECT_EQ(ailleurs.IniAvoir()->ReadString("infinitif_présent", "P00"), "");
}

}  // namespace
