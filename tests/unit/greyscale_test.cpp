#include "look/greyscale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zv {
namespace {

struct GreyCase {
    const char* what;
    std::uint32_t in;
    std::uint32_t out;
};

TEST(Greyscale, LuminanceWithTheOpacityKept) {
    const GreyCase cases[] = {
        {"opaque red", 0xFFFF0000, 0xFF363636},                // 54
        {"opaque green weighs most", 0xFF00FF00, 0xFFB6B6B6},  // 182
        {"opaque blue", 0xFF0000FF, 0xFF121212},               // 18
        {"white stays white", 0xFFFFFFFF, 0xFFFFFFFF},
        {"black stays black", 0xFF000000, 0xFF000000},
        {"transparent stays transparent", 0x00000000, 0x00000000},
        // Premultiplied: half-opaque white is 0x80 in every channel, and stays so.
        {"half-opaque white", 0x80808080, 0x80808080},
        {"half-opaque red", 0x80800000, 0x801B1B1B},               // 27 = 128 × .2126
        {"a quarter-opaque orange edge", 0x40402A08, 0x402C2C2C},  // 13.6 + 30 + .6
    };
    for (const GreyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(greyPixel(c.in), c.out);
        // Never a colour brighter than its opacity allows (that would draw as a glow).
        EXPECT_LE(greyPixel(c.in) & 0xFF, greyPixel(c.in) >> 24);
    }
}

TEST(Greyscale, EveryPixelOfAPicture) {
    std::vector<std::uint32_t> pixels{0xFFFF0000, 0x00000000, 0x80808080};
    greyscale(pixels);
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{0xFF363636, 0x00000000, 0x80808080}));
}

}  // namespace
}  // namespace zv
