#include "sound/speech_stream.h"

#include <algorithm>
#include <cmath>

namespace zv {

std::size_t SpeechStream::push(std::uint32_t generation, std::span<const float> samples) {
    if (generation != this->generation()) return samples.size();  // cut: nobody will hear it
    std::size_t done = 0;
    std::size_t tail = tail_.load(std::memory_order_relaxed);
    const std::size_t head = head_.load(std::memory_order_acquire);
    while (done < samples.size() && tail - head < BLOCKS) {
        Block& block = blocks_[tail & (BLOCKS - 1)];
        const std::size_t n = std::min(BLOCK, samples.size() - done);
        block.generation = generation;
        block.count = static_cast<std::uint32_t>(n);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(done), n, block.samples.begin());
        done += n;
        ++tail;
    }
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
        const Block& block = blocks_[head & (BLOCKS - 1)];
        if (block.generation != current) {  // an utterance that was cut
            ++head;
            readPos_ = 0;
            continue;
        }
        const std::size_t n =
            std::min<std::size_t>(block.count - readPos_, static_cast<std::size_t>(frames - k));
        for (std::size_t j = 0; j < n; ++j, ++k) {
            out[k] = std::clamp(out[k] + block.samples[readPos_ + j] * GAIN, -1.0f, 1.0f);
        }
        readPos_ += n;
        mixed += n;
        if (readPos_ == block.count) {
            ++head;
            readPos_ = 0;
        }
    }
    head_.store(head, std::memory_order_release);
    if (mixed) played_.fetch_add(mixed, std::memory_order_relaxed);
}

Resampler::Resampler(int fromRate, int toRate)
    : step_(static_cast<double>(fromRate) / static_cast<double>(toRate)) {}

void Resampler::process(std::span<const std::int16_t> in, std::vector<float>& out) {
    out.clear();
    if (in.empty()) return;
    constexpr float SCALE = 1.0f / 32768.0f;
    // pos_ counts from the previous block's last sample (index -1 of this one).
    const auto at = [&](std::ptrdiff_t k) { return k < 0 ? previous_ : in[k] * SCALE; };
    const auto last = static_cast<double>(in.size() - 1);
    double pos = pos_ - 1;  // in this block's indices
    out.reserve(static_cast<std::size_t>((last - pos) / step_) + 2);
    while (pos <= last) {
        const auto k = static_cast<std::ptrdiff_t>(std::floor(pos));
        const double frac = pos - static_cast<double>(k);
        const float a = at(k);
        const float b = k + 1 <= static_cast<std::ptrdiff_t>(last) ? at(k + 1) : a;
        out.push_back(a + static_cast<float>(frac) * (b - a));
        pos += step_;
    }
    pos_ = pos - last;  // from this block's last sample
    previous_ = in.back() * SCALE;
}

}  // namespace zv
