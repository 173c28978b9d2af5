#include "data/verbe.h"

#include <gtest/gtest.h>

#include <string>

#include "libelles.h"

namespace {

using libelles::Verbe;

// "v2er", "v3er"...: distinct names for long lists.
std::string NomNumerote(int i) {
    std::string nom = "v";
    nom += std::to_string(i);
    nom += "er";
    return nom;
}

// A verb-list line: the name padded to 20 characters (not bytes), then the columns 21 onwards.
std::string Ligne(const std::string& nom, int caracteresNom, const std::string& colonnes) {
    return nom + std::string(static_cast<size_t>(20 - caracteresNom), ' ') + colonnes;
}
std::string Ligne(const std::string& nom, const std::string& colonnes) {
    return Ligne(nom, static_cast<int>(nom.size()), colonnes);
}

struct CasColonnes {
    std::string ligne;
    TVerbe attendu;
};

class ColonnesVerbe : public ::testing::TestWithParam<CasColonnes> {};

TEST_P(ColonnesVerbe, FillsTheRecordFromTheColumns) {
    const ChargementVerbes chargement = ChargerVerbesTexte(GetParam().ligne + "\n");
    ASSERT_EQ(chargement.verbes.count(), 1);
    EXPECT_EQ(chargement.verbes[1], GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, ColonnesVerbe,
    ::testing::Values(
        CasColonnes{Ligne("aimer", "-TAPP"), Verbe("aimer", true, true, '-', 'A', 'T')},
        CasColonnes{Ligne("aimer", "-TApp"), Verbe("aimer", true, true, '-', 'A', 'T')},
        CasColonnes{Ligne("aimer", "-TA"), Verbe("aimer", false, false, '-', 'A', 'T')},
        CasColonnes{Ligne("aimer", "-TA-P"), Verbe("aimer", false, true, '-', 'A', 'T')},
        CasColonnes{Ligne("aimer", "-TAPx"), Verbe("aimer", true, false, '-', 'A', 'T')},
        CasColonnes{Ligne("neiger", "ISA  trailing notes"),
                    Verbe("neiger", false, false, 'I', 'A', 'S')},
        CasColonnes{Ligne("en aller", "PiE-P"), Verbe("en aller", false, true, 'P', 'E', 'i')},
        // Columns 21-25 are counted in characters: an accented name is 21 bytes long here.
        CasColonnes{Ligne("céder", 5, "-SAPP"), Verbe("céder", true, true, '-', 'A', 'S')},
        // Lines with Windows line ends lose the CR.
        CasColonnes{Ligne("aimer", "-TAPP\r"), Verbe("aimer", true, true, '-', 'A', 'T')},
        CasColonnes{Ligne("aimer", "-TA\r"), Verbe("aimer", false, false, '-', 'A', 'T')}));

TEST(ChargerVerbes, CutsTheNameAfterTwentyBytes) {
    // 19 characters, two of them accented: 21 bytes, of which only the first 20 are the name.
    const std::string nom19 = "ééabcdefghijklmnopq";
    ASSERT_EQ(nom19.size(), 21u);
    const ChargementVerbes chargement = ChargerVerbesTexte(Ligne(nom19, 19, "--APP") + "\n");
    ASSERT_EQ(chargement.verbes.count(), 1);
    EXPECT_EQ(chargement.verbes[1].Infinitif, "ééabcdefghijklmnop");
    EXPECT_EQ(chargement.verbes[1].Classe, VerbClass{'-'});
}

TEST(ChargerVerbes, NeverKeepsHalfALetterWhenCuttingTheName) {
    // The 20th byte is the first half of "é": the name keeps the 19 whole letters before it.
    const std::string nomLong = "abcdefghijklmnopqrsé";  // 20 characters, 21 bytes
    const ChargementVerbes chargement = ChargerVerbesTexte(Ligne(nomLong, 20, "--APP"));
    ASSERT_EQ(chargement.verbes.count(), 1);
    EXPECT_EQ(chargement.verbes[1].Infinitif, "abcdefghijklmnopqrs");
    EXPECT_EQ(chargement.verbes[1].Classe, VerbClass{'-'});
}

TEST(ChargerVerbes, ReadsAtMostThreeHundredLines) {
    std::string texte = Ligne("aimer", "-TAPP") + "\n";
    for (int i = 2; i <= 300; ++i) texte += Ligne(NomNumerote(i), "--A") + "\n";
    texte += Ligne("dernier", "--A") + "\n";
    const ChargementVerbes chargement = ChargerVerbesTexte(texte);
    EXPECT_EQ(chargement.verbes.count(), 300);
    EXPECT_EQ(chargement.verbes[300].Infinitif, "v300er");
    EXPECT_EQ(ChercherVerbe("dernier", chargement.verbes).Classe, VerbClass{'?'});
    ASSERT_EQ(chargement.problemes.size(), 1u);
    EXPECT_NE(chargement.problemes[0].find("300"), std::string::npos);
}

TEST(ChargerVerbes, ExactlyThreeHundredLinesIsNotAProblem) {
    std::string texte = Ligne("aimer", "-TAPP") + "\n";
    for (int i = 2; i <= 300; ++i) texte += Ligne(NomNumerote(i), "--A") + "\n";
    const ChargementVerbes chargement = ChargerVerbesTexte(texte);
    EXPECT_EQ(chargement.verbes.count(), 300);
    EXPECT_TRUE(chargement.problemes.empty());
}

struct CasLigneFautive {
    std::string ligne;
    std::string raison;
};

class LigneFautive : public ::testing::TestWithParam<CasLigneFautive> {};

TEST_P(LigneFautive, IsSkippedAndReportedWithItsNumber) {
    const std::string texte =
        Ligne("aimer", "-TAPP") + "\n" + GetParam().ligne + "\n" + Ligne("chanter", "--APP") + "\n";
    const ChargementVerbes chargement = ChargerVerbesTexte(texte);
    ASSERT_EQ(chargement.verbes.count(), 2);
    EXPECT_EQ(chargement.verbes[1].Infinitif, "aimer");
    EXPECT_EQ(chargement.verbes[2].Infinitif, "chanter");
    ASSERT_EQ(chargement.problemes.size(), 1u);
    EXPECT_TRUE(chargement.problemes[0].starts_with("Ligne 2 de verbesER.txt ignorée"))
        << chargement.problemes[0];
    EXPECT_NE(chargement.problemes[0].find(GetParam().raison), std::string::npos)
        << chargement.problemes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, LigneFautive,
    ::testing::Values(CasLigneFautive{"", "vide"}, CasLigneFautive{"   \t ", "vide"},
                      CasLigneFautive{"\r", "vide"},
                      CasLigneFautive{Ligne("", 0, "-TAPP"), "aucun verbe"},
                      CasLigneFautive{"chanter", "23"},
                      CasLigneFautive{Ligne("chanter", "--"), "23"},
                      CasLigneFautive{Ligne("ch\xFF\xFEr", 5, "--APP"), "UTF-8"}));

TEST(ChargerVerbes, ReportsAMissingModelVerb) {
    const ChargementVerbes chargement = ChargerVerbesTexte(Ligne("chanter", "--APP") + "\n");
    ASSERT_EQ(chargement.problemes.size(), 1u);
    EXPECT_NE(chargement.problemes[0].find("Aucun verbe modèle (classe T)"), std::string::npos);
    EXPECT_EQ(VerbeModele(chargement.verbes).Infinitif, "");
}

TEST(ChargerVerbes, EmptyTextGivesAnEmptyListAndAReport) {
    const ChargementVerbes chargement = ChargerVerbesTexte("");
    EXPECT_TRUE(chargement.fichierLu);
    EXPECT_EQ(chargement.verbes.count(), 0);
    EXPECT_EQ(chargement.problemes.size(), 1u);
}

TEST(ChargerVerbes, IgnoresAByteOrderMark) {
    const ChargementVerbes chargement =
        ChargerVerbesTexte("\xEF\xBB\xBF" + Ligne("aimer", "-TAPP") + "\n");
    ASSERT_EQ(chargement.verbes.count(), 1);
    EXPECT_EQ(chargement.verbes[1].Infinitif, "aimer");
}

TEST(ChargerVerbes, ReadsTheFile) {
    const ChargementVerbes chargement =
        ChargerVerbes(std::filesystem::path(CONJER_FIXTURES_DIR) / "verbesER.txt");
    EXPECT_TRUE(chargement.fichierLu);
    EXPECT_TRUE(chargement.problemes.empty());
    EXPECT_EQ(chargement.verbes.count(), 22);
    EXPECT_EQ(ChercherVerbe("céder", chargement.verbes).Classe, VerbClass{'S'});
    EXPECT_EQ(ChercherVerbe("en aller", chargement.verbes).Nature, VerbNature{'P'});
}

TEST(ChargerVerbes, MissingFileGivesAnEmptyListWithoutFailing) {
    const ChargementVerbes chargement = ChargerVerbes("/nonexistent/verbesER.txt");
    EXPECT_FALSE(chargement.fichierLu);
    EXPECT_EQ(chargement.verbes.count(), 0);
    EXPECT_FALSE(chargement.problemes.empty());
}

class Recherche : public ::testing::Test {
  protected:
    TVerbes liste = ChargerVerbesTexte(Ligne("chanter", "--APP") + "\n" + Ligne("aimer", "-TAPP") +
                                       "\n" + Ligne("avoir", "-TEPP") + "\n" +
                                       Ligne("aimer", "--E") + "\n" + Ligne("laver", "-TAPP"))
                        .verbes;
};

TEST_F(Recherche, FindsACopyOfTheFirstEqualRecord) {
    EXPECT_EQ(ChercherVerbe("aimer", liste), (Verbe("aimer", true, true, '-', 'A', 'T')));
    EXPECT_EQ(ChercherVerbe("chanter", liste), (Verbe("chanter", true, true, '-', 'A', '-')));
}

TEST_F(Recherche, AuxiliariesAreTheBuiltInRecords) {
    EXPECT_EQ(ChercherVerbe("avoir", liste), VerbeAvoir);
    EXPECT_EQ(ChercherVerbe("être", liste), VerbeEtre);
    EXPECT_EQ(VerbeAvoir, (Verbe("avoir", false, false, 'A', 'A', 'I')));
    EXPECT_EQ(VerbeEtre, (Verbe("être", false, false, 'A', 'A', 'I')));
}

TEST_F(Recherche, UnknownNamesGiveTheDefaultRecord) {
    EXPECT_EQ(ChercherVerbe("Aimer", liste), (Verbe("Aimer", false, false, ' ', ' ', '?')));
    EXPECT_EQ(ChercherVerbe("", liste), VerbeInconnu(""));
    EXPECT_EQ(ChercherVerbe("aimer ", liste).Classe, VerbClass{'?'});
}

TEST_F(Recherche, TheUpperModelVerbWins) {
    // "avoir" is listed with class T above laver, but its lookup gives the built-in record.
    EXPECT_EQ(VerbeModele(liste), (Verbe("aimer", true, true, '-', 'A', 'T')));
}

TEST(VerbeModele, TheModelOfAListIsLookedUpByName) {
    const TVerbes liste =
        ChargerVerbesTexte(Ligne("avoir", "-TEPP") + "\n" + Ligne("aimer", "-TAPP")).verbes;
    EXPECT_EQ(VerbeModele(liste), VerbeAvoir);
}

}  // namespace
