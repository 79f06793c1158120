/*
 * Measures how legible a theme block's inks are on the grounds they are drawn on. A pair of ink
 * and surface goes through surfaceColour, which flattens the surface's layers to one opaque
 * colour, then through pairContrast, which lays the ink on that ground and takes the ratio.
 * contrastFailures applies this to a list of pairs, and legibleTintShare repeats it to find how
 * strong a tint may be. Nothing here keeps mutable state, so calls may come in any order.
 */
#include "look/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace zv {
namespace {

using T = Token;

// A surface of one opaque token.
constexpr Surface on(Token top) {
    // Naming the token twice marks a plain surface: blending an opaque colour over itself changes
    // nothing, and describe leaves out the "over" part when both are equal.
    return {top, top, 1.0};
}
// A translucent tint or a mix over another token.
constexpr Surface over(Token top, Token under, double share = 1.0) {
    return {top, under, share};
}

// Keep the size in step with the rows: one row too many does not compile, but one too few compiles
// and leaves a default pair at the end.
constexpr std::array<ContrastPair, 35> PAIRS{{
    // The page.
    {T::text, on(T::bg), TEXT_CONTRAST, "screen titles, top bar"},
    {T::textDim, on(T::bg), TEXT_CONTRAST, "practice label, top bar links"},
    {T::textFaint, on(T::bg), TEXT_CONTRAST, "tagline, stage captions"},
    {T::accent, on(T::bg), TEXT_CONTRAST, "timer label"},
    // Cards, panels, the practice text's box.
    {T::text, on(T::surface), TEXT_CONTRAST, "practice text typed, card texts"},
    {T::textDim, on(T::surface), TEXT_CONTRAST, "secondary labels"},
    {T::textFaint, on(T::surface), TEXT_CONTRAST,
     "practice text not yet typed, locked lessons, captions"},
    {T::accent, on(T::surface), TEXT_CONTRAST, "stars, links, active tab"},
    {T::error, on(T::surface), TEXT_CONTRAST, "practice text typed wrong, danger buttons"},
    {T::chartLine, on(T::surface), TEXT_CONTRAST, "chart's speed axis"},
    {T::chartLine2, on(T::surface), TEXT_CONTRAST, "chart's accuracy axis"},
    // Fields, segmented groups, disabled buttons.
    {T::text, on(T::surface2), TEXT_CONTRAST, "fields, result figures"},
    {T::textDim, on(T::surface2), TEXT_CONTRAST, "segments, result labels"},
    {T::textFaint, on(T::surface2), TEXT_CONTRAST, "placeholders in fields"},
    {T::onAccent, on(T::accent), TEXT_CONTRAST, "primary buttons, active segment and chip"},
    // Tints over the practice text's box and the cards.
    {T::text, over(T::currentBg, T::surface), TEXT_CONTRAST, "current letter"},
    {T::text, over(T::errorBg, T::surface), TEXT_CONTRAST, "current letter after a miss"},
    {T::error, over(T::errorBg, T::surface), TEXT_CONTRAST, "armed button, own-text error"},
    {T::accent, over(T::accent, T::surface, 0.12), TEXT_CONTRAST, "record badge"},
    {T::text, over(T::chipBg, T::bg), TEXT_CONTRAST, "streak chip, filter chips"},
    {T::textDim, over(T::chipBg, T::bg), TEXT_CONTRAST, "filter chips, streak chip at zero"},
    {T::text, over(T::chipBg, T::surface), TEXT_CONTRAST, "menu highlight, history chips"},
    {T::textDim, over(T::chipBg, T::surface), TEXT_CONTRAST, "history chips, heat legend"},
    // The adaptive letter strip's chips: a letter over its confidence's tint (hovered, the
    // strongest), from the error colour to the success colour.
    {T::text, over(T::error, T::bg, 0.3), TEXT_CONTRAST, "letter chip far from the target"},
    {T::text, over(T::correct, T::bg, 0.3), TEXT_CONTRAST, "letter chip at the target"},
    // The keyboard's faces.
    {T::keyText, on(T::keyBg), TEXT_CONTRAST, "key labels"},
    {T::textDim, on(T::keyBg), TEXT_CONTRAST, "shift labels, Latin hints"},
    {T::textDim, over(T::keyBg, T::surface2, 0.78), TEXT_CONTRAST, "special keys' captions"},
    {T::keyNextText, on(T::keyNextBg), TEXT_CONTRAST, "next key"},
    {T::error, over(T::errorBg, T::keyBg), TEXT_CONTRAST, "key flashing after a miss"},
    // The heat board's tints depend on the block: see heatTintShare.
    // Focus rings and the outlines of controls.
    {T::focus, on(T::bg), LARGE_CONTRAST, "focus ring on the page"},
    {T::focus, on(T::surface), LARGE_CONTRAST, "focus ring on a card or panel"},
    {T::focus, on(T::surface2), LARGE_CONTRAST, "focus ring on a field"},
    {T::borderStrong, on(T::surface), LARGE_CONTRAST, "slider track, switch outline"},
    {T::accent, on(T::surface2), LARGE_CONTRAST, "switch on, slider handle"},
}};

// Undoes the sRGB transfer curve. The straight segment ends at 0.04045 × 255 ≈ 10.3, so channels 0
// to 10 are divided and 11 to 255 take the power.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cast keeps just the low eight bits, so no mask is needed: 0xF66D6C shifted by 8 is 0xF66D,
// which becomes 0x6D.
std::uint8_t channelOf(std::uint32_t rgb, int shift) {
    return static_cast<std::uint8_t>(rgb >> shift);
}

}  // namespace

std::span<const ContrastPair> viewContrastPairs() {
    return PAIRS;
}

// The weights add up to one, so white gives 1, and they apply to linear light, hence the decoding
// of each channel first.
double relativeLuminance(std::uint32_t rgb) {
    return 0.2126 * linear(channelOf(rgb, 16)) + 0.7152 * linear(channelOf(rgb, 8)) +
           0.0722 * linear(channelOf(rgb, 0));
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Taking max and min makes the order of the arguments irrelevant. The 0.05 keeps the divisor
    // above zero for black: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t blendOver(Rgba top, std::uint32_t under, double share) {
    // The clamp keeps each blended channel within 0 to 255; a larger value would spill into its
    // neighbour when shifted into place. Opaque black at share 0.2 over white gives 255 × 0.8 =
    // 204 a channel.
    const double k = std::clamp(top.opacity() * share, 0.0, 1.0);
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double v = channelOf(top.rgb, shift) * k + channelOf(under, shift) * (1 - k);
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

std::uint32_t surfaceColour(const ThemeBlock& block, const Surface& surface) {
    // The lower token may itself be translucent, so it is first laid over the page colour; the
    // second blend needs an opaque base.
    const std::uint32_t under = blendOver(block[surface.under], block[Token::bg].rgb);
    return blendOver(block[surface.top], under, surface.share);
}

double pairContrast(const ThemeBlock& block, const ContrastPair& pair) {
    const std::uint32_t ground = surfaceColour(block, pair.surface);
    // The ink is blended too, so a translucent one is measured as the colour it shows, not at full
    // strength.
    return contrastRatio(blendOver(block[pair.ink], ground), ground);
}

double legibleTintShare(const ThemeBlock& block, Token ink, Token tint, Token under, double least,
                        double most) {
    // Hundredths, from the most down: the ratio need not fall steadily with the share (an ink
    // between the two colours' luminances first loses contrast, then gains it).
    for (int share = static_cast<int>(std::lround(most * 100)); share > 0; --share) {
        // Counting in whole hundredths keeps the steps exact; the division happens only here.
        const ContrastPair pair{ink, {tint, under, share / 100.0}, least, ""};
        if (pairContrast(block, pair) >= least) {
            // Every share below it must read as well, or the board's milder keys would not.
            bool all = true;
            // Goes down to 0, the bare under colour. If shares 0 to 40 and 60 to 85 pass, a search
            // from 85 rejects 60 to 85 because 59 fails, and returns 0.40.
            for (int lower = share - 1; lower >= 0 && all; --lower)
                all = pairContrast(block, {ink, {tint, under, lower / 100.0}, least, ""}) >= least;
            if (all) return share / 100.0;
        }
    }
    // Also the result when the untinted surface itself falls short, so 0 does not promise that the
    // ink reaches the least ratio.
    return 0;
}

double heatTintShare(const ThemeBlock& block) {
    return legibleTintShare(block, Token::keyText, Token::error, Token::keyBg, TEXT_CONTRAST,
                            HEAT_TINT_MOST);
}

std::vector<ContrastFailure> contrastFailures(const ThemeBlock& block,
                                              std::span<const ContrastPair> pairs) {
    // Failures keep the order of the pairs, and each points to the caller's block, which must
    // outlive them.
    std::vector<ContrastFailure> failures;
    for (const ContrastPair& pair : pairs) {
        const double ratio = pairContrast(block, pair);
        // A ratio exactly at the least passes.
        if (ratio < pair.least) failures.push_back({&block, pair, ratio});
    }
    return failures;
}

std::string describe(const ContrastFailure& failure) {
    const ContrastPair& p = failure.pair;
    std::string ground(tokenName(p.surface.top));
    // A mix such as key-bg at share 0.78 over surface-2 reads "key-bg at 78% over surface-2"; a
    // full share prints no percentage.
    if (p.surface.share < 1.0) {
        char share[16];
        std::snprintf(share, sizeof share, " at %.0f%%", p.surface.share * 100);
        ground += share;
    }
    if (p.surface.under != p.surface.top)
        ground += " over " + std::string(tokenName(p.surface.under));
    char ratio[48];
    std::snprintf(ratio, sizeof ratio, " %.2f < %.1f", failure.ratio, p.least);
    std::string out;
    // The block pointer is null by default; the report then starts with the ink's name.
    if (failure.block)
        out = std::string(failure.block->theme) + " " + std::string(failure.block->mode) + ": ";
    return out + std::string(tokenName(p.ink)) + " on " + ground + ratio + " (" +
           std::string(p.where) + ")";
}

}  // namespace zv
