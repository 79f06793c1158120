/*
 * Carries float samples through a ring to the mixer, and turns 16-bit input into floats at another
 * rate. push fills blocks and publishes them by advancing tail_; mixInto drains them and hands the
 * slots back by advancing head_. Each index is written by one side alone, so neither needs a lock.
 * Resampler keeps its position between calls, so one instance serves one continuous stream.
 */
#include "sound/speech_stream.h"

#include <algorithm>
#include <new>

namespace zv {

SpeechStream::SpeechStream()
    : samples_(static_cast<float*>(std::calloc(BLOCKS * BLOCK, sizeof(float)))) {
    // calloc reports failure as null, so it is turned into the exception new would throw.
    if (!samples_) throw std::bad_alloc();
}

std::size_t SpeechStream::push(std::uint32_t generation, std::span<const float> samples) {
    if (generation != this->generation()) return samples.size();  // cut: nobody will hear it
    std::size_t done = 0;
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t head = head_.load(std::memory_order_acquire);
    // The indices are masked only on access, so tail - head counts the blocks in use. A stale head
    // can only understate the room.
    while (done < samples.size() && tail - head < BLOCKS) {
        const std::size_t at = tail & (BLOCKS - 1);
        Block& block = blocks_[at];
        // 600 samples fill blocks of 256, 256 and 88; the short one still takes a whole slot.
        const std::size_t n = std::min(BLOCK, samples.size() - done);
        block.generation = generation;
        block.count = static_cast<std::uint32_t>(n);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(done), n, samplesOf(at));
        done += n;
        ++tail;
    }
    // Release pairs with the acquire in mixInto: a reader that sees the new tail also sees the
    // blocks' contents.
    tail_.store(tail, std::memory_order_release);
    produced_.fetch_add(done, std::memory_order_relaxed);
    return done;
}

void SpeechStream::mixInto(float* out, int frames) {
    const std::uint32_t current = generation_.load(std::memory_order_acquire);
    std::size_t head = head_.load(std::memory_order_relaxed);
    const std::size_t tail = tail_.load(std::memory_order_acquire);
    std::size_t mixed = 0;
    int k = 0;
    while (head != tail && k < frames) {
        const std::size_t at = head & (BLOCKS - 1);
        const Block& block = blocks_[at];
        if (block.generation != current) {  // an utterance that was cut
            ++head;
            // A cut can come mid-block, and the next block must be read from its first sample.
            readPos_ = 0;
            continue;
        }
        const std::size_t n =
            std::min<std::size_t>(block.count - readPos_, static_cast<std::size_t>(frames - k));
        for (std::size_t j = 0; j < n; ++j, ++k) {
            out[k] = std::clamp(out[k] + samplesOf(at)[readPos_ + j] * GAIN, -1.0f, 1.0f);
        }
        readPos_ += n;
        mixed += n;
        if (readPos_ == block.count) {
            ++head;
            readPos_ = 0;
        }
    }
    // Stored after the samples are read, since push may then overwrite these slots.
    head_.store(head, std::memory_order_release);
    if (mixed) played_.fetch_add(mixed, std::memory_order_relaxed);
}

Resampler::Resampler(int fromRate, int toRate) : from_(fromRate), to_(toRate) {}

void Resampler::process(std::span<const std::int16_t> in, std::vector<float>& out) {
    out.clear();
    if (in.empty()) return;
    constexpr float SCALE = 1.0f / 32768.0f;
    const auto end = consumed_ + static_cast<std::int64_t>(in.size());
    // Input sample `g` counted from the start: the block's, or the one before it.
    const auto sample = [&](std::int64_t g) {
        return g < consumed_ ? previous_ : static_cast<float>(in[g - consumed_]) * SCALE;
    };
    for (;;) {
        // The offset of one keeps this non-negative. Going from rate 1 to 2, a first block of one
        // sample x gives 0, x/2 and x; the next output waits for more input.
        const std::int64_t scaled = next_ * from_;  // (position + 1) × to
        const std::int64_t k = scaled / to_ - 1;    // the input sample at or before it
        const std::int64_t rem = scaled % to_;
        // Past the block, or between its last sample and the next block's first.
        if (k > end - 1 || (k == end - 1 && rem != 0)) break;
        const float a = sample(k);
        const float b = rem != 0 ? sample(k + 1) : a;
        out.push_back(a + (b - a) * static_cast<float>(rem) / static_cast<float>(to_));
        ++next_;
    }
    // Set after the loop, which still reads the older value.
    previous_ = static_cast<float>(in.back()) * SCALE;
    consumed_ = end;
}

}  // namespace zv
