#include "documentpdf.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <sstream>

#include "application.h"
#include "poppler.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

class DossierTemporaire {
  public:
    DossierTemporaire() {
        std::string modele = (fs::temp_directory_path() / "conjer-pdf-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        chemin_ = modele;
    }
    ~DossierTemporaire() { fs::remove_all(chemin_); }
    const fs::path& Chemin() const { return chemin_; }
    fs::path Ecrire(const std::string& nom, const std::string& octets) const {
        std::ofstream(chemin_ / nom, std::ios::binary) << octets;
        return chemin_ / nom;
    }

  private:
    fs::path chemin_;
};

FeuilleExercices Feuille(std::size_t nombre) {
    const TVerbes liste;
    const ContexteExercice contexte(liste, VerbesExercice(), TVerbe{});
    FeuilleExercices f = PreparerFeuille(contexte, 99, 2026y / March / 1d);
    for (std::size_t k = 1; k <= nombre; ++k) {
        QuestionTiree q;
        q.texte = "verbe" + std::to_string(k) + ", subjonctif plus-que-parfait, 2e pers pl, fém";
        q.reponse = "que vous eussiez été aimées " + std::to_string(k);
        f.Ajouter(q);
    }
    // The longest question text the drill writes stays one line.
    f.questions.back().question =
        "s'affirmer, indicatif passé antérieur, 3e pers pl, fém, forme "
        "interrogative-négative, voix pronominale";
    return f;
}

std::size_t Chercher(const std::vector<std::string>& lignes, const std::string& ligne,
                     std::size_t debut) {
    for (std::size_t i = debut; i < lignes.size(); ++i)
        if (lignes[i] == CommePdftotext(ligne)) return i;
    return std::string::npos;
}

// The pages' lines joined by spaces, as a reader follows a question set on two lines.
std::string Suivi(const std::vector<std::string>& lignes) {
    std::string texte(" ");
    for (const std::string& l : lignes) {
        texte += l;
        texte += ' ';
    }
    return texte;
}

// Forty questions on the first page, with the title and the pupil's line and without the seed;
// the key from the next page, with the date and the seed.
TEST(FeuillePdf, QuestionsPuisCorrigeSurUnePageNouvelle) {
    const DossierTemporaire dossier;
    const FeuilleExercices f = Feuille(40);
    const fs::path pdf = dossier.Ecrire("feuille.pdf", FeuillePdf(f, Papier::A4));
    const std::vector<std::string> pages = PagesPdf(pdf);
    ASSERT_GE(pages.size(), 2u);
    const std::vector<std::string> premiere = LignesPdf(pages.front());
    EXPECT_EQ(premiere.at(0), "Exercices de conjugaison");
    for (const char* champ : {"Nom :", "Classe :", "Date :"})
        EXPECT_NE(Chercher(premiere, champ, 0), std::string::npos) << champ;
    EXPECT_EQ(pages.front().find("Graine"), std::string::npos) << pages.front();
    EXPECT_EQ(pages.front().find("1er mars 2026"), std::string::npos) << pages.front();

    std::size_t pageCorrige = 0;
    while (pageCorrige < pages.size() && LignesPdf(pages[pageCorrige]).at(0) != "Corrigé")
        ++pageCorrige;
    ASSERT_EQ(pageCorrige, 1u);
    const std::vector<std::string> entete = LignesPdf(pages[1]);
    EXPECT_NE(Chercher(entete, "1er mars 2026", 0), std::string::npos) << pages[1];
    EXPECT_NE(Chercher(entete, "Graine\u00a0: 99", 0), std::string::npos) << pages[1];
    std::vector<std::string> corrige;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::vector<std::string> l = LignesPdf(pages[p]);
        EXPECT_NE(
            Chercher(l, "Page " + std::to_string(p + 1) + " / " + std::to_string(pages.size()), 0),
            std::string::npos)
            << p;
        if (p >= pageCorrige) corrige.insert(corrige.end(), l.begin(), l.end());
    }
    // The questions in order on the first page, the longest on two lines; the key's lines whole.
    const std::string questions = Suivi(premiere);
    std::size_t iq = 0, ic = 0;
    for (std::size_t k = 0; k < f.questions.size(); ++k) {
        iq = questions.find(Suivi({CommePdftotext(LigneQuestionFeuille(k + 1, f.questions[k]))}),
                            iq);
        ic = Chercher(corrige, LigneCorrigeFeuille(k + 1, f.questions[k]), ic);
        ASSERT_NE(iq, std::string::npos) << k + 1 << questions;
        ASSERT_NE(ic, std::string::npos) << k + 1;
    }
}

// The sheet without its key, and the key alone.
TEST(FeuillePdf, SansCorrigeOuCorrigeSeul) {
    const DossierTemporaire dossier;
    FeuilleExercices f = Feuille(41);
    f.parties = PartiesFeuille::SansCorrige;
    std::vector<std::string> pages = PagesPdf(dossier.Ecrire("a.pdf", FeuillePdf(f, Papier::A4)));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[1].find("41. "), std::string::npos);
    for (const std::string& page : pages) {
        EXPECT_EQ(page.find("Corrigé"), std::string::npos);
        EXPECT_EQ(page.find("Graine"), std::string::npos);
    }
    f.parties = PartiesFeuille::CorrigeSeul;
    pages = PagesPdf(dossier.Ecrire("b.pdf", FeuillePdf(f, Papier::A4)));
    ASSERT_GE(pages.size(), 1u);
    EXPECT_EQ(LignesPdf(pages[0]).at(0), "Corrigé");
    EXPECT_EQ(pages[0].find("Nom"), std::string::npos);
    EXPECT_NE(pages[0].find("Graine"), std::string::npos);
}

TEST(FeuillePdf, PolicesInclusesEtPapier) {
    const DossierTemporaire dossier;
    const FeuilleExercices f = Feuille(3);
    const fs::path a4 = dossier.Ecrire("a4.pdf", FeuillePdf(f, Papier::A4));
    const fs::path lettre = dossier.Ecrire("lettre.pdf", FeuillePdf(f, Papier::Lettre));
    for (const fs::path& pdf : {a4, lettre}) {
        const PolicesPdf polices = Polices(pdf);
        EXPECT_TRUE(polices.toutesIncluses) << ::testing::PrintToString(polices.lignes);
    }
    EXPECT_NE(InfoPdf(a4).find("(A4)"), std::string::npos) << InfoPdf(a4);
    EXPECT_NE(InfoPdf(lettre).find("(letter)"), std::string::npos) << InfoPdf(lettre);
}

TEST(Papier, SelonLeLieu) {
    EXPECT_EQ(PapierDuLieu(QLocale(QLocale::French, QLocale::France)), Papier::A4);
    EXPECT_EQ(PapierDuLieu(QLocale(QLocale::French, QLocale::Canada)), Papier::A4);
    EXPECT_EQ(PapierDuLieu(QLocale(QLocale::English, QLocale::UnitedStates)), Papier::Lettre);
}

// A table of made-up forms: every cell's text appears on the one page, in its colour's place.
Tableau TableauDeFormes(TenseKind temps, std::size_t longueur) {
    Tableau t;
    t.titre = "Conjugaison du verbe \"essai\"";
    t.libelles = LibellesTemps(temps);
    int n = 0;
    for (const PositionCellule& p : PositionsCellules(temps)) {
        std::string texte(1, 'f');
        texte += std::to_string(++n);
        texte.append(longueur, 'x');
        t.cellules.push_back(
            {p, texte, texte, n % 7 == 0 ? CouleurCellule::Rouge : CouleurCellule::Defaut});
    }
    return t;
}

struct CasTableau {
    TenseKind temps;
    std::size_t longueur;
    bool paysage;
};

TEST(TableauPdf, ToutesLesFormesSurUnePage) {
    const DossierTemporaire dossier;
    const std::vector<CasTableau> cas{
        {TenseKind::Simple, 4, false},
        {TenseKind::Compound, 4, false},
        {TenseKind::Compound, 26, true},
        {TenseKind::Simple, 60, true},
    };
    for (const CasTableau& c : cas) {
        const Tableau t = TableauDeFormes(c.temps, c.longueur);
        const fs::path pdf = dossier.Ecrire("tableau.pdf", TableauPdf(t, Papier::A4));
        ASSERT_EQ(PagesPdf(pdf).size(), 1u);
        const std::string texte = TextePdf(pdf, 0, 0, true);
        std::set<std::string> mots;
        std::istringstream lecture(texte);
        for (std::string mot; lecture >> mot;) mots.insert(mot);
        for (const CelluleTableau& cellule : t.cellules)
            EXPECT_TRUE(mots.contains(cellule.texte)) << cellule.texte << "\n" << texte;
        EXPECT_NE(texte.find("Indicatif"), std::string::npos);
        EXPECT_NE(texte.find("Subjonctif"), std::string::npos);
        const std::string info = InfoPdf(pdf);
        const bool paysage = info.find("842 x 595") != std::string::npos;
        EXPECT_EQ(paysage, c.paysage) << c.longueur << info;
        EXPECT_TRUE(Polices(pdf).toutesIncluses);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt's font caches and runtime files go to a folder of the tests' own.
    const DossierTemporaire maison;
    for (const char* variable :
         {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        ::setenv(variable, maison.Chemin().c_str(), 1);
    int statut = 0;
    {
        const auto application = AssurerApplicationGraphique();
        statut = RUN_ALL_TESTS();
    }
    return statut;
}
