#pragma once
// Greyscale of premultiplied ARGB pixels, for pictures the views show without colour (the icon
// of an award still locked). Each pixel keeps its opacity; its colour becomes its luminance with
// the Rec. 709 weights, the weights of a full greyscale filter.

#include <cstdint>
#include <span>

namespace zv {

// One premultiplied 0xAARRGGBB pixel. Premultiplied values scale with the opacity, and so does
// their weighted sum, so no division is needed.
std::uint32_t greyPixel(std::uint32_t argb);

void greyscale(std::span<std::uint32_t> pixels);

}  // namespace zv
