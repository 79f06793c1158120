#pragma once
// The key-sound synthesiser: voices scheduled on the interface thread against the audio clock,
// rendered into float blocks on the audio thread.
//
// The audio thread owns everything it touches while rendering: a fixed pool of voices, the
// noise buffer and the master stage, all made before the first block. The interface thread
// reaches it only through a lock-free ring of commands and one atomic frame counter, so
// rendering never waits, never locks and never allocates.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "sound/sound_biquad.h"
#include "sound/sound_queue.h"

namespace zv {

enum class Wave : std::uint8_t { sine, square, triangle };

struct FilterDef {
    enum class Kind : std::uint8_t { none, bandPass, lowPass, highPass };
    Kind kind = Kind::none;
    double freq = 0;
    double q = 0;  // band-pass: linear Q; low- and high-pass: resonance in dB
};

// One short-lived source with its own envelope. Times in seconds, frequencies in hertz.
struct VoiceDef {
    enum class Source : std::uint8_t { tone, noise };
    Source source = Source::tone;
    double offset = 0;  // from the time the voice group is played at
    Wave wave = Wave::sine;
    double freq = 0;
    double endFreq = 0;  // 0: no glide
    FilterDef filter;
    double peak = 0;
    double attack = 0;  // 0 takes the default of the source
    double decay = 0;
};

inline constexpr double PEAK_CAP = 0.5;      // no voice is louder at the master's input
inline constexpr double ENV_FLOOR = 0.0001;  // where every decay ends
inline constexpr double VOICE_TAIL = 0.02;   // a voice stops this long after its decay
inline constexpr double TONE_ATTACK = 0.001;
inline constexpr double NOISE_ATTACK = 0.0005;
inline constexpr double NOISE_SECONDS = 0.25;
inline constexpr double MASTER_TIME_CONSTANT = 0.01;

class SoundSynth {
public:
    // Voices alive at once. A hit is two or three voices of at most 0.143 s, so even the fastest
    // typing keeps a few dozen alive; a voice that finds the pool full is dropped.
    static constexpr std::size_t MAX_VOICES = 256;
    static constexpr std::size_t QUEUE_SIZE = 1024;
    static constexpr std::size_t MAX_GROUP = 8;  // voices one play() call may carry

    explicit SoundSynth(int sampleRate);
    SoundSynth(const SoundSynth&) = delete;
    SoundSynth& operator=(const SoundSynth&) = delete;

    int sampleRate() const { return sampleRate_; }

    // --- interface thread ---
    // The audio clock: the time of the next sample to be rendered.
    double now() const;
    // Plays `voices` at time `at`, each after its own offset. The group stays together: if it
    // reaches the audio thread after `at`, it starts at once, offsets kept. False (and silent)
    // when the ring is full.
    bool play(std::span<const VoiceDef> voices, double at);
    // The master level approaches `target` from time `at` with MASTER_TIME_CONSTANT.
    bool setMaster(double target, double at);

    // --- audio thread ---
    void render(float* out, int frames);
    // For tests and diagnostics; read them only where no block is being rendered.
    double masterGain() const { return master_; }
    std::size_t activeVoices() const { return active_; }
    std::uint64_t droppedVoices() const { return dropped_; }

    std::span<const float> noiseBuffer() const { return noise_; }

private:
    // A voice worked out in frames on the interface thread, so the audio thread only counts.
    struct VoiceParams {
        bool noise = false;
        Wave wave = Wave::sine;
        bool filtered = false;
        bool glides = false;
        std::int64_t offset = 0;
        std::int64_t length = 0;  // frames until the voice stops
        double level = 0;         // capped peak
        double attack = 0;        // frames, fractional
        double decayEnd = 0;      // attack + decay, frames
        double decayStep = 1;     // per-frame factor of the exponential fall
        double decayStart = 0;    // level at the first frame of the fall
        double inc = 0;           // cycles per frame at the start
        double incStep = 1;       // per-frame factor of the glide
        double endInc = 0;
        BiquadCoeffs coeffs;
    };
    struct Command {
        enum class Kind : std::uint8_t { voice, master } kind = Kind::voice;
        std::int64_t at = 0;  // frame
        double master = 0;
        VoiceParams voice;
    };
    struct Voice {
        VoiceParams p;
        std::int64_t start = 0;
        std::int64_t pos = 0;  // frames played
        double phase = 0;
        double inc = 0;
        double decayLevel = 0;
        Biquad filter;
    };

    bool prepare(const VoiceDef& def, VoiceParams& p) const;
    void apply(const Command& cmd, std::int64_t blockStart);
    void renderVoice(Voice& v, float* out, std::int64_t blockStart, int frames) const;
    std::int64_t toFrames(double seconds) const;

    const int sampleRate_;
    const std::vector<float> noise_;
    SpscQueue<Command, QUEUE_SIZE> queue_;
    alignas(64) std::atomic<std::int64_t> rendered_{0};

    // Audio thread only.
    std::array<Voice, MAX_VOICES> voices_{};
    std::size_t active_ = 0;  // voices_[0, active_) play
    std::uint64_t dropped_ = 0;
    double master_ = 0;
    double masterTarget_ = 0;
    double pendingTarget_ = 0;
    std::int64_t pendingAt_ = -1;  // frame of a target not yet due, or -1
    const double masterStep_;      // 1 - e^(-1 / (time constant × rate))
};

}  // namespace zv
