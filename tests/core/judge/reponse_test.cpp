#include "judge/reponse.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct CasReponse {
    std::string_view saisie, attendue;
    bool juste;
};

class ReponseJusteTest : public ::testing::TestWithParam<CasReponse> {};

TEST_P(ReponseJusteTest, ByteForByteExceptTheApostropheAndTheFinalQuestionMark) {
    const CasReponse& c = GetParam();
    EXPECT_EQ(ReponseJuste(c.saisie, c.attendue), c.juste)
        << "«" << c.saisie << "» pour «" << c.attendue << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Reponses, ReponseJusteTest,
    ::testing::Values(
        // The final " ?" may be typed as it is written, glued to the word, or left out.
        CasReponse{"aimes-tu ?", "aimes-tu ?", true}, CasReponse{"aimes-tu?", "aimes-tu ?", true},
        CasReponse{"aimes-tu", "aimes-tu ?", true},
        CasReponse{"est-ce que j'aime", "est-ce que j'aime ?", true},
        CasReponse{"n'as-tu pas aimé?", "n'as-tu pas aimé ?", true},
        // Anything else around it is a mistake.
        CasReponse{"aimes-tu  ?", "aimes-tu ?", false},
        CasReponse{"aimes-tu ? ", "aimes-tu ?", false},
        CasReponse{"aimes-tu ??", "aimes-tu ?", false},
        CasReponse{"aimes-tu !", "aimes-tu ?", false}, CasReponse{"aimes-tu ", "aimes-tu ?", false},
        CasReponse{"aimes-tu\u00a0?", "aimes-tu ?", false},
        CasReponse{"Aimes-tu ?", "aimes-tu ?", false}, CasReponse{"aime-tu ?", "aimes-tu ?", false},
        CasReponse{"aimes-t", "aimes-tu ?", false}, CasReponse{"", "aimes-tu ?", false},
        CasReponse{"?", "aimes-tu ?", false},
        // Without a question, the bytes alone count: no "?" may be added.
        CasReponse{"je n'aime pas", "je n'aime pas", true},
        CasReponse{"je n'aime pas ?", "je n'aime pas", false},
        CasReponse{"je n'aime pas?", "je n'aime pas", false},
        // The typographic apostrophe that phones and many keyboards type is the straight one.
        CasReponse{"je n’aime pas", "je n'aime pas", true},
        CasReponse{"n’as-tu pas aimé?", "n'as-tu pas aimé ?", true},
        CasReponse{"je n’aime pas ", "je n'aime pas", false},
        CasReponse{"je n‘aime pas", "je n'aime pas", false},
        CasReponse{"je n'aime pas ", "je n'aime pas", false}, CasReponse{"", "", true}));

}  // namespace
