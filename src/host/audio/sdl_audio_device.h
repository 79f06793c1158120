#pragma once
// The key sounds' output over SDL2's audio subsystem alone: callback pull mode, mono float,
// a small buffer. SDL is not touched until open(), and open() itself returns at once: the
// subsystem starts on a thread of its own, because on some machines it probes devices and tries
// to start session services for a few hundred milliseconds, and no keystroke may wait for that.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/sound_device.h"

namespace zv {
namespace sdl {
struct Library;
}

class SdlAudioDevice final : public AudioDevice {
public:
    // How long the output may stay silent before it is closed until the next sound.
    static constexpr int IDLE_CLOSE_MS = 1000;

    SdlAudioDevice() = default;
    // Stops the keeper (waiting for an opening in progress), stops the callback (waiting for one
    // in progress) and releases the audio subsystem.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts opening in the background and returns true; state() says `opening` until the
    // output runs, and `closed` for good if there turned out to be none.
    bool open(int sampleRate, int frames, RenderFn render) override;
    // After a second of silence the output is closed (SDL feeds the sound server every buffer
    // even while paused) and reads `suspended`; resume() opens it again in the background, and
    // the sounds asked for meanwhile play as soon as it runs.
    State state() const override;
    void resume() override;

    // What SDL actually opened, for diagnostics: driver name and buffer frames (null and 0
    // until the output is open).
    const char* driver() const;
    int bufferFrames() const { return isOpen() ? bufferFrames_ : 0; }

private:
    enum class Phase { idle, opening, open, closing, asleep, waking, failed };

    static void callback(void* self, std::uint8_t* stream, int len);
    void keep(int sampleRate, int frames);
    bool openDevice(int sampleRate, int frames);
    bool isOpen() const { return phase_.load(std::memory_order_acquire) == Phase::open; }
    void touch() const;
    // Renders and drops the part of the queued sound that is already too late to be heard.
    void skipLateStart(std::int64_t wokenMs);

    RenderFn render_;
    // SDL's functions, loaded by the keeper; set before it publishes any phase past `opening`.
    const sdl::Library* sdl_ = nullptr;
    std::thread keeper_;
    std::mutex mutex_;  // guards stop_ and the keeper's waiting
    std::condition_variable wake_;
    bool stop_ = false;
    // Written by the keeper before it publishes `open`; read on other threads after it.
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
    bool subsystem_ = false;
    int bufferFrames_ = 0;
    int sampleRate_ = 0;
    std::atomic<Phase> phase_{Phase::idle};
    // Frames of silence rendered in a row (the callback's count) and when a caller last asked
    // for the state (a sound is about to be queued).
    std::atomic<std::int64_t> silentFrames_{0};
    mutable std::atomic<std::int64_t> askedMs_{0};
    // When a sound asked the closed output to open again (0: none pending). The first callback
    // after it skips the time the opening took, so a sound too late to match its key is dropped
    // rather than heard out of step.
    std::atomic<std::int64_t> wokenMs_{0};
    std::vector<float> scratch_;  // made before the output opens: the callback never allocates
};

}  // namespace zv
