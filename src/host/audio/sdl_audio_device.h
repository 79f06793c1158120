#pragma once
// The key sounds' output over SDL2's audio subsystem alone: callback pull mode, mono float,
// a small buffer. SDL is not touched until open(), which the sound module calls at the first
// key or pointer press.

#include <cstdint>

#include "sound/sound_device.h"

namespace zv {

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice() = default;
    // Stops the callback (waiting for one in progress) and releases the audio subsystem.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open(int sampleRate, int frames, RenderFn render) override;
    State state() const override;
    void resume() override;

    // What SDL actually opened, for diagnostics: driver name and buffer frames.
    const char* driver() const;
    int bufferFrames() const { return bufferFrames_; }

private:
    static void callback(void* self, std::uint8_t* stream, int len);

    RenderFn render_;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 while closed
    bool subsystem_ = false;
    bool tried_ = false;
    int bufferFrames_ = 0;
};

}  // namespace zv
