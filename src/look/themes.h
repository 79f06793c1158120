#pragma once
// The design tokens the whole interface is painted from: ten blocks (five themes, each dark and
// light) of 26 colours plus the composite tokens (two background glows, two stacked shadows, the
// woven band's colours), the fixed two-colour theme swatches, the choice of the active block from
// the appearance attributes, the text scale and face stacks, and the rasters the host shows for
// the composites (band, glow, shadow), so that every scene-graph backend draws them alike.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/lang.h"

namespace zv {

struct Appearance;

// An sRGB colour at an opacity given in hundredths, as the tables write it (#E15A5A/.14).
struct Rgba {
    std::uint32_t rgb = 0;  // 0xRRGGBB
    std::uint8_t alpha = 100;

    constexpr std::uint8_t r() const { return static_cast<std::uint8_t>(rgb >> 16); }
    constexpr std::uint8_t g() const { return static_cast<std::uint8_t>(rgb >> 8); }
    constexpr std::uint8_t b() const { return static_cast<std::uint8_t>(rgb); }
    constexpr double opacity() const { return alpha / 100.0; }
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba rgb(std::uint32_t value) {
    return {value, 100};
}
constexpr Rgba rgba(std::uint32_t value, std::uint8_t alphaHundredths) {
    return {value, alphaHundredths};
}
inline constexpr Rgba TRANSPARENT_COLOR{0, 0};

// The plain colour tokens, in the order of the tables.
enum class Token : std::uint8_t {
    bg,
    surface,
    surface2,
    border,
    borderStrong,
    text,
    textDim,
    textFaint,
    accent,
    accent2,
    onAccent,
    correct,
    error,
    errorBg,
    currentBg,
    keyBg,
    keyText,
    keyBorder,
    keyShadow,
    keyNextBg,
    keyNextText,
    chipBg,
    chartLine,
    chartLine2,
    chartGrid,
    focus,
};
inline constexpr std::size_t TOKEN_COUNT = 26;

// Design names ("surface-2", "on-accent") and the views' names ("surface2", "onAccent").
std::string_view tokenName(Token token);
std::string_view tokenViewName(Token token);
std::optional<Token> parseToken(std::string_view designName);

// A soft elliptical glow over the page background: centre in per cent of the window's width and
// height from its top-left corner, radii in logical pixels; the colour fades linearly to nothing
// at 60 % of the radii.
struct Glow {
    int rx = 0, ry = 0;
    int cxPercent = 0, cyPercent = 0;
    Rgba color;
    friend constexpr bool operator==(const Glow&, const Glow&) = default;
};
inline constexpr double GLOW_REACH = 0.6;

// A drop shadow moved down by dy and blurred by a radius of blur, neither offset sideways nor
// spread.
struct DropShadow {
    int dy = 0;
    int blur = 0;
    Rgba color;
    friend constexpr bool operator==(const DropShadow&, const DropShadow&) = default;
};

// The colours the band's pattern is woven from; which of them a theme uses depends on its
// pattern. Unused ones are transparent.
struct DecoColors {
    Rgba base;
    Rgba a = TRANSPARENT_COLOR, b = TRANSPARENT_COLOR, c = TRANSPARENT_COLOR;
    std::array<Rgba, 5> strata{TRANSPARENT_COLOR, TRANSPARENT_COLOR, TRANSPARENT_COLOR,
                               TRANSPARENT_COLOR, TRANSPARENT_COLOR};
    friend constexpr bool operator==(const DecoColors&, const DecoColors&) = default;
};

struct ThemeBlock {
    std::string_view theme;
    std::string_view mode;
    std::array<Rgba, TOKEN_COUNT> colors;
    std::array<Glow, 2> glows;          // beyond the top edge right, beyond the bottom edge left
    std::array<DropShadow, 2> shadows;  // near, far
    DecoColors deco;

    Rgba operator[](Token token) const { return colors[static_cast<std::size_t>(token)]; }
};

inline constexpr std::array<std::string_view, 5> THEMES{"atlas", "tengritagh", "teklimakan", "anar",
                                                        "wadi"};
inline constexpr std::array<std::string_view, 2> MODES{"dark", "light"};

// All ten blocks: the five dark ones, then the five light ones.
const std::array<ThemeBlock, 10>& themeBlocks();

// The block of a theme and mode. A theme that names none of the five reads as atlas, a mode
// other than dark or light as dark: a stored value naming no block paints the default look.
const ThemeBlock& themeBlock(std::string_view theme, std::string_view mode);
// The block the appearance attributes select (their mode is already resolved from `system`).
const ThemeBlock& activeThemeBlock(const Appearance& appearance);

// A theme's swatch: its signature pair, the same in both modes. Unknown themes have none.
struct Swatch {
    Rgba a, b;
};
std::optional<Swatch> swatchFor(std::string_view theme);

// The text scale of the font-size setting: .72, .80 or .88; anything unknown reads as normal.
double textScale(std::string_view fontsize);

// Face stacks, first choice first; a character takes the first face that has it. The built-in
// Arabic-script faces hold only Arabic-script characters (Latin letters, digits and the space
// fall through to the Latin face), and "Zentavo Figures" is the Latin face with digits of equal
// width; both are derived from the installed fonts at build time.
// The installed colour emoji face (Debian's fonts-noto-color-emoji); the interface, practice
// and figure stacks fall back to it for pictographs, and icon-only texts name it alone.
inline constexpr std::string_view EMOJI_FACE = "Noto Color Emoji";

struct FaceStacks {
    std::vector<std::string_view> latin;
    std::vector<std::string_view> arabic;
    std::vector<std::string_view> ui;        // general interface text
    std::vector<std::string_view> practice;  // the practice text and the custom-text field
    std::vector<std::string_view> figures;   // numbers shown as values
};
FaceStacks faceStacks(Lang uiLang);

// ---------------------------------------------------------------------------------------------
// The woven band across the top of the window: layers over the base colour, the first on top.
// Geometry is physical (never mirrored) and measured from the band's top-left corner.

struct DecoStop {
    double at = 0;  // distance along the layer's direction, in logical pixels
    Rgba color;
};

struct DecoLayer {
    enum class Kind : std::uint8_t { stripes, dots };
    Kind kind = Kind::stripes;
    // stripes: the colour runs in the direction `angle` (degrees clockwise from upward, so 90
    // gives upright stripes and 180 horizontal strata); it repeats every `period` pixels, or
    // when 0 holds the last stop's colour beyond it. Hard stops keep each colour up to the next
    // stop; smooth ones blend between stops.
    double angle = 0;
    double period = 0;
    bool smooth = false;
    std::vector<DecoStop> stops;
    // dots: one dot per tile, solid out to `solid` and fading to nothing at `fade`.
    double tileW = 0, tileH = 0, cx = 0, cy = 0, solid = 0, fade = 0;
    Rgba color;
};

// The band is 7 high, 5 when the window is at most 660 high.
inline constexpr int DECO_HEIGHT = 7;
inline constexpr int DECO_HEIGHT_COMPACT = 5;
inline constexpr int COMPACT_WINDOW_HEIGHT = 660;
constexpr int decoHeight(int windowHeight) {
    return windowHeight <= COMPACT_WINDOW_HEIGHT ? DECO_HEIGHT_COMPACT : DECO_HEIGHT;
}

std::vector<DecoLayer> decoLayers(const ThemeBlock& block);

// ---------------------------------------------------------------------------------------------
// Rasters: premultiplied 0xAARRGGBB pixels, row by row, one pixel per logical pixel.

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The band's pattern layers without the base colour (the view lays them over the base, whose
// colour cross-fades on a theme change while the pattern switches at once).
Raster renderDecoPattern(const ThemeBlock& block, int width, int height);

// A round glow of the given diameter: the colour at the centre, fading linearly to nothing at
// the rim. The view stretches it to the glow's ellipse.
Raster renderGlow(Rgba color, int diameter);

// A drop shadow as a nine-patch. The blur reaches `margin` beyond the shape. A shape wider or
// higher than the least size with a flat middle is drawn at that least size, and the view
// stretches the middle row and column; smaller shapes are drawn exactly.
struct ShadowPatch {
    int shapeW = 0, shapeH = 0;    // the shape the raster shows
    int margin = 0;                // raster = shape + margin on each side
    int borderX = 0, borderY = 0;  // nine-patch borders in raster pixels
    friend constexpr bool operator==(const ShadowPatch&, const ShadowPatch&) = default;
};
int shadowMargin(int blur);
ShadowPatch shadowPatch(int width, int height, int radius, int blur);
Raster renderShadow(const ShadowPatch& patch, int radius, int blur, Rgba color);

}  // namespace zv
