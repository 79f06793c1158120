#pragma once
// Legibility of the theme blocks: the contrast ratio of relative luminances (WCAG 2), and the
// table of every ink the views draw over every surface they draw it on, each with the least
// ratio it needs. A unit test runs the table over all ten blocks, so a token change that makes
// some text hard to read fails there, naming the block, the two tokens and the ratio.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "look/themes.h"

namespace zv {

// Body text needs 4.5:1; text over 24 px, focus rings and the borders that outline a control
// need 3:1.
inline constexpr double TEXT_CONTRAST = 4.5;
inline constexpr double LARGE_CONTRAST = 3.0;

// What an ink is drawn on: `top` laid over `under` at `share` of its own opacity. A translucent
// tint (error-bg, chip-bg) shows the surface below it; an opaque top with share 1 is itself; a
// share below 1 is the views' mix of two tokens (the keyboard's special keys, the heat board).
struct Surface {
    Token top = Token::bg;
    Token under = Token::bg;
    double share = 1.0;
};

struct ContrastPair {
    Token ink;
    Surface surface;
    double least = TEXT_CONTRAST;
    std::string_view where;  // a view that draws it, for the report
};

// Every pair the views draw (see the QML and the keyboard and practice-text items).
std::span<const ContrastPair> viewContrastPairs();

// WCAG relative luminance of an opaque sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(std::uint32_t rgb);
// (lighter + 0.05) / (darker + 0.05), 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);
// `top` at `share` of its opacity over an opaque `under`, channel by channel in sRGB as the
// renderer blends.
std::uint32_t blendOver(Rgba top, std::uint32_t under, double share = 1.0);

// The opaque colour a surface shows in a block, and the ratio of a pair there.
std::uint32_t surfaceColour(const ThemeBlock& block, const Surface& surface);
double pairContrast(const ThemeBlock& block, const ContrastPair& pair);

// The largest share (0 … `most`, in hundredths) of `tint` over `under` at which `ink` still
// reads at `least`: how far the heat board may tint a key towards the error colour and keep its
// label legible.
double legibleTintShare(const ThemeBlock& block, Token ink, Token tint, Token under,
                        double least = TEXT_CONTRAST, double most = 1.0);
// The heat board's hottest fill: the error colour over the key face at this share, at most 85 %.
inline constexpr double HEAT_TINT_MOST = 0.85;
double heatTintShare(const ThemeBlock& block);

struct ContrastFailure {
    const ThemeBlock* block = nullptr;
    ContrastPair pair;
    double ratio = 0;
};
std::vector<ContrastFailure> contrastFailures(const ThemeBlock& block,
                                              std::span<const ContrastPair> pairs);
// "atlas light: text-faint on surface 4.17 < 4.5 (practice text, not yet typed)".
std::string describe(const ContrastFailure& failure);

}  // namespace zv
