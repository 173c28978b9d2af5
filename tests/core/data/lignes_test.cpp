#include "data/lignes.h"

#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lecture = LecteurLignes::Lecture;

// What the reader gives, one entry per call until the end: the line, "<longue>" or "<limite>".
std::vector<std::string> Lire(std::string_view texte, std::size_t longueurMax,
                              std::size_t octetsMax) {
    FluxMemoire flux(texte);
    LecteurLignes lecteur(flux, longueurMax, octetsMax);
    std::vector<std::string> lu;
    std::string ligne;
    for (Lecture l = lecteur.Suivante(ligne); l != Lecture::Fin; l = lecteur.Suivante(ligne)) {
        if (l == Lecture::Limite) {
            lu.push_back("<limite>");
            break;
        }
        lu.push_back(l == Lecture::TropLongue ? "<longue>" : ligne);
    }
    return lu;
}

struct CasLignes {
    std::string texte;
    std::size_t longueurMax;
    std::size_t octetsMax;
    std::vector<std::string> attendu;
};

class LignesBornees : public ::testing::TestWithParam<CasLignes> {};

TEST_P(LignesBornees, GivesTheLinesWithinTheBounds) {
    const CasLignes& c = GetParam();
    EXPECT_EQ(Lire(c.texte, c.longueurMax, c.octetsMax), c.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Textes, LignesBornees,
    ::testing::Values(CasLignes{"", 10, 100, {}}, CasLignes{"ab\ncd", 10, 100, {"ab", "cd"}},
                      CasLignes{"ab\ncd\n", 10, 100, {"ab", "cd"}},
                      CasLignes{"ab\n\n\ncd\r\n", 10, 100, {"ab", "", "", "cd\r"}},
                      // A line of exactly the limit is read; one byte more and it is skipped whole.
                      CasLignes{"abcd\nabcde\nxy\n", 4, 100, {"abcd", "<longue>", "xy"}},
                      CasLignes{"abcdefghij", 4, 100, {"<longue>"}},
                      // The budget ends reading, even in the middle of a line or of a skipped line.
                      CasLignes{"ab\ncd\nef\n", 10, 6, {"ab", "cd", "<limite>"}},
                      CasLignes{"ab\ncd\nef\n", 10, 7, {"ab", "cd", "<limite>"}},
                      CasLignes{"ab\ncdefghijklmnop\nqr\n", 4, 10, {"ab", "<longue>", "<limite>"}},
                      // A budget that ends exactly with the data cuts nothing.
                      CasLignes{"ab\ncd", 10, 5, {"ab", "cd"}}));

TEST(LecteurLignes, TheRestIsBlankOnlyWhenSeenWhole) {
    const auto resteBlanc = [](std::string_view texte, std::size_t octetsMax) {
        FluxMemoire flux(texte);
        LecteurLignes lecteur(flux, 10, octetsMax);
        std::string ligne;
        lecteur.Suivante(ligne);
        return lecteur.ResteBlanc();
    };
    EXPECT_TRUE(resteBlanc("ab\n \t\r\n\n", 100));
    EXPECT_TRUE(resteBlanc("ab", 100));
    EXPECT_FALSE(resteBlanc("ab\n\n x", 100));
    // Blanks up to the budget but data beyond it: not known to be blank.
    EXPECT_FALSE(resteBlanc("ab\n      ", 6));
}

TEST(LecteurLignes, CountsTheBytesRead) {
    FluxMemoire flux("abcdefgh\nij\n");
    LecteurLignes lecteur(flux, 3, 100);
    std::string ligne;
    EXPECT_EQ(lecteur.Suivante(ligne), Lecture::TropLongue);
    EXPECT_EQ(lecteur.OctetsLus(), 9u);
    EXPECT_EQ(lecteur.Suivante(ligne), Lecture::Ligne);
    EXPECT_EQ(ligne, "ij");
    EXPECT_EQ(lecteur.OctetsLus(), 12u);
}

// A file whose reading fails after its first bytes, as on a failing disk: its buffer throws, as
// the standard file buffer does on a read error.
class TamponDefaillant : public std::streambuf {
  public:
    explicit TamponDefaillant(std::string debut) : debut_(std::move(debut)) {
        setg(debut_.data(), debut_.data(), debut_.data() + debut_.size());
    }

  protected:
    int_type underflow() override { throw std::ios_base::failure("erreur de lecture"); }

  private:
    std::string debut_;
};

// A read error ends the data: what was read before it stays, and nothing is thrown.
TEST(LecteurLignes, AReadErrorEndsTheData) {
    // With a budget of 5 bytes, the error comes when looking for a byte beyond the budget.
    for (const std::size_t octetsMax : {std::size_t{100}, std::size_t{5}}) {
        SCOPED_TRACE(octetsMax);
        TamponDefaillant tampon("ab\ncd");
        std::istream flux(&tampon);
        LecteurLignes lecteur(flux, 10, octetsMax);
        std::string ligne;
        const auto lignes = [&] {
            std::vector<std::string> lu;
            while (lecteur.Suivante(ligne) == Lecture::Ligne) lu.push_back(ligne);
            return lu;
        };
        std::vector<std::string> lu;
        ASSERT_NO_THROW(lu = lignes());
        EXPECT_EQ(lu, (std::vector<std::string>{"ab", "cd"}));
        EXPECT_EQ(lecteur.Suivante(ligne), Lecture::Fin);
        EXPECT_TRUE(lecteur.ResteBlanc());
    }
}

}  // namespace
