#include "text/langue.h"

#include <gtest/gtest.h>

TEST(Langue, FollowsTheFirstPreferenceItHas) {
    struct Cas {
        std::vector<std::string> preferences;
        Langue attendue;
    };
    const std::vector<Cas> cas{
        {{}, Langue::Francais},
        {{"C"}, Langue::Francais},
        {{"POSIX"}, Langue::Francais},
        {{"en_US.UTF-8"}, Langue::Anglais},
        {{"en-GB", "fr-FR"}, Langue::Anglais},
        {{"fr_CA.UTF-8", "en"}, Langue::Francais},
        {{"de-DE", "en-US"}, Langue::Anglais},
        {{"de-DE"}, Langue::Francais},
        {{"en@quot"}, Langue::Anglais},
        {{"eng"}, Langue::Francais},  // not a code of English
        {{"french"}, Langue::Francais},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LangueDesPreferences(c.preferences), c.attendue)
            << (c.preferences.empty() ? "" : c.preferences[0]);
}

TEST(Langue, ReadsTheEnvironmentAsTheCLibraryDoes) {
    using V = std::vector<std::string>;
    EXPECT_EQ(PreferencesDeLEnvironnement(nullptr, nullptr, nullptr, nullptr), V{"C"});
    EXPECT_EQ(PreferencesDeLEnvironnement(nullptr, nullptr, nullptr, "en_GB.UTF-8"),
              V{"en_GB.UTF-8"});
    EXPECT_EQ(PreferencesDeLEnvironnement(nullptr, "fr_FR.UTF-8", "en_US", "en_US"),
              V{"fr_FR.UTF-8"});
    EXPECT_EQ(PreferencesDeLEnvironnement(nullptr, "", "en_US.UTF-8", "fr_FR"), V{"en_US.UTF-8"});
    // LANGUAGE comes first, but not with the C locale.
    EXPECT_EQ(PreferencesDeLEnvironnement("de:en::fr", nullptr, nullptr, "fr_FR.UTF-8"),
              (V{"de", "en", "fr", "fr_FR.UTF-8"}));
    EXPECT_EQ(PreferencesDeLEnvironnement("en", "C.UTF-8", nullptr, nullptr), V{"C.UTF-8"});
    EXPECT_EQ(
        LangueDesPreferences(PreferencesDeLEnvironnement("en:fr", nullptr, nullptr, "fr_FR.UTF-8")),
        Langue::Anglais);
}
