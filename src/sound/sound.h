#pragma once
// The key sounds: a click per accepted key in the learner's chosen type, a buzz per rejected key,
// a motif at the end of a run and a three-hit preview for the settings panel. Everything is
// synthesised on demand (ui/sound_synth.h); there are no recorded samples.
//
// The output opens at the first key or pointer press in the window (userGesture), or earlier when
// the host asks for it with the key sounds on (prepare), and then lives as long as this object.
// Settings are read from the state document at every call, so a change in the panel is heard at the
// next sound. Nothing here reports failure: without an output, or once it is lost, every call is
// silent and nothing else changes.

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/ports.h"
#include "core/store.h"
#include "sound/sound_device.h"
#include "sound/sound_synth.h"
#include "sound/speech_stream.h"

namespace zv {

inline constexpr std::string_view SOUND_TYPES[] = {"mech", "soft", "typewriter", "thock", "click"};

// The voices of one key hit; a type outside SOUND_TYPES gives the `mech` hit.
std::span<const VoiceDef> hitVoices(std::string_view type);
std::span<const VoiceDef> errorBuzz();
std::span<const VoiceDef> successMotif();
std::span<const VoiceDef> failureMotif();
std::span<const VoiceDef> bellVoices();

// The master level for a stored volume: held to 0..100, then (volume / 100)² × 0.6.
double masterLevel(double volume);

class Sound final : public KeySounds {
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int BUFFER_FRAMES = 256;    // 5.3 ms: a click sounds with its key
    static constexpr double MOTIF_DELAY = 0.02;  // finish and preview start this late
    static constexpr double PREVIEW_SPACING = 0.13;
    static constexpr double BELL_DELAY = 0.05;  // after the success motif starts

    explicit Sound(std::unique_ptr<AudioDevice> device);
    ~Sound() override;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Called once at boot. Until then every call is silent.
    void init(const Store& store);

    // The host calls this on every key press and every pointer press in the window, before the
    // key reaches the typing engine. The first one opens the output; later ones resume it if the
    // platform suspended it. If the output cannot be opened it is never tried again.
    void userGesture();

    // Opens the output ahead of the first key when the key sounds or the voice are on, so that
    // the first click or word is heard too. The host calls it once the window has drawn.
    void prepare();

    void key(bool correct) override;
    void finish(bool success) override;
    // Opens the output if need be (the panel's controls are gestures too), then plays three hits.
    void preview() override;

    bool hasOutput() const { return synth_ != nullptr; }
    // The voice's samples, mixed after the key sounds' master stage at their own level: the voice
    // is heard with the key sounds off. Fed from the speech engine's thread.
    SpeechStream& speech() { return *speech_; }
    // The running synthesiser, null before the output opened. For tests and diagnostics.
    SoundSynth* synth() { return synth_.get(); }

private:
    struct Settings {
        std::string_view type;
        double volume;
    };
    std::optional<Settings> ready();
    const Json* soundSettings() const;  // the stored sound record when the sounds are on
    bool voiceOn() const;
    void openOutput();
    void applyMaster(const Settings& s, double now);

    const Store* store_ = nullptr;
    std::unique_ptr<SpeechStream> speech_;  // made at once: the speech engine may feed it early
    std::unique_ptr<SoundSynth> synth_;     // the render callback points into it
    std::unique_ptr<AudioDevice> device_;
    bool failed_ = false;
};

}  // namespace zv
