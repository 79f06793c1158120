/*
 * Defines each sound as a short table of voices and decides when to hand one to the synthesiser. A
 * request first passes through ready(), which checks the output and reads the settings; the master
 * level is then queued, followed by the voices with their start times. The device's callback
 * renders them later, on its own thread. The synthesiser's queue takes a single producer, so key,
 * finish and preview must all be called from one thread.
 */
#include "sound/sound.h"

#include <algorithm>

namespace zv {
namespace {

using Filter = FilterDef::Kind;

// Times are in seconds and `peak` is linear gain. `offset` delays this voice against the others of
// its group.
constexpr VoiceDef tone(Wave wave, double freq, double endFreq, double peak, double attack,
                        double decay, double offset = 0) {
    VoiceDef v;
    v.source = VoiceDef::Source::tone;
    v.offset = offset;
    v.wave = wave;
    v.freq = freq;
    v.endFreq = endFreq;
    v.peak = peak;
    v.attack = attack;
    v.decay = decay;
    return v;
}

constexpr VoiceDef noise(FilterDef filter, double peak, double attack, double decay) {
    VoiceDef v;
    v.source = VoiceDef::Source::noise;
    v.filter = filter;
    v.peak = peak;
    v.attack = attack;
    v.decay = decay;
    return v;
}

constexpr FilterDef NO_FILTER{};
// The synthesiser glides only towards an end frequency above 0, so 0 holds the pitch.
constexpr double NO_GLIDE = 0;

// Each type keeps to its own register: a mid click, a low-mid sine tip, a bright clack with a
// typebar knock, a damped bass thump, a high snap with two blips.
constexpr VoiceDef MECH[] = {
    noise(NO_FILTER, 0.45, 0.0005, 0.0025),
    tone(Wave::square, 230, 150, 0.32, 0.001, 0.038),
};
constexpr VoiceDef SOFT[] = {
    tone(Wave::sine, 430, 360, 0.2, 0.004, 0.05),
};
// Both tones start 4 ms after the noise, which lasts longer than that, so they overlap it.
constexpr VoiceDef TYPEWRITER[] = {
    noise({Filter::bandPass, 3200, 2.4}, 0.45, 0.0005, 0.02),
    tone(Wave::square, 1500, NO_GLIDE, 0.16, 0.001, 0.04, 0.004),
    tone(Wave::sine, 95, NO_GLIDE, 0.32, 0.002, 0.05, 0.004),
};
// The filter's last number is a resonance in decibels for low-pass and high-pass, but a linear Q
// for band-pass.
constexpr VoiceDef THOCK[] = {
    noise({Filter::lowPass, 480, 0.9}, 0.26, 0.002, 0.018),
    tone(Wave::sine, 92, 54, 0.5, 0.003, 0.12),
};
constexpr VoiceDef CLICK[] = {
    noise({Filter::highPass, 3400, 1}, 0.36, 0.0002, 0.003),
    tone(Wave::square, 2700, NO_GLIDE, 0.13, 0.0003, 0.004),
    tone(Wave::square, 3700, NO_GLIDE, 0.08, 0.0003, 0.003, 0.003),
};
constexpr VoiceDef BUZZ[] = {
    tone(Wave::square, 110, NO_GLIDE, 0.16, 0.004, 0.08),
};
// Notes start 90 ms apart and each decays for 220 ms or more, so they ring into one another.
constexpr VoiceDef SUCCESS[] = {
    // C5, E5, G5
    tone(Wave::triangle, 523.25, NO_GLIDE, 0.22, 0.005, 0.22),
    tone(Wave::triangle, 659.25, NO_GLIDE, 0.22, 0.005, 0.22, 0.09),
    tone(Wave::triangle, 783.99, NO_GLIDE, 0.22, 0.005, 0.28, 0.18),
};
constexpr VoiceDef FAILURE[] = {
    tone(Wave::sine, 220, NO_GLIDE, 0.14, 0.005, 0.18),
    tone(Wave::sine, 175, NO_GLIDE, 0.14, 0.005, 0.22, 0.16),
};
constexpr VoiceDef BELL[] = {
    // E6 and its second and third harmonics
    tone(Wave::sine, 1318.51, NO_GLIDE, 0.3, 0.002, 0.5),
    tone(Wave::sine, 2637.02, NO_GLIDE, 0.12, 0.002, 0.5),
    tone(Wave::sine, 3955.53, NO_GLIDE, 0.05, 0.002, 0.5),
};

// Stands in when the stored volume is absent or not a number; masterLevel turns it into 0.294.
constexpr double DEFAULT_VOLUME = 70;

}  // namespace

std::span<const VoiceDef> hitVoices(std::string_view type) {
    if (type == "soft") return SOFT;
    if (type == "typewriter") return TYPEWRITER;
    if (type == "thock") return THOCK;
    if (type == "click") return CLICK;
    return MECH;
}
std::span<const VoiceDef> errorBuzz() {
    return BUZZ;
}
std::span<const VoiceDef> successMotif() {
    return SUCCESS;
}
std::span<const VoiceDef> failureMotif() {
    return FAILURE;
}
std::span<const VoiceDef> bellVoices() {
    return BELL;
}

double masterLevel(double volume) {
    // The square gives fine control at the quiet end: volume 50 yields 0.25 × 0.6 = 0.15, a
    // quarter of the full 0.6.
    const double v = std::clamp(volume, 0.0, 100.0) / 100;
    return v * v * 0.6;
}

// A null device becomes one whose open fails, so the other methods can use device_ unchecked.
Sound::Sound(std::unique_ptr<AudioDevice> device)
    : speech_(std::make_unique<SpeechStream>()),
      device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

Sound::~Sound() {
    device_.reset();  // stops the callbacks before the synthesiser they render goes
}

// Keeps a pointer, not a copy, so the store must outlive the calls made here.
void Sound::init(const Store& store) {
    store_ = &store;
}

void Sound::userGesture() {
    openOutput();
    if (synth_ && device_->state() == AudioDevice::State::suspended) device_->resume();
}

void Sound::prepare() {
    if (soundSettings() || voiceOn()) openOutput();
}

void Sound::openOutput() {
    // The device may be opened only once, so a success and a failure both end further attempts.
    if (failed_ || synth_) return;
    auto synth = std::make_unique<SoundSynth>(SAMPLE_RATE);
    SoundSynth* target = synth.get();
    SpeechStream* speech = speech_.get();
    // Speech has to come second, because render clears the buffer before it fills it. Raw pointers
    // suffice here: the destructor stops the device before either object goes.
    if (!device_->open(SAMPLE_RATE, BUFFER_FRAMES, [target, speech](float* out, int frames) {
            target->render(out, frames);
            speech->mixInto(out, frames);
        })) {
        failed_ = true;  // no output: silent for the life of the window
        return;
    }
    // The move changes the owner, not the object's address, so the callback's pointer stays valid.
    synth_ = std::move(synth);
}

// The result points into the state document, so use it before the document changes.
const Json* Sound::soundSettings() const {
    if (!store_) return nullptr;
    const Json& doc = store_->data;
    if (!doc.is_object()) return nullptr;
    const auto settings = doc.find("settings");
    if (settings == doc.end() || !settings->is_object()) return nullptr;
    const auto sound = settings->find("sound");
    if (sound == settings->end() || !sound->is_object()) return nullptr;
    const auto on = sound->find("on");
    if (on == sound->end() || !on->is_boolean() || !on->get<bool>()) return nullptr;
    return &*sound;
}

bool Sound::voiceOn() const {
    if (!store_ || !store_->data.is_object()) return false;
    const auto settings = store_->data.find("settings");
    if (settings == store_->data.end() || !settings->is_object()) return false;
    const auto voice = settings->find("voice");
    return voice != settings->end() && voice->is_boolean() && voice->get<bool>();
}

// Gathers every reason to stay silent in one place; an empty result means the caller queues
// nothing.
std::optional<Sound::Settings> Sound::ready() {
    if (!synth_) return std::nullopt;
    const Json* sound = soundSettings();
    if (!sound) return std::nullopt;

    switch (device_->state()) {
        case AudioDevice::State::opening:  // the first clicks while it opens are silent
        case AudioDevice::State::closed:
            return std::nullopt;
        // Voices wait on the stopped clock and play once it runs.
        case AudioDevice::State::suspended:
            device_->resume();
            break;
        case AudioDevice::State::running:
            break;
    }

    Settings s{"mech", DEFAULT_VOLUME};
    const auto type = sound->find("type");
    // The view refers to the document's own string without copying it, so Settings must not be
    // kept beyond the current call.
    if (type != sound->end() && type->is_string()) s.type = type->get_ref<const std::string&>();
    const auto volume = sound->find("volume");
    if (volume != sound->end() && volume->is_number()) s.volume = volume->get<double>();
    return s;
}

// Callers queue this ahead of the voices, so a changed volume already applies to the sound that
// follows. The synthesiser eases towards the new level instead of jumping.
void Sound::applyMaster(const Settings& s, double now) {
    synth_->setMaster(masterLevel(s.volume), now);
}

void Sound::key(bool correct) {
    const auto s = ready();
    if (!s) return;
    const double now = synth_->now();
    applyMaster(*s, now);
    synth_->play(correct ? hitVoices(s->type) : errorBuzz(), now);
}

void Sound::finish(bool success) {
    const auto s = ready();
    if (!s) return;
    const double now = synth_->now();
    applyMaster(*s, now);
    const double start = now + MOTIF_DELAY;
    if (success) {
        synth_->play(successMotif(), start);
        // The bell starts 70 ms after the call, 20 for the motif's delay and 50 more, while the
        // first note still sounds.
        if (s->type == "typewriter") synth_->play(bellVoices(), start + BELL_DELAY);
    } else {
        synth_->play(failureMotif(), start);
    }
}

void Sound::preview() {
    userGesture();
    // If the output is still opening in the background, this is empty and the preview is skipped,
    // not postponed.
    const auto s = ready();
    if (!s) return;
    const double now = synth_->now();
    applyMaster(*s, now);
    const auto hit = hitVoices(s->type);
    // All three hits are queued at once, due 20, 150 and 280 ms from now, so no timer is needed.
    for (int k = 0; k < 3; ++k) synth_->play(hit, now + MOTIF_DELAY + k * PREVIEW_SPACING);
}

}  // namespace zv
