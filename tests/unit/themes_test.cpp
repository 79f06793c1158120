/*
 * Holds the theme code to the design's numbers and its rasters to slow, plain drawings of the same
 * shapes. The colour tables are written as text, parsed into the types the theme code returns and
 * compared with each theme block. The shell tests then follow stored settings and the system's
 * mode to the block they select. The raster tests first check single pixels worked out from the
 * band geometry, then compare whole images with the reference functions, where looksTheSame allows
 * two steps a channel. Tests share the constant tables and helpers but no changing state.
 */
#include "look/themes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <sstream>

#include "core/shell.h"
#include "fakes.h"

namespace zv {
namespace {

// Colours as the design tables write them: "#RRGGBB" or "#RRGGBB/.NN" (opacity).
Rgba parseColour(std::string_view text) {
    std::string s(text);
    unsigned value = 0;
    // EXPECT and not ASSERT here, since a failed ASSERT returns without a value and so works only
    // in void functions.
    EXPECT_EQ(s.size() >= 7 && s[0] == '#', true) << s;
    // At most six hex digits are read, so the scan stops before a slash and the opacity.
    EXPECT_EQ(std::sscanf(s.c_str() + 1, "%6x", &value), 1) << s;
    // Opacity is kept in percent, and a colour without a slash is opaque.
    std::uint8_t alpha = 100;
    if (auto slash = s.find('/'); slash != std::string::npos) {
        // The leading zero turns ".14" into "0.14", which gives 14; ".5" gives 50. The product is
        // rounded because it can land just below the whole number, where a plain cast would lose
        // one.
        alpha = static_cast<std::uint8_t>(std::lround(std::stod("0" + s.substr(slash + 1)) * 100));
    }
    return {value, alpha};
}

// Writes a colour for failure messages. The opacity appears in percent, so the table's
// "#E15A5A/.14" reads "#E15A5A/14" and an opaque colour ends in "/100".
std::string show(Rgba c) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "#%06X/%d", static_cast<unsigned>(c.rgb), int(c.alpha));
    return buf;
}

// One design token with its colour in each theme. The test reads perTheme by the index of the
// theme in THEMES, so the columns must keep that order.
struct TokenRow {
    const char* token;
    std::array<const char*, 5> perTheme;  // atlas, tengritagh, teklimakan, anar, wadi
};

// Rows are found by token name, so their order is free, but their number must equal TOKEN_COUNT. A
// new token needs a row here and one in LIGHT.
const TokenRow DARK[] = {
    {"bg", {"#0C1222", "#0A1628", "#1A140C", "#1C0E12", "#0B1A14"}},
    {"surface", {"#131B30", "#111F36", "#241C11", "#271419", "#122620"}},
    {"surface-2", {"#1A2440", "#182A47", "#2E2517", "#321A20", "#18312A"}},
    {"border", {"#222D4B", "#1F3252", "#382D1B", "#3D2129", "#1F3A30"}},
    {"border-strong", {"#31406A", "#2E4670", "#4F4128", "#57303B", "#2F5446"}},
    {"text", {"#EEF1F8", "#EAF1F9", "#F4EDDF", "#F7EDEE", "#EBF5EE"}},
    {"text-dim", {"#9AA5C2", "#93A7C0", "#B3A488", "#C0A3A9", "#94B2A2"}},
    {"text-faint", {"#7A85A8", "#7B8FA9", "#93866A", "#9D7E86", "#7E9A8B"}},
    {"accent", {"#E8B44C", "#5FA8E8", "#D9A441", "#D94F5C", "#3DB87A"}},
    {"accent-2", {"#3FC9B0", "#B9C6D6", "#D88A6E", "#E8B44C", "#CDE05A"}},
    {"on-accent", {"#1A1206", "#06121F", "#211603", "#2B0A0D", "#04150C"}},
    {"correct", {"#5BC98F", "#4FBF8F", "#8FB45A", "#58BD7E", "#54C189"}},
    {"error", {"#E15A5A", "#E0586B", "#D55248", "#E8704F", "#DE5B5B"}},
    {"error-bg", {"#E15A5A/.14", "#E0586B/.14", "#D55248/.15", "#E8704F/.16", "#DE5B5B/.15"}},
    {"current-bg", {"#E8B44C/.17", "#5FA8E8/.18", "#D9A441/.18", "#D94F5C/.20", "#3DB87A/.18"}},
    {"key-bg", {"#18213C", "#16273F", "#2A2113", "#2D171D", "#162C24"}},
    {"key-text", {"#E7EBF5", "#E4EDF7", "#EFE7D6", "#F1E4E6", "#E5F1E9"}},
    {"key-border", {"#2A3658", "#27395B", "#3E3320", "#44252E", "#254437"}},
    {"key-shadow", {"#060A16", "#050C18", "#0D0A05", "#0E0507", "#04100A"}},
    {"key-next-bg", {"#E8B44C", "#5FA8E8", "#D9A441", "#D94F5C", "#3DB87A"}},
    {"key-next-text", {"#1A1206", "#06121F", "#211603", "#2B0A0D", "#04150C"}},
    {"chip-bg", {"#7A8CBE/.12", "#5FA8E8/.10", "#D9A441/.10", "#D94F5C/.12", "#3DB87A/.12"}},
    {"chart-line", {"#E8B44C", "#5FA8E8", "#D9A441", "#D94F5C", "#3DB87A"}},
    {"chart-line2", {"#3FC9B0", "#B9C6D6", "#D88A6E", "#E8B44C", "#CDE05A"}},
    {"chart-grid", {"#9AA5C2/.14", "#93A7C0/.14", "#B3A488/.14", "#C0A3A9/.14", "#94B2A2/.14"}},
    {"focus", {"#3FC9B0", "#5FA8E8", "#D9A441", "#E8B44C", "#CDE05A"}},
};

// The light accents differ from the dark ones, yet key-next-bg keeps the dark values and
// current-bg reuses the dark accents at its own opacities. Those repeats belong to the table.
const TokenRow LIGHT[] = {
    {"bg", {"#FAF6EC", "#F4F8FC", "#F7F0E2", "#FBF3F4", "#F2F8F2"}},
    {"surface", {"#FFFDF6", "#FDFEFF", "#FEFAF1", "#FFFBFB", "#FBFEFB"}},
    {"surface-2", {"#F3EDDC", "#EAF1F8", "#F0E6D0", "#F5E7E9", "#E7F1E8"}},
    {"border", {"#E5DCC4", "#D9E3EE", "#E2D6BB", "#ECD8DB", "#D7E5D9"}},
    {"border-strong", {"#CFC3A2", "#B7C7DA", "#C8B894", "#D8B9BE", "#B4CCB9"}},
    {"text", {"#2A2418", "#182740", "#2C2415", "#321A1F", "#1B2C21"}},
    {"text-dim", {"#6A6149", "#54667E", "#6F6248", "#75575E", "#52685A"}},
    {"text-faint", {"#7C745B", "#6B7987", "#7E7257", "#8A6F76", "#67796C"}},
    {"accent", {"#94670F", "#2D6FB5", "#8C6212", "#B53646", "#1F7A4D"}},
    {"accent-2", {"#1B8A74", "#66788D", "#A6543F", "#9E6E12", "#7C8A18"}},
    {"on-accent", {"#FFF8E8", "#F4FAFF", "#FFF7E6", "#FFF6F4", "#F1FBF4"}},
    {"correct", {"#348A57", "#2D8F62", "#587F2B", "#36864E", "#38883C"}},
    {"error", {"#BD4242", "#BC4356", "#B8453B", "#B95423", "#BC4A44"}},
    {"error-bg", {"#BD4242/.12", "#BC4356/.12", "#B8453B/.12", "#B95423/.12", "#BC4A44/.12"}},
    {"current-bg", {"#E8B44C/.26", "#5FA8E8/.22", "#D9A441/.28", "#D94F5C/.18", "#3DB87A/.20"}},
    {"key-bg", {"#F6F0DE", "#EFF5FA", "#F3EAD5", "#F7ECEC", "#EDF5ED"}},
    {"key-text", {"#3A3322", "#25364F", "#3A3120", "#43262C", "#2A3F31"}},
    {"key-border", {"#DCD2B6", "#CEDCEA", "#DACCAC", "#E4CCD0", "#CCDFCF"}},
    {"key-shadow", {"#C9BD9D", "#AEC0D2", "#C3B28C", "#CFAEB4", "#A9C4AE"}},
    {"key-next-bg", {"#E8B44C", "#5FA8E8", "#D9A441", "#D94F5C", "#3DB87A"}},
    {"key-next-text", {"#2A1F08", "#0B2238", "#2A1D04", "#330A0E", "#0A2A18"}},
    {"chip-bg", {"#94670F/.10", "#2D6FB5/.10", "#8C6212/.10", "#B53646/.10", "#1F7A4D/.10"}},
    {"chart-line", {"#A87715", "#2D6FB5", "#A0700F", "#B53646", "#1F7A4D"}},
    {"chart-line2", {"#1B8A74", "#66788D", "#A6543F", "#9E6E12", "#7C8A18"}},
    {"chart-grid", {"#5A5032/.15", "#5A6C84/.15", "#6F6248/.15", "#7C5F65/.15", "#5C7263/.15"}},
    {"focus", {"#1B8A74", "#2D6FB5", "#8C6212", "#B53646", "#1F7A4D"}},
};

TEST(Themes, EveryBlockHoldsExactlyTheTabledColours) {
    int checked = 0;
    // The row count is part of each span's type, so this list compiles only while both tables have
    // the same number of rows.
    for (const auto& [mode, rows] : {std::pair{"dark", std::span(DARK)}, std::pair{"light", std::span(LIGHT)}}) {
        ASSERT_EQ(rows.size(), TOKEN_COUNT);
        for (std::size_t t = 0; t < THEMES.size(); ++t) {
            const ThemeBlock& block = themeBlock(THEMES[t], mode);
            // themeBlock() answers an unknown name with a fallback block, so the test first makes
            // sure it got the block it asked for. Otherwise every colour below would be compared
            // with the wrong theme.
            ASSERT_EQ(block.theme, THEMES[t]);
            ASSERT_EQ(block.mode, mode);
            for (const TokenRow& row : rows) {
                const auto token = parseToken(row.token);
                ASSERT_TRUE(token) << row.token;
                // The name must survive the way to a token and back, which catches two tokens
                // whose names are swapped in one direction.
                EXPECT_EQ(tokenName(*token), row.token);
                const Rgba want = parseColour(row.perTheme[t]);
                EXPECT_EQ(block[*token], want)
                    << THEMES[t] << " " << mode << " " << row.token << ": " << show(block[*token])
                    << " instead of " << show(want);
                ++checked;
            }
        }
    }
    // 26 tokens in 5 themes and 2 modes make 260 comparisons; a loop that ran short would show
    // here.
    EXPECT_EQ(checked, 260);
}

TEST(Themes, NoTwoCombinationsShareABlock) {
    std::set<std::pair<std::string_view, std::string_view>> names;
    const auto& blocks = themeBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        names.insert({blocks[i].theme, blocks[i].mode});
        // Starting at i + 1 compares each pair once and no block with itself; ten blocks give 45
        // pairs.
        for (std::size_t j = i + 1; j < blocks.size(); ++j) {
            EXPECT_NE(blocks[i].colors, blocks[j].colors)
                << blocks[i].theme << "/" << blocks[i].mode << " = " << blocks[j].theme << "/"
                << blocks[j].mode;
        }
    }
    // The set drops repeated names, so ten entries mean that all five themes are there in both
    // modes.
    EXPECT_EQ(names.size(), 10u);
}

TEST(Themes, ViewNamesAreTheDesignNamesInCamelCase) {
    const std::pair<Token, std::string_view> cases[] = {
        {Token::surface2, "surface2"}, {Token::borderStrong, "borderStrong"},
        {Token::accent2, "accent2"},   {Token::onAccent, "onAccent"},
        {Token::keyNextText, "keyNextText"}, {Token::chartLine2, "chartLine2"},
    };
    for (const auto& [token, name] : cases) EXPECT_EQ(tokenViewName(token), name);
    // The view name and the design name are separate spellings: the parser knows this token as
    // "surface-2".
    EXPECT_FALSE(parseToken("surface2")) << "design names only";
}

// Glows: "RXxRY, CX%/ CY%, colour"; shadows: "DY, BLUR, colour"; band: base, A, B, C, S1..S5.
struct CompositeRow {
    // Theme and mode separated by a space, split again by the test.
    const char* block;
    std::array<const char*, 2> glows;
    std::array<const char*, 2> shadows;
    // An empty string stands for a colour the band does not use. The last entry holds all five
    // strata in one string, separated by commas.
    std::array<const char*, 5> band;
};

// Tengritagh alone fills the strata, and it leaves B and C empty. Atlas and Anar use A and B,
// while Teklimakan and Wadi use A, B and C.
const CompositeRow COMPOSITES[] = {
    {"atlas dark", {"1100x520, 85%/ -10%, #E8B44C/.06", "900x600, 10%/ 110%, #3FC9B0/.05"}, {"2, 6, #000000/.25", "12, 28, #040814/.35"},
     {"#101830", "#E8B44C/.55", "#3FC9B0/.45", "", ""}},
    {"atlas light", {"1000x480, 88%/ -12%, #E8B44C/.12", "900x560, 8%/ 112%, #3FC9B0/.09"}, {"1, 3, #78643C/.12", "10, 24, #78643C/.14"},
     {"#F0E7CF", "#A87715/.5", "#1B8A74/.42", "", ""}},
    {"tengritagh dark", {"1100x520, 80%/ -12%, #5FA8E8/.07", "900x560, 12%/ 112%, #B9C6D6/.04"}, {"2, 6, #000000/.28", "12, 28, #020812/.38"},
     {"#0E1D33", "#5FA8E8/.15", "", "", "#C4D2E2/.5, #5FA8E8/.4, #5FA8E8/.15, #8DA2BC/.3, #2E4670/.5"}},
    {"tengritagh light", {"1000x500, 85%/ -12%, #5FA8E8/.12", "880x540, 10%/ 112%, #6E7E92/.08"}, {"1, 3, #325078/.10", "10, 24, #325078/.12"},
     {"#DEE9F4", "#2D6FB5/.12", "", "", "#FFFFFF/.85, #5FA8E8/.55, #5FA8E8/.25, #6E7E92/.35, #2D6FB5/.45"}},
    {"teklimakan dark", {"1100x520, 82%/ -12%, #D9A441/.07", "900x560, 10%/ 112%, #D88A6E/.05"}, {"2, 6, #000000/.30", "12, 28, #0A0702/.40"},
     {"#211A0F", "#D9A441/.38", "#D88A6E/.20", "#D9A441/.06", ""}},
    {"teklimakan light", {"1000x500, 85%/ -12%, #D9A441/.14", "880x540, 10%/ 112%, #A6543F/.08"}, {"1, 3, #785F32/.12", "10, 24, #785F32/.14"},
     {"#EBDFC4", "#8C6212/.35", "#A6543F/.22", "#D9A441/.10", ""}},
    {"anar dark", {"1100x520, 82%/ -12%, #D94F5C/.08", "900x560, 10%/ 112%, #E8B44C/.05"}, {"2, 6, #000000/.30", "12, 28, #0C0305/.42"},
     {"#241016", "#D94F5C/.80", "#E8B44C/.50", "", ""}},
    {"anar light", {"1000x500, 85%/ -12%, #D94F5C/.10", "880x540, 10%/ 112%, #D9A441/.10"}, {"1, 3, #8C505A/.12", "10, 24, #8C505A/.14"},
     {"#F3DFE1", "#B53646/.65", "#9E6E12/.50", "", ""}},
    {"wadi dark", {"1100x520, 82%/ -12%, #3DB87A/.07", "900x560, 10%/ 112%, #CDE05A/.05"}, {"2, 6, #000000/.28", "12, 28, #020A06/.40"},
     {"#10231C", "#3DB87A/.50", "#CDE05A/.45", "#3DB87A/.14", ""}},
    {"wadi light", {"1000x500, 85%/ -12%, #3DB87A/.12", "880x540, 10%/ 112%, #7C8A18/.08"}, {"1, 3, #3C6E50/.10", "10, 24, #3C6E50/.12"},
     {"#E0EDE1", "#1F7A4D/.40", "#7C8A18/.50", "#1F7A4D/.12", ""}},
};

// Reads one glow from its table text: "1100x520, 85%/ -10%, #E8B44C/.06" gives radii 1100 and 520,
// a centre at 85 and -10 percent, and a colour of opacity 6. Percentages below 0 or above 100 are
// valid and put the centre outside the area.
Glow parseGlow(const char* text) {
    Glow g;
    // Room for the 31 characters that the format admits and the closing zero.
    char colour[32] = {};
    EXPECT_EQ(std::sscanf(text, "%dx%d, %d%%/ %d%%, %31s", &g.rx, &g.ry, &g.cxPercent,
                          &g.cyPercent, colour),
              5)
        << text;
    g.color = parseColour(colour);
    return g;
}

// Reads one shadow in the same way: "2, 6, #000000/.25" gives an offset of 2 down, a blur of 6 and
// black at 25 percent.
DropShadow parseShadow(const char* text) {
    DropShadow s;
    char colour[32] = {};
    EXPECT_EQ(std::sscanf(text, "%d, %d, %31s", &s.dy, &s.blur, colour), 3) << text;
    s.color = parseColour(colour);
    return s;
}

// For the band colours A, B and C, which may be left out. The base colour is parsed with
// parseColour() directly, so every row must give it.
Rgba parseOptional(std::string_view text) {
    return text.empty() ? TRANSPARENT_COLOR : parseColour(text);
}

TEST(Themes, GlowsShadowsAndBandColoursOfEveryBlock) {
    for (const CompositeRow& row : COMPOSITES) {
        SCOPED_TRACE(row.block);
        std::istringstream names(row.block);
        std::string theme, mode;
        names >> theme >> mode;
        const ThemeBlock& block = themeBlock(theme, mode);
        // As with the tokens, a misspelt row name would otherwise be compared with the fallback
        // block.
        ASSERT_EQ(block.theme, theme);
        ASSERT_EQ(block.mode, mode);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(block.glows[k], parseGlow(row.glows[k])) << "glow " << k + 1;
            EXPECT_EQ(block.shadows[k], parseShadow(row.shadows[k])) << "shadow " << k;
        }
        // Fields that the row leaves out keep their defaults, so the comparison at the end also
        // demands that a band without strata has none set.
        DecoColors want;
        want.base = parseColour(row.band[0]);
        want.a = parseOptional(row.band[1]);
        want.b = parseOptional(row.band[2]);
        want.c = parseOptional(row.band[3]);
        std::string strata = row.band[4];
        // Walks the strata from comma to comma, with at pointing to the start of the next colour.
        // A text that is not empty must hold five colours, because each pass looks for a '#'.
        for (std::size_t k = 0, at = 0; !strata.empty() && k < 5; ++k) {
            const std::size_t comma = strata.find(',', at);
            // After the last comma find() returns npos; the length is then larger than what is
            // left, and substr() takes the rest.
            const std::string one = strata.substr(at, comma - at);
            // Cutting from the '#' drops the space that follows each comma.
            want.strata[k] = parseColour(one.substr(one.find('#')));
            at = comma == std::string::npos ? strata.size() : comma + 1;
        }
        EXPECT_EQ(block.deco, want);
    }
}

TEST(Themes, SwatchesShowTheSignaturePairInBothModes) {
    const std::array<std::array<const char*, 3>, 5> table{{
        {"atlas", "#E8B44C", "#3FC9B0"},
        {"tengritagh", "#5FA8E8", "#B9C6D6"},
        {"teklimakan", "#D9A441", "#D88A6E"},
        {"anar", "#D94F5C", "#E8B44C"},
        {"wadi", "#3DB87A", "#CDE05A"},
    }};
    for (const auto& [theme, a, b] : table) {
        SCOPED_TRACE(theme);
        const auto swatch = swatchFor(theme);
        ASSERT_TRUE(swatch);
        EXPECT_EQ(swatch->a, parseColour(a));
        EXPECT_EQ(swatch->b, parseColour(b));
        // The signature pair is the dark block's accent and accent-2.
        EXPECT_EQ(swatch->a, themeBlock(theme, "dark")[Token::accent]);
        EXPECT_EQ(swatch->b, themeBlock(theme, "dark")[Token::accent2]);
    }
    // An unknown theme has no swatch, whereas themeBlock() would fall back to atlas for the same
    // name.
    EXPECT_FALSE(swatchFor("sepia"));
}

// A stored theme that names none of the five paints as atlas; a mode other than dark or light
// paints as dark; each keeps the other half of the choice.
TEST(Themes, UnknownThemeOrModeFallsBackToAtlasDark) {
    // The two halves fall back separately: "sepia" with "light" gives atlas light, and "anar" with
    // "dim" gives anar dark. Names match by exact case, so "WADI" with "LIGHT" loses both halves.
    const struct {
        const char *theme, *mode, *wantTheme, *wantMode;
    } cases[] = {
        {"wadi", "light", "wadi", "light"},
        {"sepia", "light", "atlas", "light"},
        {"anar", "dim", "anar", "dark"},
        {"sepia", "dim", "atlas", "dark"},
        {"", "", "atlas", "dark"},
        {"WADI", "LIGHT", "atlas", "dark"},
        {"anar", "system", "anar", "dark"},  // unresolved: never reaches the view from the shell
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.theme) + "/" + c.mode);
        const ThemeBlock& block = themeBlock(c.theme, c.mode);
        EXPECT_EQ(block.theme, c.wantTheme);
        EXPECT_EQ(block.mode, c.wantMode);
    }
}

// A shell over a loaded store. The base class is complete before this constructor's body runs, so
// load() works on finished parts; tests then change the settings and call applyAppearance().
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
        ShellRig rig;
        // update() merges key by key, so the empty object of the first case leaves the loaded
        // defaults as they are.
        rig.store.data["settings"].update(c.settings);
        // The settings were written straight into the store's data, so the shell has to be told to
        // take them up.
        rig.shell.applyAppearance();
        const ThemeBlock& block = activeThemeBlock(rig.shell.appearance());
        EXPECT_EQ(block.theme, c.wantTheme);
        EXPECT_EQ(block.mode, c.wantMode);
    }
}

TEST(Themes, SystemModeFollowsTheOperatingSystemLive) {
    ShellRig rig;
    int repaints = 0;
    // Adds one for an appearance change and zero for any other kind.
    rig.shell.changed.add([&](Shell::Change change) { repaints += change == Shell::Change::appearance; });
    rig.store.data["settings"]["theme"] = "anar";
    rig.store.data["settings"]["mode"] = "system";
    rig.shell.applyAppearance();
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "dark");

    rig.shell.setSystemPrefersDark(false);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "light");
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).theme, "anar");
    rig.shell.setSystemPrefersDark(true);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "dark");
    // One repaint from applyAppearance() and one from each of the two system changes.
    EXPECT_EQ(repaints, 3);

    // A fixed mode ignores the system.
    rig.store.data["settings"]["mode"] = "light";
    rig.shell.applyAppearance();
    // The system was last set to dark, so both of these calls are real changes and not repeats
    // that could be ignored for that reason.
    rig.shell.setSystemPrefersDark(false);
    rig.shell.setSystemPrefersDark(true);
    EXPECT_EQ(activeThemeBlock(rig.shell.appearance()).mode, "light");
}

TEST(Themes, TextScaleAndFaceStacks) {
    EXPECT_DOUBLE_EQ(textScale("small"), 0.72);
    EXPECT_DOUBLE_EQ(textScale("normal"), 0.80);
    EXPECT_DOUBLE_EQ(textScale("large"), 0.88);
    // An unknown size takes the scale of "normal".
    EXPECT_DOUBLE_EQ(textScale("huge"), 0.80);

    using V = std::vector<std::string_view>;
    // The order of the faces matters as much as the names, since a font stack is tried from front
    // to back. Comparing vectors checks both.
    const FaceStacks ug = faceStacks(Lang::ug);
    EXPECT_EQ(ug.arabic, (V{"Zentavo Ekran", "Zentavo Naskh"}));
    EXPECT_EQ(ug.ui, (V{"Zentavo Ekran", "Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    EXPECT_EQ(ug.practice, (V{"Zentavo Ekran", "Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    EXPECT_EQ(ug.figures, (V{"Zentavo Figures", "Zentavo Ekran", "Zentavo Naskh", "Noto Color Emoji", "sans-serif"}));
    const FaceStacks ar = faceStacks(Lang::ar);
    EXPECT_EQ(ar.ui, (V{"Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    const FaceStacks en = faceStacks(Lang::en);
    EXPECT_EQ(en.ui, (V{"Space Grotesk", "Zentavo Naskh", "Noto Color Emoji", "sans-serif"}));
    // Practice text puts Naskh before the Latin face even in English, where the interface does the
    // opposite.
    EXPECT_EQ(en.practice, (V{"Zentavo Naskh", "Space Grotesk", "Noto Color Emoji", "sans-serif"}));
    EXPECT_EQ(en.latin, (V{"Space Grotesk", "sans-serif"}));
    EXPECT_EQ(faceStacks(Lang::tr).ui, en.ui);
}

// ---------------------------------------------------------------------------------------------
// Rasters

std::uint32_t packed(Rgba c) {
    // Builds the premultiplied pixel the rasters hold, with alpha in the top byte. For #E8B44C at
    // 12 percent, alpha is 30.6 and rounds to 31, red is 232 × 0.12 or 28, green 22 and blue 9,
    // giving 1F1C1609.
    const double a = c.opacity();
    auto ch = [&](int v) { return static_cast<std::uint32_t>(std::lround(v * a)); };
    return static_cast<std::uint32_t>(std::lround(a * 255)) << 24 | ch(c.r()) << 16 |
           ch(c.g()) << 8 | ch(c.b());
}

std::uint32_t packedOver(Rgba top, Rgba under) {
    // The lower colour counts only where the upper one lets it through. With 0.55 over 0.45 its
    // share is 0.45 × 0.45 = 0.2025, so the pixel's opacity is 0.7525, or 192 of 255.
    const double ta = top.opacity(), ua = under.opacity() * (1 - ta);
    auto ch = [&](int t, int u) { return static_cast<std::uint32_t>(std::lround(t * ta + u * ua)); };
    return static_cast<std::uint32_t>(std::lround((ta + ua) * 255)) << 24 |
           ch(top.r(), under.r()) << 16 | ch(top.g(), under.g()) << 8 | ch(top.b(), under.b());
}

// Returned as a signed int, so tests can subtract two alphas.
int alphaOf(std::uint32_t p) { return static_cast<int>(p >> 24); }

// Equal up to rounding: every channel within one step.
::testing::AssertionResult samePixel(std::uint32_t got, std::uint32_t want) {
    // Channels are compared one by one, since a single step in alpha changes the packed number by
    // 2 to the 24th.
    for (int shift : {24, 16, 8, 0}) {
        const int a = static_cast<int>(got >> shift & 0xFF), b = static_cast<int>(want >> shift & 0xFF);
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
        const Raster r = renderDecoPattern(block, 40, 7);
        // The centre of pixel (3, 0) is (3.5, 0.5). Along 135° it lies at (3.5 + 0.5) × 0.707 =
        // 2.8 and along 45° at (3.5 - 0.5) × 0.707 = 2.1, both within the first 5, so both stripes
        // are on. Pixel (5, 3) gives 6.4 and 1.4, so only B is on; (10, 0) gives 7.8 and 7.1, so
        // neither is.
        EXPECT_TRUE(samePixel(r.at(3, 0), packedOver(block.deco.a, block.deco.b))) << "both layers";
        EXPECT_TRUE(samePixel(r.at(5, 3), packed(block.deco.b))) << "only the 45° layer";
        EXPECT_EQ(r.at(10, 0), 0u) << "neither";
    }
    {
        // Tengritagh: where the broad stripe is off, the strata show from the top edge down.
        const ThemeBlock& block = themeBlock("tengritagh", "light");
        const Raster r = renderDecoPattern(block, 40, 7);
        const auto& s = block.deco.strata;
        // Column 20 lies where the broad stripe is off, so each row shows one stratum alone. The
        // last stratum covers both row 5 and row 6.
        EXPECT_TRUE(samePixel(r.at(20, 0), packed(s[0])));
        EXPECT_TRUE(samePixel(r.at(20, 1), packed(s[1])));
        EXPECT_TRUE(samePixel(r.at(20, 3), packed(s[2])));
        EXPECT_TRUE(samePixel(r.at(20, 4), packed(s[3])));
        EXPECT_TRUE(samePixel(r.at(20, 5), packed(s[4])));
        EXPECT_TRUE(samePixel(r.at(20, 6), packed(s[4])));
        EXPECT_TRUE(samePixel(r.at(5, 3), packedOver(block.deco.a, s[2]))) << "the broad stripe lies on top";
    }
    {
        // Wadi: upright stripes every 22: A 0-8, C 8-14, B 14-16, C 16-22.
        const ThemeBlock& block = themeBlock("wadi", "dark");
        const Raster r = renderDecoPattern(block, 60, 7);
        // The columns sit on both sides of the stripe edges, where an error of one pixel would
        // show. Column 22 begins the second period with A, and 36 is 22 + 14, where B starts
        // again.
        const struct {
            int x;
            Rgba want;
        } cases[] = {{0, block.deco.a},  {7, block.deco.a},  {8, block.deco.c}, {14, block.deco.b},
                     {15, block.deco.b}, {16, block.deco.c}, {21, block.deco.c}, {22, block.deco.a},
                     {36, block.deco.b}};
        for (const auto& c : cases) {
            // Upright stripes must look alike in every row.
            for (int y = 0; y < 7; ++y) EXPECT_TRUE(samePixel(r.at(c.x, y), packed(c.want))) << c.x << "," << y;
        }
    }
    {
        // Anar: a dot of A at (3, 3.5) and a smaller one of B at (9, 3.5) on a 12 × 7 tile.
        const ThemeBlock& block = themeBlock("anar", "light");
        const Raster r = renderDecoPattern(block, 40, 7);
        // The centres of pixels 2 and 3 are both half a pixel from the dot's centre at x = 3,
        // inside its solid part.
        EXPECT_TRUE(samePixel(r.at(2, 3), packed(block.deco.a)));
        EXPECT_TRUE(samePixel(r.at(3, 3), packed(block.deco.a)));
        // 14 - 12 = 2, the same place in the next tile.
        EXPECT_EQ(r.at(14, 3), r.at(2, 3)) << "the tile repeats every 12";
        EXPECT_EQ(r.at(0, 0), 0u);
        EXPECT_EQ(r.at(6, 3), 0u) << "between the dots";
        EXPECT_GT(alphaOf(r.at(9, 3)), 0);
        // The smaller dot need not fill its pixel, so its alpha may be anything above zero up to
        // the full alpha of B.
        EXPECT_LT(alphaOf(r.at(9, 3)), alphaOf(packed(block.deco.b)) + 1);
    }
    {
        // Teklimakan: smooth ripples; no pixel is fully transparent and they vary along the band.
        const ThemeBlock& block = themeBlock("teklimakan", "dark");
        const Raster r = renderDecoPattern(block, 40, 7);
        // More than ten different pixel values show a smooth change; a few hard stripes would give
        // only a handful.
        std::set<std::uint32_t> seen(r.pixels.begin(), r.pixels.end());
        EXPECT_GT(seen.size(), 10u);
        // C lies under the whole band and further layers can only add opacity, so no pixel falls
        // below C's alpha, less one step for rounding.
        for (std::uint32_t p : r.pixels) EXPECT_GE(alphaOf(p), alphaOf(packed(block.deco.c)) - 1);
    }
}

TEST(Themes, GlowFadesLinearlyFromItsCentre) {
    const Rgba c = rgba(0xE8B44C, 12);
    const Raster r = renderGlow(c, 100);
    // Full opacity is 0.12 × 255 = 30.6. The raster's centre falls on the corner of pixel (50,
    // 50), close enough to lose less than one step.
    EXPECT_NEAR(alphaOf(r.at(50, 50)), c.opacity() * 255, 1);
    // The pixel's centre is 25.5 from the middle of a radius of 50, so about half the strength is
    // left.
    EXPECT_NEAR(alphaOf(r.at(75, 50)), c.opacity() * 255 / 2, 1);
    EXPECT_EQ(r.at(0, 0), 0u);
    // Just inside the rim about 1 percent of 30.6 remains, which rounds to zero.
    EXPECT_EQ(r.at(99, 50), 0u);
}

TEST(Themes, ShadowNinePatchStretchesOnlyAFlatMiddle) {
    const int radius = 14, blur = 28;
    const int m = shadowMargin(blur);
    EXPECT_EQ(m, 42);
    // Small shapes are drawn exactly; big ones at the least size with a flat middle.
    EXPECT_EQ(shadowPatch(60, 40, radius, blur), (ShadowPatch{60, 40, m, 71, 61}));
    const ShadowPatch big = shadowPatch(400, 300, radius, blur);
    // Twice the corner radius plus the margin, and one flat column: 2 × (14 + 42) + 1 = 113. The
    // 60 × 40 shape above is smaller than that and keeps its own size.
    EXPECT_EQ(big.shapeW, 2 * (radius + m) + 1);
    // 14 + 84 = 98. The patch is 113 + 84 = 197 wide, so it divides into 98 columns, one to
    // stretch, and 98 more.
    EXPECT_EQ(big.borderX, radius + 2 * m);

    // The stretched patch matches the shadow drawn at full width: left border, flat middle,
    // right border.
    const Rgba colour = rgba(0x040814, 35);
    const Raster patch = renderShadow(big, radius, blur, colour);
    // Only the width changes; the height stays that of the patch, so the rows of both rasters
    // correspond one to one.
    ShadowPatch full = big;
    full.shapeW = 400;
    const Raster exact = renderShadow(full, radius, blur, colour);
    for (int y : {0, 30, big.borderY, patch.height - 1}) {
        for (int x = 0; x < exact.width; ++x) {
            // Maps a column of the full shadow to the patch as stretching would. The full raster
            // is 484 wide: columns below 98 stay as they are, those from 386 on move left by 287,
            // so 386 becomes 99, and everything between reads column 98.
            const int px = x < big.borderX                       ? x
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
    // Channels run from 0 to 1 with the opacity already multiplied in, so pixels can be added and
    // averaged directly. Braces with one value set only a, which the shadow uses as plain
    // coverage.
    double a = 0, r = 0, g = 0, b = 0;
};

// k scales the opacity, and the colour channels with it: 12 percent at k = 0.5 gives a = 0.06. The
// references pass in coverage or a fade here.
Colour premultiplied(Rgba c, double k = 1.0) {
    const double a = c.opacity() * k;
    return {a, c.r() / 255.0 * a, c.g() / 255.0 * a, c.b() / 255.0 * a};
}

std::uint32_t packColour(Colour c) {
    // Sums of many doubles can end slightly above 1, which would overflow a byte; the clamp keeps
    // each channel within 0 to 255.
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

constexpr int SAMPLES = 4;

// Averages paint over a grid of 4 × 4 points, at 0.125, 0.375, 0.625 and 0.875 of the pixel in
// each direction. An upright edge through the middle of a pixel covers 8 of the 16 points and
// gives 0.5.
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

// Draws a shadow the long way: the coverage of the shape in a plane with margins, a blur across
// and then down, and the colour applied last. It takes its size from the patch, so the result has
// the same dimensions as renderShadow() for that patch.
Raster referenceShadow(const ShadowPatch& p, int radius, int blur, Rgba colour) {
    const int m = p.margin, w = p.shapeW + 2 * m, h = p.shapeH + 2 * m;
    // A radius may not exceed half the shorter side, or the corners would overlap. The halving is
    // in whole pixels, so a side of 25 allows 12.
    const double r = std::clamp(radius, 0, std::min(p.shapeW, p.shapeH) / 2);
    // The rounded rectangle: the points of the shape's box within r of its inner rectangle.
    auto inside = [&](double x, double y) {
        if (x < 0 || y < 0 || x > p.shapeW || y > p.shapeH) return false;
        // How far the point lies outside the inner rectangle, or zero between its sides. With a
        // radius of 12, the point (3, 3) gives 9 and 9; 81 + 81 is more than 144, so it is cut off
        // by the corner.
        const double dx = std::max({r - x, 0.0, x - (p.shapeW - r)});
        const double dy = std::max({r - y, 0.0, y - (p.shapeH - r)});
        return dx * dx + dy * dy <= r * r;
    };
    std::vector<double> plane(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Subtracting m turns raster positions into shape positions, where the shape starts at
            // (0, 0) and the margin lies at negative values.
            plane[y * w + x] =
                supersampled(x - m, y - m, [&](double sx, double sy) { return Colour{inside(sx, sy) ? 1.0 : 0.0}; }).a;
        }
    }
    if (blur > 0) {
        std::vector<double> kernel;
        const double sigma = blur / 2.0;
        double total = 0;
        // The kernel reaches m pixels to each side, as far as the margin. emplace_back() returns
        // the new weight, so the total is gathered in the same step.
        for (int k = -m; k <= m; ++k) total += kernel.emplace_back(std::exp(-k * k / (2 * sigma * sigma)));
        // The weights must add up to 1, or the blur would change the strength of a flat area.
        for (double& v : kernel) v /= total;
        // A Gaussian in two dimensions is one across followed by one down, so two passes give the
        // full blur. Each pass writes to a new plane, because a pixel still needs the unchanged
        // values of its neighbours.
        for (bool across : {true, false}) {
            std::vector<double> next(plane.size());
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    for (int k = -m; k <= m; ++k) {
                        const int sx = across ? x + k : x, sy = across ? y : y + k;
                        // Points outside the plane count as zero, and the weights are not spread
                        // over the rest.
                        if (sx >= 0 && sy >= 0 && sx < w && sy < h) next[y * w + x] += plane[sy * w + sx] * kernel[k + m];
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
        // Brings the point into the tile that starts at (0, 0). floor() rounds down, so this holds
        // for negative positions too.
        const double u = x - std::floor(x / l.tileW) * l.tileW, v = y - std::floor(y / l.tileH) * l.tileH;
        const double d = std::hypot(u - l.cx, v - l.cy);
        // Full strength up to solid, nothing from fade outwards and a straight fall between;
        // halfway gives half. fade must be larger than solid, or the division fails.
        return premultiplied(l.color, std::clamp((l.fade - d) / (l.fade - l.solid), 0.0, 1.0));
    }
    const double rad = l.angle * std::numbers::pi / 180;
    // The distance along the gradient's direction, with y pointing down: at 90° it is x, at 0° it
    // is -y, so the gradient runs upwards.
    double t = x * std::sin(rad) - y * std::cos(rad);
    // A repeating layer wraps into the range from 0 up to the period: -1 with a period of 10
    // becomes 9. Without a period the value stays as it is and the end stops continue outwards.
    if (l.period > 0) t -= std::floor(t / l.period) * l.period;
    const auto& s = l.stops;
    if (t <= s.front().at) return premultiplied(s.front().color);
    for (std::size_t k = 0; k + 1 < s.size(); ++k) {
        // Passes over each segment that ends at or before t. The first one left contains t and has
        // a length above zero, so the division below is sound even where two stops share a
        // position.
        if (t >= s[k + 1].at) continue;
        // A hard stripe keeps the colour of the stop where it starts.
        if (!l.smooth) return premultiplied(s[k].color);
        const double f = (t - s[k].at) / (s[k + 1].at - s[k].at);
        // Both ends are premultiplied before mixing, so a transparent stop adds none of its own
        // colour to the blend.
        const Colour a = premultiplied(s[k].color), b = premultiplied(s[k + 1].color);
        return {a.a + (b.a - a.a) * f, a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
    }
    return premultiplied(s.back().color);
}

Raster referenceDeco(const ThemeBlock& block, int width, int height) {
    const std::vector<DecoLayer> layers = decoLayers(block);
    Raster out{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The layers are combined at each sample point and averaged afterwards. Averaging each
            // layer first would give other colours where edges of two layers cross in one pixel.
            out.pixels.push_back(packColour(supersampled(x, y, [&](double px, double py) {
                Colour acc;  // the last layer at the bottom, the first on top
                // Walks the list backwards to paint from the bottom up.
                for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
                    const Colour top = referenceLayerAt(*l, px, py);
                    const double k = 1 - top.a;
                    acc = {top.a + acc.a * k, top.r + acc.r * k, top.g + acc.g * k, top.b + acc.b * k};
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
            // The distance of the pixel's centre from the middle, as a part of the radius. With a
            // diameter of 1 it is zero, so the single pixel has full strength; with 2 it is 0.71
            // for all four pixels.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            out.pixels.push_back(packColour(premultiplied(colour, std::max(0.0, 1 - d))));
        }
    }
    return out;
}

// The same size, and every channel of every pixel within two steps.
::testing::AssertionResult looksTheSame(const Raster& got, const Raster& want) {
    // The sizes are compared first, so the loops below read only pixels that both rasters have.
    if (got.width != want.width || got.height != want.height || got.pixels.size() != want.pixels.size()) {
        return ::testing::AssertionFailure() << got.width << "x" << got.height << " instead of " << want.width
                                             << "x" << want.height;
    }
    for (int y = 0; y < want.height; ++y) {
        for (int x = 0; x < want.width; ++x) {
            for (int shift : {24, 16, 8, 0}) {
                const int a = static_cast<int>(got.at(x, y) >> shift & 0xFF);
                const int b = static_cast<int>(want.at(x, y) >> shift & 0xFF);
                // Wider than samePixel's one step, because here two different ways of sampling are
                // compared and not just two roundings.
                if (std::abs(a - b) > 2) {
                    char buf[96];
                    std::snprintf(buf, sizeof buf, "pixel %d,%d is %08X instead of %08X", x, y, got.at(x, y), want.at(x, y));
                    return ::testing::AssertionFailure() << buf;
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(ThemeRasters, ShadowsLookLikeThePlainlySampledAndBlurredShape) {
    // Each case takes a shape to a limit: a blur larger than the shape, a radius of zero, a radius
    // of half the side, no blur at all, or a shape wider than its patch.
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
        // Both drawings get the same patch, so a difference comes from the rendering and not from
        // the choice of size.
        const ShadowPatch patch = shadowPatch(c.width, c.height, c.radius, c.blur);
        EXPECT_TRUE(looksTheSame(renderShadow(patch, c.radius, c.blur, c.colour),
                                 referenceShadow(patch, c.radius, c.blur, c.colour)));
    }
}

TEST(ThemeRasters, EveryBandLooksLikeItsLayersSampledEverywhere) {
    for (const ThemeBlock& block : themeBlocks()) {
        // A band's pattern depends on its height, so both heights in use are drawn.
        for (int height : {DECO_HEIGHT, DECO_HEIGHT_COMPACT}) {
            SCOPED_TRACE(std::string(block.theme) + " " + std::string(block.mode) + " " + std::to_string(height));
            // A width of 157 is no multiple of Anar's 12 or Wadi's 22, so the pattern repeats many
            // times and is also cut off in the middle of a period.
            EXPECT_TRUE(looksTheSame(renderDecoPattern(block, 157, height), referenceDeco(block, 157, height)));
        }
    }
}

TEST(ThemeRasters, GlowsLookLikeTheirFadeSampledAtEachPixel) {
    // Even and odd sizes place the middle on a pixel's corner or on its centre, and the smallest
    // ones have hardly any room for the fade.
    for (int diameter : {256, 7, 2, 1}) {
        SCOPED_TRACE(diameter);
        EXPECT_TRUE(looksTheSame(renderGlow(rgba(0xD94F5C, 80), diameter), referenceGlow(rgba(0xD94F5C, 80), diameter)));
    }
}

}  // namespace
}  // namespace zv
