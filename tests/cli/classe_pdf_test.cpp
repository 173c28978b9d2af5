// conjer-cli classe --pdf: the class report on one A4 page, read back with poppler-utils.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "classe_fixtures.h"
#include "executer.h"
#include "poppler.h"

namespace fs = std::filesystem;

namespace {

// Qt starts for the PDF: its home, caches and runtime folder are the fixtures'.
std::vector<std::string> Environnement(const fs::path& dossier, const std::string& langue) {
    std::vector<std::string> env{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=" + langue,
                                 "QT_QPA_PLATFORM=offscreen"};
    for (const char* variable :
         {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        env.push_back(std::string(variable) + "=" + (dossier / "maison").string());
    return env;
}

class ClassePdf : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(classe.Dossier() / "maison");
        fs::permissions(classe.Dossier() / "maison", fs::perms::owner_all);
    }

    Execution Lancer(const std::string& langue, const fs::path& pdf) const {
        std::vector<std::string> arguments{"classe", "--pdf", pdf.string(), "--papier", "a4"};
        for (const fs::path& f : classe.Tous()) arguments.push_back(f.string());
        return ExecuterDans(Environnement(classe.Dossier(), langue), false, arguments);
    }

    ClasseFixtures classe;
};

TEST_F(ClassePdf, OnePageWithTheLearnersAndTheFilesSkipped) {
    const fs::path pdf = classe.Dossier() / "bilan.pdf";
    const Execution e = Lancer("fr_FR.UTF-8", pdf);
    EXPECT_EQ(e.statut, 2) << e.erreurs;
    EXPECT_EQ(e.sortie, "");
    EXPECT_NE(e.erreurs.find(classe.Abimee().string()), std::string::npos);
    const std::string info = InfoPdf(pdf);
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(info.substr(info.find_first_not_of(' ', pages + 6), 2), "1\n") << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    const std::string texte = CommePdftotext(TextePdf(pdf));
    for (const std::string& attendu :
         {std::string("Bilan de la classe"), std::string("3 élèves"),
          std::string("Part des réponses justes"), std::string("Élève — fichier"),
          std::string("À revoir"), std::string("Léa — lea.sqlite"),
          std::string("Martin, \"Zoé\" — zoe.sqlite"), std::string("40%"), std::string("100%"),
          std::string("indicatif imparfait (verbes en -cer), 2 fautes"),
          "Fichier illisible : " + classe.Abimee().string(),
          "Fichier illisible : " + classe.Absente().string()})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

TEST_F(ClassePdf, EnglishUnderAnEnglishLocale) {
    const fs::path pdf = classe.Dossier() / "report.pdf";
    EXPECT_EQ(Lancer("en_US.UTF-8", pdf).statut, 2);
    const std::string texte = CommePdftotext(TextePdf(pdf));
    for (const char* attendu : {"Class report", "3 learners", "Share of right answers", "Learner",
                                "To review", "40%", "Unreadable file: "})
        EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
    EXPECT_EQ(texte.find("Bilan de la classe"), std::string::npos);
}

}  // namespace
