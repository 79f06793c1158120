#include "host/audio/sdl_audio_device.h"

#include <SDL.h>

#include <utility>

namespace zv {

SdlAudioDevice::~SdlAudioDevice() {
    if (opener_.joinable()) opener_.join();
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open(int sampleRate, int frames, RenderFn render) {
    if (phase_.load() != Phase::idle || !render || sampleRate <= 0 || frames <= 0) return false;
    render_ = std::move(render);
    phase_.store(Phase::opening);
    opener_ = std::thread([this, sampleRate, frames] { openNow(sampleRate, frames); });
    return true;
}

void SdlAudioDevice::openNow(int sampleRate, int frames) {
    // The window's toolkit owns the process's signals; SDL must leave SIGINT and SIGTERM alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zentavo");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Key sounds");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        phase_.store(Phase::failed, std::memory_order_release);
        return;
    }
    subsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(frames);
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware takes, so the synthesiser always
    // renders the rate and block size it asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        phase_.store(Phase::failed, std::memory_order_release);
        return;
    }
    bufferFrames_ = have.samples;
    SDL_PauseAudioDevice(device_, 0);
    phase_.store(Phase::open, std::memory_order_release);
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int len) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->render_(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

AudioDevice::State SdlAudioDevice::state() const {
    switch (phase_.load(std::memory_order_acquire)) {
        case Phase::opening:
            return State::opening;
        case Phase::open:
            break;
        case Phase::idle:
        case Phase::failed:
            return State::closed;
    }
    switch (SDL_GetAudioDeviceStatus(device_)) {
        case SDL_AUDIO_PLAYING:
            return State::running;
        case SDL_AUDIO_PAUSED:
            return State::suspended;
        case SDL_AUDIO_STOPPED:
            break;  // the device was lost
    }
    return State::closed;
}

void SdlAudioDevice::resume() {
    if (isOpen()) SDL_PauseAudioDevice(device_, 0);
}

const char* SdlAudioDevice::driver() const {
    return isOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
}

}  // namespace zv
