// The key sounds' render cost on the audio thread: one 10 ms block with 50 voices sounding at
// once, a pile-up well past the fastest typing. A block must cost a small fraction of its 10 ms.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "sound/sound.h"

namespace zv {
namespace {

constexpr int RATE = Sound::SAMPLE_RATE;
constexpr int BLOCK = RATE / 100;
constexpr std::size_t VOICES = 50;

// Fifty voices drawn round-robin from every sound the module makes, all starting together.
void playFifty(SoundSynth& synth) {
    std::vector<VoiceDef> pool;
    for (std::string_view type : SOUND_TYPES) {
        for (const VoiceDef& v : hitVoices(type)) pool.push_back(v);
    }
    for (auto group : {errorBuzz(), successMotif(), failureMotif(), bellVoices()}) {
        for (const VoiceDef& v : group) pool.push_back(v);
    }
    for (std::size_t k = 0; k < VOICES; ++k) {
        VoiceDef v = pool[k % pool.size()];
        v.offset = 0;
        synth.play(std::span(&v, 1), synth.now());
    }
}

// Steady state: the block after the voices arrived, all fifty still sounding.
void renderBlockFiftyVoices(benchmark::State& state) {
    std::vector<float> out(BLOCK);
    std::optional<SoundSynth> synth;
    for (auto _ : state) {
        state.PauseTiming();
        synth.emplace(RATE);
        synth->setMaster(masterLevel(70), 0);
        playFifty(*synth);
        synth->render(out.data(), BLOCK);
        if (synth->activeVoices() != VOICES) state.SkipWithError("voices ended early");
        state.ResumeTiming();
        synth->render(out.data(), BLOCK);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = static_cast<double>(VOICES);
}
BENCHMARK(renderBlockFiftyVoices);

// The block in which fifty voices arrive: taking them from the ring and setting them up too.
void renderBlockFiftyArriving(benchmark::State& state) {
    std::vector<float> out(BLOCK);
    std::optional<SoundSynth> synth;
    for (auto _ : state) {
        state.PauseTiming();
        synth.emplace(RATE);
        synth->setMaster(masterLevel(70), 0);
        playFifty(*synth);
        state.ResumeTiming();
        synth->render(out.data(), BLOCK);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(renderBlockFiftyArriving);

}  // namespace
}  // namespace zv
