// conjer-cli --pdf: the worksheet and the table as PDF, read back with poppler-utils.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "executer.h"
#include "poppler.h"

namespace {

namespace fs = std::filesystem;

class PdfCli : public ::testing::Test {
  protected:
    fs::path dossier;

    // The program starts Qt for a PDF: its home, caches and runtime folder are the test's.
    void SetUp() override {
        std::string modele = (fs::temp_directory_path() / "conjer-pdf-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modele.data()), nullptr);
        dossier = modele;
        fs::create_directories(dossier / "maison");
        fs::permissions(dossier / "maison", fs::perms::owner_all);
        for (const char* variable :
             {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            if (const char* valeur = ::getenv(variable)) anciennes_.emplace_back(variable, valeur);
            ::setenv(variable, (dossier / "maison").c_str(), 1);
        }
    }
    void TearDown() override {
        for (const char* variable :
             {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
            ::unsetenv(variable);
        for (const auto& [variable, valeur] : anciennes_)
            ::setenv(variable.c_str(), valeur.c_str(), 1);
        fs::remove_all(dossier);
    }

    std::string Chemin(const std::string& nom) const { return (dossier / nom).string(); }

    std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(dossier))
            if (e.path().filename() != "maison") noms.push_back(e.path().filename());
        std::sort(noms.begin(), noms.end());
        return noms;
    }

  private:
    std::vector<std::pair<std::string, std::string>> anciennes_;
};

std::vector<std::string> LignesCRLF(const std::string& texte) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

// The numbered lines "k. ..." of some pages, in order.
std::vector<std::string> LignesNumerotees(const std::vector<std::string>& pages, std::size_t de,
                                          std::size_t a) {
    std::vector<std::string> lignes;
    for (std::size_t p = de; p < a; ++p)
        for (const std::string& l : LignesPdf(pages[p]))
            if (l.starts_with(std::to_string(lignes.size() + 1) + ". ")) lignes.push_back(l);
    return lignes;
}

std::vector<std::string> Numeroter(const std::vector<std::string>& lignes) {
    std::vector<std::string> numerotees;
    for (std::size_t k = 0; k < lignes.size(); ++k)
        numerotees.push_back(std::to_string(k + 1) + ". " + lignes[k]);
    return numerotees;
}

// The questions and answers of the text files, one line each, then the key from a later page.
TEST_F(PdfCli, FeuilleDesFichiersTexte) {
    const std::vector<std::string> options{"--graine", "7",
                                           "--voix",   "actif,passif,pronominal",
                                           "--formes", "affirmative,négative,interrogative"};
    std::vector<std::string> arguments{"exercices", "40"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    for (const char* a :
         {"--questions", "q.txt", "--reponses", "r.txt", "--pdf", "f.pdf", "--papier", "a4"})
        arguments.push_back(a[0] == '-' || a == std::string("a4") ? std::string(a) : Chemin(a));
    const Execution r = Executer(arguments);
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"f.pdf", "q.txt", "r.txt"}));

    const std::vector<std::string> pages = PagesPdf(Chemin("f.pdf"));
    std::size_t corrige = 0;
    while (corrige < pages.size() && LignesPdf(pages[corrige]).front() != "Corrigé") ++corrige;
    ASSERT_LT(corrige, pages.size());
    ASSERT_GT(corrige, 0u);
    EXPECT_NE(pages.front().find("Graine : 7"), std::string::npos) << pages.front();
    const auto questions = LignesCRLF(LireFichier(Chemin("q.txt")));
    const auto reponses = LignesCRLF(LireFichier(Chemin("r.txt")));
    ASSERT_EQ(questions.size(), 40u);
    std::vector<std::string> attendues = Numeroter(questions), corrigees = Numeroter(reponses);
    for (std::string& l : attendues) l = CommePdftotext(l);
    for (std::string& l : corrigees) l = CommePdftotext(l);
    EXPECT_EQ(LignesNumerotees(pages, 0, corrige), attendues);
    EXPECT_EQ(LignesNumerotees(pages, corrige, pages.size()), corrigees);
    const PolicesPdf polices = Polices(Chemin("f.pdf"));
    EXPECT_TRUE(polices.toutesIncluses) << ::testing::PrintToString(polices.lignes);

    // The same seed without the text files: the same sheet.
    arguments = {"exercices", "40"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--pdf", Chemin("seule.pdf"), "--papier", "lettre"});
    ASSERT_EQ(Executer(arguments).statut, 0);
    const std::vector<std::string> seule = PagesPdf(Chemin("seule.pdf"));
    EXPECT_EQ(LignesNumerotees(seule, 0, seule.size()), LignesNumerotees(pages, 0, pages.size()));
    EXPECT_NE(InfoPdf(Chemin("seule.pdf")).find("(letter)"), std::string::npos);
    EXPECT_NE(InfoPdf(Chemin("f.pdf")).find("(A4)"), std::string::npos);
}

// Without --graine, the sheet prints the seed drawn, and that seed draws it again.
TEST_F(PdfCli, GraineImprimee) {
    ASSERT_EQ(Executer({"exercices", "12", "--pdf", Chemin("a.pdf")}).statut, 0);
    const std::string texte = TextePdf(Chemin("a.pdf"));
    const std::size_t position = texte.find("Graine : ");
    ASSERT_NE(position, std::string::npos);
    const std::string graine =
        texte.substr(position + 9, texte.find('\n', position) - position - 9);
    ASSERT_EQ(Executer({"exercices", "12", "--graine", graine, "--pdf", Chemin("b.pdf")}).statut,
              0);
    EXPECT_EQ(LignesNumerotees(PagesPdf(Chemin("a.pdf")), 0, PagesPdf(Chemin("a.pdf")).size()),
              LignesNumerotees(PagesPdf(Chemin("b.pdf")), 0, PagesPdf(Chemin("b.pdf")).size()));
}

// Without --papier, the paper of the system's language: US Letter where it measures in inches.
TEST_F(PdfCli, PapierSelonLaLangue) {
    const char* ancienne = ::getenv("LC_ALL");
    const std::string sauvee = ancienne ? ancienne : "";
    const std::vector<std::pair<std::string, std::string>> cas{
        {"en_US.UTF-8", "(letter)"}, {"fr_FR.UTF-8", "(A4)"}, {"fr_CA.UTF-8", "(A4)"}};
    for (const auto& [langue, papier] : cas) {
        ::setenv("LC_ALL", langue.c_str(), 1);
        const Execution r = Executer({"exercices", "2", "--pdf", Chemin("f.pdf")});
        EXPECT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_NE(InfoPdf(Chemin("f.pdf")).find(papier), std::string::npos) << langue;
    }
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    EXPECT_EQ(Executer({"exercices", "2", "--pdf", Chemin("f.pdf"), "--papier", "a4"}).statut, 0);
    EXPECT_NE(InfoPdf(Chemin("f.pdf")).find("(A4)"), std::string::npos);
    if (ancienne)
        ::setenv("LC_ALL", sauvee.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

TEST_F(PdfCli, FichiersDistinctsEtOptions) {
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Cas> cas{
        {{"--questions", Chemin("q.txt"), "--pdf", Chemin("f.pdf")}, "sont requis"},
        {{"--pdf", Chemin("f.pdf"), "--papier", "a3"}, "--papier"},
        {{"--pdf", ""}, "--pdf"},
        {{}, "sont requis"},
    };
    const Execution longue = Executer({"exercices", "1001", "--pdf", Chemin("f.pdf")});
    EXPECT_EQ(longue.statut, 64);
    EXPECT_NE(longue.erreurs.find("au plus 1000 questions"), std::string::npos) << longue.erreurs;
    EXPECT_EQ(Executer({"exercices", "1000", "--pdf", Chemin("f.pdf")}).statut, 0);
    fs::remove(Chemin("f.pdf"));
    for (const Cas& c : cas) {
        std::vector<std::string> arguments{"exercices", "5"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const Execution r = Executer(arguments);
        EXPECT_EQ(r.statut, 64) << c.message;
        EXPECT_NE(r.erreurs.find(c.message), std::string::npos) << r.erreurs;
        EXPECT_TRUE(Fichiers().empty()) << c.message;
    }
}

// A PDF is written as the drill files are: a link is followed and stays a link, the file keeps
// its permissions, and a PDF that is one of the text files, under its name or another, is refused
// before anything is written.
TEST_F(PdfCli, EcritureDuPdf) {
    { std::ofstream(Chemin("vrai.pdf")) << "ancien"; }
    fs::permissions(Chemin("vrai.pdf"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("vrai.pdf", Chemin("lien.pdf"));
    const Execution r = Executer({"tableau", "--pdf", Chemin("lien.pdf"), "aimer"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_TRUE(fs::is_symlink(Chemin("lien.pdf")));
    EXPECT_TRUE(LireFichier(Chemin("vrai.pdf")).starts_with("%PDF-"));
    EXPECT_EQ(fs::status(Chemin("vrai.pdf")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Fichiers(), (std::vector<std::string>{"lien.pdf", "vrai.pdf"}));

    { std::ofstream(Chemin("q.txt")) << "anciennes questions"; }
    fs::create_symlink("q.txt", Chemin("q-lien.pdf"));
    fs::create_hard_link(Chemin("q.txt"), Chemin("q-dur.pdf"));
    fs::create_symlink("r.txt", Chemin("r-lien.pdf"));  // r.txt does not exist yet
    // One status for the same file however it is named: the same name too.
    for (const char* pdf : {"q.txt", "q-lien.pdf", "q-dur.pdf", "r-lien.pdf"}) {
        const Execution e = Executer({"exercices", "5", "--questions", Chemin("q.txt"),
                                      "--reponses", Chemin("r.txt"), "--pdf", Chemin(pdf)});
        EXPECT_EQ(e.statut, 1) << pdf;
        EXPECT_NE(e.erreurs.find("la même commande écrit déjà ce fichier"), std::string::npos)
            << e.erreurs;
        EXPECT_EQ(LireFichier(Chemin("q.txt")), "anciennes questions") << pdf;
        EXPECT_FALSE(fs::exists(Chemin("r.txt"))) << pdf;
    }
}

// Every cell of the text table is in the PDF: the forms, their labels, on one page.
TEST_F(PdfCli, TableauCompletSurUnePage) {
    const std::vector<std::vector<std::string>> cas{
        {"aimer"},
        {"--voix", "passif", "--temps", "composés", "--genre", "féminin", "appeler"},
        {"--forme", "interrogative-négative", "se lever"},
        {"--sans-separation", "--forme", "négative", "s'en aller"},
    };
    for (const auto& options : cas) {
        std::vector<std::string> arguments{"tableau"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const Execution texte = Executer(arguments);
        ASSERT_EQ(texte.statut, 0) << texte.erreurs;
        arguments.insert(arguments.end(), {"--pdf", Chemin("t.pdf")});
        const Execution r = Executer(arguments);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        EXPECT_EQ(r.sortie, "");
        ASSERT_EQ(PagesPdf(Chemin("t.pdf")).size(), 1u);
        EXPECT_TRUE(Polices(Chemin("t.pdf")).toutesIncluses);
        const std::string pdf = TextePdf(Chemin("t.pdf"), 0, 0, true);
        // The text table's columns are two spaces apart or more; a form holds single spaces.
        int cellules = 0;
        for (const std::string& ligne : Lignes(texte.sortie)) {
            std::size_t debut = 0;
            while (debut < ligne.size()) {
                std::size_t fin = ligne.find("  ", debut);
                if (fin == std::string::npos) fin = ligne.size();
                const std::string cellule = ligne.substr(debut, fin - debut);
                if (!cellule.empty()) {
                    ++cellules;
                    EXPECT_NE(pdf.find(cellule), std::string::npos) << cellule << "\n" << pdf;
                }
                debut = ligne.find_first_not_of(' ', fin);
                if (debut == std::string::npos) break;
            }
        }
        EXPECT_GT(cellules, 50) << options.back();
    }
}

}  // namespace

namespace {

// A worksheet of the 3rd group: the same questions as its text files, the groups named in its
// selection; and the one-page table of a verb of the 3rd group.
TEST_F(PdfCli, FeuilleEtTableauDuTroisiemeGroupe) {
    const Execution r = Executer({"exercices", "25", "--graine", "12", "--verbes", "groupe3",
                                  "--questions", Chemin("q.txt"), "--reponses", Chemin("r.txt"),
                                  "--pdf", Chemin("f.pdf"), "--papier", "a4"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.erreurs, "");
    const std::vector<std::string> pages = PagesPdf(Chemin("f.pdf"));
    std::size_t corrige = 0;
    while (corrige < pages.size() && LignesPdf(pages[corrige]).front() != "Corrigé") ++corrige;
    ASSERT_LT(corrige, pages.size());
    EXPECT_NE(TextePdf(Chemin("f.pdf")).find("les verbes du 3e groupe"), std::string::npos);
    std::vector<std::string> attendues = Numeroter(LignesCRLF(LireFichier(Chemin("q.txt"))));
    std::vector<std::string> corrigees = Numeroter(LignesCRLF(LireFichier(Chemin("r.txt"))));
    ASSERT_EQ(attendues.size(), 25u);
    for (std::string& l : attendues) l = CommePdftotext(l);
    for (std::string& l : corrigees) l = CommePdftotext(l);
    EXPECT_EQ(LignesNumerotees(pages, 0, corrige), attendues);
    EXPECT_EQ(LignesNumerotees(pages, corrige, pages.size()), corrigees);
    EXPECT_TRUE(Polices(Chemin("f.pdf")).toutesIncluses);

    ASSERT_EQ(
        Executer({"tableau", "--voix", "pronominal", "--temps", "composés", "--genre", "féminin",
                  "--sans-separation", "--sans-racine", "s'asseoir", "--pdf", Chemin("t.pdf")})
            .statut,
        0);
    ASSERT_EQ(PagesPdf(Chemin("t.pdf")).size(), 1u);
    const std::string tableau = TextePdf(Chemin("t.pdf"), 0, 0, true);
    EXPECT_NE(tableau.find("je me suis assise"), std::string::npos) << tableau;
}

}  // namespace
