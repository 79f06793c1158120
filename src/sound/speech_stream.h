#pragma once
// Speech on its way from the speech engine's thread to the audio thread: a fixed ring of sample
// blocks, each tagged with the utterance it belongs to. A new utterance takes a new generation
// at once (`cut`, from any thread), and the audio thread skips every block of an older one, so
// a newer utterance cuts the older mid-word without waiting for the engine to notice. Neither
// side allocates; the audio thread never waits.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace zv {

class SpeechStream {
public:
    static constexpr std::size_t BLOCK = 256;   // samples a block holds
    static constexpr std::size_t BLOCKS = 512;  // 2.7 s at 48 kHz ahead of the output
    static constexpr float GAIN = 0.8f;         // the voice's level in the mix

    SpeechStream();
    SpeechStream(const SpeechStream&) = delete;
    SpeechStream& operator=(const SpeechStream&) = delete;

    // --- any thread ---
    // Starts a new utterance: whatever is queued or playing stops. Returns its generation.
    std::uint32_t cut() { return generation_.fetch_add(1, std::memory_order_acq_rel) + 1; }
    std::uint32_t generation() const { return generation_.load(std::memory_order_acquire); }

    // --- the speech engine's thread (one producer) ---
    // Queues as many of `samples` (already at the output's rate) as fit, for utterance
    // `generation`, and returns how many: the caller waits and offers the rest again. Samples
    // of an utterance that was cut are taken and dropped.
    std::size_t push(std::uint32_t generation, std::span<const float> samples);

    // --- the audio thread ---
    // Adds the current utterance's samples to `out`, holding the sum to [-1, 1].
    void mixInto(float* out, int frames);

    // Samples queued and samples mixed since the start.
    std::uint64_t produced() const { return produced_.load(std::memory_order_relaxed); }
    std::uint64_t played() const { return played_.load(std::memory_order_relaxed); }

private:
    struct Block {
        std::uint32_t generation = 0;
        std::uint32_t count = 0;
    };
    struct Free {
        void operator()(float* p) const { std::free(p); }
    };

    float* samplesOf(std::size_t block) const { return samples_.get() + block * BLOCK; }

    std::array<Block, BLOCKS> blocks_{};
    // The blocks' samples, 512 KiB, apart from their heads and from calloc: pages the kernel
    // gives only once written, so a learner who never turns the voice on never pays for them.
    std::unique_ptr<float[], Free> samples_;
    alignas(64) std::atomic<std::size_t> head_{0};  // next block to read
    alignas(64) std::atomic<std::size_t> tail_{0};  // next block to write
    alignas(64) std::atomic<std::uint32_t> generation_{0};
    std::atomic<std::uint64_t> produced_{0};
    std::atomic<std::uint64_t> played_{0};
    std::size_t readPos_ = 0;  // audio thread: samples of the head block already mixed
};

// Turns a stream of 16-bit samples at one rate into float samples at another, by linear
// interpolation across block boundaries. Speech has little above 5 kHz, so no filter is needed
// going up from the engine's 22 050 Hz.
class Resampler {
public:
    Resampler(int fromRate, int toRate);

    // Appends the samples `in` gives at the output rate to `out` (cleared first). Positions are
    // counted in whole numbers, so any split of the input into blocks gives the same output.
    void process(std::span<const std::int16_t> in, std::vector<float>& out);

private:
    const std::int64_t from_, to_;
    std::int64_t consumed_ = 0;  // input samples of the blocks before
    std::int64_t next_ = 0;  // the next output sample: at input position next_ × from / to − 1
    float previous_ = 0;     // the last input sample of the block before (silence at first)
};

}  // namespace zv
