#include "look/greyscale.h"

namespace zv {

std::uint32_t greyPixel(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    const std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // 0.2126, 0.7152, 0.0722 in 1/10000, rounded half up; never above the opacity, since each
    // channel is at most the opacity and the weights add up to one.
    const std::uint32_t y = (2126 * r + 7152 * g + 722 * b + 5000) / 10000;
    return (a << 24) | (y << 16) | (y << 8) | y;
}

void greyscale(std::span<std::uint32_t> pixels) {
    for (std::uint32_t& p : pixels) p = greyPixel(p);
}

}  // namespace zv
