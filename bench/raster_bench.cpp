// The rasters the window asks its image provider for while it starts: the home screen's drop
// shadows (the stat cards, both layers of the default dark theme), the two page glows and the
// woven band at the default window's width. They are made on the image loader thread before the
// home screen settles, so a whole start's set must cost a few milliseconds.
#include <benchmark/benchmark.h>

#include "look/themes.h"

namespace zv {
namespace {

// The default window is 1100 wide; the band's width is asked for in steps of 512.
constexpr int DECO_WIDTH = 1536;
constexpr int GLOW_DIAMETER = 128;  // as the program makes them
// A stat card: wider and higher than the least patch of the near layer, narrower than the far.
constexpr int CARD_W = 240, CARD_H = 70, CARD_RADIUS = 14;

const ThemeBlock& startBlock() {
    return themeBlock("atlas", "dark");
}

Raster shadowFor(const DropShadow& s, int w, int h, int radius) {
    return renderShadow(shadowPatch(w, h, radius, s.blur), radius, s.blur, s.color);
}

void startImages(benchmark::State& state) {
    const ThemeBlock& block = startBlock();
    for (auto _ : state) {
        for (const DropShadow& s : block.shadows) {
            benchmark::DoNotOptimize(shadowFor(s, CARD_W, CARD_H, CARD_RADIUS));
        }
        for (const Glow& g : block.glows) {
            benchmark::DoNotOptimize(renderGlow(g.color, GLOW_DIAMETER));
        }
        benchmark::DoNotOptimize(renderDecoPattern(block, DECO_WIDTH, DECO_HEIGHT));
    }
}
BENCHMARK(startImages)->Unit(benchmark::kMillisecond);

// The far layer alone: the widest blur any theme uses.
void shadowFarLayer(benchmark::State& state) {
    const DropShadow& far = startBlock().shadows[1];
    for (auto _ : state) benchmark::DoNotOptimize(shadowFor(far, CARD_W, CARD_H, CARD_RADIUS));
}
BENCHMARK(shadowFarLayer)->Unit(benchmark::kMillisecond);

void glow(benchmark::State& state) {
    const Glow& g = startBlock().glows[0];
    for (auto _ : state) benchmark::DoNotOptimize(renderGlow(g.color, GLOW_DIAMETER));
}
BENCHMARK(glow)->Unit(benchmark::kMillisecond);

// Every theme's band: their patterns differ in kind (slanted hard stripes, smooth ripples, dots).
void decoPattern(benchmark::State& state) {
    const ThemeBlock& block = themeBlocks()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(renderDecoPattern(block, DECO_WIDTH, DECO_HEIGHT));
    state.SetLabel(std::string(block.theme));
}
BENCHMARK(decoPattern)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv
