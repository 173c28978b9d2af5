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

// The pages' text with its line breaks as spaces, a space before it.
std::string TexteSuivi(const std::vector<std::string>& pages, std::size_t de, std::size_t a) {
    std::string texte(" ");
    for (std::size_t p = de; p < a; ++p)
        for (const std::string& l : LignesPdf(pages[p])) {
            texte += l;
            texte += ' ';
        }
    return texte;
}

// The text between two spaces, to find it whole.
std::string Entier(const std::string& texte) {
    std::string entier(" ");
    entier += texte;
    entier += ' ';
    return entier;
}

// Whether the lines are in the pages' text, in order, each whole between spaces.
::testing::AssertionResult DansLOrdre(const std::vector<std::string>& pages, std::size_t de,
                                      std::size_t a, const std::vector<std::string>& lignes) {
    const std::string texte = TexteSuivi(pages, de, a);
    std::size_t position = 0;
    for (const std::string& l : lignes) {
        position = texte.find(Entier(l), position);
        if (position == std::string::npos)
            return ::testing::AssertionFailure() << "missing or out of order: " << l << "\n"
                                                 << texte;
    }
    return ::testing::AssertionSuccess();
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
    EXPECT_NE(pages[corrige].find("Graine : 7"), std::string::npos) << pages[corrige];
    for (std::size_t p = 0; p < corrige; ++p) EXPECT_EQ(pages[p].find("Graine"), std::string::npos);
    const auto questions = LignesCRLF(LireFichier(Chemin("q.txt")));
    const auto reponses = LignesCRLF(LireFichier(Chemin("r.txt")));
    ASSERT_EQ(questions.size(), 40u);
    std::vector<std::string> attendues = Numeroter(questions), corrigees = Numeroter(reponses);
    for (std::string& l : attendues) l = CommePdftotext(l);
    for (std::string& l : corrigees) l = CommePdftotext(l);
    // A question too long for its column goes on two lines.
    EXPECT_TRUE(DansLOrdre(pages, 0, corrige, attendues));
    EXPECT_EQ(LignesNumerotees(pages, corrige, pages.size()), corrigees);
    const PolicesPdf polices = Polices(Chemin("f.pdf"));
    EXPECT_TRUE(polices.toutesIncluses) << ::testing::PrintToString(polices.lignes);

    // The same seed without the text files: the same sheet.
    arguments = {"exercices", "40"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--pdf", Chemin("seule.pdf"), "--papier", "lettre"});
    ASSERT_EQ(Executer(arguments).statut, 0);
    const std::vector<std::string> seule = PagesPdf(Chemin("seule.pdf"));
    // The letter page is narrower: a long question may wrap elsewhere, the words are the same.
    std::size_t corrigeSeule = 0;
    while (corrigeSeule < seule.size() && LignesPdf(seule[corrigeSeule]).front() != "Corrigé")
        ++corrigeSeule;
    EXPECT_TRUE(DansLOrdre(seule, 0, corrigeSeule, attendues));
    EXPECT_EQ(LignesNumerotees(seule, corrigeSeule, seule.size()), corrigees);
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

// Every cell of the text table is in the PDF with --marques: the forms, their labels, on one
// page.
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
        arguments.insert(arguments.end(), {"--pdf", Chemin("t.pdf"), "--marques"});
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

// The sheet a teacher hands out: the title given, the pupil's line, the tenses in words, forty
// questions on the first page and no seed there; the key from the next page, seed and settings.
TEST_F(PdfCli, FeuillePourLaClasse) {
    const Execution r =
        Executer({"exercices", "40", "--graine", "3", "--titre", "Contrôle : le présent", "--modes",
                  "indicatif", "--temps", "simples", "--pdf", Chemin("f.pdf"), "--papier", "a4"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    const std::vector<std::string> pages = PagesPdf(Chemin("f.pdf"));
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<std::string> premiere = LignesPdf(pages[0]);
    EXPECT_EQ(premiere.at(0), "Contrôle : le présent");
    // The pupil's line, its three fields side by side.
    const std::vector<std::string> disposition = LignesPdf(TextePdf(Chemin("f.pdf"), 1, 1, true));
    EXPECT_TRUE(std::any_of(disposition.begin(), disposition.end(), [](const std::string& l) {
        const std::size_t nom = l.find("Nom :"), classe = l.find("Classe :");
        return nom != std::string::npos && classe != std::string::npos && nom < classe &&
               l.find("Date :") > classe && l.find("Date :") != std::string::npos;
    })) << TextePdf(Chemin("f.pdf"), 1, 1, true);
    EXPECT_NE(pages[0].find("Temps : présent, imparfait, passé simple, futur simple et "
                            "conditionnel présent"),
              std::string::npos)
        << pages[0];
    for (const char* absent : {"Graine", "Modes", "Genres", "Corrigé", "41. "})
        EXPECT_EQ(pages[0].find(absent), std::string::npos) << absent;
    for (int k = 1; k <= 40; ++k)
        EXPECT_NE(TexteSuivi(pages, 0, 1).find(Entier(std::to_string(k) + ".")), std::string::npos)
            << k;
    EXPECT_EQ(LignesPdf(pages[1]).at(0), "Corrigé");
    EXPECT_NE(pages[1].find("Graine : 3"), std::string::npos);
    EXPECT_NE(pages[1].find("Contrôle : le présent"), std::string::npos);
    EXPECT_NE(pages[1].find("Modes : indicatif"), std::string::npos);
    const auto corrige = LignesNumerotees(pages, 1, pages.size());
    EXPECT_EQ(corrige.size(), 40u);

    // Forty-one questions: the forty-first on a second page of questions.
    ASSERT_EQ(Executer({"exercices", "41", "--graine", "3", "--pdf", Chemin("g.pdf")}).statut, 0);
    const std::vector<std::string> longue = PagesPdf(Chemin("g.pdf"));
    ASSERT_GE(longue.size(), 3u);
    EXPECT_EQ(longue[0].find("41. "), std::string::npos);
    EXPECT_NE(longue[1].find("41. "), std::string::npos);
    EXPECT_EQ(LignesPdf(longue[2]).at(0), "Corrigé");
}

// The sheet without its key, then the key alone, of the same seed.
TEST_F(PdfCli, SansCorrigeEtCorrigeSeul) {
    const Execution sans = Executer(
        {"exercices", "12", "--graine", "5", "--sans-corrige", "--pdf", Chemin("eleves.pdf")});
    ASSERT_EQ(sans.statut, 0) << sans.erreurs;
    const std::string eleves = TextePdf(Chemin("eleves.pdf"));
    EXPECT_EQ(PagesPdf(Chemin("eleves.pdf")).size(), 1u);
    EXPECT_EQ(eleves.find("Corrigé"), std::string::npos);
    EXPECT_EQ(eleves.find("Graine"), std::string::npos);
    EXPECT_NE(eleves.find("12. "), std::string::npos);

    const Execution seul = Executer(
        {"exercices", "12", "--graine", "5", "--corrige-seul", "--pdf", Chemin("corrige.pdf")});
    ASSERT_EQ(seul.statut, 0) << seul.erreurs;
    const std::vector<std::string> pages = PagesPdf(Chemin("corrige.pdf"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(LignesPdf(pages[0]).at(0), "Corrigé");
    EXPECT_EQ(pages[0].find("Nom :"), std::string::npos);
    EXPECT_NE(pages[0].find("Graine : 5"), std::string::npos);
    // The key's questions are the sheet's.
    const auto corrige = LignesNumerotees(pages, 0, 1);
    ASSERT_EQ(corrige.size(), 12u);
    for (const std::string& l : corrige) {
        const std::string question = l.substr(0, l.rfind(": "));
        EXPECT_NE(TexteSuivi(PagesPdf(Chemin("eleves.pdf")), 0, 1).find(Entier(question)),
                  std::string::npos)
            << question;
    }

    // Without a seed given, the sheet without its key tells the seed that makes the key.
    const Execution tiree =
        Executer({"exercices", "3", "--sans-corrige", "--pdf", Chemin("sans-graine.pdf")});
    ASSERT_EQ(tiree.statut, 0) << tiree.erreurs;
    EXPECT_TRUE(tiree.sortie.starts_with("Graine : ")) << tiree.sortie;

    const std::vector<std::pair<std::vector<std::string>, std::string>> refus{
        {{"--sans-corrige", "--corrige-seul", "--pdf", Chemin("x.pdf")}, "s'excluent"},
        {{"--titre", "Test", "--questions", Chemin("q.txt"), "--reponses", Chemin("r.txt")},
         "--titre"},
        {{"--corrige-seul", "--questions", Chemin("q.txt"), "--reponses", Chemin("r.txt")},
         "--corrige-seul"},
        {{"--numeros", "--pdf", Chemin("x.pdf")}, "--numeros"},
    };
    for (const auto& [options, message] : refus) {
        std::vector<std::string> arguments{"exercices", "3"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const Execution r = Executer(arguments);
        EXPECT_EQ(r.statut, 64) << message;
        EXPECT_NE(r.erreurs.find(message), std::string::npos) << r.erreurs;
    }
    EXPECT_FALSE(fs::exists(Chemin("x.pdf")));
    EXPECT_FALSE(fs::exists(Chemin("q.txt")));
}

// --numeros numbers the lines of both text files; without it, they are as they always were.
TEST_F(PdfCli, FichiersTexteNumerotes) {
    const std::vector<std::string> debut{"exercices", "12", "--graine", "9"};
    std::vector<std::string> arguments = debut;
    arguments.insert(arguments.end(), {"--questions", Chemin("q.txt"), "--reponses",
                                       Chemin("r.txt"), "--numeros", "--pdf", Chemin("f.pdf")});
    ASSERT_EQ(Executer(arguments).statut, 0);
    arguments = debut;
    arguments.insert(arguments.end(),
                     {"--questions", Chemin("q0.txt"), "--reponses", Chemin("r0.txt")});
    ASSERT_EQ(Executer(arguments).statut, 0);
    const auto questions = LignesCRLF(LireFichier(Chemin("q.txt")));
    const auto reponses = LignesCRLF(LireFichier(Chemin("r.txt")));
    EXPECT_EQ(questions, Numeroter(LignesCRLF(LireFichier(Chemin("q0.txt")))));
    EXPECT_EQ(reponses, Numeroter(LignesCRLF(LireFichier(Chemin("r0.txt")))));
    // The key's lines are the answers file's.
    const std::vector<std::string> pages = PagesPdf(Chemin("f.pdf"));
    std::vector<std::string> attendues;
    for (const std::string& l : reponses) attendues.push_back(CommePdftotext(l));
    EXPECT_EQ(LignesNumerotees(pages, pages.size() - 1, pages.size()), attendues);
}

// The number of pixels of a colour close to the table's red on the PDF's page.
int PixelsRouges(const std::string& pdf) {
    const std::string ppm = pdf + ".ppm";
    const std::string commande =
        "timeout 60 pdftoppm -r 60 -singlefile -f 1 -l 1 '" + pdf + "' '" + pdf + "'";
    if (std::system(commande.c_str()) != 0) return -1;
    const std::string image = LireFichier(ppm);
    // "P6\n<width> <height>\n255\n" then RGB bytes.
    std::size_t fin = 0;
    for (int champs = 0; champs < 4 && fin != std::string::npos; ++champs)
        fin = image.find_first_of(" \n", image.find_first_not_of(" \n", fin));
    if (fin == std::string::npos) return -1;
    int rouges = 0;
    for (std::size_t i = fin + 1; i + 2 < image.size(); i += 3) {
        const auto r = static_cast<unsigned char>(image[i]);
        const auto v = static_cast<unsigned char>(image[i + 1]);
        const auto b = static_cast<unsigned char>(image[i + 2]);
        if (r > 150 && v < 90 && b < 90) ++rouges;
    }
    return rouges;
}

// The table's PDF, which pupils copy, has no marks unless --marques asks for them; the irregular
// forms are in colour either way.
TEST_F(PdfCli, TableauSansMarques) {
    const Execution texte = Executer({"tableau", "--sans-separation", "aller"});
    const Execution marque = Executer({"tableau", "aller"});
    ASSERT_EQ(texte.statut, 0);
    ASSERT_NE(marque.sortie.find("-"), std::string::npos);
    ASSERT_EQ(Executer({"tableau", "--pdf", Chemin("sans.pdf"), "aller"}).statut, 0);
    ASSERT_EQ(Executer({"tableau", "--pdf", Chemin("avec.pdf"), "--marques", "aller"}).statut, 0);
    const std::string sans = TextePdf(Chemin("sans.pdf"), 0, 0, true);
    const std::string avec = TextePdf(Chemin("avec.pdf"), 0, 0, true);
    for (const std::string forme : {"vais", "allons", "irai", "aille"}) {
        EXPECT_NE(sans.find(forme), std::string::npos) << forme << "\n" << sans;
        EXPECT_EQ(sans.find(forme + "-"), std::string::npos) << forme;
    }
    EXPECT_EQ(sans.find("all-"), std::string::npos) << sans;
    EXPECT_NE(avec.find("all-"), std::string::npos) << avec;
    EXPECT_GT(PixelsRouges(Chemin("sans.pdf")), 20);
    EXPECT_GT(PixelsRouges(Chemin("avec.pdf")), 20);

    const Execution refus = Executer({"tableau", "--marques", "aller"});
    EXPECT_EQ(refus.statut, 64);
    EXPECT_NE(refus.erreurs.find("--marques"), std::string::npos) << refus.erreurs;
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
