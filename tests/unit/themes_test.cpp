/*
 * Checks the colour themes and the images drawn from them. The first tests walk themeBlocks and
 * hold names, colours, swatches and the QML sources against the token list. The settings tests go
 * through a shell: they write to the store, call applyAppearance, then ask activeThemeBlock which
 * block was chosen. The raster tests come in two kinds: single pixels worked out by hand from a
 * pattern's geometry, and whole images compared with slow reference renderers written here. Both
 * kinds work on packed pixels with premultiplied colour, alpha in the top byte, and allow a small
 * rounding difference per channel.
 */
#include "look/themes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>

#include "core/shell.h"
#include "fakes.h"

namespace zv {
namespace {

// Writes a colour for failure messages, such as "#E8B44C/12". The buffer also has room for values
// out of range, which are the ones validColour needs to report.
std::string show(Rgba c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%06X/%d", static_cast<unsigned>(c.rgb), int(c.alpha));
    return buf;
}

// Reads each file once. The views it returns stay valid because the map is static and a std::map
// doesn't move its entries when others are added.
std::string_view sourceText(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::string> read;
    auto [it, fresh] = read.try_emplace(path);
    // A file that can't be opened is kept as an empty text, so it shows up as names not found
    // rather than as an error here.
    if (fresh) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        it->second = text.str();
    }
    return it->second;
}

// A colour a table can hold: 0xRRGGBB at an opacity from 1 to 100 hundredths.
::testing::AssertionResult validColour(Rgba c) {
    // Full transparency is refused too. Callers that allow it compare with TRANSPARENT_COLOR
    // first.
    if (c.rgb > 0xFFFFFF || c.alpha == 0 || c.alpha > 100) {
        return ::testing::AssertionFailure() << show(c) << " is no colour a view can paint";
    }
    return ::testing::AssertionSuccess();
}

// "surface-2" -> "surface2", "on-accent" -> "onAccent".
std::string camelCase(std::string_view designName) {
    std::string out;
    for (std::size_t i = 0; i < designName.size(); ++i) {
        // The hyphen is dropped and the character after it raised if it is a lower-case letter;
        // the "2" of "surface-2" is copied as it is. A hyphen at the very end has nothing to raise
        // and stays.
        if (designName[i] == '-' && i + 1 < designName.size()) {
            const char next = designName[++i];
            out += next >= 'a' && next <= 'z' ? static_cast<char>(next - 'a' + 'A') : next;
        } else {
            out += designName[i];
        }
    }
    return out;
}

// Casts 0 to TOKEN_COUNT - 1 to Token, so the enum must run from zero without gaps for each token
// to be covered.
std::vector<Token> allTokens() {
    std::vector<Token> tokens;
    for (std::size_t k = 0; k < TOKEN_COUNT; ++k) tokens.push_back(static_cast<Token>(k));
    return tokens;
}

// Each of the five themes has a dark and a light block, and each block gives every token a
// colour. A token left out of a block's list would read as opaque black, the value an omitted
// initialiser leaves, which no token has.
TEST(Themes, EveryThemeAndModeHasABlockDefiningEveryToken) {
    // Theme and mode pairs met so far. Insertion fails on a repeat, which is how two blocks for
    // one pair are found.
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const ThemeBlock& block : themeBlocks()) {
        SCOPED_TRACE(std::string(block.theme) + " " + std::string(block.mode));
        EXPECT_NE(std::find(THEMES.begin(), THEMES.end(), block.theme), THEMES.end());
        EXPECT_NE(std::find(MODES.begin(), MODES.end(), block.mode), MODES.end());
        EXPECT_TRUE(seen.insert({block.theme, block.mode}).second) << "two blocks";
        // Addresses are compared: the lookup must return the table's own entry and not an equal
        // copy or another block.
        EXPECT_EQ(&themeBlock(block.theme, block.mode), &block);
        for (Token token : allTokens()) {
            EXPECT_TRUE(validColour(block[token])) << tokenName(token);
            EXPECT_NE(block[token], Rgba{}) << tokenName(token) << " is not given";
        }
        EXPECT_EQ(block[Token::bg].alpha, 100) << "the page shows nothing through it";
    }
    // Each pair seen is a known theme with a known mode and none repeats, so reaching 5 × 2 = 10
    // means no combination is missing.
    EXPECT_EQ(seen.size(), THEMES.size() * MODES.size());
}

TEST(Themes, EveryBlockGivesItsGlowsShadowsAndBandValidColours) {
    for (const ThemeBlock& block : themeBlocks()) {
        SCOPED_TRACE(std::string(block.theme) + " " + std::string(block.mode));
        for (const Glow& g : block.glows) {
            EXPECT_TRUE(validColour(g.color));
            // A zero radius would leave the glow no area to fade over, so both must be positive. A
            // shadow's blur, below, may be zero.
            EXPECT_GT(g.rx, 0);
            EXPECT_GT(g.ry, 0);
        }
        for (const DropShadow& s : block.shadows) {
            EXPECT_TRUE(validColour(s.color));
            EXPECT_GE(s.blur, 0);
        }
        EXPECT_TRUE(validColour(block.deco.base));
        EXPECT_EQ(block.deco.base.alpha, 100) << "the band's base is solid";
        // The pattern's colours: given, or transparent where the pattern has no use for them.
        for (Rgba c :
             {block.deco.a, block.deco.b, block.deco.c, block.deco.strata[0], block.deco.strata[1],
              block.deco.strata[2], block.deco.strata[3], block.deco.strata[4]}) {
            // Unused pattern colours are stored as fully transparent, which validColour alone
            // would reject.
            EXPECT_TRUE(c == TRANSPARENT_COLOR || validColour(c)) << show(c);
        }
        EXPECT_TRUE(validColour(block.deco.a)) << "every pattern has a first colour";
        for (const DecoLayer& layer : decoLayers(block)) {
            // Just the upper bound is checked, because a layer's gaps may be stops with zero
            // alpha.
            for (const DecoStop& stop : layer.stops) EXPECT_LE(stop.color.alpha, 100);
        }
    }
}

TEST(Themes, TokenNamesRoundTripAndTheViewsNameEachInCamelCase) {
    // Both sets must accept each name as new, so no two tokens share a design name or a view name.
    std::set<std::string_view> design, view;
    for (Token token : allTokens()) {
        SCOPED_TRACE(tokenName(token));
        EXPECT_TRUE(design.insert(tokenName(token)).second);
        EXPECT_TRUE(view.insert(tokenViewName(token)).second);
        EXPECT_EQ(parseToken(tokenName(token)), token);
        EXPECT_EQ(tokenViewName(token), camelCase(tokenName(token)));
    }
    // The view name of "surface-2" is "surface2", and parseToken must not take it.
    EXPECT_FALSE(parseToken("surface2")) << "design names only";
    EXPECT_FALSE(parseToken("no-such-token"));
}

// Theme.qml reads every colour the appearance bridge hands over (by view name) and no other;
// the views read only properties Theme.qml has. A name with no colour behind it paints nothing.
TEST(Themes, TheViewsReadExactlyTheTokensTheBlocksDefine) {
    const std::filesystem::path qml = std::filesystem::path(ZV_SOURCE_DIR) / "src" / "qml";
    const std::string theme(sourceText(qml / "theme" / "Theme.qml"));
    std::set<std::string> read;
    // Captures the name after "c.", where the word boundary keeps a longer word that ends in c
    // from matching.
    static const std::regex colourRead(R"re(\bc\.([A-Za-z0-9]+))re");
    for (std::sregex_iterator it(theme.begin(), theme.end(), colourRead), end; it != end; ++it) {
        read.insert((*it)[1].str());
    }
    std::set<std::string> given;
    for (Token token : allTokens()) given.emplace(tokenViewName(token));
    // Set equality works both ways: a token Theme.qml never reads fails, and so does a name read
    // with no token behind it.
    EXPECT_EQ(read, given);

    std::set<std::string> declared;
    // Takes the name after "property", one type word and a space, or after "function": "property
    // color accent" gives "accent".
    static const std::regex declaration(R"re((?:property\s+\w+\s+|function\s+)([A-Za-z0-9]+))re");
    for (std::sregex_iterator it(theme.begin(), theme.end(), declaration), end; it != end; ++it) {
        declared.insert((*it)[1].str());
    }
    static const std::regex use(R"re(\bTheme\.([A-Za-z0-9]+))re");
    std::size_t uses = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(qml)) {
        if (entry.path().extension() != ".qml") continue;
        const std::string text(sourceText(entry.path()));
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
            ++uses;
            // Checked against what Theme.qml declares and not against the tokens, since the views
            // may use its other properties and functions too.
            EXPECT_TRUE(declared.contains((*it)[1].str()))
                << "Theme." << (*it)[1].str() << " in " << entry.path().filename().string();
        }
    }
    // With a wrong folder or a pattern that matches nothing, the loop above would pass without a
    // single check, so a least number of uses is required.
    EXPECT_GT(uses, 100u) << "the scan found the views";
}

TEST(Themes, NoTwoCombinationsShareABlock) {
    std::set<std::pair<std::string_view, std::string_view>> names;
    const auto& blocks = themeBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        names.insert({blocks[i].theme, blocks[i].mode});
        // Starting at i + 1 compares each pair once; ten blocks make 45 comparisons.
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            EXPECT_NE(blocks[i].colors, blocks[j].colors)
                << blocks[i].theme << "/" << blocks[i].mode << " = " << blocks[j].theme << "/"
                << blocks[j].mode;
        }
    }
    EXPECT_EQ(names.size(), 10u);
}

TEST(Themes, SwatchesShowTheSignaturePairInBothModes) {
    for (std::string_view theme : THEMES) {
        SCOPED_TRACE(theme);
        const auto swatch = swatchFor(theme);
        // The swatch is optional, so its presence must be asserted before it is read.
        ASSERT_TRUE(swatch);
        EXPECT_TRUE(validColour(swatch->a));
        EXPECT_TRUE(validColour(swatch->b));
        EXPECT_NE(swatch->a, swatch->b);
        // The signature pair is the dark block's accent and accent-2.
        EXPECT_EQ(swatch->a, themeBlock(theme, "dark")[Token::accent]);
        EXPECT_EQ(swatch->b, themeBlock(theme, "dark")[Token::accent2]);
    }
    // An unknown theme has no swatch at all, whereas themeBlock would answer with atlas.
    EXPECT_FALSE(swatchFor("sepia"));
}

// A stored theme that names none of the five paints as atlas; a mode other than dark or light
// paints as dark; each keeps the other half of the choice.
TEST(Themes, UnknownThemeOrModeFallsBackToAtlasDark) {
    // Names match exactly, so "WADI" and "LIGHT" are as unknown as "sepia" and "dim". The mixed
    // rows show that the theme and the mode fall back independently.
    const struct {
        const char *theme, *mode, *wantTheme, *wantMode;
    } cases[] = {
        {"wadi", "light", "wadi", "light"}, {"sepia", "light", "atlas", "light"},
        {"anar", "dim", "anar", "dark"},    {"sepia", "dim", "atlas", "dark"},
        {"", "", "atlas", "dark"},          {"WADI", "LIGHT", "atlas", "dark"},
        {"anar", "system", "anar", "dark"},  // unresolved: never reaches the view from the shell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + "/" + c.mode);
        const ThemeBlock& block = themeBlock(c.theme, c.mode);
        EXPECT_EQ(block.theme, c.wantTheme);
        EXPECT_EQ(block.mode, c.wantMode);
    }
}

// Loads the store on construction, so the document is in place before a test writes to its
// settings.
struct ShellRig : testing::ShellParts {
    ShellRig() { store.load(); }
};

TEST(Themes, StoredSettingsSelectTheActiveBlock) {
    const struct {
        const char* name;
        Json settings;
        const char *wantTheme, *wantMode;
    } cases[] = {
        {"fresh document", Json::object(), "atlas", "dark"},
        {"chosen", {{"theme", "teklimakan"}, {"mode", "light"}}, "teklimakan", "light"},
        {"unknown theme", {{"theme", "sepia"}, {"mode", "light"}}, "atlas", "light"},
        {"unknown mode", {{"theme", "wadi"}, {"mode", "sepia"}}, "wadi", "dark"},
        {"not text", {{"theme", 3}, {"mode", nullptr}}, "atlas", "dark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so one case's settings can't leak into the next.
        ShellRig rig;
        // Merges the case into the loaded settings: keys it doesn't name keep their values, and
        // the empty object of the first case leaves the defaults standing.
        rig.store.data["settings"].update(c.settings);
        rig.shell.applyAppearance();
        const ThemeBlock& block = activeThemeBlock(rig.shell.appearance());
        EXPECT_EQ(block.theme, c.wantTheme);
        EXPECT_EQ(block.mode, c.wantMode);
    }
}

TEST(Themes, SystemModeFollowsTheOperatingSystemLive) {
    ShellRig rig;
    int repaints = 0;
    rig.shell.changed.add(
        [&](Shell::Change change) { repaints += change == Shell::Change::appearance; });
    rig.store.data["settings"]["theme"] = "anar";
    rig.store.data["settings"]["mode"] = "system";
    rig.shell.applyAppearance();
    // No system preference has been reported yet, and "system" then resolves to dark.
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "dark");

    rig.shell.setSystemPrefersDark(false);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "light");
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).theme, "anar");
    rig.shell.setSystemPrefersDark(true);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "dark");
    // One from applyAppearance and one from each of the two changes of the system preference.
    EXPECT_EQ(repaints, 3);

    // A fixed mode ignores the system.
    rig.store.data["settings"]["mode"] = "light";
    rig.shell.applyAppearance();
    // Both values are tried, ending on dark: a mode that still followed the system would now read
    // dark instead of light.
    rig.shell.setSystemPrefersDark(false);
    rig.shell.setSystemPrefersDark(true);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "light");
}

TEST(Themes, TextScaleAndFaceStacks) {
    EXPECT_DOUBLE_EQ(textScale("small"), 0.72);
    EXPECT_DOUBLE_EQ(textScale("normal"), 0.80);
    EXPECT_DOUBLE_EQ(textScale("large"), 0.88);
    // An unknown size name takes the scale of "normal".
    EXPECT_DOUBLE_EQ(textScale("huge"), 0.80);

    using V = std::vector<std::string_view>;
    const FaceStacks ug = faceStacks(Lang::ug);
    EXPECT_EQ(ug.arabic, (V{"Zentavo Ekran", "Zentavo Naskh"}));
    EXPECT_EQ(ug.ui, (V{"Zentavo Ekran", "Zentavo Naskh", "Space Grotesk", "Noto Color Emoji",
                        "sans-serif"}));
    EXPECT_EQ(ug.practice, (V{"Zentavo Ekran", "Zentavo Naskh", "Space Grotesk", "Noto Color Emoji",
                              "sans-serif"}));
    EXPECT_EQ(ug.figures, (V{"Zentavo Figures", "Zentavo Ekran", "Zentavo Naskh",
                             "Noto Color Emoji", "sans-serif"}));
    const FaceStacks ar = faceStacks(Lang::ar);
    EXPECT_EQ(ar.ui, (V{"Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    // With a Latin interface Space Grotesk leads in ui, yet practice still puts the Arabic face
    // first. Uyghur uses one order for both.
    const FaceStacks en = faceStacks(Lang::en);
    EXPECT_EQ(en.ui, (V{"Space Grotesk", "Zentavo Naskh", "Noto Color Emoji", "sans-serif"}));
    EXPECT_EQ(en.practice, (V{"Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    EXPECT_EQ(en.latin, (V{"Space Grotesk", "sans-serif"}));
    EXPECT_EQ(faceStacks(Lang::tr).ui, en.ui);
}

// ---------------------------------------------------------------------------------------------
// Rasters

std::uint32_t packed(Rgba c) {
    // Each channel is scaled by the opacity and then rounded. For 0xE8B44C at 12 hundredths alpha
    // is 30.6, so 31, and red is 232 × 0.12 = 27.8, so 28, which gives 0x1F1C1609.
    const double a = c.opacity();
    auto ch = [&](int v) { return static_cast<std::uint32_t>(std::lround(v * a)); };
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | ch(c.r()) << 16 |
           ch(c.g()) << 8 | ch(c.b());
}

// Source-over with the top colour first: the lower one counts just as far as the upper lets it
// through. A top at 50 over a solid colour gives 0.5 + 0.5, full alpha, with each channel halfway
// between the two.
std::uint32_t packedOver(Rgba top, Rgba under) {
    const double ta = top.opacity(), ua = under.opacity() * (1 - ta);
    auto ch = [&](int t, int u) {
        return static_cast<std::uint32_t>(std::lround(t * ta + u * ua));
    };
    return static_cast<std::uint32_t>(std::lround((ta + ua) * 255)) << 24 |
           ch(top.r(), under.r()) << 16 | ch(top.g(), under.g()) << 8 | ch(top.b(), under.b());
}

int alphaOf(std::uint32_t p) {
    return static_cast<int>(p >> 24);
}

// Equal up to rounding: every channel within one step.
::testing::AssertionResult samePixel(std::uint32_t got, std::uint32_t want) {
    for (int shift : {24, 16, 8, 0}) {
        // The shift binds tighter than the mask, so this takes one byte at a time, alpha first.
        const int a = static_cast<int>(got >> shift & 0xFF),
                  b = static_cast<int>(want >> shift & 0xFF);
        if (std::abs(a - b) > 1) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%08X instead of %08X", got, want);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Themes, BandPatternsLieWhereTheirGeometrySays) {
    {
        // Atlas: stripes at 135° (A, on top) and 45° (B), 5 on and 5 off along each direction.
        const ThemeBlock& block = themeBlock("atlas", "dark");
        // Pixels are judged at their centres. (5, 3) lies at (5.5, 3.5): along 135° that is 9 ×
        // 0.707 = 6.4, in the off half of the ten, and along 45° it is 2 × 0.707 = 1.4, in the on
        // half. (10, 0) gives 7.8 and 7.1, off in both.
        const Raster r = renderDecoPattern(block, 40, 7);
        EXPECT_TRUE(samePixel(r.at(3, 0), packedOver(block.deco.a, block.deco.b))) << "both layers";
        EXPECT_TRUE(samePixel(r.at(5, 3), packed(block.deco.b))) << "only the 45° layer";
        EXPECT_EQ(r.at(10, 0), 0u) << "neither";
    }
    {
        // Tengritagh: where the broad stripe is off, the strata show from the top edge down.
        const ThemeBlock& block = themeBlock("tengritagh", "light");
        const Raster r = renderDecoPattern(block, 40, 7);
        const auto& s = block.deco.strata;
        EXPECT_TRUE(samePixel(r.at(20, 0), packed(s[0])));
        EXPECT_TRUE(samePixel(r.at(20, 1), packed(s[1])));
        EXPECT_TRUE(samePixel(r.at(20, 3), packed(s[2])));
        EXPECT_TRUE(samePixel(r.at(20, 4), packed(s[3])));
        EXPECT_TRUE(samePixel(r.at(20, 5), packed(s[4])));
        EXPECT_TRUE(samePixel(r.at(20, 6), packed(s[4])));
        // Same row as the s[2] check above but a column where the stripe is on, so the same
        // stratum is seen once bare and once beneath the stripe.
        EXPECT_TRUE(samePixel(r.at(5, 3), packedOver(block.deco.a, s[2])))
            << "the broad stripe lies on top";
    }
    {
        // Wadi: upright stripes every 22: A 0-8, C 8-14, B 14-16, C 16-22.
        const ThemeBlock& block = themeBlock("wadi", "dark");
        const Raster r = renderDecoPattern(block, 60, 7);
        // The columns sit on both sides of the stripe edges: 7 and 8, 15 and 16, 21 and 22. Column
        // 22 opens the second period and 36 = 22 + 14 lies in its B stripe.
        const struct {
            int x;
            Rgba want;
        } cases[] = {{0, block.deco.a},  {7, block.deco.a},  {8, block.deco.c},
                     {14, block.deco.b}, {15, block.deco.b}, {16, block.deco.c},
                     {21, block.deco.c}, {22, block.deco.a}, {36, block.deco.b}};
        for (const auto& c : cases) {
            for (int y = 0; y < 7; ++y)
                EXPECT_TRUE(samePixel(r.at(c.x, y), packed(c.want))) << c.x << "," << y;
        }
    }
    {
        // Anar: a dot of A at (3, 3.5) and a smaller one of B at (9, 3.5) on a 12 × 7 tile.
        const ThemeBlock& block = themeBlock("anar", "light");
        const Raster r = renderDecoPattern(block, 40, 7);
        // The centres of pixels 2 and 3 are each half a pixel from the dot's centre at x = 3, so
        // both must have the full colour. Column 14 is 12 + 2 and must repeat the first of them.
        EXPECT_TRUE(samePixel(r.at(2, 3), packed(block.deco.a)));
        EXPECT_TRUE(samePixel(r.at(3, 3), packed(block.deco.a)));
        EXPECT_EQ(r.at(14, 3), r.at(2, 3)) << "the tile repeats every 12";
        EXPECT_EQ(r.at(0, 0), 0u);
        EXPECT_EQ(r.at(6, 3), 0u) << "between the dots";
        EXPECT_GT(alphaOf(r.at(9, 3)), 0);
        // The smaller dot may cover the pixel in part, so its alpha is held between nothing and
        // the full alpha of deco.b instead of to one value.
        EXPECT_LT(alphaOf(r.at(9, 3)), alphaOf(packed(block.deco.b)) + 1);
    }
    {
        // Teklimakan: smooth ripples; no pixel is fully transparent and they vary along the band.
        const ThemeBlock& block = themeBlock("teklimakan", "dark");
        const Raster r = renderDecoPattern(block, 40, 7);
        // Counting distinct pixel values shows the smooth change: a pattern of hard stripes would
        // give just a few.
        std::set<std::uint32_t> seen(r.pixels.begin(), r.pixels.end());
        EXPECT_GT(seen.size(), 10u);
        for (std::uint32_t p : r.pixels) EXPECT_GE(alphaOf(p), alphaOf(packed(block.deco.c)) - 1);
    }
}

TEST(Themes, GlowFadesLinearlyFromItsCentre) {
    const Rgba c = rgba(0xE8B44C, 12);
    const Raster r = renderGlow(c, 100);
    // Alpha at the centre is 0.12 × 255 = 30.6. Pixel 75 has its centre 25.5 from the middle of a
    // radius of 50, so about half is left, 15. Pixel 99 is at 0.99 of the radius, where the rest
    // rounds to zero.
    EXPECT_NEAR(alphaOf(r.at(50, 50)), c.opacity() * 255, 1);
    EXPECT_NEAR(alphaOf(r.at(75, 50)), c.opacity() * 255 / 2, 1);
    EXPECT_EQ(r.at(0, 0), 0u);
    EXPECT_EQ(r.at(99, 50), 0u);
}

TEST(Themes, ShadowNinePatchStretchesOnlyAFlatMiddle) {
    const int radius = 14, blur = 28;
    const int m = shadowMargin(blur);
    // Three times the sigma of 14 that referenceShadow uses for a blur of 28; beyond that a
    // Gaussian has practically faded out.
    EXPECT_EQ(m, 42);
    // Small shapes are drawn exactly; big ones at the least size with a flat middle.
    EXPECT_EQ(shadowPatch(60, 40, radius, blur), (ShadowPatch{60, 40, m, 71, 61}));
    // The least width is 2 × (14 + 42) + 1 = 113. With a margin of 42 on each side the raster is
    // 197 wide: 98 columns of border, one to stretch, and 98 of border again.
    const ShadowPatch big = shadowPatch(400, 300, radius, blur);
    EXPECT_EQ(big.shapeW, 2 * (radius + m) + 1);
    EXPECT_EQ(big.borderX, radius + 2 * m);

    // The stretched patch matches the shadow drawn at full width: left border, flat middle,
    // right border.
    const Rgba colour = rgba(0x040814, 35);
    const Raster patch = renderShadow(big, radius, blur, colour);
    // Keeps the patch's height and widens the shape to 400, so the two rasters have the same rows
    // and can be compared row by row.
    ShadowPatch full = big;
    full.shapeW = 400;
    const Raster exact = renderShadow(full, radius, blur, colour);
    // The top row, a row in the fading part, the middle row that would be stretched, and the
    // bottom row.
    for (int y : {0, 30, big.borderY, patch.height - 1}) {
        for (int x = 0; x < exact.width; ++x) {
            // Maps a column of the full raster to the patch. The full one is 400 + 84 = 484 wide,
            // so columns 0 to 97 map to themselves, the last 98, from 386 on, move left by 287,
            // and all between read column 98.
            const int px = x < big.borderX ? x
                           : x >= exact.width - (patch.width - big.borderX - 1)
                               ? x - (exact.width - patch.width)
                               : big.borderX;
            EXPECT_NEAR(alphaOf(exact.at(x, y)), alphaOf(patch.at(px, y)), 1) << x << "," << y;
        }
    }
    // Full strength under the middle of the shape, nothing at the raster's corner.
    EXPECT_NEAR(alphaOf(patch.at(big.borderX, big.borderY)), colour.opacity() * 255, 1);
    EXPECT_EQ(alphaOf(patch.at(0, 0)), 0);
}

// ---------------------------------------------------------------------------------------------
// The renderers against straightforward forms of themselves: every pixel of every shape
// supersampled 4 × 4 and the blur a plain separable Gaussian over the whole plane. The renderers
// take shortcuts (sampling only near edges, blurring alike rows once); the images must look the
// same, every channel within two steps.

struct Colour {  // premultiplied
    // Channels run from 0 to 1, already multiplied by alpha. The zero defaults mean transparent,
    // which is the right start both for adding up samples and for stacking layers.
    double a = 0, r = 0, g = 0, b = 0;
};

// k is an extra coverage on top of the colour's own opacity: the blurred value of a shadow, or the
// fade of a dot or glow.
Colour premultiplied(Rgba c, double k = 1.0) {
    const double a = c.opacity() * k;
    return {a, c.r() / 255.0 * a, c.g() / 255.0 * a, c.b() / 255.0 * a};
}

// Sums of samples or weights can land a hair above 1. Without the clamp, 256 would spill into the
// neighbouring channel's bits.
std::uint32_t packColour(Colour c) {
    auto ch = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

constexpr int SAMPLES = 4;

// Averages 16 points in the pixel, at 0.125, 0.375, 0.625 and 0.875 along each axis. Because the
// colours are premultiplied, a transparent sample lowers the alpha without tinting the result.
template <typename Paint>
Colour supersampled(int x, int y, Paint paint) {
    Colour sum;
    for (int j = 0; j < SAMPLES; ++j) {
        for (int i = 0; i < SAMPLES; ++i) {
            const Colour c = paint(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES);
            sum = {sum.a + c.a, sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    }
    const double n = SAMPLES * SAMPLES;
    return {sum.a / n, sum.r / n, sum.g / n, sum.b / n};
}

Raster referenceShadow(const ShadowPatch& p, int radius, int blur, Rgba colour) {
    const int m = p.margin, w = p.shapeW + 2 * m, h = p.shapeH + 2 * m;
    // The radius can't exceed half the shorter side. The halving is in whole numbers: a 5 × 3
    // shape with radius 2 gets 3 / 2 = 1.
    const double r = std::clamp(radius, 0, std::min(p.shapeW, p.shapeH) / 2);
    // The rounded rectangle: the points of the shape's box within r of its inner rectangle.
    auto inside = [&](double x, double y) {
        if (x < 0 || y < 0 || x > p.shapeW || y > p.shapeH) return false;
        // How far the point lies into a corner zone, zero along the straight parts, so just the
        // corners are rounded. With r = 12, the point (2, 2) gives 10 and 10, and 200 > 144 puts
        // it outside.
        const double dx = std::max({r - x, 0.0, x - (p.shapeW - r)});
        const double dy = std::max({r - y, 0.0, y - (p.shapeH - r)});
        return dx * dx + dy * dy <= r * r;
    };
    std::vector<double> plane(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Subtracting m turns raster positions into shape positions, since the shape starts
            // one margin in. The lambda sets the alpha alone, so the average is the covered share
            // of the pixel.
            plane[y * w + x] = supersampled(x - m, y - m, [&](double sx, double sy) {
                                   return Colour{inside(sx, sy) ? 1.0 : 0.0};
                               }).a;
        }
    }
    // A blur of zero would make sigma zero and the exponent a division by zero; the plain shape is
    // already the answer.
    if (blur > 0) {
        std::vector<double> kernel;
        const double sigma = blur / 2.0;
        double total = 0;
        for (int k = -m; k <= m; ++k)
            total += kernel.emplace_back(std::exp(-k * k / (2 * sigma * sigma)));
        // Scaled to a sum of 1, so a region fully inside the shape and far from its edges keeps
        // full strength.
        for (double& v : kernel) v /= total;
        // One pass along the rows and one down the columns equal a full two-dimensional Gaussian,
        // at 2 × (2m + 1) steps a pixel instead of (2m + 1) squared.
        for (bool across : {true, false}) {
            // Each pass writes to a new plane, because it must read neighbours that haven't been
            // blurred in this pass yet.
            std::vector<double> next(plane.size());
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    for (int k = -m; k <= m; ++k) {
                        const int sx = across ? x + k : x, sy = across ? y : y + k;
                        // Points beyond the raster count as empty, and their weight isn't shared
                        // out among the others.
                        if (sx >= 0 && sy >= 0 && sx < w && sy < h)
                            next[y * w + x] += plane[sy * w + sx] * kernel[k + m];
                    }
                }
            }
            plane.swap(next);
        }
    }
    Raster out{w, h, {}};
    for (double v : plane) out.pixels.push_back(packColour(premultiplied(colour, v)));
    return out;
}

// A layer at one point, as its fields describe it.
Colour referenceLayerAt(const DecoLayer& l, double x, double y) {
    if (l.kind == DecoLayer::Kind::dots) {
        // The position within the tile: with a tile 12 wide, x = 14.5 becomes 2.5. Using floor
        // keeps the result in range for negative positions too.
        const double u = x - std::floor(x / l.tileW) * l.tileW,
                     v = y - std::floor(y / l.tileH) * l.tileH;
        const double d = std::hypot(u - l.cx, v - l.cy);
        // Full colour up to the distance solid, nothing from fade on, and a straight ramp between.
        // fade must be greater than solid, or the division breaks down.
        return premultiplied(l.color, std::clamp((l.fade - d) / (l.fade - l.solid), 0.0, 1.0));
    }
    const double rad = l.angle * std::numbers::pi / 180;
    // Distance along the layer's direction, with y pointing down: 90° gives t = x, running right,
    // and 180° gives t = y, running down.
    double t = x * std::sin(rad) - y * std::cos(rad);
    // A positive period folds t into one repeat. Otherwise the stops apply once, and the end
    // colours reach on past them.
    if (l.period > 0) t -= std::floor(t / l.period) * l.period;
    const auto& s = l.stops;
    if (t <= s.front().at) return premultiplied(s.front().color);
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
        // Leaves the loop's work to the first span whose end lies beyond t. Two stops at the same
        // place thus make a hard edge: the empty span between them is never chosen, and the
        // division below can't be by zero.
        if (t >= s[k + 1].at) continue;
        // Without smoothing a span has the colour of its lower stop throughout, up to but not
        // including the next stop.
        if (!l.smooth) return premultiplied(s[k].color);
        const double f = (t - s[k].at) / (s[k + 1].at - s[k].at);
        // The mix is made on premultiplied values, so a run towards a transparent stop fades out
        // without taking on that stop's colour.
        const Colour a = premultiplied(s[k].color), b = premultiplied(s[k + 1].color);
        return {a.a + (b.a - a.a) * f, a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f,
                a.b + (b.b - a.b) * f};
    }
    return premultiplied(s.back().color);
}

Raster referenceDeco(const ThemeBlock& block, int width, int height) {
    const std::vector<DecoLayer> layers = decoLayers(block);
    Raster out{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The layers are stacked at each sample point and averaged afterwards. Averaging each
            // layer first would give other colours where edges of two layers meet in one pixel.
            out.pixels.push_back(packColour(supersampled(x, y, [&](double px, double py) {
                Colour acc;  // the last layer at the bottom, the first on top
                for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
                    const Colour top = referenceLayerAt(*l, px, py);
                    // The share of what lies below that still shows: a layer with alpha 0.4 keeps
                    // 0.6 of acc, in alpha and colour alike.
                    const double k = 1 - top.a;
                    acc = {top.a + acc.a * k, top.r + acc.r * k, top.g + acc.g * k,
                           top.b + acc.b * k};
                }
                return acc;
            })));
        }
    }
    return out;
}

Raster referenceGlow(Rgba colour, int diameter) {
    Raster out{diameter, diameter, {}};
    const double r = diameter / 2.0;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured once at the pixel's centre, with no supersampling, as a share of the
            // radius. In the corners it passes 1, and the max below turns that into nothing
            // instead of a negative alpha.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            out.pixels.push_back(packColour(premultiplied(colour, std::max(0.0, 1 - d))));
        }
    }
    return out;
}

// The same size, and every channel of every pixel within two steps.
::testing::AssertionResult looksTheSame(const Raster& got, const Raster& want) {
    // Must come first: the loops below index both rasters by the size of want. Failure stops at
    // the first differing pixel and names it.
    if (got.width != want.width || got.height != want.height ||
        got.pixels.size() != want.pixels.size()) {
        return ::testing::AssertionFailure() << got.width << "x" << got.height << " instead of "
                                             << want.width << "x" << want.height;
    }
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            for (int shift : {24, 16, 8, 0}) {
                const int a = static_cast<int>(got.at(x, y) >> shift & 0xFF);
                const int b = static_cast<int>(want.at(x, y) >> shift & 0xFF);
                if (std::abs(a - b) > 2) {
                    char buf[96];
                    std::snprintf(buf, sizeof buf, "pixel %d,%d is %08X instead of %08X", x, y,
                                  got.at(x, y), want.at(x, y));
                    return ::testing::AssertionFailure() << buf;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ThemeRasters, ShadowsLookLikeThePlainlySampledAndBlurredShape) {
    // Each row strains one part of the drawing: the radius limit, straight corners, a middle that
    // never goes flat, or no blur at all. The last is wider than 2 × (14 + 42) + 1 = 113, the
    // least patch width for its radius and blur.
    const struct {
        const char* what;
        int width, height, radius, blur;
        Rgba colour;
    } cases[] = {
        {"a shape smaller than its blur", 5, 3, 2, 28, rgb(0xE15A5A)},
        {"square corners", 40, 30, 0, 6, rgb(0x3DB87A)},
        {"round ends: radius half the side", 60, 24, 12, 6, rgb(0xE8B44C)},
        {"a circle", 25, 25, 12, 3, rgba(0x040814, 35)},
        {"a hairline corner", 9, 7, 1, 3, rgb(0xFFFFFF)},
        {"a wide blur", 230, 120, 14, 60, rgb(0x325078)},
        {"no blur", 30, 20, 8, 0, rgb(0xD94F5C)},
        {"a card wider than its least patch", 240, 70, 14, 28, rgba(0x040814, 35)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both renderers get the same patch, so this compares the drawing alone; choosing the
        // patch size is tested in ShadowNinePatchStretchesOnlyAFlatMiddle.
        const ShadowPatch patch = shadowPatch(c.width, c.height, c.radius, c.blur);
        EXPECT_TRUE(looksTheSame(renderShadow(patch, c.radius, c.blur, c.colour),
                                 referenceShadow(patch, c.radius, c.blur, c.colour)));
    }
}

TEST(ThemeRasters, EveryBandLooksLikeItsLayersSampledEverywhere) {
    for (const ThemeBlock& block : themeBlocks()) {
        // Both band heights for each block. The width of 157 is no multiple of the 12 and 22 wide
        // repeats, so those bands end partway through a tile.
        for (int height : {DECO_HEIGHT, DECO_HEIGHT_COMPACT}) {
            SCOPED_TRACE(std::string(block.theme) + " " + std::string(block.mode) + " " +
                         std::to_string(height));
            EXPECT_TRUE(looksTheSame(renderDecoPattern(block, 157, height),
                                     referenceDeco(block, 157, height)));
        }
    }
}

TEST(ThemeRasters, GlowsLookLikeTheirFadeSampledAtEachPixel) {
    // For an even diameter the centre falls between four pixels, for an odd one in the middle of a
    // pixel. At 1 the single pixel is the centre and must have the full colour.
    for (int diameter : {256, 7, 2, 1}) {
        SCOPED_TRACE(diameter);
        EXPECT_TRUE(looksTheSame(renderGlow(rgba(0xD94F5C, 80), diameter),
                                 referenceGlow(rgba(0xD94F5C, 80), diameter)));
    }
}

}  // namespace
}  // namespace zv
