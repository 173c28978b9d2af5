// The search for the data folder from the executable's path, on a fake installed tree.
#include "data/datadir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// prefix/bin/conjer-cli and, as a case asks, a verb list in prefix/bin, prefix/share/conjer or
// both; removed at the end.
struct ArbreInstalle {
    fs::path prefixe;
    fs::path executable;

    // The random suffix gives each test its own tree, and remove_all clears what an earlier run
    // may have left under the same number. Only the executable is written here, so neither
    // candidate folder holds the verb list until a case adds it.
    ArbreInstalle() {
        prefixe = fs::temp_directory_path() /
                  ("conjer-datadir-" + std::to_string(std::random_device{}()));
        fs::remove_all(prefixe);
        executable = prefixe / "bin" / "conjer-cli";
        Ecrire(executable);
    }
    ~ArbreInstalle() { fs::remove_all(prefixe); }

    fs::path Bin() const { return prefixe / "bin"; }
    fs::path Share() const { return prefixe / "share" / "conjer"; }

    // The parents are created first because an output stream does not create folders. The unnamed
    // stream is closed at the end of its statement, so the file is complete before the search
    // looks for it.
    static void Ecrire(const fs::path& fichier) {
        fs::create_directories(fichier.parent_path());
        std::ofstream(fichier) << "x\n";
    }
};

TEST(DossierDonnees, CandidatesAreTheExecutablesFolderThenShareConjer) {
    ArbreInstalle arbre;
    EXPECT_EQ(DossiersCandidats(arbre.executable),
              (std::vector<fs::path>{arbre.Bin(), arbre.Share()}));
}

struct CasRecherche {
    const char* nom;
    bool listeAcoteDuProgramme;
    bool listeDansShare;
    bool attenduShare;  // else the executable's folder
};

class RechercheDossier : public ::testing::TestWithParam<CasRecherche> {};

TEST_P(RechercheDossier, TakesTheFirstFolderHoldingTheVerbList) {
    const CasRecherche& cas = GetParam();
    ArbreInstalle arbre;
    if (cas.listeAcoteDuProgramme) ArbreInstalle::Ecrire(arbre.Bin() / "verbesER.txt");
    if (cas.listeDansShare) ArbreInstalle::Ecrire(arbre.Share() / "verbesER.txt");

    const EmplacementDonnees trouve = ChercherDossierDonnees(arbre.executable);
    // With the list in neither folder, the search still answers with the executable's folder, so
    // dossier is not left empty.
    EXPECT_EQ(trouve.dossier, cas.attenduShare ? arbre.Share() : arbre.Bin());
    // Both candidates are expected even when the first one already holds the list: cherches does
    // not stop at the folder found.
    EXPECT_EQ(trouve.cherches, (std::vector<fs::path>{arbre.Bin(), arbre.Share()}));
}

INSTANTIATE_TEST_SUITE_P(DossierDonnees, RechercheDossier,
                         ::testing::Values(CasRecherche{"build tree", true, false, false},
                                           CasRecherche{"both", true, true, false},
                                           CasRecherche{"installed tree", false, true, true},
                                           CasRecherche{"neither", false, false, false}));

TEST(DossierDonnees, AFolderNamedLikeTheVerbListDoesNotCount) {
    ArbreInstalle arbre;
    // A check of mere existence would stop at this folder and answer Bin; the expected Share shows
    // that the entry must be a file.
    fs::create_directories(arbre.Bin() / "verbesER.txt");
    ArbreInstalle::Ecrire(arbre.Share() / "verbesER.txt");
    EXPECT_EQ(ChercherDossierDonnees(arbre.executable).dossier, arbre.Share());
}

TEST(DossierDonnees, TheRunningProgramSearchesBesideItself) {
    const fs::path executable = CheminExecutable();
    // An empty path would make the checks below meaningless, so the test stops here.
    ASSERT_FALSE(executable.empty());
    EXPECT_TRUE(fs::is_regular_file(executable));
    EXPECT_EQ(ChercherDossierDonnees().cherches, DossiersCandidats(executable));
}

TEST(DossierDonnees, TheMessageNamesEveryFolderSearchedInOrder) {
    // These paths are only turned into text and need not exist on the machine.
    const std::vector<fs::path> deux{"/opt/conjer/bin", "/opt/conjer/share/conjer"};
    EXPECT_EQ(TexteDossiersCherches(deux),
              "Dossiers cherchés, dans l'ordre :\n- /opt/conjer/bin\n- /opt/conjer/share/conjer");
    // A single folder is named by the message itself.
    EXPECT_EQ(TexteDossiersCherches({"/opt/conjer/bin"}), "");
}

}  // namespace
