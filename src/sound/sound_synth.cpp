#include "sound/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zv {
namespace {

static_assert(std::atomic<std::int64_t>::is_always_lock_free);

constexpr std::size_t SINE_SIZE = 4096;

// One cycle of sine plus a guard point, so the lookup interpolates without wrapping.
const std::array<float, SINE_SIZE + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, SINE_SIZE + 1> t{};
        for (std::size_t k = 0; k <= SINE_SIZE; ++k) {
            t[k] = static_cast<float>(std::sin(2 * std::numbers::pi * k / SINE_SIZE));
        }
        return t;
    }();
    return table;
}

double sine(double phase) {
    const auto& t = sineTable();
    const double x = phase * SINE_SIZE;
    const auto k = static_cast<std::size_t>(x);
    const double frac = x - static_cast<double>(k);
    return t[k] + (t[k + 1] - t[k]) * frac;
}

// Polynomial band-limited step: softens the square's jumps, which would otherwise alias
// loudly at 2.7 and 3.7 kHz.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double square(double phase, double inc) {
    double half = phase + 0.5;
    if (half >= 1) half -= 1;
    return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, inc) - polyBlep(half, inc);
}

double triangle(double phase) {
    if (phase < 0.25) return 4 * phase;
    if (phase < 0.75) return 2 - 4 * phase;
    return 4 * phase - 4;
}

// Uniform in [-1, 1) from a fixed seed: the noise is the same every run, so two hits of one
// type always sound alike.
std::vector<float> makeNoise(int sampleRate) {
    std::vector<float> noise(static_cast<std::size_t>(std::floor(sampleRate * NOISE_SECONDS)));
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (float& x : noise) {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        const std::uint64_t bits = (state * 0x2545F4914F6CDD1Du) >> 40;  // 24 bits
        x = static_cast<float>(static_cast<double>(bits) / (1 << 23) - 1.0);
    }
    return noise;
}

}  // namespace

SoundSynth::SoundSynth(int sampleRate)
    : sampleRate_(sampleRate),
      noise_(makeNoise(sampleRate)),
      masterStep_(1 - std::exp(-1.0 / (MASTER_TIME_CONSTANT * sampleRate))) {
    sineTable();  // built here, never on the audio thread
}

std::int64_t SoundSynth::toFrames(double seconds) const {
    return std::llround(seconds * sampleRate_);
}

double SoundSynth::now() const {
    return static_cast<double>(rendered_.load(std::memory_order_acquire)) / sampleRate_;
}

bool SoundSynth::prepare(const VoiceDef& def, VoiceParams& p) const {
    const bool noise = def.source == VoiceDef::Source::noise;
    const double sr = sampleRate_;
    const auto audible = [&](double f) { return f > 0 && f < sr / 2; };
    if (def.peak <= 0) return false;
    if (!noise && (!audible(def.freq) || (def.endFreq != 0 && !audible(def.endFreq)))) {
        return false;
    }
    const double attack = def.attack > 0 ? def.attack : (noise ? NOISE_ATTACK : TONE_ATTACK);
    const double decay = std::max(def.decay, 0.0);

    p = VoiceParams{};
    p.noise = noise;
    p.wave = def.wave;
    p.offset = toFrames(std::max(def.offset, 0.0));
    p.length = toFrames(attack + decay + VOICE_TAIL);
    p.level = std::min(def.peak, PEAK_CAP);
    p.attack = attack * sr;
    p.decayEnd = (attack + decay) * sr;
    if (decay > 0) p.decayStep = std::pow(ENV_FLOOR / p.level, 1 / (decay * sr));
    // The fall starts at the first whole frame past the attack.
    p.decayStart = p.level * std::pow(p.decayStep, std::ceil(p.attack) - p.attack);

    if (noise) {
        const FilterDef& f = def.filter;
        p.filtered = f.kind != FilterDef::Kind::none;
        // A section outside (0, Nyquist) or with no bandwidth would only feed NaN to the output.
        if (p.filtered && (!audible(f.freq) || (f.kind == FilterDef::Kind::bandPass && f.q <= 0))) {
            return false;
        }
        switch (f.kind) {
            case FilterDef::Kind::none:
                break;
            case FilterDef::Kind::bandPass:
                p.coeffs = bandPass(f.freq, f.q, sr);
                break;
            case FilterDef::Kind::lowPass:
                p.coeffs = lowPass(f.freq, qFromResonanceDb(f.q), sr);
                break;
            case FilterDef::Kind::highPass:
                p.coeffs = highPass(f.freq, qFromResonanceDb(f.q), sr);
                break;
        }
    } else {
        p.inc = def.freq / sr;
        p.glides = def.endFreq > 0 && def.endFreq != def.freq && p.decayEnd > 0;
        p.endInc = p.glides ? def.endFreq / sr : p.inc;
        if (p.glides) p.incStep = std::pow(def.endFreq / def.freq, 1 / p.decayEnd);
    }
    return true;
}

bool SoundSynth::play(std::span<const VoiceDef> voices, double at) {
    if (voices.size() > MAX_GROUP) return false;
    std::array<Command, MAX_GROUP> cmds;
    std::size_t n = 0;
    for (const VoiceDef& def : voices) {
        Command& c = cmds[n];
        c.kind = Command::Kind::voice;
        c.at = toFrames(at);
        if (prepare(def, c.voice)) ++n;
    }
    return queue_.push(std::span<const Command>(cmds.data(), n));
}

bool SoundSynth::setMaster(double target, double at) {
    Command c;
    c.kind = Command::Kind::master;
    c.at = toFrames(at);
    c.master = target;
    return queue_.push(c);
}

void SoundSynth::apply(const Command& cmd, std::int64_t blockStart) {
    if (cmd.kind == Command::Kind::master) {
        if (cmd.at <= blockStart) {
            masterTarget_ = cmd.master;
        } else {
            pendingTarget_ = cmd.master;
            pendingAt_ = cmd.at;
        }
        return;
    }
    if (active_ == MAX_VOICES) {
        ++dropped_;
        return;
    }
    Voice& v = voices_[active_++];
    v.p = cmd.voice;
    // A group that arrives late starts now, offsets kept: a click cut short sounds worse than
    // one a block late.
    v.start = std::max(cmd.at, blockStart) + v.p.offset;
    v.pos = 0;
    v.phase = 0;
    v.inc = v.p.inc;
    v.decayLevel = v.p.decayStart;
    v.filter = Biquad(v.p.coeffs);
}

namespace {

// Adds n frames of a voice under its envelope; `next(k)` gives the source's sample for the
// voice's frame k. The running state lives in locals for the length of the span, each stage of
// the envelope has its own loop, and one instance per kind of source keeps choices out of the
// per-sample work.
template <typename Voice, typename Next>
void mix(Voice& v, float* out, std::int64_t n, Next next) {
    const double attack = v.p.attack, level = v.p.level, step = v.p.decayStep;
    const auto attackEnd = static_cast<std::int64_t>(std::ceil(attack));
    const auto decayEnd = static_cast<std::int64_t>(std::ceil(v.p.decayEnd));
    double decayLevel = v.decayLevel;
    std::int64_t pos = v.pos;
    const std::int64_t stop = pos + n;
    // Filtered noise can pass full scale (the click's high-pass peaks near 1.8), so the cap is
    // held on the voice's samples, not only on its envelope.
    auto add = [&](double env) {
        const double k = static_cast<double>(pos);
        *out++ += static_cast<float>(std::clamp(env * next(k), -PEAK_CAP, PEAK_CAP));
    };
    for (; pos < std::min(stop, attackEnd); ++pos) add(level * static_cast<double>(pos) / attack);
    for (; pos < std::min(stop, decayEnd); ++pos) {
        add(decayLevel);
        decayLevel *= step;
    }
    for (; pos < stop; ++pos) add(ENV_FLOOR);
    v.decayLevel = decayLevel;
    v.pos = pos;
}

// Runs a tone's oscillator over the span: `wave(phase, inc)` shapes one sample, then the phase
// steps on and, while the tone glides, so does its frequency.
template <typename Voice, typename Shape>
void mixTone(Voice& v, float* out, std::int64_t n, Shape wave) {
    double phase = v.phase, inc = v.inc;
    const double incStep = v.p.incStep, endInc = v.p.endInc, glideEnd = v.p.decayEnd;
    const bool glides = v.p.glides;
    mix(v, out, n, [&](double k) {
        const double s = wave(phase, inc);
        phase += inc;
        if (phase >= 1) phase -= 1;
        if (glides) inc = k + 1 < glideEnd ? inc * incStep : endInc;
        return s;
    });
    v.phase = phase;
    v.inc = inc;
}

}  // namespace

void SoundSynth::renderVoice(Voice& v, float* out, std::int64_t blockStart, int frames) const {
    const std::int64_t begin = std::max(v.start, blockStart) - blockStart;
    const std::int64_t end = std::min(v.start + v.p.length, blockStart + frames) - blockStart;
    if (end <= begin) return;
    float* dst = out + begin;
    const std::int64_t n = end - begin;
    if (v.p.noise) {
        // Past its end the buffer gives silence; a filter still rings out.
        const float* noise = noise_.data();
        const auto size = static_cast<double>(noise_.size());
        auto raw = [noise, size](double k) -> double {
            return k < size ? noise[static_cast<std::size_t>(k)] : 0.0;
        };
        if (v.p.filtered) {
            Biquad filter = v.filter;
            mix(v, dst, n, [&](double k) { return filter.process(raw(k)); });
            v.filter = filter;
        } else {
            mix(v, dst, n, raw);
        }
        return;
    }
    switch (v.p.wave) {
        case Wave::sine:
            mixTone(v, dst, n, [](double phase, double) { return sine(phase); });
            break;
        case Wave::square:
            mixTone(v, dst, n, square);
            break;
        case Wave::triangle:
            mixTone(v, dst, n, [](double phase, double) { return triangle(phase); });
            break;
    }
}

void SoundSynth::render(float* out, int frames) {
    const std::int64_t blockStart = rendered_.load(std::memory_order_relaxed);
    queue_.drain([&](const Command& cmd) { apply(cmd, blockStart); });

    std::fill(out, out + frames, 0.0f);
    const std::int64_t blockEnd = blockStart + frames;
    for (std::size_t n = 0; n < active_;) {
        Voice& v = voices_[n];
        if (v.start < blockEnd) renderVoice(v, out, blockStart, frames);
        if (v.start + v.p.length <= blockEnd) {
            v = voices_[--active_];  // stopped: its slot goes back to the pool
        } else {
            ++n;
        }
    }

    for (int i = 0; i < frames; ++i) {
        if (pendingAt_ >= 0 && blockStart + i >= pendingAt_) {
            masterTarget_ = pendingTarget_;
            pendingAt_ = -1;
        }
        // Summed hits can pass full scale; the output is held there rather than wrapped.
        out[i] = std::clamp(out[i] * static_cast<float>(master_), -1.0f, 1.0f);
        master_ += (masterTarget_ - master_) * masterStep_;
    }
    rendered_.store(blockEnd, std::memory_order_release);
}

}  // namespace zv
