// The key sounds, rendered offline through a fake output that the tests pull by hand. Levels,
// lengths and frequencies are measured on the rendered samples, not read back from the tables.

#include "sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "alloc_counter.h"
#include "fakes.h"

namespace zv {
namespace {

constexpr int RATE = Sound::SAMPLE_RATE;

// Rounds to the nearest frame instead of truncating, because products such as 0.143 * 48000 may
// land just below the whole number in floating point. Expected lengths in these tests are compared
// to within one frame, so a truncated count would eat up that margin.
std::size_t frames(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * RATE));
}

// Output that makes no progress by itself: samples are produced only inside pull(), on the test's
// own thread. Time for the synthesiser therefore advances exactly by the frames a test asks for,
// and no test has to sleep or synchronise.
class FakeDevice final : public AudioDevice {
public:
    bool open(int sampleRate, int blockFrames, RenderFn fn) override {
        // Counted before the availability check, so a refused attempt shows up too. The tests for
        // a missing output rely on this to prove that opening is tried once and not repeated.
        ++opens;
        if (!available) return false;
        rate = sampleRate;
        block = blockFrames;
        render = std::move(fn);
        return true;
    }
    State state() const override { return current; }
    void resume() override {
        // Counts the request whether or not it succeeds. A test can refuse the resume through
        // `resumable` and still see that it was asked for.
        ++resumes;
        if (current == State::suspended && resumable) current = State::running;
    }

    // Renders `seconds` of output the way the device thread would, block by block.
    std::vector<float> pull(double seconds) {
        // Starts out as zeros, so an output that was not opened yields the full length of silence
        // rather than an empty vector.
        std::vector<float> out(frames(seconds));
        if (!render) return out;
        // The last block may be shorter than the rest: with blocks of 512, a pull of 960 frames
        // renders 512 and then 448. `block` has to be positive or the loop would not move on;
        // open() sets it together with `render`, which was checked just above.
        for (std::size_t at = 0; at < out.size(); at += static_cast<std::size_t>(block)) {
            const auto n = std::min(out.size() - at, static_cast<std::size_t>(block));
            render(out.data() + at, static_cast<int>(n));
        }
        return out;
    }

    bool available = true;
    bool resumable = true;
    State current = State::running;
    int opens = 0, resumes = 0;
    int rate = 0, block = 0;
    RenderFn render;
};

// Wires a Sound to a loaded store and a fake output. With the default arguments the output is
// already open when the constructor returns; `gesture = false` leaves it unopened for the tests
// about opening, and `withOutput = false` makes every attempt to open fail.
struct SoundRig {
    explicit SoundRig(bool withOutput = true, bool gesture = true) {
        // Has to precede the gesture below, which is what makes Sound try to open the device.
        device->available = withOutput;
        store.load();
        sound.init(store);
        if (gesture) sound.userGesture();
    }

    // A reference into the live document, so a test changes a setting by assigning to it and the
    // next call on `sound` sees the new value.
    Json& settings() { return store.data["settings"]["sound"]; }
    std::vector<float> pull(double seconds) { return device->pull(seconds); }

    MemoryStorage storage;
    MemoryLog log;
    Store store{storage, log};
    std::unique_ptr<FakeDevice> owned = std::make_unique<FakeDevice>();
    // Members are initialised in declaration order, so this pointer is taken before `owned` is
    // moved into `sound` on the next line. Declared after `sound`, it would be null.
    FakeDevice* device = owned.get();
    Sound sound{std::move(owned)};
};

// What a single call sounds like at `volume`, from the moment of the call.
std::vector<float> render(std::string_view type, double seconds,
                          const std::function<void(Sound&)>& call, double volume = 100) {
    SoundRig rig;
    // The settings are written before the call, and nothing is pulled until after it, so sample 0
    // of the result is the moment of the call. At the default volume of 100 the master settles at
    // 0.6, not at 1.
    rig.settings()["type"] = std::string(type);
    rig.settings()["volume"] = volume;
    call(rig.sound);
    return rig.pull(seconds);
}

// Looks at the half-open range [from, to), with `to` clipped to the length; the default covers the
// whole signal. An empty range gives 0.
float peak(const std::vector<float>& x, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

bool silent(const std::vector<float>& x) {
    // An exact comparison on purpose: one sample that differs from zero, however faint, counts as
    // sound. That is stricter than inaudible and catches voices left running at the envelope's
    // floor.
    return peak(x) == 0.0f;
}

// Both `from` and the result are indices into the whole signal, so a caller can continue a search
// from an earlier result.
std::optional<std::size_t> firstSound(const std::vector<float>& x, std::size_t from = 0) {
    for (std::size_t i = from; i < x.size(); ++i) {
        if (x[i] != 0) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> lastSound(const std::vector<float>& x) {
    // The test uses the old value and the body the decremented one, so the loop visits size - 1
    // down to 0 without the unsigned index wrapping in the body. An empty signal returns nullopt.
    for (std::size_t i = x.size(); i-- > 0;) {
        if (x[i] != 0) return i;
    }
    return std::nullopt;
}

// Where the signal crosses zero, in fractional samples.
std::vector<double> zeroCrossings(const std::vector<float>& x, std::size_t from, std::size_t to) {
    std::vector<double> at;
    for (std::size_t i = from + 1; i < std::min(to, x.size()); ++i) {
        const double a = x[i - 1], b = x[i];
        // Zero counts as positive, so a sample lying exactly on zero is not reported twice. The
        // position is interpolated on a straight line: -0.2 at index 9 and 0.6 at index 10 cross
        // at 9 + 0.2 / 0.8 = 9.25. The two signs differ, so a - b cannot be zero.
        if ((a < 0 && b >= 0) || (a >= 0 && b < 0)) at.push_back(i - 1 + a / (a - b));
    }
    return at;
}

// The mean frequency between the first and last zero crossing in [from, to).
double frequency(const std::vector<float>& x, std::size_t from, std::size_t to) {
    const auto c = zeroCrossings(x, from, to);
    // One crossing spans no time, and dividing by it would be meaningless; 0 then fails any
    // comparison with a real pitch.
    if (c.size() < 2) return 0;
    // n crossings enclose n - 1 half cycles. Eleven crossings spread over 2400 samples at 48000 Hz
    // are 5 cycles in 0.05 s, so 100 Hz. Because the crossings are fractional, a short window
    // still resolves the pitch finely.
    return (c.size() - 1) / (2 * (c.back() - c.front()) / RATE);
}

// The amplitude of the component at `freq` over [from, to).
double componentAt(const std::vector<float>& x, std::size_t from, std::size_t to, double freq) {
    // A Fourier sum at a single frequency. The factor 2 below restores the amplitude of a real
    // sine, whose energy is split between the positive and negative frequency. A window of 0.02 s
    // separates tones roughly 50 Hz apart, which is enough for the notes compared here. `to` is
    // not clipped and must lie within the signal.
    std::complex<double> sum;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(x[i]) *
               std::polar(1.0, -2 * std::numbers::pi * freq * static_cast<double>(i) / RATE);
    }
    return 2 * std::abs(sum) / static_cast<double>(to - from);
}

// ---- filters

struct FilterCase {
    FilterDef::Kind kind;
    double f0, q, rate;
};

// The cookbook's unnormalised b0, b1, b2, a0, a1, a2.
std::array<double, 6> cookbook(const FilterCase& c) {
    // A second, independent statement of the formulas to compare the production code against. For
    // the 3200 Hz band-pass with Q 2.4 at 48000 Hz, w0 is 0.419 and alpha 0.407 / 4.8 = 0.0847, so
    // b0 / a0 is 0.0847 / 1.0847 = 0.078.
    const double w0 = 2 * std::numbers::pi * c.f0 / c.rate;
    const double cw = std::cos(w0), alpha = std::sin(w0) / (2 * c.q);
    switch (c.kind) {
        case FilterDef::Kind::bandPass:
            return {alpha, 0, -alpha, 1 + alpha, -2 * cw, 1 - alpha};
        case FilterDef::Kind::lowPass:
            return {(1 - cw) / 2, 1 - cw, (1 - cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
        case FilterDef::Kind::highPass:
            return {(1 + cw) / 2, -(1 + cw), (1 + cw) / 2, 1 + alpha, -2 * cw, 1 - alpha};
        case FilterDef::Kind::none:
            break;
    }
    return {};
}

// Picks the production function for the case; its result is already divided by a0, unlike that of
// cookbook().
BiquadCoeffs coeffsFor(const FilterCase& c) {
    switch (c.kind) {
        case FilterDef::Kind::bandPass:
            return bandPass(c.f0, c.q, c.rate);
        case FilterDef::Kind::lowPass:
            return lowPass(c.f0, c.q, c.rate);
        case FilterDef::Kind::highPass:
            return highPass(c.f0, c.q, c.rate);
        case FilterDef::Kind::none:
            break;
    }
    return {};
}

// Magnitude of the transfer function on the unit circle. The leading 1.0 in the denominator is the
// normalised a0. At 0 Hz z1 is 1 and at half the sample rate it is -1, which is how the tests
// reach both ends of the band.
double gainAt(const BiquadCoeffs& c, double freq, double rate) {
    const auto z1 = std::polar(1.0, -2 * std::numbers::pi * freq / rate);
    const auto z2 = z1 * z1;
    return std::abs((c.b0 + c.b1 * z1 + c.b2 * z2) / (1.0 + c.a1 * z1 + c.a2 * z2));
}

TEST(SoundFilter, ResonanceInDecibelsBecomesLinearQ) {
    // Decibels become a linear factor as 10^(dB / 20): 0.9 dB gives 10^0.045 = 1.109, and 0 dB
    // gives exactly 1.
    EXPECT_NEAR(qFromResonanceDb(0.9), 1.109, 0.0005);
    EXPECT_NEAR(qFromResonanceDb(1), 1.122, 0.0005);
    EXPECT_DOUBLE_EQ(qFromResonanceDb(0), 1);
}

TEST(SoundFilter, CookbookSectionsForTheKeySounds) {
    // The typewriter's band-pass, the thock's low-pass and the click's high-pass, at the rate
    // we render and at CD rate.
    std::vector<FilterCase> cases;
    for (double rate : {48000.0, 44100.0}) {
        cases.push_back({FilterDef::Kind::bandPass, 3200, 2.4, rate});
        cases.push_back({FilterDef::Kind::lowPass, 480, qFromResonanceDb(0.9), rate});
        cases.push_back({FilterDef::Kind::highPass, 3400, qFromResonanceDb(1), rate});
    }
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.kind) << " " << c.f0 << " Hz at " << c.rate);
        const auto [b0, b1, b2, a0, a1, a2] = cookbook(c);
        const BiquadCoeffs got = coeffsFor(c);
        // The reference is divided by its a0 here, since BiquadCoeffs has no field for it.
        EXPECT_NEAR(got.b0, b0 / a0, 1e-12);
        EXPECT_NEAR(got.b1, b1 / a0, 1e-12);
        EXPECT_NEAR(got.b2, b2 / a0, 1e-12);
        EXPECT_NEAR(got.a1, a1 / a0, 1e-12);
        EXPECT_NEAR(got.a2, a2 / a0, 1e-12);

        // What the formulas promise: the band-pass peaks at 0 dB at its centre, the low- and
        // high-pass pass their own band at unity and reach Q at the cut-off.
        const double nyquist = c.rate / 2;
        switch (c.kind) {
            case FilterDef::Kind::bandPass:
                EXPECT_NEAR(gainAt(got, c.f0, c.rate), 1, 1e-9);
                // One octave above the centre, Q 2.4 gives about 1 / sqrt(1 + 2.4² * 1.5²) = 0.27
                // for the analogue shape, well under the bound. This fails if Q is ignored or far
                // too low.
                EXPECT_LT(gainAt(got, c.f0 * 2, c.rate), 0.5);
                EXPECT_NEAR(gainAt(got, 0, c.rate), 0, 1e-9);
                break;
            case FilterDef::Kind::lowPass:
                EXPECT_NEAR(gainAt(got, 0, c.rate), 1, 1e-9);
                EXPECT_NEAR(gainAt(got, c.f0, c.rate), c.q, 1e-9);
                EXPECT_NEAR(gainAt(got, nyquist, c.rate), 0, 1e-9);
                break;
            case FilterDef::Kind::highPass:
                EXPECT_NEAR(gainAt(got, nyquist, c.rate), 1, 1e-9);
                EXPECT_NEAR(gainAt(got, c.f0, c.rate), c.q, 1e-9);
                EXPECT_NEAR(gainAt(got, 0, c.rate), 0, 1e-9);
                break;
            case FilterDef::Kind::none:
                break;
        }

        // The running section delivers that response: a steady sine at the corner comes out at
        // the computed gain.
        Biquad running(got);
        double power = 0;
        const int n = static_cast<int>(c.rate);  // one second; the first half settles
        for (int i = 0; i < n; ++i) {
            const double y = running.process(std::sin(2 * std::numbers::pi * c.f0 * i / c.rate));
            if (i >= n / 2) power += y * y;
        }
        // The mean square of a sine is half its squared amplitude, hence the factor 2 under the
        // root. The measured half second holds a whole number of cycles for each corner frequency
        // (3200 Hz gives 1600), so no partial cycle skews the mean.
        EXPECT_NEAR(std::sqrt(power / (n / 2) * 2), gainAt(got, c.f0, c.rate), 0.001);
    }
}

// ---- the master stage

TEST(SoundMaster, LevelFollowsTheSquaredVolumeAndSwellsInFromZero) {
    struct Case {
        double volume, level;
    };
    // The level is 0.6 * (volume / 100)²: 70 gives 0.6 * 0.49 = 0.294 and 25 gives 0.6 * 0.0625 =
    // 0.0375. Volumes outside 0 to 100 are clamped, so 150 acts like 100 and -5 like 0.
    const Case cases[] = {{0, 0},     {25, 0.0375}, {50, 0.15}, {70, 0.294},
                          {100, 0.6}, {150, 0.6},   {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_NEAR(masterLevel(c.volume), c.level, 1e-12);

        SoundRig rig;
        rig.settings()["volume"] = c.volume;
        rig.sound.key(true);
        // From 0 at the call, with a 0.01 s time constant: 63 % after 0.01 s.
        rig.pull(0.01);
        EXPECT_NEAR(rig.sound.synth()->masterGain(), c.level * (1 - std::exp(-1.0)), 1e-6);
        // Thirty more time constants leave a remainder of about e^-31, far below the tolerance
        // that follows.
        rig.pull(0.3);
        EXPECT_NEAR(rig.sound.synth()->masterGain(), c.level, 1e-9);
    }
}

TEST(SoundMaster, VolumeZeroStillSchedulesButIsInaudible) {
    SoundRig rig;
    rig.settings()["volume"] = 0;
    rig.sound.key(true);
    // Long enough for the synthesiser to take up the queued voices, and short enough that both are
    // still running when they are counted. Muting happens in the master gain, not by leaving the
    // voices out.
    const auto out = rig.device->pull(0.005);
    EXPECT_EQ(rig.sound.synth()->activeVoices(), 2u);
    EXPECT_TRUE(silent(out));
}

// ---- voices

struct NamedVoices {
    const char* name;
    std::span<const VoiceDef> voices;
};

std::vector<NamedVoices> everyVoiceGroup() {
    std::vector<NamedVoices> all;
    // data() drops the length of the view, so each entry of SOUND_TYPES has to end in a null
    // character for the name to print properly.
    for (std::string_view type : SOUND_TYPES) all.push_back({type.data(), hitVoices(type)});
    all.push_back({"buzz", errorBuzz()});
    all.push_back({"success", successMotif()});
    all.push_back({"failure", failureMotif()});
    all.push_back({"bell", bellVoices()});
    return all;
}

// One voice alone through a synthesiser whose master already sits at 1, so the samples are the
// voice as it reaches the master's input.
std::vector<float> voiceAlone(const VoiceDef& def, double seconds) {
    SoundSynth synth(RATE);
    // At least one second long even for short requests, because the warm-up below renders a full
    // second into it before it is cut to the requested length.
    std::vector<float> out(frames(std::max(seconds, 1.0)));
    synth.setMaster(1, 0);
    synth.render(out.data(), static_cast<int>(frames(1)));  // 100 time constants: the master is 1
    out.resize(frames(seconds));
    // Read after the warm-up, so the voice is due exactly at the start of the next render and
    // out[0] is the first sample of its envelope.
    const double at = synth.now();
    VoiceDef alone = def;
    // Later notes of a motif carry an offset from the group's start. Clearing it in the copy lets
    // every voice be measured from sample 0.
    alone.offset = 0;
    synth.play(std::span(&alone, 1), at);
    synth.render(out.data(), static_cast<int>(out.size()));
    return out;
}

TEST(SoundVoice, NoVoiceIsLouderThanTheCap) {
    for (const auto& [name, voices] : everyVoiceGroup()) {
        for (const VoiceDef& v : voices) {
            SCOPED_TRACE(::testing::Message() << name << " voice at " << v.freq << " Hz");
            const auto out = voiceAlone(v, 0.6);
            EXPECT_LE(peak(out), PEAK_CAP + 1e-6);
            // Sources at full scale stay under their own peak and do reach it: nothing is
            // quietly lost on the way. (A filter may raise or lower its noise.)
            if (v.filter.kind == FilterDef::Kind::none) {
                // The allowance of 1e-6 covers rounding to float. The lower bound on the next line
                // is loose because a tone need not be on a crest at the moment the envelope peaks.
                EXPECT_LE(peak(out), std::min(v.peak, PEAK_CAP) + 1e-6);
                EXPECT_GE(peak(out), std::min(v.peak, PEAK_CAP) * 0.5);
            }
        }
    }

    // A voice that asks for more gets exactly the cap.
    for (Wave wave : {Wave::square, Wave::sine, Wave::triangle}) {
        VoiceDef loud;
        loud.wave = wave;
        loud.freq = 250;  // a quarter cycle per millisecond: the attack ends on a crest
        // Far above the cap, so reaching PEAK_CAP proves limiting rather than a level that
        // happened to match.
        loud.peak = 3;
        loud.attack = 0.001;
        loud.decay = 0.05;
        EXPECT_NEAR(peak(voiceAlone(loud, 0.1)), PEAK_CAP, 0.01) << static_cast<int>(wave);
    }
    // High-passed noise swings well past full scale; the voice is still held at the cap.
    VoiceDef hiss;
    hiss.source = VoiceDef::Source::noise;
    hiss.filter = {FilterDef::Kind::highPass, 3400, 1};
    hiss.peak = 3;
    hiss.decay = 0.2;
    EXPECT_NEAR(peak(voiceAlone(hiss, 0.3)), PEAK_CAP, 1e-6);
}

TEST(SoundVoice, NoiseRunsFromTheSharedBufferThroughAFreshFilter) {
    // Used only for its noise. The sound compared with it below comes from another SoundSynth, so
    // the test holds only as long as every instance fills its buffer with the same sequence.
    SoundSynth reference(RATE);
    const auto noise = reference.noiseBuffer();
    ASSERT_EQ(noise.size(), frames(0.25));
    EXPECT_GE(*std::min_element(noise.begin(), noise.end()), -1.0f);
    EXPECT_LT(*std::max_element(noise.begin(), noise.end()), 1.0f);

    struct Case {
        const char* type;
        std::optional<BiquadCoeffs> filter;
    };
    const Case cases[] = {
        {"mech", std::nullopt},
        {"typewriter", bandPass(3200, 2.4, RATE)},
        {"thock", lowPass(480, qFromResonanceDb(0.9), RATE)},
        {"click", highPass(3400, qFromResonanceDb(1), RATE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const VoiceDef& v = hitVoices(c.type)[0];
        ASSERT_EQ(v.source, VoiceDef::Source::noise);
        // Two hits in a row: the second must not inherit the first one's filter state.
        SoundSynth synth(RATE);
        std::vector<float> warm(frames(1));
        synth.setMaster(1, 0);
        synth.render(warm.data(), static_cast<int>(warm.size()));
        // A tenth of a second has to cover the voice's attack, decay and 20 ms tail: the loop
        // below indexes `first` that far, and the second hit should start after the first has
        // ended.
        std::vector<float> first(frames(0.1)), second(frames(0.1));
        synth.play(std::span(&v, 1), synth.now());
        synth.render(first.data(), static_cast<int>(first.size()));
        synth.play(std::span(&v, 1), synth.now());
        synth.render(second.data(), static_cast<int>(second.size()));
        // Exact equality, as both hits must read the noise from the same position and start with a
        // cleared filter. Leftover filter state would already change the first few samples.
        EXPECT_EQ(first, second);

        std::optional<Biquad> filter;
        if (c.filter) filter.emplace(*c.filter);
        // Both in frames, as fractions where they do not fall on a whole frame, so the expected
        // envelope is evaluated at the sample times without rounding.
        const double attack = v.attack * RATE, decay = v.decay * RATE;
        double worst = 0;
        for (std::size_t k = 0; k < frames(v.attack + v.decay + 0.02); ++k) {
            const double x = filter ? filter->process(noise[k]) : noise[k];
            const double t = static_cast<double>(k);
            // The expected envelope: a straight rise from 0 to the peak, an exponential fall that
            // reaches ENV_FLOOR at the end of the decay, then the floor for the tail. Half way
            // through the decay it is the geometric mean of peak and floor.
            const double env = t < attack ? v.peak * t / attack
                               : t < attack + decay
                                   ? v.peak * std::pow(ENV_FLOOR / v.peak, (t - attack) / decay)
                                   : ENV_FLOOR;
            worst = std::max(worst, std::fabs(first[k] - env * x));
        }
        EXPECT_LT(worst, 1e-6);
    }
}

TEST(SoundVoice, LastsAttackPlusDecayPlusTwentyMilliseconds) {
    struct Case {
        const char* what;
        VoiceDef def;
        double seconds;
    };
    auto tone = [](double attack, double decay) {
        VoiceDef v;
        v.wave = Wave::triangle;
        v.freq = 440;
        v.peak = 0.3;
        v.attack = attack;
        v.decay = decay;
        return v;
    };
    auto noise = [&](double attack, double decay) {
        VoiceDef v = tone(attack, decay);
        // Reuses the tone's settings and changes only the source.
        v.source = VoiceDef::Source::noise;
        return v;
    };
    // Each length is attack + decay + 0.02 s. A tone without an attack gets 1 ms, so 0.001 + 0.05
    // + 0.02 = 0.071; noise gets 0.5 ms, so 0.0005 + 0.01 + 0.02 = 0.0305. The click's blip is
    // measured without its offset, which voiceAlone() removes.
    const Case cases[] = {
        {"thock tone", hitVoices("thock")[1], 0.143},
        {"mech noise", hitVoices("mech")[0], 0.023},
        {"click blip", hitVoices("click")[2], 0.0233},
        {"bell", bellVoices()[0], 0.522},
        {"tone without attack takes 1 ms", tone(0, 0.05), 0.071},
        {"noise without attack takes 0.5 ms", noise(0, 0.01), 0.0305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto out = voiceAlone(c.def, 0.7);
        // Guards the dereferences below: a silent voice has neither a first nor a last sound.
        ASSERT_TRUE(lastSound(out));
        EXPECT_EQ(*firstSound(out), 1u) << "the envelope starts from 0";
        EXPECT_NEAR(static_cast<double>(*lastSound(out) + 1), frames(c.seconds), 1);
    }
}

TEST(SoundVoice, EnvelopeRisesLinearlyThenFallsToTheFloor) {
    // A slow square stays at +1 for its first 10 ms, so the samples are the envelope itself.
    VoiceDef v;
    v.wave = Wave::square;
    v.freq = 50;  // the first 10 ms are all positive
    v.peak = 0.4;
    v.attack = 0.002;
    v.decay = 0.006;
    const auto out = voiceAlone(v, 0.03);
    // 1 ms is half of the 2 ms attack, so a linear rise stands at 0.4 / 2 = 0.2.
    EXPECT_NEAR(out[frames(0.001)], 0.2, 0.002);  // half way up
    EXPECT_NEAR(out[frames(0.002)], 0.4, 0.002);
    EXPECT_NEAR(out[frames(0.005)], 0.4 * std::sqrt(ENV_FLOOR / 0.4), 1e-4);  // half way down
    // 9 ms is past the end of the decay at 2 + 6 = 8 ms, still inside the square's first positive
    // half cycle, and before the voice stops at 28 ms.
    EXPECT_NEAR(out[frames(0.009)], ENV_FLOOR, 1e-6);
}

// `voice` is the index of the gliding voice within the type's group; the frequencies are in Hz.
struct GlideCase {
    const char* type;
    std::size_t voice;
    double from, to, seconds;  // seconds: attack + decay
};

TEST(SoundVoice, GlidesExponentiallyAndHoldsTheEndFrequency) {
    const GlideCase cases[] = {
        {"mech", 1, 230, 150, 0.039},
        {"soft", 0, 430, 360, 0.054},
        {"thock", 1, 92, 54, 0.123},
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Runs through the whole path with the master still swelling in. That changes the
        // amplitude but does not move the zero crossings, which are all this test uses.
        const auto out = render(c.type, 0.2, [](Sound& s) { s.key(true); });

        // After the glide the tone holds its end frequency until it stops.
        const double end = frequency(out, frames(c.seconds) + 2, frames(c.seconds + 0.02) - 2);
        EXPECT_NEAR(end, c.to, c.to * 0.005);

        // During the glide each half cycle matches f0 · (f1 / f0)^(t / T), which a linear
        // glide misses by up to a few per cent in the middle.
        const auto cross = zeroCrossings(out, frames(0.004), frames(c.seconds) - 1);
        // With too few crossings the loop below would compare little or nothing, and `worst` would
        // stay at 0 and pass.
        ASSERT_GT(cross.size(), 3u);
        double worst = 0;
        for (std::size_t k = 1; k < cross.size(); ++k) {
            const double t = (cross[k] + cross[k - 1]) / 2 / RATE;
            const double measured = RATE / (2 * (cross[k] - cross[k - 1]));
            // Half way through the mech glide this gives sqrt(230 * 150) = 185.7 Hz, where a
            // linear glide would be at 190 Hz, 2.3 % higher. The limit of 0.6 % below tells the
            // two apart.
            const double expected = c.from * std::pow(c.to / c.from, t / c.seconds);
            worst = std::max(worst, std::fabs(measured / expected - 1));
        }
        EXPECT_LT(worst, 0.006);
    }
}

// ---- the hits, buzz and motifs

TEST(SoundKey, EachHitLastsAsLongAsItsLongestVoice) {
    struct Case {
        const char* type;
        bool correct;
        double seconds;
    };
    // The times come from the longest voice including its 20 ms tail and any offset: mech is 0.039
    // + 0.02 = 0.059, and click is its blip's 3 ms offset + 0.0233 = 0.0263. The buzz has the same
    // length for both types tried.
    const Case cases[] = {
        {"mech", true, 0.059},        {"soft", true, 0.074},   {"typewriter", true, 0.076},
        {"thock", true, 0.143},       {"click", true, 0.0263}, {"mech", false, 0.104},
        {"typewriter", false, 0.104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << (c.correct ? " hit" : " buzz"));
        const auto out = render(c.type, 0.3, [&](Sound& s) { s.key(c.correct); });
        ASSERT_TRUE(firstSound(out));
        EXPECT_EQ(*firstSound(out), 1u) << "a key sound starts at once";
        EXPECT_NEAR(static_cast<double>(*lastSound(out) + 1), frames(c.seconds), 1);
    }
}

TEST(SoundKey, WrongKeysBuzzAtOneHundredTenHertzWhateverTheType) {
    std::vector<float> first;
    for (std::string_view type : SOUND_TYPES) {
        const auto out = render(type, 0.12, [](Sound& s) { s.key(false); });
        EXPECT_NEAR(frequency(out, frames(0.005), frames(0.1)), 110, 0.5) << type;
        if (first.empty()) first = out;
        // Compares whole renders sample by sample, so a type that altered the buzz's level or
        // length would fail even at the right pitch.
        EXPECT_EQ(out, first) << type;
    }
}

TEST(SoundKey, AnUnknownTypePlaysMechAndNoBell) {
    // The last name shows that the lookup is case-sensitive. A finish is compared as well, because
    // the bell depends on the type too.
    for (const char* unknown : {"bogus", "", "Mech"}) {
        SCOPED_TRACE(unknown);
        auto hit = [](Sound& s) { s.key(true); };
        auto finish = [](Sound& s) { s.finish(true); };
        EXPECT_EQ(render(unknown, 0.2, hit), render("mech", 0.2, hit));
        EXPECT_EQ(render(unknown, 0.7, finish), render("mech", 0.7, finish));
    }
}

TEST(SoundFinish, MotifsStartTwentyMillisecondsAfterTheCall) {
    struct Case {
        const char* type;
        bool success;
        double firstNote;  // Hz, alone until the second note
        double secondAt;   // from the call
        double ends;       // from the call
        bool bell;
    };
    // The end is lead-in + offset + attack + decay + tail of the voice that stops last. For mech
    // that is the last note, 0.505 s; for the typewriter it is the bell, which starts 0.05 s into
    // the motif and rings until 0.592 s.
    const Case cases[] = {
        {"mech", true, 523.25, 0.11, 0.02 + 0.18 + 0.005 + 0.28 + 0.02, false},
        {"typewriter", true, 523.25, 0.11, 0.02 + 0.05 + 0.002 + 0.5 + 0.02, true},
        {"soft", false, 220, 0.18, 0.02 + 0.16 + 0.005 + 0.22 + 0.02, false},
        {"typewriter", false, 220, 0.18, 0.02 + 0.16 + 0.005 + 0.22 + 0.02, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << (c.success ? " success" : " failure"));
        const auto out = render(c.type, 0.8, [&](Sound& s) { s.finish(c.success); });
        EXPECT_EQ(*firstSound(out), frames(0.02) + 1);
        EXPECT_NEAR(static_cast<double>(*lastSound(out) + 1), frames(c.ends), 1);
        // Ends at 0.07 s because the bell enters just then, so in every case the first note is
        // measured alone.
        const std::size_t from = frames(0.03), to = frames(0.07);
        EXPECT_NEAR(frequency(out, from, to), c.firstNote, c.firstNote * 0.005);
        // The E6 bell enters at 0.05 s after the motif starts, on top of C5.
        const double bell = componentAt(out, frames(0.08), frames(0.1), 1318.51);
        EXPECT_EQ(bell > 0.01, c.bell) << bell;
        // The second note starts where the motif says.
        const double second = c.success ? 659.25 : 175;
        // The 20 ms before the second note is due are compared with 20 ms after it. The later
        // window starts 5 ms in, when the note has had time to rise.
        const double before =
            componentAt(out, frames(c.secondAt - 0.02), frames(c.secondAt), second);
        const double after =
            componentAt(out, frames(c.secondAt + 0.005), frames(c.secondAt + 0.025), second);
        EXPECT_LT(before, 0.005);
        EXPECT_GT(after, 0.02);
    }
}

TEST(SoundFinish, TwoCallersAtOnceSoundTogether) {
    // A run that unlocks an award: the achievements' success motif and the run's own motif
    // are due at the same moment and overlay.
    auto once = render("mech", 0.6, [](Sound& s) { s.finish(true); });
    auto twice = render("mech", 0.6, [](Sound& s) {
        s.finish(true);
        s.finish(true);
    });
    ASSERT_EQ(once.size(), twice.size());
    // Exactly twice the samples means that the calls are neither merged nor shifted against each
    // other, and that two motifs together do not reach the limit at full scale.
    for (std::size_t i = 0; i < once.size(); ++i) ASSERT_NEAR(twice[i], 2 * once[i], 1e-6) << i;
    auto mixed = render("mech", 0.6, [](Sound& s) {
        s.finish(true);
        s.finish(false);
    });
    EXPECT_GT(componentAt(mixed, frames(0.03), frames(0.07), 220), 0.02);
    EXPECT_GT(componentAt(mixed, frames(0.03), frames(0.07), 523.25), 0.02);
}

// A run through the real engine, so the accuracy rounding and the 90 % threshold are those
// that decide a learner's motif.
struct FinishCase {
    int hits, misses;
    double acc;
    double firstNote;
};

TEST(SoundFinish, RunAtNinetyPercentEndsWellAndAtEightyNineNineBadly) {
    // 9 of 10 keys is exactly 90.0. 62 of 69 is 89.855, which rounds to 89.9 at one decimal and so
    // stays just below the threshold.
    const FinishCase cases[] = {{9, 1, 90.0, 523.25}, {62, 7, 89.9, 220}};
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.acc);
        SoundRig rig;
        ManualScheduler scheduler;
        ManualClock clock;
        testing::NoOpener opener;
        Bus bus{rig.log};
        Shell shell{rig.store, bus, scheduler, clock, opener};
        testing::RecordingKeyboard keyboard;
        testing::RecordingFingerMarks fingers;
        testing::RecordingDisplay display;
        testing::RecordingDialog dialog{shell};
        std::vector<SessionResult> recorded;
        // The engine gets the rig's real Sound as its sound port, so keys and the final motif are
        // triggered by the engine itself; the other ports are recorders. The callback stores the
        // result and hands it back unchanged.
        Engine engine{shell, bus, scheduler,
                      EnginePorts{keyboard, fingers, rig.sound, display, dialog},
                      [&](SessionResult r) {
                          recorded.push_back(r);
                          return r;
                      }};
        engine.init();

        std::string text;
        // Cycles through the letters a to t, so the text contains no z and every press of KeyZ
        // below is a mistake.
        for (int k = 0; k < c.hits; ++k) text += static_cast<char>('a' + k % 20);
        engine.startPractice(PracticeOptions{text, "free", "en", {}, 0, {}});
        auto press = [&](std::string_view code, std::string_view produced) {
            rig.sound.userGesture();
            engine.onKeyPress(KeyPress{code, produced});
            scheduler.advance(100);
        };
        // All mistakes fall on the first character. The presses after them start again at text[0],
        // so the test relies on a wrong key not moving the run forward.
        for (int k = 0; k < c.misses; ++k) {
            press("KeyZ", "z");
            rig.pull(0.1);
        }
        // Stops one short: the last correct key ends the run and is pressed separately, so that
        // the pull after it starts at the moment the motif is requested.
        for (int k = 0; k < c.hits - 1; ++k) {
            const std::string ch(1, text[static_cast<std::size_t>(k)]);
            press(keyFor(Lang::en, text::toU32(ch))->code, ch);
            rig.pull(0.1);
        }
        const std::string last(1, text.back());
        press(keyFor(Lang::en, text::toU32(last))->code, last);
        const auto out = rig.pull(0.2);

        ASSERT_EQ(recorded.size(), 1u);
        EXPECT_DOUBLE_EQ(recorded[0].acc, c.acc);
        // The last key's own click is over by 0.06 s; the motif's first note sounds alone
        // until 0.11 s.
        EXPECT_NEAR(frequency(out, frames(0.065), frames(0.105)), c.firstNote, c.firstNote * 0.005);
    }
}

// ---- preview

TEST(SoundPreview, ThreeHitsThirteenHundredthsApart) {
    for (std::string_view type : {"mech", "click"}) {
        SoundRig rig;
        rig.settings()["type"] = type;
        rig.sound.preview();
        const auto out = rig.pull(0.5);
        std::vector<std::size_t> starts;
        // The next search starts 0.1 s after each hit began. That is longer than either type's hit
        // (0.059 s at most) and shorter than the 0.13 s spacing, so each hit is found once.
        for (auto at = firstSound(out); at; at = firstSound(out, *at + frames(0.1))) {
            starts.push_back(*at);
        }
        // The preview begins 0.02 s after the call, and the extra sample is the envelope's initial
        // zero. At 48000 Hz the starts are 961, 7201 and 13441.
        const std::size_t first = frames(0.02) + 1;
        EXPECT_EQ(starts,
                  (std::vector<std::size_t>{first, first + frames(0.13), first + frames(0.26)}))
            << type;
    }
}

TEST(SoundPreview, OpensTheOutputEvenWhenSoundIsOff) {
    // Without the constructor's gesture, so the single open counted below can only come from
    // preview().
    SoundRig rig(true, false);
    rig.settings()["on"] = false;
    rig.sound.preview();
    EXPECT_EQ(rig.device->opens, 1);
    EXPECT_TRUE(silent(rig.pull(0.5)));

    rig.settings()["on"] = true;
    rig.sound.preview();
    EXPECT_FALSE(silent(rig.pull(0.5)));
    EXPECT_EQ(rig.device->opens, 1);
}

// ---- settings and the output's life

TEST(SoundSettings, ReadAtEveryCall) {
    SoundRig rig;
    struct Step {
        const char* member;
        Json value;
        std::size_t voices;  // voices a correct key starts
        double master;       // level once settled
    };
    // The steps run on one rig and add up: each row changes one member and keeps the rest, so
    // "soft" at volume 100 is followed by "typewriter" at volume 100.
    const Step steps[] =
        {
            {"type", "mech", 2, 0.294},   {"type", "soft", 1, 0.294},
            {"volume", 100, 1, 0.6},      {"type", "typewriter", 3, 0.6},
            {"on", false, 0, 0.6},  // silent at once; the master keeps its last level
            {"on", true, 3, 0.6},         {"volume", 25, 3, 0.0375},
            {"type", "click", 3, 0.0375}, {"type", "thock", 2, 0.0375},
        };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.member << " = " << s.value.dump());
        rig.settings()[s.member] = s.value;
        rig.sound.key(true);
        // One millisecond is enough for the voices to be taken up. Those still waiting for their
        // offset are counted too: click reports three although its blip begins at 3 ms.
        const auto out = rig.pull(0.001);
        EXPECT_EQ(rig.sound.synth()->activeVoices(), s.voices);
        EXPECT_EQ(silent(out), s.voices == 0);
        // Outlasts the longest hit, so no voice is left over to disturb the next step's count, and
        // gives the master 30 time constants to settle.
        rig.pull(0.3);
        EXPECT_NEAR(rig.sound.synth()->masterGain(), s.master, 1e-9);
    }
}

TEST(SoundSettings, OffOrMissingRecordSilencesEveryCall) {
    // Apart from the plain switch, these cover a missing sound record, one of the wrong kind and a
    // document without settings. Each has to count as off, without an exception and without
    // falling back to defaults.
    const std::function<void(Json&)> changes[] = {
        [](Json& doc) { doc["settings"]["sound"]["on"] = false; },
        [](Json& doc) { doc["settings"].erase("sound"); },
        [](Json& doc) { doc["settings"]["sound"] = "on"; },
        [](Json& doc) { doc.erase("settings"); },
    };
    for (const auto& change : changes) {
        SoundRig rig;
        change(rig.store.data);
        rig.sound.key(true);
        rig.sound.key(false);
        rig.sound.finish(true);
        rig.sound.finish(false);
        rig.sound.preview();
        EXPECT_TRUE(silent(rig.pull(1)));
        // Silence alone could also come from a master at 0; the count shows that no voice was
        // started at all.
        EXPECT_EQ(rig.sound.synth()->activeVoices(), 0u);
    }
}

TEST(SoundSettings, SwitchingOffLetsScheduledVoicesFinish) {
    SoundRig rig;
    rig.sound.finish(true);
    // The switch is consulted when a call is made. The motif's later notes were handed over with
    // the call above, so they still play to the end at 0.505 s.
    rig.settings()["on"] = false;
    rig.sound.key(true);
    const auto out = rig.pull(0.6);
    EXPECT_NEAR(static_cast<double>(*lastSound(out) + 1), frames(0.505), 1);
    EXPECT_EQ(*firstSound(out), frames(0.02) + 1) << "no click for the key after switching off";
}

TEST(SoundOutput, OpensAtTheFirstGestureOnly) {
    SoundRig rig(true, false);
    rig.sound.key(true);
    rig.sound.finish(true);
    EXPECT_EQ(rig.device->opens, 0) << "nothing opens the output before a gesture";
    EXPECT_FALSE(rig.sound.hasOutput());

    rig.sound.userGesture();
    rig.sound.userGesture();
    EXPECT_EQ(rig.device->opens, 1);
    EXPECT_EQ(rig.device->rate, RATE);
    EXPECT_GT(rig.device->block, 0);
    // 512 frames are about 11 ms at 48000 Hz, which bounds how long a key sound waits for the next
    // block.
    EXPECT_LE(rig.device->block, 512);
    EXPECT_TRUE(silent(rig.pull(0.6))) << "calls before the output existed stay unheard";
    rig.sound.key(true);
    EXPECT_FALSE(silent(rig.pull(0.1)));
}

TEST(SoundOutput, PrepareOpensAheadOnlyWhenTheSoundsAreOn) {
    SoundRig off(true, false);
    off.settings()["on"] = false;
    off.sound.prepare();
    EXPECT_EQ(off.device->opens, 0) << "with the sounds off nothing opens before a gesture";

    SoundRig on(true, false);
    on.sound.prepare();
    // Repeated calls and the later gesture share the one opening.
    on.sound.prepare();
    on.sound.userGesture();
    EXPECT_EQ(on.device->opens, 1);
    on.sound.key(true);
    EXPECT_FALSE(silent(on.pull(0.1))) << "the first key after an early opening is heard";
}

TEST(SoundOutput, TheVoiceOpensTheOutputAheadAndIsHeardWithTheKeySoundsOff) {
    SoundRig rig(true, false);
    rig.settings()["on"] = false;
    rig.store.data["settings"]["voice"] = true;
    rig.sound.prepare();
    ASSERT_EQ(rig.device->opens, 1) << "the voice's first words are heard too";

    SpeechStream& speech = rig.sound.speech();
    speech.push(speech.cut(), std::vector<float>(480, 0.5f));
    rig.sound.key(true);  // the key sounds are off: only the voice plays
    const auto out = rig.pull(0.02);
    // The expected peak has no master level in it: the speech is scaled by its own gain and not by
    // the key sounds' volume.
    EXPECT_FLOAT_EQ(peak(out, 0, 480), 0.5f * SpeechStream::GAIN);
    EXPECT_TRUE(silent(std::vector<float>(out.begin() + 480, out.end())));
    // Counts the speech samples delivered, 480, and not the 960 frames rendered.
    EXPECT_EQ(speech.played(), 480u);
}

TEST(SoundOutput, CallsWhileTheOutputOpensAreSilentAndNotKept) {
    // A device that opens in the background reports `opening` until it runs.
    SoundRig rig(true, false);
    // Set before the gesture, so open() succeeds while the device still reports that it is not
    // running.
    rig.device->current = AudioDevice::State::opening;
    rig.sound.userGesture();
    rig.sound.key(true);
    rig.sound.finish(true);
    EXPECT_EQ(rig.device->resumes, 0) << "an opening output is not asked to resume";
    rig.device->current = AudioDevice::State::running;
    EXPECT_TRUE(silent(rig.pull(0.6))) << "nothing queued while it opened plays late";
    rig.sound.key(true);
    EXPECT_FALSE(silent(rig.pull(0.1)));
}

TEST(SoundOutput, WithoutAnOutputEveryCallIsSilentAndItIsNotRetried) {
    SoundRig rig(false);
    for (int k = 0; k < 3; ++k) {
        rig.sound.userGesture();
        rig.sound.key(true);
        rig.sound.key(false);
        rig.sound.finish(true);
        rig.sound.preview();
    }
    // The one attempt was made by the rig's constructor; the three gestures in the loop add none.
    EXPECT_EQ(rig.device->opens, 1);
    EXPECT_FALSE(rig.sound.hasOutput());
    EXPECT_EQ(rig.sound.synth(), nullptr);
}

TEST(SoundOutput, SuspendedOutputIsResumedAndLostOutputIsSilent) {
    SoundRig rig;
    rig.device->current = AudioDevice::State::suspended;
    rig.device->resumable = false;
    rig.sound.userGesture();
    // The constructor's gesture met a running device and asked for nothing, so this is the first
    // request. The key below makes the second: a key press retries the resume as well.
    EXPECT_EQ(rig.device->resumes, 1);
    rig.sound.key(true);  // a refused resume is ignored; the voices wait for the clock
    EXPECT_EQ(rig.device->resumes, 2);
    // The fake renders whenever it is pulled, whatever its state, which stands in for the clock
    // starting again. The pull also outlasts the mech hit, so the silence checked after closing is
    // not disturbed by old voices.
    EXPECT_FALSE(silent(rig.pull(0.1)));

    rig.device->current = AudioDevice::State::closed;
    rig.sound.key(true);
    rig.sound.preview();
    rig.sound.userGesture();
    EXPECT_TRUE(silent(rig.pull(0.5)));
    EXPECT_EQ(rig.device->opens, 1) << "a lost output is not reopened";
}

// ---- the audio thread's side

TEST(SoundSynthesis, KeySoundsAndRenderingAllocateNothing) {
    SoundRig rig;
    rig.settings()["type"] = "typewriter";
    std::vector<float> block(Sound::BUFFER_FRAMES);
    rig.sound.key(true);
    // One key and one block run before the count is taken, so anything set up once on first use
    // stays outside the measurement.
    rig.device->render(block.data(), static_cast<int>(block.size()));

    const std::size_t before = testing::allocationCount();
    for (int k = 0; k < 50; ++k) {
        rig.sound.key(k % 5 != 0);
        rig.sound.finish(k % 2 == 0);
        rig.device->render(block.data(), static_cast<int>(block.size()));
    }
    EXPECT_EQ(testing::allocationCount(), before);
    // Confirms that the loop really kept many voices going; a synthesiser that dropped everything
    // would also allocate nothing.
    EXPECT_GT(rig.sound.synth()->activeVoices(), 50u);
}

TEST(SoundSynthesis, OverloadDropsWholeGroupsInsteadOfWaiting) {
    SoundSynth synth(RATE);
    synth.setMaster(1, 0);
    const auto hit = hitVoices("mech");  // two voices
    std::size_t accepted = 0;
    while (synth.play(hit, 0)) ++accepted;
    // One slot of the ring stays empty to tell full from empty, and a group is taken whole or not
    // at all. A ring of 64 slots would hold 63 / 2 = 31 groups of two.
    EXPECT_EQ(accepted, (SoundSynth::QUEUE_SIZE - 1) / 2);

    std::vector<float> out(256);
    synth.render(out.data(), 256);
    EXPECT_EQ(synth.activeVoices(), SoundSynth::MAX_VOICES);
    // Every accepted voice is either playing or counted as dropped; none disappears unrecorded.
    EXPECT_EQ(synth.droppedVoices(), accepted * 2 - SoundSynth::MAX_VOICES);
    EXPECT_LE(peak(out), 1.0f) << "a pile-up is held at full scale";
    EXPECT_TRUE(synth.play(hit, synth.now())) << "the ring is free again";
}

TEST(SoundSynthesis, LateGroupsStartAtOnceWithTheirOffsets) {
    // A group that reaches the audio thread after its time sounds exactly as if it had been
    // played on time at the start of the block: no attack cut off, offsets kept.
    auto renderGroup = [](double lateBy) {
        SoundSynth synth(RATE);
        synth.setMaster(1, 0);
        std::vector<float> out(frames(0.2));
        // Moves the clock to 0.1 s, so that even the group that is 0.05 s late has a start time
        // above zero. The master is not quite at 1 by then, but equally so in each run.
        synth.render(out.data(), static_cast<int>(frames(0.1)));
        synth.play(hitVoices("click"), synth.now() - lateBy);  // its blip comes 3 ms late
        synth.render(out.data(), static_cast<int>(out.size()));
        return out;
    };
    const auto onTime = renderGroup(0);
    EXPECT_FALSE(silent(onTime));
    EXPECT_EQ(renderGroup(0.001), onTime);
    // 50 ms is more than the whole 26.3 ms of the click, so skipping the missed part would leave
    // nothing to hear.
    EXPECT_EQ(renderGroup(0.05), onTime);
}

TEST(SoundSynthesis, RingCarriesEveryGroupWholeAndInOrderAcrossThreads) {
    // Tiny compared with the 20000 numbers sent, so the ring wraps many times and the producer is
    // likely to find it full.
    SpscQueue<std::uint32_t, 64> ring;
    constexpr std::uint32_t TOTAL = 20000;
    std::thread producer([&] {
        std::uint32_t next = 0;
        std::array<std::uint32_t, 5> group{};
        while (next < TOTAL) {
            // Groups of 1 to 5 consecutive numbers; the first of each is marked.
            const std::uint32_t n = std::min<std::uint32_t>(1 + next % 5, TOTAL - next);
            // The mark sits in the top bit, which the numbers below 20000 leave free.
            for (std::uint32_t k = 0; k < n; ++k) group[k] = (next + k) | (k == 0 ? 1u << 31 : 0);
            if (ring.push(std::span<const std::uint32_t>(group.data(), n))) {
                // Advances only after the push was accepted; a refused group is built again from
                // the same number and retried whole.
                next += n;
            } else {
                std::this_thread::yield();
            }
        }
    });
    std::uint32_t expected = 0;
    std::uint32_t groupLeft = 0;
    bool ok = true;
    // Runs until every number has arrived, even after an error. Leaving early would strand the
    // producer on a full ring, and join() would not return.
    while (expected < TOTAL) {
        if (ring.drain([&](std::uint32_t v) {
                const bool starts = (v >> 31) != 0;
                const std::uint32_t value = v & ~(1u << 31);
                // Checks two things at once: numbers arrive without gaps or repeats, and a mark
                // appears exactly when the previous group is used up.
                if (value != expected || starts != (groupLeft == 0)) ok = false;
                if (starts) groupLeft = std::min<std::uint32_t>(1 + value % 5, TOTAL - value);
                --groupLeft;
                ++expected;
            }) == 0) {
            std::this_thread::yield();
        }
        // Each drain ends on a group boundary: groups never arrive in parts.
        if (groupLeft != 0) ok = false;
    }
    producer.join();
    EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace zv
