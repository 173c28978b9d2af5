#include "drill/fichiersexercice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "text/chemins.h"

namespace fs = std::filesystem;

namespace {

struct DossierTemporaire {
    fs::path chemin;
    DossierTemporaire() {
        chemin = fs::temp_directory_path() /
                 ("exercices-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(chemin);
        fs::create_directories(chemin);
    }
    ~DossierTemporaire() { fs::remove_all(chemin); }
    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(chemin))
            noms.push_back(TexteUtf8(e.path().filename()));
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

std::string Lire(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

TEST(FichiersExercice, NamesFromTheConfirmedFileNameOnly) {
    const std::pair<std::string, std::string> cas[] = {
        {"exo1.txt", "exo1 (Questions).txt|exo1 (Réponses).txt"},
        {"/ailleurs/dossier/exo1.txt", "exo1 (Questions).txt|exo1 (Réponses).txt"},
        {"notes.txt.old.txt", "notes.txt.old (Questions).txt|notes.txt.old (Réponses).txt"},
        {"Notes.TXT", "Notes (Questions).TXT|Notes (Réponses).TXT"},
        {".txt", ".txt (Questions).txt|.txt (Réponses).txt"},
        {"liste", "liste (Questions).txt|liste (Réponses).txt"},
        {"exo.doc", "exo (Questions).doc|exo (Réponses).doc"},
    };
    for (const auto& [confirme, attendu] : cas) {
        const auto noms = NommerFichiersExercice("/maison/Documents/", confirme);
        EXPECT_EQ(noms.questions.parent_path(), "/maison/Documents");
        EXPECT_EQ(TexteUtf8(noms.questions.filename()) + "|" + TexteUtf8(noms.reponses.filename()),
                  attendu);
    }
    EXPECT_EQ(NommerFichiersExercice({}, "exo.txt").questions, "exo (Questions).txt");
}

TEST(FichiersExercice, DocumentsFolderWhenItExists) {
    DossierTemporaire home;
    EXPECT_EQ(DossierExercices(home.chemin), fs::path());
    fs::create_directory(home.chemin / "Documents");
    EXPECT_EQ(DossierExercices(home.chemin), home.chemin / "Documents" / "");
}

TEST(FichiersExercice, ExactBytes) {
    DossierTemporaire d;
    const auto noms = NommerFichiersExercice(d.chemin, "exo.txt");
    {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        e.Ajouter("aimer, indicatif présent, 1ère pers sg", "j'aime");
        e.Ajouter("se laver, impératif présent, 2e pers sg", "lave-toi");
        e.Ajouter("aimer, participe passé, fém", "aimée");
        e.Terminer();
    }
    EXPECT_EQ(Lire(noms.questions),
              "aimer, indicatif présent, 1ère pers sg\r\n"
              "se laver, impératif présent, 2e pers sg\r\n"
              "aimer, participe passé, fém\r\n");
    EXPECT_EQ(Lire(noms.reponses),
              "aimer, indicatif présent, 1ère pers sg: j'aime\r\n"
              "se laver, impératif présent, 2e pers sg: lave-toi\r\n"
              "aimer, participe passé, fém: aimée\r\n");
    EXPECT_EQ(d.Fichiers(),
              (std::vector<std::string>{"exo (Questions).txt", "exo (Réponses).txt"}));
}

TEST(FichiersExercice, NumberedLinesWhenAsked) {
    DossierTemporaire d;
    const auto noms = NommerFichiersExercice(d.chemin, "exo.txt");
    {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        e.Numeroter();
        for (int k = 0; k < 10; ++k) e.Ajouter("aimer, indicatif présent, 1ère pers sg", "j'aime");
        e.Terminer();
    }
    const std::string questions = Lire(noms.questions), reponses = Lire(noms.reponses);
    EXPECT_TRUE(questions.starts_with("1. aimer, indicatif présent, 1ère pers sg\r\n2. aimer"));
    EXPECT_TRUE(questions.ends_with("\r\n10. aimer, indicatif présent, 1ère pers sg\r\n"));
    EXPECT_TRUE(reponses.starts_with("1. aimer, indicatif présent, 1ère pers sg: j'aime\r\n"));
    EXPECT_TRUE(reponses.ends_with("\r\n10. aimer, indicatif présent, 1ère pers sg: j'aime\r\n"));
}

TEST(FichiersExercice, SheetNamedLikeThePair) {
    const std::pair<std::string, std::string> cas[] = {
        {"exo1.txt", "exo1.pdf"}, {"/ailleurs/exo1.txt", "exo1.pdf"},
        {"liste", "liste.pdf"},   {"exo.doc", "exo.pdf"},
        {".txt", ".txt.pdf"},     {"a.b.txt", "a.b.pdf"},
    };
    for (const auto& [confirme, attendu] : cas)
        EXPECT_EQ(NommerFeuilleExercice("/maison/Documents/", confirme),
                  fs::path("/maison/Documents") / attendu)
            << confirme;
}

TEST(FichiersExercice, NoQuestionGivesTwoEmptyFilesAndReplacesOldOnes) {
    DossierTemporaire d;
    const auto noms = NommerFichiersExercice(d.chemin, "exo.txt");
    std::ofstream(noms.questions, std::ios::binary) << "ancien contenu\r\n";
    EcritureFichiersExercice e(noms.questions, noms.reponses);
    e.Terminer();
    EXPECT_EQ(Lire(noms.questions), "");
    EXPECT_EQ(Lire(noms.reponses), "");
    EXPECT_EQ(d.Fichiers().size(), 2u);
}

TEST(FichiersExercice, AbandonLeavesNothingAndKeepsOldFiles) {
    DossierTemporaire d;
    const auto noms = NommerFichiersExercice(d.chemin, "exo.txt");
    std::ofstream(noms.questions, std::ios::binary) << "ancien contenu\r\n";
    {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        e.Ajouter("aimer, infinitif présent", "aimer");
        e.Abandonner();
    }
    {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        e.Ajouter("aimer, infinitif présent", "aimer");
    }  // destroyed without Terminer
    EXPECT_EQ(d.Fichiers(), std::vector<std::string>{"exo (Questions).txt"});
    EXPECT_EQ(Lire(noms.questions), "ancien contenu\r\n");
}

TEST(FichiersExercice, UnwritableFolderReportedWithNoFile) {
    DossierTemporaire d;
    // A plain file where the folder should be: no one can create files in it, not even root.
    const fs::path dossier = d.chemin / "pas-un-dossier";
    std::ofstream(dossier) << "x";
    const auto noms = NommerFichiersExercice(dossier, "exo.txt");
    try {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        FAIL() << "no error";
    } catch (const ErreurEcriture& erreur) {
        EXPECT_NE(std::string(erreur.what()).find("exo (Questions).txt"), std::string::npos);
        EXPECT_TRUE(std::string(erreur.what()).starts_with("Impossible de créer le fichier"));
    }
    EXPECT_EQ(d.Fichiers(), std::vector<std::string>{"pas-un-dossier"});
}

TEST(FichiersExercice, AnswersTargetThatIsAFolderRefusedBeforeAnythingIsWritten) {
    DossierTemporaire d;
    const auto noms = NommerFichiersExercice(d.chemin, "exo.txt");
    std::ofstream(noms.questions, std::ios::binary) << "ancien contenu\r\n";
    fs::create_directory(noms.reponses);
    fs::create_directory(noms.reponses / "dedans");
    try {
        EcritureFichiersExercice e(noms.questions, noms.reponses);
        FAIL() << "no error";
    } catch (const ErreurEcriture& erreur) {
        EXPECT_EQ(std::string(erreur.what()), "Impossible de créer le fichier \"" +
                                                  noms.reponses.string() +
                                                  "\" : c'est un dossier.");
    }
    // The questions file is not replaced when the answers cannot be written.
    EXPECT_EQ(d.Fichiers(),
              (std::vector<std::string>{"exo (Questions).txt", "exo (Réponses).txt"}));
    EXPECT_EQ(Lire(noms.questions), "ancien contenu\r\n");
    EXPECT_TRUE(fs::is_directory(noms.reponses / "dedans"));
}

}  // namespace
