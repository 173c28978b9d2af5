// conjer-cli classe on a small class: two learners' files made through the record's own API,
// a damaged one and a missing one; as text, as CSV read back field by field, and the files
// left exactly as they were.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "classe_fixtures.h"
#include "executer.h"
#include "lirecsv.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Francais{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=fr_FR.UTF-8"};
const std::vector<std::string> Anglais{"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"};

struct EtatFichier {
    std::string octets;
    struct timespec modification {};
};

EtatFichier Etat(const fs::path& f) {
    EtatFichier e;
    std::ifstream in(f, std::ios::binary);
    e.octets.assign(std::istreambuf_iterator<char>(in), {});
    struct stat s {};
    EXPECT_EQ(::stat(f.c_str(), &s), 0) << f;
    e.modification = s.st_mtim;
    return e;
}

class ClasseCli : public ::testing::Test {
  protected:
    ClasseFixtures classe;

    std::vector<std::string> Arguments(std::vector<std::string> avant = {}) const {
        for (const fs::path& f : classe.Tous()) avant.push_back(f.string());
        return avant;
    }
};

TEST_F(ClasseCli, WritesALinePerLearnerAndNamesTheFilesSkipped) {
    const Execution e = ExecuterDans(Francais, false, Arguments({"classe"}));
    EXPECT_EQ(e.statut, 2);
    const auto lignes = Lignes(e.sortie);
    ASSERT_EQ(lignes.size(), 3u) << e.sortie;
    const std::string a = classe.Lea().string(), b = classe.Zoe().string();
    EXPECT_TRUE(lignes[0].starts_with(a + " — Léa : 5 réponses, 2 justes (40%) ; compétences : "))
        << lignes[0];
    EXPECT_NE(lignes[0].find(" ; 2 jours de pratique ; compétences les plus manquées : "
                             "indicatif imparfait (verbes en -cer), 2 fautes / indicatif présent "
                             "(verbes réguliers), 1 faute"),
              std::string::npos)
        << lignes[0];
    EXPECT_TRUE(lignes[1].starts_with(b + " — Martin, \"Zoé\" : 4 réponses, 4 justes (100%) ; "))
        << lignes[1];
    EXPECT_NE(lignes[1].find(" ; 1 jour de pratique ; aucune compétence manquée"),
              std::string::npos)
        << lignes[1];
    EXPECT_TRUE(lignes[2].starts_with(b + " — Tom : 0 réponse, 0 juste ; compétences : "))
        << lignes[2];
    EXPECT_NE(lignes[2].find(", 0 à revoir, 0 en cours, 0 acquise ; 0 jour de pratique"),
              std::string::npos);
    const auto erreurs = Lignes(e.erreurs);
    ASSERT_EQ(erreurs.size(), 2u) << e.erreurs;
    EXPECT_EQ(erreurs[0], "conjer-cli: Le fichier « " + classe.Abimee().string() +
                              " » n'est pas une base de données SQLite : les progrès ne sont pas "
                              "enregistrés, et le fichier est laissé tel quel.");
    EXPECT_EQ(erreurs[1], "conjer-cli: La base des progrès « " + classe.Absente().string() +
                              " » est inaccessible : dossier ou fichier inexistant.");
}

TEST_F(ClasseCli, EnglishUnderAnEnglishLocale) {
    const Execution e = ExecuterDans(Anglais, false, Arguments({"classe"}));
    EXPECT_EQ(e.statut, 2);
    const auto lignes = Lignes(e.sortie);
    ASSERT_EQ(lignes.size(), 3u) << e.sortie;
    EXPECT_TRUE(
        lignes[0].starts_with(classe.Lea().string() + " — Léa: 5 answers, 2 right (40%); skills: "))
        << lignes[0];
    EXPECT_NE(lignes[0].find("; 2 days of practice; skills missed most often: indicatif "
                             "imparfait (verbes en -cer), 2 mistakes"),
              std::string::npos)
        << lignes[0];
    EXPECT_NE(
        e.erreurs.find("The file \"" + classe.Abimee().string() + "\" is not an SQLite database"),
        std::string::npos)
        << e.erreurs;
}

TEST_F(ClasseCli, CsvQuotesWhatNeedsIt) {
    const Execution e = ExecuterDans(Francais, false, Arguments({"classe", "--csv"}));
    EXPECT_EQ(e.statut, 2);
    const auto lues = LireCsv(e.sortie);
    ASSERT_TRUE(lues) << "an open quote, or a record without CR LF: " << e.sortie;
    const auto& lignes = *lues;
    ASSERT_EQ(lignes.size(), 4u) << e.sortie;
    EXPECT_EQ(lignes[0], (std::vector<std::string>{"fichier", "profil", "reponses", "justes",
                                                   "reussite", "nouvelles", "a_revoir", "en_cours",
                                                   "acquises", "jours", "competences_manquees"}));
    for (const auto& l : lignes) ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(lignes[1][0], classe.Lea().string());
    EXPECT_EQ(lignes[1][1], "Léa");
    EXPECT_EQ(lignes[1][2], "5");
    EXPECT_EQ(lignes[1][3], "2");
    EXPECT_EQ(lignes[1][4], "40%");
    EXPECT_EQ(lignes[1][9], "2");
    EXPECT_EQ(lignes[1][10],
              "indicatif imparfait (verbes en -cer), 2 fautes / indicatif présent (verbes "
              "réguliers), 1 faute");
    EXPECT_EQ(lignes[2][1], "Martin, \"Zoé\"");
    EXPECT_EQ(lignes[2][4], "100%");
    EXPECT_EQ(lignes[3][1], "Tom");
    EXPECT_EQ(lignes[3][4], "");
    // Every skill is in one state: what one learner practised, another has as new.
    const auto somme = [](const std::vector<std::string>& l) {
        return std::stoi(l[5]) + std::stoi(l[6]) + std::stoi(l[7]) + std::stoi(l[8]);
    };
    EXPECT_GT(std::stoi(lignes[3][5]), 100);
    EXPECT_EQ(somme(lignes[3]), std::stoi(lignes[3][5]));
    EXPECT_EQ(somme(lignes[1]), somme(lignes[3]));
    EXPECT_EQ(somme(lignes[2]), somme(lignes[3]));
    EXPECT_EQ(std::stoi(lignes[2][5]), std::stoi(lignes[3][5]) - 1);
    EXPECT_EQ(std::stoi(lignes[1][5]), std::stoi(lignes[3][5]) - 2);
    EXPECT_GE(std::stoi(lignes[1][6]), 1);  // the imperfect, missed last
    EXPECT_NE(e.erreurs.find(classe.Abimee().string()), std::string::npos);
}

TEST_F(ClasseCli, LeavesEveryFileAsItWas) {
    const fs::path dossier = classe.Dossier();
    std::vector<EtatFichier> avant;
    for (const fs::path& f : classe.Presents()) avant.push_back(Etat(f));
    const auto noms = [&] {
        std::vector<std::string> n;
        for (const auto& e : fs::directory_iterator(dossier)) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    };
    const auto contenu = noms();
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{"classe"}, {"classe", "--csv"}}) {
        EXPECT_EQ(ExecuterDans(Francais, false, Arguments(options)).statut, 2);
        EXPECT_EQ(noms(), contenu);
        for (std::size_t i = 0; i < avant.size(); ++i) {
            const EtatFichier apres = Etat(classe.Presents()[i]);
            EXPECT_EQ(apres.octets, avant[i].octets) << i;
            EXPECT_EQ(apres.modification.tv_sec, avant[i].modification.tv_sec) << i;
            EXPECT_EQ(apres.modification.tv_nsec, avant[i].modification.tv_nsec) << i;
        }
    }
}

// A report asked in place of one of the files it reads is refused, and that file kept.
TEST_F(ClasseCli, NeverWritesTheReportOverAFileItReads) {
    const fs::path lu = classe.Presents().front();
    const EtatFichier avant = Etat(lu);
    const Execution e = ExecuterDans(Francais, false, Arguments({"classe", "--pdf", lu.string()}));
    EXPECT_NE(e.statut, 0);
    EXPECT_NE(e.statut, 2) << e.erreurs;
    const EtatFichier apres = Etat(lu);
    EXPECT_EQ(apres.octets, avant.octets);
    EXPECT_EQ(apres.modification.tv_nsec, avant.modification.tv_nsec);
}

// A teacher who may only read the files, in a folder where nothing can be written.
TEST_F(ClasseCli, ReadsFilesItMayNotWrite) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
    fs::permissions(classe.Dossier(), fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
    for (const fs::path& f : {classe.Lea(), classe.Zoe()})
        fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const Execution e =
        ExecuterDans(Francais, true, {"classe", classe.Lea().string(), classe.Zoe().string()});
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    EXPECT_EQ(Lignes(e.sortie).size(), 3u) << e.sortie;
    EXPECT_TRUE(fs::is_empty(classe.Dossier()) == false);
}

TEST(ClasseCliUsage, AsksForAFile) {
    const Execution e = ExecuterDans(Francais, false, {"classe"});
    EXPECT_EQ(e.statut, 64);
    EXPECT_NE(e.erreurs.find("classe : donnez au moins un fichier de progrès"), std::string::npos);
}

}  // namespace
