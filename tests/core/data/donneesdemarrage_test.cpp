/*
 * Loads sound, missing and damaged data folders through ChargerDonnees and compares the flags and
 * French messages of the resulting DonneesDemarrage. The fixtures folder is the sound case; for a
 * damaged one, a test copies sound files to a temporary folder, spoils one name, loads the folder
 * and removes it before checking. This order works because the result keeps what the checks need
 * in memory. A missing file shows as a flag, such as fichierLu or existe, and as a text from
 * Problemes, whose order the tests rely on.
 */
#include "data/donneesdemarrage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Set by the build. The tests read and copy from this folder but write their damaged files
// elsewhere.
const std::filesystem::path Fixtures = CONJER_FIXTURES_DIR;

bool Contient(const std::string& texte, const std::string& partie) {
    return texte.find(partie) != std::string::npos;
}

TEST(ChargerDonnees, AFolderWithAllItsFilesHasNoProblem) {
    const DonneesDemarrage d = ChargerDonnees(Fixtures);
    EXPECT_TRUE(d.Problemes().empty());
    EXPECT_TRUE(d.verbes.fichierLu);
    EXPECT_EQ(d.modele.Infinitif, "aimer");
    EXPECT_TRUE(d.avoir.existe && d.avoir.formesAttendues);
    EXPECT_TRUE(d.etre.existe && d.etre.formesAttendues);
    EXPECT_EQ(d.modeles.IniAvoir()->ReadString("indicatif_présent", "P11"), "ai");
    // Loading opens no model file: until one is chosen, IniModele gives the same object as
    // TIniFile::Absent().
    EXPECT_EQ(d.modeles.IniModele(), TIniFile::Absent());
    EXPECT_TRUE(d.modeles.HAspires()->Lue());
    EXPECT_TRUE(d.modeles.HAspires()->Contient("hurler"));
}

TEST(ChargerDonnees, EveryMissingFileIsNamedWithItsFolder) {
    const std::filesystem::path absent = Fixtures / "absent";
    const DonneesDemarrage d = ChargerDonnees(absent);
    EXPECT_FALSE(d.verbes.fichierLu);
    EXPECT_FALSE(d.avoir.existe);
    const std::vector<std::string> problemes = d.Problemes();
    // Four files are missing but five messages come out, since the verb list gives two: one for
    // the file and one for what its empty content lacks. The assertion also protects the indexes
    // used below.
    ASSERT_EQ(problemes.size(), 5u);
    EXPECT_EQ(problemes[0],
              "Le fichier \"verbesER.txt\" est introuvable ou illisible dans le "
              "dossier \"" +
                  absent.string() +
                  "\" : la liste des verbes est vide. Les exercices et les "
                  "tableaux des verbes en -er ne sont pas disponibles.");
    EXPECT_TRUE(problemes[1].starts_with("Problèmes dans le fichier \"verbesER.txt\""));
    EXPECT_EQ(problemes[2],
              "Le fichier \"avoir.txt\" est introuvable ou illisible dans le "
              "dossier \"" +
                  absent.string() +
                  "\" : les formes du verbe \"avoir\" et les temps composés "
                  "qu'il sert à former ne pourront pas être calculés.");
    EXPECT_TRUE(Contient(problemes[3], "\"être.txt\" est introuvable ou illisible"));
    EXPECT_EQ(problemes[4],
              "Le fichier \"verbesHAspires.txt\" est introuvable ou illisible dans le dossier \"" +
                  absent.string() +
                  "\" : la liste des verbes à h aspiré est vide. Le pronom sera élidé devant "
                  "tous les verbes commençant par h (j'hurle au lieu de je hurle).");
}

// Without the list of the verbs with an aspirated h the program goes on, eliding before every h.
TEST(ChargerDonnees, AMissingAspiratedHListIsReportedAndLeftEmpty) {
    // The process number keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("conjer_hasp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    for (const char* fichier : {"verbesER.txt", "avoir.txt", "être.txt"})
        std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    // A folder under the file's name cannot be read as a list.
    std::filesystem::create_directories(dossier / "verbesHAspires.txt");
    const DonneesDemarrage d = ChargerDonnees(dossier);
    // Removed before the checks, so that a failed assertion, which leaves the test at once, does
    // not leave the folder behind.
    std::filesystem::remove_all(dossier);
    EXPECT_FALSE(d.modeles.HAspires()->Lue());
    EXPECT_EQ(d.modeles.HAspires()->Taille(), 0u);
    const std::vector<std::string> problemes = d.Problemes();
    ASSERT_EQ(problemes.size(), 1u);
    EXPECT_EQ(problemes[0], d.ProblemeHAspires());
    EXPECT_TRUE(Contient(problemes[0], "\"verbesHAspires.txt\" est introuvable ou illisible"));
    EXPECT_TRUE(Contient(problemes[0], dossier.string()));
}

TEST(ChargerDonnees, AnAuxiliaryFileWithoutItsFormsIsReported) {
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("conjer_donnees_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    for (const char* fichier : {"verbesER.txt", "être.txt", "verbesHAspires.txt"})
        std::filesystem::copy_file(Fixtures / fichier, dossier / fichier);
    // A readable file with a valid section but none of the conjugated forms: existe must be true
    // while formesAttendues is false, which keeps this case apart from a missing file.
    std::ofstream(dossier / "avoir.txt") << "[infinitif_présent]\nP00=avoir\n";
    const DonneesDemarrage d = ChargerDonnees(dossier);
    std::filesystem::remove_all(dossier);
    EXPECT_TRUE(d.avoir.existe);
    EXPECT_FALSE(d.avoir.formesAttendues);
    const std::vector<std::string> problemes = d.Problemes();
    ASSERT_EQ(problemes.size(), 1u);
    EXPECT_TRUE(Contient(problemes[0], "\"avoir.txt\" ne contient pas les formes attendues"))
        << problemes[0];
}

TEST(ChargerDonnees, TheFoldersSearchedComeWithTheData) {
    const std::filesystem::path absent = Fixtures / "absent";
    // The absent folder stands first among those searched, yet the data come from dossier: the
    // list is carried along for the messages and is not searched again.
    const DonneesDemarrage d = ChargerDonnees(EmplacementDonnees{Fixtures, {absent, Fixtures}});
    EXPECT_EQ(d.dossier, Fixtures);
    EXPECT_EQ(d.cherches, (std::vector<std::filesystem::path>{absent, Fixtures}));
    EXPECT_TRUE(d.verbes.fichierLu);
    // Given a bare path, the list of folders searched is that one folder.
    EXPECT_EQ(ChargerDonnees(Fixtures).cherches, std::vector<std::filesystem::path>{Fixtures});
}

}  // namespace
