#include "data/verbeshaspires.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path Donnees = CONJER_DATA_DIR;

TEST(ListeHAspires, TheDataFileHoldsTheAspiratedHVerbsOnly) {
    const auto liste = ListeHAspires::Lire(Donnees / NomFichierHAspires);
    ASSERT_TRUE(liste->Lue());
    EXPECT_EQ(liste->Taille(), 55u);
    // Some verbs the dictionaries mark with an aspirated h, among them verbs that an older
    // built-in list of 29 lacked (hâbler, herser, houer, hongroyer).
    for (const char* verbe :
         {"hâbler",    "habler", "hacher",   "hâler",   "haranguer", "harpailler",
          "harper",    "hâter",  "herscher", "herser",  "heurter",   "hisser",
          "hongroyer", "hotter", "houer",    "houpper", "huer",      "hululer",
          "humer",     "hurler", "hutter",   "haïr",    "hennir",    "honnir"})
        EXPECT_TRUE(liste->Contient(verbe)) << verbe;
    // Verbs with a mute h (l'hameçon, j'hameçonne), and words that are not infinitives of the
    // list.
    for (const char* verbe : {"habiter", "habiller", "hésiter", "héberger", "hériter", "honorer",
                              "hameçonner", "ululer", "hurl", "hurlerr", "se hisser", "", "h"})
        EXPECT_FALSE(liste->Contient(verbe)) << verbe;
}

TEST(ListeHAspires, OneInfinitiveALineBlanksAndEmptyLinesIgnored) {
    const auto liste =
        ListeHAspires::DepuisTexte("\xEF\xBB\xBFhurler\r\n  hâter \n\n\thisser\t\r\nhurler\n");
    EXPECT_TRUE(liste->Lue());
    EXPECT_EQ(liste->Taille(), 3u);
    for (const char* verbe : {"hurler", "hâter", "hisser"})
        EXPECT_TRUE(liste->Contient(verbe)) << verbe;
    EXPECT_FALSE(liste->Contient(" hâter"));
}

TEST(ListeHAspires, AFileThatCannotBeReadGivesAnEmptyListThatSaysSo) {
    const auto absente = ListeHAspires::Lire(Donnees / "absent" / NomFichierHAspires);
    EXPECT_FALSE(absente->Lue());
    EXPECT_EQ(absente->Taille(), 0u);
    EXPECT_FALSE(absente->Contient("hurler"));
    // A folder under the file's name.
    EXPECT_FALSE(ListeHAspires::Lire(Donnees)->Lue());
    EXPECT_FALSE(ListeHAspires::Aucune()->Lue());
    // An empty file is read: the list is empty on purpose.
    EXPECT_TRUE(ListeHAspires::DepuisTexte("")->Lue());
}

TEST(ListeHAspires, AnOverlongLineIsSkippedAndAGiantFileReadWithinBounds) {
    const auto sautee =
        ListeHAspires::DepuisTexte("hurler\n" + std::string(300, 'h') + "\nhâter\n");
    EXPECT_EQ(sautee->Taille(), 2u);
    EXPECT_TRUE(sautee->Contient("hâter"));
    // Past the first 256 KiB nothing is read, however many verbs follow.
    std::string geant;
    while (geant.size() < 512 * 1024) geant += "hurler\n";
    geant += "hisser\n";
    const auto bornee = ListeHAspires::DepuisTexte(geant);
    EXPECT_TRUE(bornee->Contient("hurler"));
    EXPECT_FALSE(bornee->Contient("hisser"));
}

}  // namespace
