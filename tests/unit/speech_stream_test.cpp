// The speech stream between the speech engine's thread and the audio thread, and the resampler
// that brings the engine's samples to the output's rate.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "sound/speech_stream.h"

namespace zv {
namespace {

// The buffer starts at zero, so what comes back is the stream's own share; mixInto adds to
// whatever the buffer already holds.
std::vector<float> mixed(SpeechStream& stream, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), 0.0f);
    stream.mixInto(out.data(), frames);
    return out;
}

std::vector<float> filled(std::size_t n, float value) {
    return std::vector<float>(n, value);
}

TEST(SpeechStream, PlaysTheQueuedSamplesAtItsLevelAndCountsThem) {
    SpeechStream stream;
    // The number cut returns marks the new utterance, and push has to carry it for its samples to
    // be played.
    const std::uint32_t gen = stream.cut();
    EXPECT_EQ(stream.push(gen, filled(300, 0.5f)), 300u);
    const auto out = mixed(stream, 400);
    for (std::size_t k = 0; k < 300; ++k) ASSERT_FLOAT_EQ(out[k], 0.5f * SpeechStream::GAIN) << k;
    for (std::size_t k = 300; k < 400; ++k) ASSERT_EQ(out[k], 0.0f) << k;
    EXPECT_EQ(stream.produced(), 300u);
    EXPECT_EQ(stream.played(), 300u);
}

TEST(SpeechStream, ANewerUtteranceCutsTheOlderMidBlock) {
    SpeechStream stream;
    const std::uint32_t first = stream.cut();
    stream.push(first, filled(1000, 0.25f));
    mixed(stream, 100);  // the first utterance is playing, inside its first block

    const std::uint32_t second = stream.cut();
    // The stale push reports its full count, so a caller that offers the remainder again has none
    // left to offer.
    EXPECT_EQ(stream.push(first, filled(500, 0.25f)), 500u) << "taken, and dropped";
    stream.push(second, filled(200, -0.5f));
    const auto out = mixed(stream, 300);
    for (std::size_t k = 0; k < 200; ++k) ASSERT_FLOAT_EQ(out[k], -0.5f * SpeechStream::GAIN) << k;
    for (std::size_t k = 200; k < 300; ++k) ASSERT_EQ(out[k], 0.0f) << k;
    EXPECT_EQ(stream.produced(), 1200u) << "the stale push made nothing";
    // 100 samples of the first utterance and 200 of the second; the 900 that the cut discarded do
    // not count as played.
    EXPECT_EQ(stream.played(), 300u);

    // A cut with nothing after it is silence.
    stream.push(second, filled(50, 0.5f));
    stream.cut();
    EXPECT_EQ(mixed(stream, 64), filled(64, 0.0f));
}

TEST(SpeechStream, AFullRingTakesWhatFitsAndTheRestLater) {
    SpeechStream stream;
    const std::uint32_t gen = stream.cut();
    const std::size_t room = SpeechStream::BLOCK * SpeechStream::BLOCKS;
    EXPECT_EQ(stream.push(gen, filled(room + 1000, 0.1f)), room);
    EXPECT_EQ(stream.push(gen, filled(10, 0.1f)), 0u);
    // Playing one whole block makes room for one block, so the next push of 1000 samples is taken
    // only in part.
    mixed(stream, static_cast<int>(SpeechStream::BLOCK));
    EXPECT_EQ(stream.push(gen, filled(1000, 0.1f)), SpeechStream::BLOCK);
}

TEST(SpeechStream, TheMixIsHeldToFullScale) {
    SpeechStream stream;
    const std::uint32_t gen = stream.cut();
    stream.push(gen, filled(4, 1.0f));
    std::vector<float> out = {0.9f, -0.9f, 0.0f, 0.5f};
    // 0.9 plus the sample at GAIN passes full scale and is held at 1.0, while -0.9 plus the same
    // stays in range and shows the plain sum.
    stream.mixInto(out.data(), 4);
    EXPECT_EQ(out[0], 1.0f);
    EXPECT_FLOAT_EQ(out[1], -0.9f + SpeechStream::GAIN);
    EXPECT_LE(out[3], 1.0f);
}

TEST(Resampler, DoublingInterpolatesHalfwayAcrossBlocks) {
    Resampler twice(1, 2);
    std::vector<float> out;
    const std::int16_t first[] = {16384, -16384};
    // 16384 / 32768 is 0.5, so the two samples become 0.5 and -0.5.
    twice.process(first, out);
    // From the silence before the first sample: 0, halfway, the sample, halfway, the sample.
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.0f, -0.5f}));
    const std::int16_t second[] = {0};
    // process replaces what out held. The first value, -0.25, lies halfway between the -0.5
    // remembered from the last call and the new 0.
    twice.process(second, out);
    EXPECT_EQ(out, (std::vector<float>{-0.25f, 0.0f})) << "carried on from the block before";
}

TEST(Resampler, BlocksOfAnySizeGiveTheSameStreamAtTheOutputRate) {
    std::vector<std::int16_t> input(22050);
    for (std::size_t k = 0; k < input.size(); ++k) {
        // The values stay within -10000 to 9999, which fits 16 bits, and jump between neighbours,
        // so a slip in position shows up.
        input[k] = static_cast<std::int16_t>((k * 7919) % 20000 - 10000);
    }
    Resampler whole(22050, 48000);
    std::vector<float> expected;
    whole.process(input, expected);
    // 22050 samples at 22050 Hz are one second, hence about 48000 at the output; the tolerance
    // covers the ends.
    EXPECT_NEAR(static_cast<double>(expected.size()), 48000.0, 2.0);

    Resampler pieces(22050, 48000);
    std::vector<float> joined, out;
    std::size_t at = 0;
    // The sizes run 1, 4, 13, 40, 121, 364, 72 and so on: never zero, so the loop ends, and never
    // above 1021.
    for (std::size_t size = 1; at < input.size(); size = size * 3 % 1021 + 1) {
        const std::size_t n = std::min(size, input.size() - at);
        pieces.process(std::span<const std::int16_t>(input.data() + at, n), out);
        joined.insert(joined.end(), out.begin(), out.end());
        at += n;
    }
    // The sizes must agree before the loop below, which indexes both vectors by the length of one.
    ASSERT_EQ(joined.size(), expected.size());
    for (std::size_t k = 0; k < joined.size(); ++k) ASSERT_NEAR(joined[k], expected[k], 1e-6) << k;
}

}  // namespace
}  // namespace zv
