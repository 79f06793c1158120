#include "look/contrast.h"

#include <gtest/gtest.h>

#include <string>

namespace zv {
namespace {

TEST(Contrast, EveryInkOfEveryBlockIsLegibleWhereTheViewsDrawIt) {
    std::string report;
    for (const ThemeBlock& block : themeBlocks()) {
        for (const ContrastFailure& failure : contrastFailures(block, viewContrastPairs()))
            report += describe(failure) + "\n";
    }
    EXPECT_EQ(report, "") << "pairs below their least ratio";
}

// The heat board tints a key towards the error colour by its miss rate; at its hottest the
// label must still read, and the tint must still show.
TEST(Contrast, TheHeatBoardsHottestKeyKeepsItsLabelLegible) {
    for (const ThemeBlock& block : themeBlocks()) {
        SCOPED_TRACE(std::string(block.theme) + " " + std::string(block.mode));
        const double share = heatTintShare(block);
        EXPECT_LE(share, HEAT_TINT_MOST);
        EXPECT_GE(share, 0.5) << "the hottest key still looks hot";
        for (double s = 0; s <= share + 1e-9; s += 0.01) {
            const ContrastPair hot{
                Token::keyText, {Token::error, Token::keyBg, s}, TEXT_CONTRAST, "heat board"};
            EXPECT_GE(pairContrast(block, hot), TEXT_CONTRAST) << "at " << s;
        }
    }
    // Where the ink reads over the whole tint, nothing holds it back.
    ThemeBlock mild = themeBlock("atlas", "dark");
    mild.colors[static_cast<std::size_t>(Token::error)] = mild[Token::keyBg];
    EXPECT_EQ(heatTintShare(mild), HEAT_TINT_MOST);
    // Where it reads over none of it, there is no tint at all.
    mild.colors[static_cast<std::size_t>(Token::keyText)] = mild[Token::keyBg];
    EXPECT_EQ(heatTintShare(mild), 0);
}

TEST(Contrast, RatiosAndBlendsFollowTheWcagFormula) {
    struct Case {
        const char* what;
        std::uint32_t a, b;
        double ratio;
    };
    const Case cases[] = {
        {"black on white", 0x000000, 0xFFFFFF, 21.0},
        {"a colour on itself", 0x3DB87A, 0x3DB87A, 1.0},
        {"order does not matter", 0xFFFFFF, 0x767676, 4.54},
        {"the grey just short of body text", 0x777777, 0xFFFFFF, 4.48},
        {"pure red on white", 0xFF0000, 0xFFFFFF, 4.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01) << c.what;

    EXPECT_EQ(blendOver(rgb(0xFFFFFF), 0x000000), 0xFFFFFFu);
    EXPECT_EQ(blendOver(rgba(0xFFFFFF, 50), 0x000000), 0x808080u);
    EXPECT_EQ(blendOver(rgb(0xFF0000), 0x0000FF, 0.25), 0x4000BFu) << "a mix of two tokens";
    EXPECT_EQ(blendOver(rgba(0xFF0000, 50), 0x0000FF, 0.5), 0x4000BFu) << "a tint mixed again";
}

TEST(Contrast, ATintShowsTheSurfaceBelowIt) {
    ThemeBlock block = themeBlock("atlas", "light");
    block.colors[static_cast<std::size_t>(Token::surface)] = rgb(0xFFFFFF);
    block.colors[static_cast<std::size_t>(Token::errorBg)] = rgba(0x000000, 50);
    EXPECT_EQ(surfaceColour(block, {Token::errorBg, Token::surface}), 0x808080u);
    EXPECT_EQ(surfaceColour(block, {Token::surface, Token::surface}), 0xFFFFFFu);
}

// A block whose faint text is nearly its surface: the report names the block, both tokens, the
// ratio and where the views draw it, and passes the pairs that still read.
TEST(Contrast, AFailingPairIsReportedByBlockTokensAndRatio) {
    ThemeBlock block = themeBlock("wadi", "light");
    block.colors[static_cast<std::size_t>(Token::textFaint)] = rgb(0xB0C0B0);
    const ContrastPair pairs[] = {
        {Token::textFaint, {Token::surface, Token::surface}, TEXT_CONTRAST, "practice text"},
        {Token::text, {Token::surface, Token::surface}, TEXT_CONTRAST, "card texts"},
        {Token::textFaint, {Token::surface, Token::surface}, 1.5, "a large mark"},
    };
    const auto failures = contrastFailures(block, pairs);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].pair.ink, Token::textFaint);
    EXPECT_NEAR(failures[0].ratio, contrastRatio(0xB0C0B0, block[Token::surface].rgb), 1e-9);
    const std::string line = describe(failures[0]);
    EXPECT_EQ(line.rfind("wadi light: text-faint on surface ", 0), 0u) << line;
    EXPECT_NE(line.find("< 4.5 (practice text)"), std::string::npos) << line;

    const ContrastPair tinted{Token::error, {Token::errorBg, Token::keyBg}, TEXT_CONTRAST, "key"};
    block.colors[static_cast<std::size_t>(Token::error)] = block[Token::keyBg];
    const auto tint = contrastFailures(block, {&tinted, 1});
    ASSERT_EQ(tint.size(), 1u);
    EXPECT_NE(describe(tint[0]).find("error on error-bg over key-bg"), std::string::npos);
}

}  // namespace
}  // namespace zv
