#include "look/themes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/shell.h"

namespace zv {
namespace {

constexpr std::array<std::string_view, TOKEN_COUNT> TOKEN_NAMES{
    "bg",         "surface",     "surface-2",     "border",   "border-strong", "text",
    "text-dim",   "text-faint",  "accent",        "accent-2", "on-accent",     "correct",
    "error",      "error-bg",    "current-bg",    "key-bg",   "key-text",      "key-border",
    "key-shadow", "key-next-bg", "key-next-text", "chip-bg",  "chart-line",    "chart-line2",
    "chart-grid", "focus"};

constexpr std::array<std::string_view, TOKEN_COUNT> TOKEN_VIEW_NAMES{
    "bg",        "surface",   "surface2",   "border",    "borderStrong", "text",      "textDim",
    "textFaint", "accent",    "accent2",    "onAccent",  "correct",      "error",     "errorBg",
    "currentBg", "keyBg",     "keyText",    "keyBorder", "keyShadow",    "keyNextBg", "keyNextText",
    "chipBg",    "chartLine", "chartLine2", "chartGrid", "focus"};

// Colours in table order (see Token); glows; near and far shadow; band base, A, B, C, S1 to S5.
const std::array<ThemeBlock, 10> THEME_BLOCKS{{
    {"atlas",
     "dark",
     {rgb(0x0C1222), rgb(0x131B30),      rgb(0x1A2440), rgb(0x222D4B),      rgb(0x556693),
      rgb(0xEEF1F8), rgb(0x9AA5C2),      rgb(0x808BAE), rgb(0xE8B44C),      rgb(0x3FC9B0),
      rgb(0x1A1206), rgb(0x5BC98F),      rgb(0xF66D6C), rgba(0xF66D6C, 14), rgba(0xE8B44C, 17),
      rgb(0x18213C), rgb(0xE7EBF5),      rgb(0x2A3658), rgb(0x060A16),      rgb(0xE8B44C),
      rgb(0x1A1206), rgba(0x7A8CBE, 12), rgb(0xE8B44C), rgb(0x3FC9B0),      rgba(0x9AA5C2, 14),
      rgb(0x3FC9B0)},
     {{{1100, 520, 85, -10, rgba(0xE8B44C, 6)}, {900, 600, 10, 110, rgba(0x3FC9B0, 5)}}},
     {{{2, 6, rgba(0x000000, 25)}, {12, 28, rgba(0x040814, 35)}}},
     {rgb(0x101830), rgba(0xE8B44C, 55), rgba(0x3FC9B0, 45), TRANSPARENT_COLOR}},
    {"tengritagh",
     "dark",
     {rgb(0x0A1628), rgb(0x111F36),      rgb(0x182A47), rgb(0x1F3252),      rgb(0x506A97),
      rgb(0xEAF1F9), rgb(0x93A7C0),      rgb(0x7F93AD), rgb(0x5FA8E8),      rgb(0xB9C6D6),
      rgb(0x06121F), rgb(0x4FBF8F),      rgb(0xFA7080), rgba(0xFA7080, 14), rgba(0x5FA8E8, 18),
      rgb(0x16273F), rgb(0xE4EDF7),      rgb(0x27395B), rgb(0x050C18),      rgb(0x5FA8E8),
      rgb(0x06121F), rgba(0x5FA8E8, 10), rgb(0x5FA8E8), rgb(0xB9C6D6),      rgba(0x93A7C0, 14),
      rgb(0x5FA8E8)},
     {{{1100, 520, 80, -12, rgba(0x5FA8E8, 7)}, {900, 560, 12, 112, rgba(0xB9C6D6, 4)}}},
     {{{2, 6, rgba(0x000000, 28)}, {12, 28, rgba(0x020812, 38)}}},
     {rgb(0x0E1D33),
      rgba(0x5FA8E8, 15),
      TRANSPARENT_COLOR,
      TRANSPARENT_COLOR,
      {rgba(0xC4D2E2, 50), rgba(0x5FA8E8, 40), rgba(0x5FA8E8, 15), rgba(0x8DA2BC, 30),
       rgba(0x2E4670, 50)}}},
    {"teklimakan",
     "dark",
     {rgb(0x1A140C), rgb(0x241C11),      rgb(0x2E2517), rgb(0x382D1B),      rgb(0x76674C),
      rgb(0xF4EDDF), rgb(0xB3A488),      rgb(0x998C70), rgb(0xD9A441),      rgb(0xD88A6E),
      rgb(0x211603), rgb(0x8FB45A),      rgb(0xF97266), rgba(0xF97266, 15), rgba(0xD9A441, 18),
      rgb(0x2A2113), rgb(0xEFE7D6),      rgb(0x3E3320), rgb(0x0D0A05),      rgb(0xD9A441),
      rgb(0x211603), rgba(0xD9A441, 10), rgb(0xD9A441), rgb(0xD88A6E),      rgba(0xB3A488, 14),
      rgb(0xD9A441)},
     {{{1100, 520, 82, -12, rgba(0xD9A441, 7)}, {900, 560, 10, 112, rgba(0xD88A6E, 5)}}},
     {{{2, 6, rgba(0x000000, 30)}, {12, 28, rgba(0x0A0702, 40)}}},
     {rgb(0x211A0F), rgba(0xD9A441, 38), rgba(0xD88A6E, 20), rgba(0xD9A441, 6)}},
    {"anar",
     "dark",
     {rgb(0x1C0E12), rgb(0x271419),      rgb(0x321A20), rgb(0x3D2129),      rgb(0x855A65),
      rgb(0xF7EDEE), rgb(0xC0A3A9),      rgb(0x9F8088), rgb(0xEB606B),      rgb(0xE8B44C),
      rgb(0x2B0A0D), rgb(0x58BD7E),      rgb(0xEF7755), rgba(0xEF7755, 16), rgba(0xD94F5C, 20),
      rgb(0x2D171D), rgb(0xF1E4E6),      rgb(0x44252E), rgb(0x0E0507),      rgb(0xD94F5C),
      rgb(0x2B0A0D), rgba(0xD94F5C, 12), rgb(0xDD535F), rgb(0xE8B44C),      rgba(0xC0A3A9, 14),
      rgb(0xE8B44C)},
     {{{1100, 520, 82, -12, rgba(0xD94F5C, 8)}, {900, 560, 10, 112, rgba(0xE8B44C, 5)}}},
     {{{2, 6, rgba(0x000000, 30)}, {12, 28, rgba(0x0C0305, 42)}}},
     {rgb(0x241016), rgba(0xD94F5C, 80), rgba(0xE8B44C, 50), TRANSPARENT_COLOR}},
    {"wadi",
     "dark",
     {rgb(0x0B1A14), rgb(0x122620),      rgb(0x18312A), rgb(0x1F3A30),      rgb(0x4E7465),
      rgb(0xEBF5EE), rgb(0x94B2A2),      rgb(0x7E9A8B), rgb(0x3DB87A),      rgb(0xCDE05A),
      rgb(0x04150C), rgb(0x54C189),      rgb(0xFC7674), rgba(0xFC7674, 15), rgba(0x3DB87A, 18),
      rgb(0x162C24), rgb(0xE5F1E9),      rgb(0x254437), rgb(0x04100A),      rgb(0x3DB87A),
      rgb(0x04150C), rgba(0x3DB87A, 12), rgb(0x3DB87A), rgb(0xCDE05A),      rgba(0x94B2A2, 14),
      rgb(0xCDE05A)},
     {{{1100, 520, 82, -12, rgba(0x3DB87A, 7)}, {900, 560, 10, 112, rgba(0xCDE05A, 5)}}},
     {{{2, 6, rgba(0x000000, 28)}, {12, 28, rgba(0x020A06, 40)}}},
     {rgb(0x10231C), rgba(0x3DB87A, 50), rgba(0xCDE05A, 45), rgba(0x3DB87A, 14)}},
    {"atlas",
     "light",
     {rgb(0xFAF6EC), rgb(0xFFFDF6),      rgb(0xF3EDDC), rgb(0xE5DCC4),      rgb(0x9E9273),
      rgb(0x2A2418), rgb(0x6A6149),      rgb(0x736B52), rgb(0x8E6102),      rgb(0x1B8A74),
      rgb(0xFFF8E8), rgb(0x348A57),      rgb(0xB03537), rgba(0xB03537, 12), rgba(0xE8B44C, 26),
      rgb(0xF6F0DE), rgb(0x3A3322),      rgb(0xDCD2B6), rgb(0xC9BD9D),      rgb(0xE8B44C),
      rgb(0x2A1F08), rgba(0x94670F, 10), rgb(0x9B6B00), rgb(0x0E846E),      rgba(0x5A5032, 15),
      rgb(0x1B8A74)},
     {{{1000, 480, 88, -12, rgba(0xE8B44C, 12)}, {900, 560, 8, 112, rgba(0x3FC9B0, 9)}}},
     {{{1, 3, rgba(0x78643C, 12)}, {10, 24, rgba(0x78643C, 14)}}},
     {rgb(0xF0E7CF), rgba(0xA87715, 50), rgba(0x1B8A74, 42), TRANSPARENT_COLOR}},
    {"tengritagh",
     "light",
     {rgb(0xF4F8FC), rgb(0xFDFEFF),      rgb(0xEAF1F8), rgb(0xD9E3EE),      rgb(0x8695A7),
      rgb(0x182740), rgb(0x54667E),      rgb(0x616F7C), rgb(0x296BB1),      rgb(0x66788D),
      rgb(0xF4FAFF), rgb(0x2D8F62),      rgb(0xB0384C), rgba(0xB0384C, 12), rgba(0x5FA8E8, 22),
      rgb(0xEFF5FA), rgb(0x25364F),      rgb(0xCEDCEA), rgb(0xAEC0D2),      rgb(0x5FA8E8),
      rgb(0x0B2238), rgba(0x2D6FB5, 10), rgb(0x2D6FB5), rgb(0x65778C),      rgba(0x5A6C84, 15),
      rgb(0x2D6FB5)},
     {{{1000, 500, 85, -12, rgba(0x5FA8E8, 12)}, {880, 540, 10, 112, rgba(0x6E7E92, 8)}}},
     {{{1, 3, rgba(0x325078, 10)}, {10, 24, rgba(0x325078, 12)}}},
     {rgb(0xDEE9F4),
      rgba(0x2D6FB5, 12),
      TRANSPARENT_COLOR,
      TRANSPARENT_COLOR,
      {rgba(0xFFFFFF, 85), rgba(0x5FA8E8, 55), rgba(0x5FA8E8, 25), rgba(0x6E7E92, 35),
       rgba(0x2D6FB5, 45)}}},
    {"teklimakan",
     "light",
     {rgb(0xF7F0E2), rgb(0xFEFAF1),      rgb(0xF0E6D0), rgb(0xE2D6BB),      rgb(0x9E8F6C),
      rgb(0x2C2415), rgb(0x6F6248),      rgb(0x72664C), rgb(0x8A600E),      rgb(0xA6543F),
      rgb(0xFFF7E6), rgb(0x587F2B),      rgb(0xA8362D), rgba(0xA8362D, 12), rgba(0xD9A441, 28),
      rgb(0xF3EAD5), rgb(0x3A3120),      rgb(0xDACCAC), rgb(0xC3B28C),      rgb(0xD9A441),
      rgb(0x2A1D04), rgba(0x8C6212, 10), rgb(0x9A6A00), rgb(0xA6543F),      rgba(0x6F6248, 15),
      rgb(0x8C6212)},
     {{{1000, 500, 85, -12, rgba(0xD9A441, 14)}, {880, 540, 10, 112, rgba(0xA6543F, 8)}}},
     {{{1, 3, rgba(0x785F32, 12)}, {10, 24, rgba(0x785F32, 14)}}},
     {rgb(0xEBDFC4), rgba(0x8C6212, 35), rgba(0xA6543F, 22), rgba(0xD9A441, 10)}},
    {"anar",
     "light",
     {rgb(0xFBF3F4), rgb(0xFFFBFB),      rgb(0xF5E7E9), rgb(0xECD8DB),      rgb(0xA78A8F),
      rgb(0x321A1F), rgb(0x75575E),      rgb(0x7D6269), rgb(0xB53646),      rgb(0x9E6E12),
      rgb(0xFFF6F4), rgb(0x36864E),      rgb(0xA54208), rgba(0xA54208, 12), rgba(0xD94F5C, 18),
      rgb(0xF7ECEC), rgb(0x43262C),      rgb(0xE4CCD0), rgb(0xCFAEB4),      rgb(0xD94F5C),
      rgb(0x2F060A), rgba(0xB53646, 10), rgb(0xB53646), rgb(0x9A6A0A),      rgba(0x7C5F65, 15),
      rgb(0xB53646)},
     {{{1000, 500, 85, -12, rgba(0xD94F5C, 10)}, {880, 540, 10, 112, rgba(0xD9A441, 10)}}},
     {{{1, 3, rgba(0x8C505A, 12)}, {10, 24, rgba(0x8C505A, 14)}}},
     {rgb(0xF3DFE1), rgba(0xB53646, 65), rgba(0x9E6E12, 50), TRANSPARENT_COLOR}},
    {"wadi",
     "light",
     {rgb(0xF2F8F2), rgb(0xFBFEFB),      rgb(0xE7F1E8), rgb(0xD7E5D9),      rgb(0x829886),
      rgb(0x1B2C21), rgb(0x52685A),      rgb(0x5E7063), rgb(0x1C784B),      rgb(0x7C8A18),
      rgb(0xF1FBF4), rgb(0x38883C),      rgb(0xAD3C38), rgba(0xAD3C38, 12), rgba(0x3DB87A, 20),
      rgb(0xEDF5ED), rgb(0x2A3F31),      rgb(0xCCDFCF), rgb(0xA9C4AE),      rgb(0x3DB87A),
      rgb(0x0A2A18), rgba(0x1F7A4D, 10), rgb(0x1F7A4D), rgb(0x6E7B02),      rgba(0x5C7263, 15),
      rgb(0x1F7A4D)},
     {{{1000, 500, 85, -12, rgba(0x3DB87A, 12)}, {880, 540, 10, 112, rgba(0x7C8A18, 8)}}},
     {{{1, 3, rgba(0x3C6E50, 10)}, {10, 24, rgba(0x3C6E50, 12)}}},
     {rgb(0xE0EDE1), rgba(0x1F7A4D, 40), rgba(0x7C8A18, 50), rgba(0x1F7A4D, 12)}},
}};

constexpr std::array<Swatch, 5> SWATCHES{{
    {rgb(0xE8B44C), rgb(0x3FC9B0)},
    {rgb(0x5FA8E8), rgb(0xB9C6D6)},
    {rgb(0xD9A441), rgb(0xD88A6E)},
    {rgb(0xEB606B), rgb(0xE8B44C)},
    {rgb(0x3DB87A), rgb(0xCDE05A)},
}};

std::optional<std::size_t> themeIndex(std::string_view theme) {
    for (std::size_t k = 0; k < THEMES.size(); ++k) {
        if (THEMES[k] == theme) return k;
    }
    return std::nullopt;
}

// Premultiplied colour in floating point, for blending and averaging samples.
struct Premul {
    double a = 0, r = 0, g = 0, b = 0;
};

Premul premul(Rgba c) {
    const double a = c.opacity();
    return {a, c.r() / 255.0 * a, c.g() / 255.0 * a, c.b() / 255.0 * a};
}

Premul scaled(Premul p, double k) {
    return {p.a * k, p.r * k, p.g * k, p.b * k};
}

Premul mix(Premul x, Premul y, double f) {  // f of y
    return {x.a + (y.a - x.a) * f, x.r + (y.r - x.r) * f, x.g + (y.g - x.g) * f,
            x.b + (y.b - x.b) * f};
}

Premul over(Premul top, Premul under) {
    const double k = 1.0 - top.a;
    return {top.a + under.a * k, top.r + under.r * k, top.g + under.g * k, top.b + under.b * k};
}

std::uint32_t pack(Premul p) {
    auto channel = [](double v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
    };
    const std::uint32_t a = channel(p.a);
    // Rounding must not leave a colour channel above its alpha in premultiplied form.
    const std::uint32_t r = std::min(a, channel(p.r));
    const std::uint32_t g = std::min(a, channel(p.g));
    const std::uint32_t b = std::min(a, channel(p.b));
    return a << 24 | r << 16 | g << 8 | b;
}

// Distance along a stripe layer's direction: sin and cos of its angle, worked out once a layer.
struct Direction {
    double sin = 0, cos = 0;
    explicit Direction(double angle)
        : sin(std::sin(angle * std::numbers::pi / 180.0)),
          cos(std::cos(angle * std::numbers::pi / 180.0)) {}
};

Premul sampleStripes(const DecoLayer& layer, const Direction& dir, double x, double y) {
    double t = x * dir.sin - y * dir.cos;
    if (layer.period > 0) {
        t = std::fmod(t, layer.period);
        if (t < 0) t += layer.period;
    }
    const auto& stops = layer.stops;
    if (stops.empty()) return {};
    if (t <= stops.front().at) return premul(stops.front().color);
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
        if (t < stops[k + 1].at) {
            if (!layer.smooth) return premul(stops[k].color);
            const double f = (t - stops[k].at) / (stops[k + 1].at - stops[k].at);
            return mix(premul(stops[k].color), premul(stops[k + 1].color), f);
        }
    }
    return premul(stops.back().color);
}

Premul sampleDots(const DecoLayer& layer, double x, double y) {
    double u = std::fmod(x, layer.tileW), v = std::fmod(y, layer.tileH);
    if (u < 0) u += layer.tileW;
    if (v < 0) v += layer.tileH;
    const double d = std::hypot(u - layer.cx, v - layer.cy);
    const double k = d <= layer.solid  ? 1.0
                     : d >= layer.fade ? 0.0
                                       : (layer.fade - d) / (layer.fade - layer.solid);
    return scaled(premul(layer.color), k);
}

bool insideRoundedRect(double x, double y, double w, double h, double r) {
    if (x < 0 || y < 0 || x > w || y > h) return false;
    const double cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Supersampling: 4 × 4 samples a pixel, at these offsets from its top-left corner. They lie
// within SAMPLE_REACH of the pixel's centre along each axis.
constexpr int SUB = 4;
constexpr double sampleOffset(int k) {
    return (k + 0.5) / SUB;
}
constexpr double SAMPLE_REACH = 0.5 - sampleOffset(0);
// Classifying a pixel by its centre keeps this much clear of an edge, so that rounding never
// decides on which side a sample lies.
constexpr double EDGE_SLACK = 1e-9;

// The share of pixel (c, t) of a shape sw × sh that its rounded rectangle covers. The straight
// edges run along pixel boundaries, so only the corners' arcs cut pixels; a pixel whose centre
// lies farther from the arc than its samples reach is wholly in or out.
double roundedRectCoverage(int c, int t, int sw, int sh, double r) {
    const double px = c + 0.5, py = t + 0.5;
    const double cx = std::clamp(px, r, sw - r), cy = std::clamp(py, r, sh - r);
    if (cx == px || cy == py) return 1.0;  // beside a straight edge, inside the box
    const double d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    constexpr double reach = SAMPLE_REACH * std::numbers::sqrt2 + EDGE_SLACK;
    if (d <= r - reach) return 1.0;
    if (d >= r + reach) return 0.0;
    int inside = 0;
    for (int sy = 0; sy < SUB; ++sy) {
        for (int sx = 0; sx < SUB; ++sx) {
            inside += insideRoundedRect(c + sampleOffset(sx), t + sampleOffset(sy), sw, sh, r);
        }
    }
    return inside / double(SUB * SUB);
}

// The normalised Gaussian of standard deviation blur / 2 over 2 m + 1 taps; one tap for no blur.
std::vector<double> gaussianKernel(int blur, int m) {
    if (blur <= 0 || m <= 0) return {1.0};
    const double sigma = blur / 2.0;
    std::vector<double> kernel(static_cast<std::size_t>(2 * m + 1));
    double total = 0;
    for (int k = -m; k <= m; ++k) {
        kernel[k + m] = std::exp(-(k * k) / (2 * sigma * sigma));
        total += kernel[k + m];
    }
    for (double& v : kernel) v /= total;
    return kernel;
}

// One row of the plane blurred along itself: `in` holds the row's nonzero span, which starts at
// column `from` of a row `width` wide.
std::vector<float> blurRow(const std::vector<float>& in, int from, int width,
                           const std::vector<double>& kernel) {
    const int reach = static_cast<int>(kernel.size() / 2);
    const int span = static_cast<int>(in.size());
    std::vector<float> out(static_cast<std::size_t>(width), 0.0f);
    for (int x = 0; x < width; ++x) {
        const int lo = std::max(0, x - reach - from), hi = std::min(span - 1, x + reach - from);
        double sum = 0;
        for (int c = lo; c <= hi; ++c) sum += in[c] * kernel[from + c - x + reach];
        out[x] = static_cast<float>(sum);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// The band: how one layer varies across a pixel decides how much of it must be sampled.

enum class Spread : std::uint8_t {
    flat,  // the same colour at every sample
    ramp,  // along one straight ramp: the samples average to the value at the centre
    edge,  // crosses an edge or a curve: only the samples tell
};

// One layer of the band made ready to paint, its stops' colours premultiplied once.
class BandLayer {
public:
    // Where a pixel lies in the layer's pattern. Stripes: the centre's distance along the layer,
    // within its period. Dots: the first sample's place in its tile.
    struct Spot {
        Spread spread = Spread::flat;
        bool acrossTiles = false;  // the samples fall in two tiles (always an edge)
        double u = 0, v = 0;
    };

    explicit BandLayer(const DecoLayer& layer) : layer_(layer), dir_(layer.angle) {
        for (const DecoStop& s : layer.stops) stops_.push_back({s.at, premul(s.color)});
        colour_ = premul(layer.color);
        reach_ = SAMPLE_REACH * (std::abs(dir_.sin) + std::abs(dir_.cos)) + EDGE_SLACK;
        for (int k = 0; k < SUB * SUB; ++k) {
            offsets_[k] =
                (sampleOffset(k % SUB) - 0.5) * dir_.sin - (sampleOffset(k / SUB) - 0.5) * dir_.cos;
        }
    }

    Spot locate(int x, int y) const {
        return layer_.kind == DecoLayer::Kind::dots ? locateDot(x, y) : locateStripe(x, y);
    }

    using Samples = std::array<Premul, SUB * SUB>;

    // The layer at each of pixel (x, y)'s samples, row by row, the pixel found at `spot`.
    void sample(const Spot& spot, int x, int y, Samples& out) const {
        if (spot.spread == Spread::flat) {
            out.fill(mean(spot, x, y));
        } else if (spot.acrossTiles) {
            for (int k = 0; k < SUB * SUB; ++k)
                out[k] = at(x + sampleOffset(k % SUB), y + sampleOffset(k / SUB));
        } else if (layer_.kind == DecoLayer::Kind::dots) {
            for (int k = 0; k < SUB * SUB; ++k) {
                out[k] = dotAt(spot.u + sampleOffset(k % SUB) - sampleOffset(0) - layer_.cx,
                               spot.v + sampleOffset(k / SUB) - sampleOffset(0) - layer_.cy);
            }
        } else {
            for (int k = 0; k < SUB * SUB; ++k) {
                double t = spot.u + offsets_[k];
                if (layer_.period > 0)
                    t += t < 0 ? layer_.period : t >= layer_.period ? -layer_.period : 0;
                // A sample right on an edge is placed exactly as a single point is, so that it
                // falls on the same side.
                out[k] = nearEdge(t) ? at(x + sampleOffset(k % SUB), y + sampleOffset(k / SUB))
                                     : stripeAt(t);
            }
        }
    }

    // The layer's mean over pixel (x, y), found at `spot`.
    Premul mean(const Spot& spot, int x, int y) const {
        if (spot.spread != Spread::edge) {
            // The centre: the same colour everywhere, or the middle of a straight ramp.
            return layer_.kind == DecoLayer::Kind::stripes
                       ? stripeAt(spot.u)
                       : dotAt(spot.u + SAMPLE_REACH - layer_.cx,
                               spot.v + SAMPLE_REACH - layer_.cy);
        }
        if (layer_.kind == DecoLayer::Kind::dots && !spot.acrossTiles) {
            double level = 0;
            for (int k = 0; k < SUB * SUB; ++k) {
                level += dotLevel(spot.u + sampleOffset(k % SUB) - sampleOffset(0) - layer_.cx,
                                  spot.v + sampleOffset(k / SUB) - sampleOffset(0) - layer_.cy);
            }
            return scaled(colour_, level / (SUB * SUB));
        }
        Samples samples;
        sample(spot, x, y, samples);
        Premul sum;
        for (const Premul& p : samples) sum = {sum.a + p.a, sum.r + p.r, sum.g + p.g, sum.b + p.b};
        return scaled(sum, 1.0 / (SUB * SUB));
    }

    // The layer at one point.
    Premul at(double x, double y) const {
        return layer_.kind == DecoLayer::Kind::dots ? sampleDots(layer_, x, y)
                                                    : sampleStripes(layer_, dir_, x, y);
    }

private:
    struct Stop {
        double at;
        Premul colour;
    };

    Spot locateStripe(int x, int y) const {
        Spot spot;
        double t = (x + 0.5) * dir_.sin - (y + 0.5) * dir_.cos;
        if (layer_.period > 0) t -= std::floor(t / layer_.period) * layer_.period;
        spot.u = t;
        const double lo = t - reach_, hi = t + reach_;
        if (layer_.period > 0 && (lo < EDGE_SLACK || hi >= layer_.period - EDGE_SLACK)) {
            spot.spread = Spread::edge;  // where the period starts again
            return spot;
        }
        if (stops_.empty()) return spot;
        for (const Stop& s : stops_) {
            if (s.at >= lo && s.at <= hi) {
                spot.spread = Spread::edge;
                return spot;
            }
        }
        if (layer_.smooth && lo > stops_.front().at && hi < stops_.back().at)
            spot.spread = Spread::ramp;
        return spot;
    }

    Spot locateDot(int x, int y) const {
        Spot spot;
        // The samples' box within the tile.
        auto place = [](double from, double tile, double& lo) {
            lo = std::fmod(from + sampleOffset(0), tile);
            if (lo < 0) lo += tile;
            return lo >= EDGE_SLACK && lo + 2 * SAMPLE_REACH < tile - EDGE_SLACK;
        };
        if (!place(x, layer_.tileW, spot.u) || !place(y, layer_.tileH, spot.v)) {
            spot.spread = Spread::edge;
            spot.acrossTiles = true;
            return spot;
        }
        const double ulo = spot.u - layer_.cx, uhi = ulo + 2 * SAMPLE_REACH;
        const double vlo = spot.v - layer_.cy, vhi = vlo + 2 * SAMPLE_REACH;
        const double nx = std::max({ulo, 0.0, -uhi}), ny = std::max({vlo, 0.0, -vhi});
        const double fx = std::max(std::abs(ulo), std::abs(uhi)),
                     fy = std::max(std::abs(vlo), std::abs(vhi));
        const bool allClear = std::sqrt(nx * nx + ny * ny) > layer_.fade + EDGE_SLACK;
        const bool allSolid = std::sqrt(fx * fx + fy * fy) < layer_.solid - EDGE_SLACK;
        if (!allClear && !allSolid) spot.spread = Spread::edge;
        return spot;
    }

    // A dot's strength at offset (du, dv) from its centre.
    double dotLevel(double du, double dv) const {
        const double d = std::sqrt(du * du + dv * dv);
        return d <= layer_.solid  ? 1.0
               : d >= layer_.fade ? 0.0
                                  : (layer_.fade - d) / (layer_.fade - layer_.solid);
    }
    Premul dotAt(double du, double dv) const { return scaled(colour_, dotLevel(du, dv)); }

    // Whether distance t along a stripe layer lies so near an edge that rounding could decide
    // its side.
    bool nearEdge(double t) const {
        if (layer_.period > 0 && (t < EDGE_SLACK || t > layer_.period - EDGE_SLACK)) return true;
        for (const Stop& s : stops_) {
            if (std::abs(t - s.at) < EDGE_SLACK) return true;
        }
        return false;
    }

    // A stripe layer's colour at distance t along it, within its period.
    Premul stripeAt(double t) const {
        if (stops_.empty()) return {};
        if (t <= stops_.front().at) return stops_.front().colour;
        for (std::size_t k = 0; k + 1 < stops_.size(); ++k) {
            if (t < stops_[k + 1].at) {
                if (!layer_.smooth) return stops_[k].colour;
                const double f = (t - stops_[k].at) / (stops_[k + 1].at - stops_[k].at);
                return mix(stops_[k].colour, stops_[k + 1].colour, f);
            }
        }
        return stops_.back().colour;
    }

    const DecoLayer& layer_;
    Direction dir_;
    std::vector<Stop> stops_;
    Premul colour_;
    double reach_ = 0;
    std::array<double, SUB * SUB>
        offsets_{};  // each sample's distance along the layer from the centre
};

}  // namespace

std::string_view tokenName(Token token) {
    return TOKEN_NAMES[static_cast<std::size_t>(token)];
}

std::string_view tokenViewName(Token token) {
    return TOKEN_VIEW_NAMES[static_cast<std::size_t>(token)];
}

std::optional<Token> parseToken(std::string_view designName) {
    for (std::size_t k = 0; k < TOKEN_COUNT; ++k) {
        if (TOKEN_NAMES[k] == designName) return static_cast<Token>(k);
    }
    return std::nullopt;
}

const std::array<ThemeBlock, 10>& themeBlocks() {
    return THEME_BLOCKS;
}

const ThemeBlock& themeBlock(std::string_view theme, std::string_view mode) {
    const std::size_t t = themeIndex(theme).value_or(0);
    const std::size_t m = mode == "light" ? 1 : 0;
    return THEME_BLOCKS[m * THEMES.size() + t];
}

const ThemeBlock& activeThemeBlock(const Appearance& appearance) {
    return themeBlock(appearance.theme, appearance.mode);
}

std::optional<Swatch> swatchFor(std::string_view theme) {
    if (auto t = themeIndex(theme)) return SWATCHES[*t];
    return std::nullopt;
}

double textScale(std::string_view fontsize) {
    if (fontsize == "small") return 0.72;
    if (fontsize == "large") return 0.88;
    return 0.80;
}

FaceStacks faceStacks(Lang uiLang) {
    FaceStacks f;
    // The colour emoji face comes after the text faces and before the system's general face,
    // which would otherwise lend its monochrome pictographs (a trophy, a padlock, a flame).
    // Latin-only texts (key labels, names, the lesson's ⌨ and the play button's ▶) keep
    // symbols in their text form: they have no emoji face.
    f.latin = {"Space Grotesk", "sans-serif"};
    f.arabic = uiLang == Lang::ug ? std::vector<std::string_view>{"Zentavo Ekran", "Zentavo Naskh"}
                                  : std::vector<std::string_view>{"Zentavo Naskh"};
    // Arabic-script interfaces take the Arabic face first, so its metrics and baseline lead.
    const std::vector<std::string_view> latin{"Space Grotesk"};
    const auto& first = isRtl(uiLang) ? f.arabic : latin;
    const auto& second = isRtl(uiLang) ? latin : f.arabic;
    f.ui = first;
    f.ui.insert(f.ui.end(), second.begin(), second.end());
    f.ui.push_back(EMOJI_FACE);
    f.ui.push_back("sans-serif");
    f.practice = f.arabic;
    f.practice.insert(f.practice.end(), latin.begin(), latin.end());
    f.practice.push_back(EMOJI_FACE);
    f.practice.push_back("sans-serif");
    // The percent sign of Arabic script (U+066A) comes from the Arabic-script face.
    f.figures = {"Zentavo Figures"};
    f.figures.insert(f.figures.end(), f.arabic.begin(), f.arabic.end());
    f.figures.push_back(EMOJI_FACE);
    f.figures.push_back("sans-serif");
    return f;
}

std::vector<DecoLayer> decoLayers(const ThemeBlock& block) {
    const DecoColors& c = block.deco;
    auto stripes = [](double angle, double period, bool smooth, std::vector<DecoStop> stops) {
        DecoLayer l;
        l.kind = DecoLayer::Kind::stripes;
        l.angle = angle;
        l.period = period;
        l.smooth = smooth;
        l.stops = std::move(stops);
        return l;
    };
    auto dot = [](double cx, double solid, double fade, Rgba color) {
        DecoLayer l;
        l.kind = DecoLayer::Kind::dots;
        l.tileW = 12;
        l.tileH = 7;
        l.cx = cx;
        l.cy = 3.5;
        l.solid = solid;
        l.fade = fade;
        l.color = color;
        return l;
    };
    const std::string_view theme = block.theme;
    if (theme == "tengritagh") {
        // Broad soft stripes over five strata running down from the top edge.
        return {stripes(100, 34, false, {{0, c.a}, {16, TRANSPARENT_COLOR}}),
                stripes(180, 0, false,
                        {{0, c.strata[0]},
                         {1, c.strata[1]},
                         {2.5, c.strata[2]},
                         {4, c.strata[3]},
                         {5, c.strata[4]}})};
    }
    if (theme == "teklimakan") {
        // Dune ripples.
        return {stripes(100, 13, true, {{0, c.a}, {4, c.b}, {8, c.c}, {13, c.a}})};
    }
    if (theme == "anar") {
        return {dot(3, 1.5, 2.1, c.a), dot(9, 1.1, 1.7, c.b)};
    }
    if (theme == "wadi") {
        return {stripes(90, 22, false, {{0, c.a}, {8, c.c}, {14, c.b}, {16, c.c}})};
    }
    // atlas: two hard stripe layers crossing like woven silk.
    return {stripes(135, 10, false, {{0, c.a}, {5, TRANSPARENT_COLOR}}),
            stripes(45, 10, false, {{0, c.b}, {5, TRANSPARENT_COLOR}})};
}

Raster renderDecoPattern(const ThemeBlock& block, int width, int height) {
    Raster out{std::max(0, width), std::max(0, height), {}};
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    const std::vector<DecoLayer> layers = decoLayers(block);
    std::vector<BandLayer> band;
    band.reserve(layers.size());
    for (const DecoLayer& l : layers) band.emplace_back(l);
    // The 4 × 4 samples a pixel smooth the hard slanted edges and the dots' rims; most pixels
    // see no edge, and there the centre tells the mean.
    std::vector<BandLayer::Spot> spots(band.size());
    BandLayer::Samples samples, blend;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int varying = 0;
            for (std::size_t k = 0; k < band.size(); ++k) {
                spots[k] = band[k].locate(x, y);
                varying += spots[k].spread != Spread::flat;
            }
            Premul p;
            if (varying > 1) {
                // Two layers varying together: their blend is not the blend of their means.
                std::fill(blend.begin(), blend.end(), Premul{});
                for (std::size_t k = band.size(); k-- > 0;) {
                    band[k].sample(spots[k], x, y, samples);
                    for (int i = 0; i < SUB * SUB; ++i) blend[i] = over(samples[i], blend[i]);
                }
                for (const Premul& b : blend) p = {p.a + b.a, p.r + b.r, p.g + b.g, p.b + b.b};
                p = scaled(p, 1.0 / (SUB * SUB));
            } else {
                // Laying a colour over a flat one, or a flat one over a colour, is linear in the
                // other, so the layers' own means blend exactly.
                for (std::size_t k = band.size(); k-- > 0;)
                    p = over(band[k].mean(spots[k], x, y), p);
            }
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = pack(p);
        }
    }
    return out;
}

Raster renderGlow(Rgba color, int diameter) {
    Raster out{std::max(0, diameter), std::max(0, diameter), {}};
    const int n = out.width;
    out.pixels.resize(static_cast<std::size_t>(n) * n);
    const double r = n / 2.0;
    const Premul c = premul(color);
    // The glow mirrors across both middle lines: work out one quarter and copy it.
    const int half = (n + 1) / 2;
    for (int y = 0; y < half; ++y) {
        const double dy = y + 0.5 - r;
        for (int x = 0; x < half; ++x) {
            const double dx = x + 0.5 - r;
            const double d = std::sqrt(dx * dx + dy * dy) / r;
            const std::uint32_t p = d >= 1.0 ? 0u : pack(scaled(c, 1.0 - d));
            for (int py : {y, n - 1 - y}) {
                for (int px : {x, n - 1 - x}) out.pixels[static_cast<std::size_t>(py) * n + px] = p;
            }
        }
    }
    return out;
}

// A Gaussian of standard deviation blur / 2 has all but a trace of its weight within 3 σ.
int shadowMargin(int blur) {
    return blur <= 0 ? 0 : static_cast<int>(std::ceil(1.5 * blur));
}

ShadowPatch shadowPatch(int width, int height, int radius, int blur) {
    const int m = shadowMargin(blur);
    width = std::max(1, width);
    height = std::max(1, height);
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    // From the shape's edge inwards the blur and the corner change the shadow over radius + m;
    // beyond that the middle is flat and may be stretched.
    const int least = 2 * (radius + m) + 1;
    ShadowPatch p;
    p.margin = m;
    p.shapeW = std::min(width, least);
    p.shapeH = std::min(height, least);
    p.borderX = (p.shapeW + 2 * m - 1) / 2;
    p.borderY = (p.shapeH + 2 * m - 1) / 2;
    return p;
}

Raster renderShadow(const ShadowPatch& patch, int radius, int blur, Rgba color) {
    const int m = patch.margin, sw = patch.shapeW, sh = patch.shapeH;
    Raster out{sw + 2 * m, sh + 2 * m, {}};
    const int w = out.width, h = out.height;
    out.pixels.resize(static_cast<std::size_t>(w) * h);
    const int ri = std::clamp(radius, 0, std::min(sw, sh) / 2);
    const std::vector<double> kernel = gaussianKernel(blur, m);
    const int reach = static_cast<int>(kernel.size() / 2);

    // The shape's rows come in ri + 1 kinds: the bottom corner rows mirror the top ones and all
    // rows between the corners are alike. Each kind is covered and blurred along once.
    auto kindOf = [&](int t) { return t < ri ? t : t >= sh - ri ? sh - 1 - t : ri; };
    std::vector<std::vector<float>> blurred(static_cast<std::size_t>(ri) + 1);
    for (int kind = 0; kind <= ri; ++kind) {
        std::vector<float> coverage(static_cast<std::size_t>(std::max(0, sw)), 1.0f);
        if (kind < ri) {
            for (int c = 0; c < sw; ++c)
                coverage[c] = static_cast<float>(roundedRectCoverage(c, kind, sw, sh, ri));
        }
        blurred[kind] = blurRow(coverage, m, w, kernel);
    }

    // Down the columns each output row weighs the kinds of the shape rows within reach; the
    // empty margin rows weigh nothing. The bottom half mirrors the top.
    const Premul c = premul(color);
    std::vector<double> weight(blurred.size()), line(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * w;
        if (y >= (h + 1) / 2) {
            std::copy_n(out.pixels.data() + static_cast<std::size_t>(h - 1 - y) * w, w, row);
            continue;
        }
        std::fill(weight.begin(), weight.end(), 0.0);
        for (int t = std::max(0, y - reach - m); t <= std::min(sh - 1, y + reach - m); ++t) {
            weight[kindOf(t)] += kernel[t + m - y + reach];
        }
        std::fill(line.begin(), line.end(), 0.0);
        for (std::size_t kind = 0; kind < blurred.size(); ++kind) {
            if (weight[kind] == 0) continue;
            const float* from = blurred[kind].data();
            for (int x = 0; x < w; ++x) line[x] += weight[kind] * from[x];
        }
        for (int x = 0; x < w; ++x) row[x] = pack(scaled(c, line[x]));
    }
    return out;
}

}  // namespace zv
