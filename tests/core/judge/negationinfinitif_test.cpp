#include "judge/negationinfinitif.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct Cas {
    std::string_view forme, autre;  // no other place when `autre` is empty
};

class PasApresLAuxiliaireTest : public ::testing::TestWithParam<Cas> {};

TEST_P(PasApresLAuxiliaireTest, MovesPasAfterTheAuxiliaryAndItsPronouns) {
    const Cas& c = GetParam();
    const auto autre = PasApresLAuxiliaire(c.forme);
    if (c.autre.empty()) {
        EXPECT_FALSE(autre) << *autre;
    } else {
        ASSERT_TRUE(autre) << c.forme;
        EXPECT_EQ(*autre, c.autre);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formes, PasApresLAuxiliaireTest,
    ::testing::Values(Cas{"ne pas avoir aimé", "n'avoir pas aimé"},
                      Cas{"ne pas être allée", "n'être pas allée"},
                      Cas{"ne pas avoir été aimés", "n'avoir pas été aimés"},
                      Cas{"ne pas s'être lavé", "ne s'être pas lavé"},
                      Cas{"ne pas y être allé", "n'y être pas allé"},
                      Cas{"ne pas s'en être allées", "ne s'en être pas allées"},
                      Cas{"ne pas être aimé", "n'être pas aimé"},
                      Cas{"ne pas avoir", "n'avoir pas"}, Cas{"ne pas être", "n'être pas"},
                      Cas{"ne pas avoir eu", "n'avoir pas eu"},
                      // No avoir nor être: no other place.
                      Cas{"ne pas aimer", ""}, Cas{"ne pas s'avoirer", ""},
                      Cas{"n'ayant pas aimé", ""}, Cas{"avoir aimé", ""}));

}  // namespace
