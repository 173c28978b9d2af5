// conjer-cli when its standard output or error cannot be written: a full disk is reported, a
// reader that has gone ends the program quietly, and no drill file is left half done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Fin {
    bool signal = false;
    int valeur = -1;  // exit status, or the signal that ended the program
    std::string erreurs;
};

class SortieCli : public ::testing::Test {
  protected:
    fs::path dossier;

    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "conjer-sortie-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
    }
    void TearDown() override { fs::remove_all(dossier); }

    // Runs conjer-cli with `sortie` as its standard output and `erreurs` (a file of the test's
    // folder when -1) as its standard error.
    Fin Lancer(const std::vector<std::string>& arguments, int sortie, int erreurs = -1) const {
        std::vector<std::string> mots{CONJER_CLI};
        mots.insert(mots.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& m : mots) argv.push_back(m.data());
        argv.push_back(nullptr);
        const fs::path fichierErreurs = dossier / ".erreurs";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, sortie, 1);
        if (erreurs >= 0)
            posix_spawn_file_actions_adddup2(&actions, erreurs, 2);
        else
            posix_spawn_file_actions_addopen(&actions, 2, fichierErreurs.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = -1;
        const int echec = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        Fin fin;
        if (echec != 0) return fin;
        int brut = 0;
        ::waitpid(pid, &brut, 0);
        fin.signal = WIFSIGNALED(brut);
        fin.valeur = fin.signal ? WTERMSIG(brut) : WEXITSTATUS(brut);
        std::ifstream f(fichierErreurs, std::ios::binary);
        fin.erreurs.assign(std::istreambuf_iterator<char>(f), {});
        f.close();
        fs::remove(fichierErreurs);
        return fin;
    }

    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier)) noms.push_back(e.path().filename());
        return noms;
    }

    // Every command that writes to the standard output; the drill puts its answers in a file
    // that must not appear when the questions could not all be written.
    std::vector<std::vector<std::string>> Commandes() const {
        const std::string donnees = CONJER_DATA_DIR;
        return {
            {"formes", "aimer", "--data", donnees},
            {"tableau", "aimer", "--data", donnees},
            {"--help"},
            {"exercices", "3", "--questions", "-", "--reponses", (dossier / "r.txt").string(),
             "--data", donnees},
            {"exercices", "3", "--questions", "-", "--reponses", "-", "--data", donnees},
        };
    }
};

std::string Texte(const std::vector<std::string>& commande) {
    std::string texte;
    for (const auto& m : commande) texte += m + " ";
    return texte;
}

TEST_F(SortieCli, FullStandardOutputIsReportedWithStatusOne) {
    const int plein = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (plein < 0) GTEST_SKIP() << "pas de /dev/full sur ce système";
    for (const auto& commande : Commandes()) {
        const Fin fin = Lancer(commande, plein);
        EXPECT_FALSE(fin.signal) << Texte(commande);
        EXPECT_EQ(fin.valeur, 1) << Texte(commande);
        EXPECT_EQ(fin.erreurs,
                  "conjer-cli: impossible d'écrire la sortie standard : plus de place sur le "
                  "disque\n")
            << Texte(commande);
        EXPECT_TRUE(Fichiers().empty()) << Texte(commande);
    }
    ::close(plein);
}

TEST_F(SortieCli, ReaderGoneEndsQuietly) {
    for (const auto& commande : Commandes()) {
        // The reader has closed its end before anything is written, as `| head` does later.
        int tube[2];
        ASSERT_EQ(::pipe2(tube, O_CLOEXEC), 0);
        ::close(tube[0]);
        const Fin fin = Lancer(commande, tube[1]);
        ::close(tube[1]);
        EXPECT_TRUE((fin.signal && fin.valeur == SIGPIPE) || (!fin.signal && fin.valeur == 0))
            << Texte(commande) << (fin.signal ? " signal " : " statut ") << fin.valeur;
        EXPECT_EQ(fin.erreurs, "") << Texte(commande);
        EXPECT_TRUE(Fichiers().empty()) << Texte(commande);
    }
}

TEST_F(SortieCli, FailingStandardErrorGivesStatusOne) {
    const int plein = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (plein < 0) GTEST_SKIP() << "pas de /dev/full sur ce système";
    const fs::path sortie = dossier / "sortie";
    const int fichier = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fichier, 0);
    // A refused verb is reported on the standard error, and the exit status says so.
    const Fin fin = Lancer({"formes", "xyzabc", "--data", CONJER_DATA_DIR}, fichier, plein);
    ::close(fichier);
    ::close(plein);
    EXPECT_FALSE(fin.signal);
    EXPECT_EQ(fin.valeur, 1);
}

}  // namespace
