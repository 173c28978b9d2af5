// Numbers in French words, as a dictation says them.
#include "text/nombres.h"

#include <gtest/gtest.h>

namespace {

TEST(NombreEnLettres, TraditionalSpelling) {
    const struct {
        int nombre;
        const char* lettres;
    } cas[] = {
        {0, "zéro"},
        {1, "un"},
        {7, "sept"},
        {16, "seize"},
        {17, "dix-sept"},
        {20, "vingt"},
        {21, "vingt et un"},
        {22, "vingt-deux"},
        {31, "trente et un"},
        {45, "quarante-cinq"},
        {61, "soixante et un"},
        {70, "soixante-dix"},
        {71, "soixante et onze"},
        {72, "soixante-douze"},
        {79, "soixante-dix-neuf"},
        {80, "quatre-vingts"},
        {81, "quatre-vingt-un"},
        {90, "quatre-vingt-dix"},
        {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"},
        {100, "cent"},
        {101, "cent un"},
        {180, "cent quatre-vingts"},
        {200, "deux cents"},
        {201, "deux cent un"},
        {999, "neuf cent quatre-vingt-dix-neuf"},
        {1000, "mille"},
        {1001, "mille un"},
        {2000, "deux mille"},
        {21000, "vingt et un mille"},
        {80000, "quatre-vingt mille"},
        {200000, "deux cent mille"},
        {999999, "neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf"},
        {1000000, "1000000"},
        {-3, "-3"},
    };
    for (const auto& c : cas) EXPECT_EQ(NombreEnLettres(c.nombre), c.lettres) << c.nombre;
}

}  // namespace
