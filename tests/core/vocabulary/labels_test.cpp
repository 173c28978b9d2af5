#include <gtest/gtest.h>

#include "engine/conjengine.h"

TEST(Libelles, TablesAreIndexedFromOne) {
    EXPECT_EQ(Modes[1], "infinitif");
    EXPECT_EQ(Modes[5], "subjonctif");
    EXPECT_EQ(NbTemps(4), 5);
    EXPECT_EQ(TempsSimples(4, 3), "passé simple");
    EXPECT_EQ(TempsComposes(2, 2), "-");
    EXPECT_EQ(TempsComposes(5, 1), "passé");
    EXPECT_EQ(TempsSimples(1, 2), "");
}
