#pragma once
// The key sounds' output over SDL2's audio subsystem alone: callback pull mode, mono float,
// a small buffer. SDL is not touched until open(), and open() itself returns at once: the
// subsystem starts on a thread of its own, because on some machines it probes devices and tries
// to start session services for a few hundred milliseconds, and no keystroke may wait for that.

#include <atomic>
#include <cstdint>
#include <thread>

#include "sound/sound_device.h"

namespace zv {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    // Waits for an opening in progress, stops the callback (waiting for one in progress) and
    // releases the audio subsystem.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Starts opening in the background and returns true; state() says `opening` until the
    // output runs, and `closed` for good if there turned out to be none.
    bool open(int sampleRate, int frames, RenderFn render) override;
    State state() const override;
    void resume() override;

    // What SDL actually opened, for diagnostics: driver name and buffer frames (null and 0
    // until the output is open).
    const char* driver() const;
    int bufferFrames() const { return isOpen() ? bufferFrames_ : 0; }

private:
    enum class Phase { idle, opening, open, failed };

    static void callback(void* self, std::uint8_t* stream, int len);
    void openNow(int sampleRate, int frames);
    bool isOpen() const { return phase_.load(std::memory_order_acquire) == Phase::open; }

    RenderFn render_;
    std::thread opener_;
    // Written by the opener before it publishes `open`; read on the caller's thread after it.
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
    bool subsystem_ = false;
    int bufferFrames_ = 0;
    std::atomic<Phase> phase_{Phase::idle};
};

}  // namespace zv
