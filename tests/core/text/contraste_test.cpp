// The contrast of the program's coloured texts, in both themes, on the backgrounds that the
// windows' light and dark palettes and common terminals give them.
#include "text/contraste.h"

#include <gtest/gtest.h>

#include <vector>

#include "drill/teintes.h"
#include "table/couleurs.h"

namespace {

constexpr CouleurRvb Noir{0, 0, 0};
constexpr CouleurRvb Blanc{255, 255, 255};

// Edit boxes and windows of light and dark desktop themes.
const std::vector<CouleurRvb> FondsClairs{{255, 255, 255}, {239, 239, 239}, {240, 240, 240}};
const std::vector<CouleurRvb> FondsSombres{{42, 42, 42}, {53, 53, 53}, {30, 30, 30}, {0, 0, 0}};

}  // namespace

TEST(Contraste, GivesTheWcagRatios) {
    EXPECT_DOUBLE_EQ(Contraste(Noir, Blanc), 21.0);
    EXPECT_DOUBLE_EQ(Contraste(Blanc, Noir), 21.0);
    EXPECT_DOUBLE_EQ(Contraste(CouleurRvb{12, 34, 56}, CouleurRvb{12, 34, 56}), 1.0);
    // Pure green on white, the evaluation's old colour: about 1.37.
    EXPECT_NEAR(Contraste(CouleurRvb{0, 255, 0}, Blanc), 1.37, 0.01);
    EXPECT_NEAR(Contraste(CouleurRvb{118, 118, 118}, Blanc), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(Luminance(Blanc), 1.0);
    EXPECT_DOUBLE_EQ(Luminance(Noir), 0.0);
}

TEST(Contraste, TellsTheThemeOfABackground) {
    EXPECT_EQ(ThemeDuFond(Blanc), Theme::Clair);
    EXPECT_EQ(ThemeDuFond(CouleurRvb{239, 239, 239}), Theme::Clair);
    EXPECT_EQ(ThemeDuFond(CouleurRvb{53, 53, 53}), Theme::Sombre);
    EXPECT_EQ(ThemeDuFond(Noir), Theme::Sombre);
    EXPECT_EQ(TexteLisibleSur(CouleurRvb{255, 255, 0}), Noir);
    EXPECT_EQ(TexteLisibleSur(CouleurRvb{0, 0, 128}), Blanc);
}

TEST(Contraste, ColouredTextsAreReadableInBothThemes) {
    for (Theme theme : {Theme::Clair, Theme::Sombre}) {
        const auto& fonds = theme == Theme::Clair ? FondsClairs : FondsSombres;
        std::vector<CouleurRvb> textes{ValeurCouleur(CouleurCellule::Rouge, theme),
                                       ValeurCouleur(CouleurCellule::Orange, theme),
                                       CouleurEvaluation(true, theme),
                                       CouleurEvaluation(false, theme), CouleurMarque(theme)};
        // The table's blue buttons stand on a button's background, close to the window's.
        for (const CouleurRvb& fond : fonds)
            EXPECT_GE(Contraste(BleuDesBoutons(theme), fond), ContrasteMinimal);
        for (const CouleurRvb& texte : textes)
            for (const CouleurRvb& fond : fonds)
                EXPECT_GE(Contraste(texte, fond), ContrasteMinimal)
                    << int(theme) << ": " << texte.rouge << "," << texte.vert << "," << texte.bleu
                    << " on " << fond.rouge << "," << fond.vert << "," << fond.bleu;
        for (CouleurReussite c :
             {CouleurReussite::Rouge, CouleurReussite::Jaune, CouleurReussite::Vert}) {
            const TeintesReussite t = TeintesDuTaux(c, theme);
            EXPECT_GE(Contraste(t.texte, t.fond), ContrasteMinimal) << int(c);
            // The score box keeps the theme's kind of background.
            EXPECT_EQ(ThemeDuFond(t.fond), theme) << int(c);
        }
    }
}

TEST(Contraste, ColoursKeepTheirMeaning) {
    // Red stays red, orange orange, green green: the dominant channel of each shade.
    for (Theme theme : {Theme::Clair, Theme::Sombre}) {
        const CouleurRvb rouge = ValeurCouleur(CouleurCellule::Rouge, theme);
        EXPECT_GT(rouge.rouge, 2 * rouge.bleu);
        EXPECT_GT(rouge.rouge, rouge.vert + 60);
        const CouleurRvb orange = ValeurCouleur(CouleurCellule::Orange, theme);
        EXPECT_GT(orange.rouge, orange.vert);
        EXPECT_GT(orange.vert, orange.bleu);
        const CouleurRvb juste = CouleurEvaluation(true, theme);
        EXPECT_GT(juste.vert, juste.rouge);
        EXPECT_GT(juste.vert, juste.bleu);
        const CouleurRvb faux = CouleurEvaluation(false, theme);
        EXPECT_GT(faux.rouge, faux.vert + 60);
        const CouleurRvb jaune = TeintesDuTaux(CouleurReussite::Jaune, theme).fond;
        EXPECT_GT(jaune.rouge, jaune.bleu + 60);
        EXPECT_GT(jaune.vert, jaune.bleu + 60);
        EXPECT_EQ(ValeurCouleur(CouleurCellule::Defaut, theme), Noir);
    }
}
