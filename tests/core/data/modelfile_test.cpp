#include "data/modelfile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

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
    EXPECT_EQ(ini->Valeur(1, 1, 0), "");
    EXPECT_EQ(TIniFile::Vide().Valeur(4, 1, 1), "");
}

struct CasValeur {
    int mode, temps, cle;
    const char* section;
    const char* nomCle;
    const char* attendu;
};

class ValeurIndexee : public ::testing::TestWithParam<CasValeur> {};

TEST_P(ValeurIndexee, MatchesTheNamedSectionAndKey) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    const CasValeur& c = GetParam();
    EXPECT_EQ(ini->Valeur(c.mode, c.temps, c.cle), c.attendu);
    EXPECT_EQ(ini->ReadString(c.section, c.nomCle), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, ValeurIndexee,
    ::testing::Values(CasValeur{1, 1, 0, "infinitif_présent", "P00", "aim--er"},
                      CasValeur{2, 2, 0, "participe_passé", "P00", "aim--é"},
                      CasValeur{3, 1, 2, "impératif_présent", "P12", "aim--e"},
                      CasValeur{3, 1, 1, "impératif_présent", "P11", ""},
                      CasValeur{4, 3, 4, "indicatif_passé-simple", "P21", "aim--âmes"},
                      CasValeur{4, 5, 6, "indicatif_conditionnel-présent", "P23", "aim--eraient"},
                      CasValeur{5, 2, 3, "subjonctif_imparfait", "P13", "aim--ât"}));

TEST(TIniFile, FastPathRejectsIndexesOutOfRange) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    for (const auto& [m, t, k] :
         {std::tuple{0, 1, 0}, {6, 1, 0}, {4, 0, 1}, {4, 6, 1}, {4, 1, -1}, {4, 1, 7}, {1, 2, 0}})
        EXPECT_EQ(ini->Valeur(m, t, k), "") << m << t << k;
}

TEST(TIniFile, ACopyReadsLikeTheOriginal) {
    const auto ini = TIniFile::Ouvrir(Fixtures / "aimer.txt");
    TIniFile copie = *ini;
    EXPECT_EQ(copie.Valeur(4, 1, 4), "aim--ons");
    TIniFile autre;
    autre = copie;
    EXPECT_EQ(autre.Valeur(4, 1, 4), "aim--ons");
}

TEST(NomsDeSectionEtDeCle, ReplaceOnlyTheFirstBlank) {
    EXPECT_EQ(NomSection("indicatif", "passé simple"), "indicatif_passé-simple");
    EXPECT_EQ(NomSection("infinitif", "présent"), "infinitif_présent");
    EXPECT_EQ(NomSection("a", "b c d"), "a_b-c d");
    EXPECT_EQ(NomCle(2, 1), "P21");
    EXPECT_EQ(NomCle(0, 0), "P00");
}

const TVerbe Aimer{"aimer", true, true, '-', 'A', 'T'};
const TVerbe Chanter{"chanter", true, true, '-', 'A', '-'};
const TVerbe Manger{"manger", true, true, '-', 'A', 'S'};
const TVerbe Aller{"aller", false, false, '-', 'E', 'I'};
const TVerbe EnAller{"en aller", false, true, 'P', 'E', 'i'};
const TVerbe YAller{"y aller", false, false, '-', 'E', 'i'};
const TVerbe Envoyer{"envoyer", true, true, '-', 'A', 'I'};
const TVerbe Renvoyer{"renvoyer", true, true, '-', 'A', 'i'};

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
                                           CasNom{{"truc", false, false, '-', 'A', 'i'}, ""},
                                           CasNom{VerbeAvoir, ""}, CasNom{VerbeEtre, ""}));

TEST(FichiersModeles, OpensTheAuxiliariesFromItsFolder) {
    FichiersModeles fichiers(Fixtures);
    EXPECT_EQ(fichiers.IniAvoir()->ReadString("indicatif_présent", "P21"), "avons");
    EXPECT_EQ(fichiers.IniEtre()->ReadString("indicatif_présent", "P21"), "sommes");
    EXPECT_EQ(fichiers.IniModele(), nullptr);
    EXPECT_EQ(fichiers.FichierModele(), "");
    EXPECT_EQ(fichiers.Ouvertures(), 0);
}

TEST(FichiersModeles, TwoRegularVerbsOpenTheModelOnce) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(Chanter, Aimer);
    const LecteurModele premier = fichiers.IniModele();
    fichiers.ChoisirFichierModele(Manger, Aimer);
    fichiers.ChoisirFichierModele(Aimer, Aimer);
    EXPECT_EQ(fichiers.Ouvertures(), 1);
    EXPECT_EQ(fichiers.FichierModele(), "aimer.txt");
    EXPECT_EQ(fichiers.IniModele(), premier);
    EXPECT_EQ(fichiers.IniModele()->ReadString("indicatif_présent", "P21"), "aim--ons");
}

TEST(FichiersModeles, AnotherModelReplacesTheReaderButNotForItsHolders) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(Chanter, Aimer);
    const LecteurModele tenuParLaFenetre = fichiers.IniModele();
    const std::weak_ptr<const TIniFile> temoin = fichiers.IniModele();
    fichiers.ChoisirFichierModele(Aller, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.IniModele()->ReadString("impératif_présent", "P12"), "va");
    EXPECT_EQ(tenuParLaFenetre->ReadString("indicatif_présent", "P21"), "aim--ons");
    fichiers.ChoisirFichierModele(Chanter, Aimer);
    EXPECT_EQ(fichiers.Ouvertures(), 3);
    EXPECT_NE(fichiers.IniModele(), tenuParLaFenetre);
    EXPECT_FALSE(temoin.expired());
}

TEST(FichiersModeles, AReplacedReaderIsReleasedWhenNobodyHoldsIt) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(Chanter, Aimer);
    const std::weak_ptr<const TIniFile> temoin = fichiers.IniModele();
    fichiers.ChoisirFichierModele(Aller, Aimer);
    EXPECT_TRUE(temoin.expired());
}

TEST(FichiersModeles, DerivedVerbsShareTheFileOfTheirBase) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(YAller, Aimer);
    fichiers.ChoisirFichierModele(EnAller, Aimer);
    fichiers.ChoisirFichierModele(Aller, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.Ouvertures(), 1);
    fichiers.ChoisirFichierModele(Renvoyer, Aimer);
    EXPECT_EQ(fichiers.FichierModele(), "envoyer.txt");
    EXPECT_EQ(fichiers.IniModele()->ReadString("indicatif_futur-simple", "P11"), "enverr--ai");
    EXPECT_EQ(fichiers.Ouvertures(), 2);
}

TEST(FichiersModeles, AuxiliariesLeaveTheCacheAlone) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(VerbeAvoir, Aimer);
    EXPECT_EQ(fichiers.IniModele(), nullptr);
    fichiers.ChoisirFichierModele(Aller, Aimer);
    const LecteurModele aller = fichiers.IniModele();
    fichiers.ChoisirFichierModele(VerbeEtre, Aimer);
    fichiers.ChoisirFichierModele(VerbeAvoir, Aimer);
    EXPECT_EQ(fichiers.IniModele(), aller);
    EXPECT_EQ(fichiers.FichierModele(), "aller.txt");
    EXPECT_EQ(fichiers.Ouvertures(), 1);
}

TEST(FichiersModeles, AMissingModelFileReadsAsEmpty) {
    FichiersModeles fichiers(Fixtures);
    fichiers.ChoisirFichierModele(VerbeInconnu("blablater"), VerbeInconnu(""));
    ASSERT_NE(fichiers.IniModele(), nullptr);
    EXPECT_EQ(fichiers.FichierModele(), ".txt");
    EXPECT_FALSE(fichiers.IniModele()->Existe());
    FichiersModeles ailleurs("/nonexistent");
    EXPECT_EQ(ailleurs.IniAvoir()->ReadString("infinitif_présent", "P00"), "");
}

}  // namespace
