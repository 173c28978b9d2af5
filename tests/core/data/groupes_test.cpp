// The lists of the 2nd and 3rd groups: their format, their limits, and their check against the
// model files.
#include "data/groupes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/donneesdemarrage.h"
#include "data/modelfile.h"
#include "text/chemins.h"

namespace {

namespace fs = std::filesystem;

// Runs on the program's own data folder instead of the fixtures, so a wrong line added to a list
// or to a model file fails here.
TEST(ListesGroupes, TheProgramsListsLoadWholeAndFitTheirModels) {
    const DonneesDemarrage d = ChargerDonnees(fs::path(CONJER_DATA_DIR));
    EXPECT_EQ(d.groupes.listesLues, 2);
    // Comparing with an empty vector, instead of calling empty(), makes a failure print the
    // messages themselves.
    EXPECT_EQ(d.groupes.problemes, std::vector<std::string>{});
    EXPECT_EQ(d.Problemes(), std::vector<std::string>{});
    EXPECT_GT(d.verbes.verbes.AutresGroupes().size(), 500u);
    // The -er list, which the drills of its kinds draw from alone.
    EXPECT_EQ(d.verbes.verbes.count(), 296);
    // Each verb must name a model, end with that model's tail and be found again by its
    // infinitive. The tail matters because a verb is matched to its model by its ending: apprendre
    // fits prendre through "endre".
    for (const TVerbe& v : d.verbes.verbes.AutresGroupes()) {
        EXPECT_FALSE(v.Modele.empty()) << v.Infinitif;
        const auto modele =
            TIniFile::Ouvrir(fs::path(CONJER_DATA_DIR) / CheminUtf8(v.Modele + ".txt"));
        EXPECT_TRUE(modele->Problemes().empty()) << v.Modele;
        EXPECT_TRUE(v.Infinitif.ends_with(modele->Queue())) << v.Infinitif;
        EXPECT_NE(TrouverVerbe(v.Infinitif, d.verbes.verbes), nullptr) << v.Infinitif;
    }
    // The search accepts the traditional spelling, while the entry it finds holds the other one as
    // Infinitif and keeps the traditional one beside it.
    const TVerbe* connaitre = TrouverVerbe("connaître", d.verbes.verbes);
    ASSERT_NE(connaitre, nullptr);
    EXPECT_EQ(connaitre->Infinitif, "connaitre");
    EXPECT_EQ(connaitre->InfinitifTraditionnel, "connaître");
    EXPECT_EQ(TrouverVerbe("asseoir", d.verbes.verbes)->Infinitif, "assoir");
    // A verb with a single spelling leaves the traditional field empty instead of repeating the
    // infinitive.
    EXPECT_EQ(TrouverVerbe("prendre", d.verbes.verbes)->InfinitifTraditionnel, "");
}

TEST(ListesGroupes, ModelRootsAndTails) {
    // Root and tail joined give back the infinitive: "pr" and "endre" make prendre.
    const auto prendre = TIniFile::Ouvrir(fs::path(CONJER_DATA_DIR) / "prendre.txt");
    EXPECT_EQ(prendre->Racine(), "pr");
    EXPECT_EQ(prendre->Queue(), "endre");
    const auto connaitre = TIniFile::Ouvrir(fs::path(CONJER_DATA_DIR) / "connaitre.txt");
    EXPECT_EQ(connaitre->Racine(), "conn");
    EXPECT_EQ(connaitre->Queue(), "aitre");
    EXPECT_EQ(connaitre->QueueTraditionnelle(), "aître");
    // A root never ends inside a letter: é and è begin with the same byte.
    const auto texte = TIniFile::DepuisTexte(
        "[infinitif_présent]\nP00=cé--der\n[participe_présent]\nP00=cè--dant\n");
    // In UTF-8, é is C3 A9 and è is C3 A8, so the two forms share the bytes of "c" and C3. Cutting
    // there would split the letter, so the root goes back to "c" and the tail starts with the
    // whole é. The "--" mark is not part of the tail.
    EXPECT_EQ(texte->Racine(), "c");
    EXPECT_EQ(texte->Queue(), "éder");
}

TEST(ListesGroupes, LinesWithoutModelOrWithAnotherClassAreSkipped) {
    const ChargementVerbes c = ChargerListeGroupeTexte(
        "prendre             -IAPP prendre\n"
        "apprendre           -iAPP\n"
        "reprendre           -TAPP prendre\n"
        "surprendre          -iAPP prendre  \n",
        GroupeVerbe::Troisieme);
    ASSERT_EQ(c.verbes.AutresGroupes().size(), 2u);
    // Verbs of the other groups stay out of count(), which covers the -er list alone.
    EXPECT_EQ(c.verbes.count(), 0);
    // Entry 1 is surprendre, whose line ends with spaces: they must not become part of the model's
    // name, or its file would not be found.
    EXPECT_EQ(c.verbes.AutresGroupes()[1].Modele, "prendre");
    EXPECT_EQ(c.verbes.AutresGroupes()[1].Groupe, GroupeVerbe::Troisieme);
    EXPECT_EQ(c.problemes,
              (std::vector<std::string>{
                  "Ligne 2 de verbesGroupe3.txt ignorée : la colonne 27 ne nomme aucun verbe "
                  "modèle",
                  "Ligne 3 de verbesGroupe3.txt ignorée : classe autre que I ou i"}));
}

TEST(ListesGroupes, AGroupListHoldsAThousandLines) {
    std::string texte;
    for (int i = 0; i < 1001; ++i) texte += "prendre             -IAPP prendre\n";
    const ChargementVerbes c = ChargerListeGroupeTexte(texte, GroupeVerbe::Troisieme);
    EXPECT_EQ(c.verbes.AutresGroupes().size(), 1000u);
    ASSERT_EQ(c.problemes.size(), 1u);
    EXPECT_EQ(c.problemes[0],
              "verbesGroupe3.txt a plus de 1000 lignes : les lignes après la 1000e sont ignorées");
}

TEST(ListesGroupes, VerbsThatDoNotFitTheirModelAreLeftOutAndReported) {
    std::vector<TVerbe> verbes(3);
    verbes[0].Infinitif = "apprendre";
    verbes[0].Modele = "prendre";
    verbes[1].Infinitif = "prenir";
    verbes[1].Modele = "prendre";
    verbes[2].Infinitif = "zorglir";
    verbes[2].Modele = "zorglir";
    std::vector<std::string> problemes;
    // The vector is changed in place and the messages are added to problemes: prenir does not end
    // in "endre", and zorglir names a model that has no file.
    VerifierModeles(verbes, fs::path(CONJER_DATA_DIR), problemes);
    ASSERT_EQ(verbes.size(), 1u);
    EXPECT_EQ(verbes[0].Infinitif, "apprendre");
    EXPECT_EQ(problemes,
              (std::vector<std::string>{
                  "Verbe « prenir » ignoré : le verbe ne se termine pas comme son modèle « "
                  "prendre » (-endre)",
                  "Verbe « zorglir » ignoré : le fichier modèle « zorglir.txt » est introuvable "
                  "ou illisible"}));
}

TEST(ListesGroupes, AFolderWithoutTheListsKnowsTheErVerbsOnly) {
    const fs::path dossier = fs::path(testing::TempDir()) / "sans_groupes";
    fs::create_directories(dossier);
    // Overwriting lets the copy succeed when an interrupted run has left the folder in place.
    for (const char* f :
         {"verbesER.txt", "avoir.txt", "être.txt", "aimer.txt", "verbesHAspires.txt"})
        fs::copy_file(fs::path(CONJER_DATA_DIR) / CheminUtf8(f), dossier / CheminUtf8(f),
                      fs::copy_options::overwrite_existing);
    const DonneesDemarrage d = ChargerDonnees(dossier);
    EXPECT_EQ(d.groupes.listesLues, 0);
    EXPECT_TRUE(d.verbes.verbes.AutresGroupes().empty());
    // Missing group lists are not a problem to report, unlike a missing verbesER.txt.
    EXPECT_EQ(d.Problemes(), std::vector<std::string>{});
    fs::remove_all(dossier);
}

}  // namespace
