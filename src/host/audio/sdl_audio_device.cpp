#include "host/audio/sdl_audio_device.h"

#include "host/audio/sdl_library.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace zv {
namespace {

// Samples this close to zero count as silence (the synthesiser renders exact zeros when idle).
constexpr float SILENT = 1e-6f;
constexpr auto KEEPER_TICK = std::chrono::milliseconds(250);
// How late a sound that woke the output may still start; anything later is skipped.
constexpr std::int64_t WAKE_ALLOWANCE_MS = 15;
constexpr std::int64_t MAX_SKIP_MS = 10000;
// Long enough for a keystroke's frame on a slow machine, short beside the open itself.
constexpr auto YIELD_TO_KEYSTROKE = std::chrono::milliseconds(4);

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (keeper_.joinable()) keeper_.join();
    if (device_ != 0) sdl_->closeAudioDevice(device_);
    if (subsystem_) sdl_->quitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open(int sampleRate, int frames, RenderFn render) {
    if (phase_.load() != Phase::idle || !render || sampleRate <= 0 || frames <= 0) return false;
    render_ = std::move(render);
    scratch_.assign(static_cast<std::size_t>(frames) * 4, 0.0f);
    phase_.store(Phase::opening);
    touch();
    keeper_ = std::thread([this, sampleRate, frames] { keep(sampleRate, frames); });
    return true;
}

bool SdlAudioDevice::openDevice(int sampleRate, int frames) {
    sampleRate_ = sampleRate;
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
    device_ = sdl_->openAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) return false;
    bufferFrames_ = have.samples;
    silentFrames_.store(0, std::memory_order_relaxed);
    sdl_->pauseAudioDevice(device_, 0);
    return true;
}

// The keeper thread: opens the output (SDL may probe devices and start session services for a
// few hundred milliseconds, which no keystroke may wait for), closes it after a second of
// silence and opens it again when a sound asks for it.
void SdlAudioDevice::keep(int sampleRate, int frames) {
    sdl_ = sdl::library();
    if (!sdl_) {
        phase_.store(Phase::failed, std::memory_order_release);
        return;
    }
    // The window's toolkit owns the process's signals; SDL must leave SIGINT and SIGTERM alone.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->setHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zentavo");
    sdl_->setHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Key sounds");
    if (sdl_->initSubSystem(SDL_INIT_AUDIO) != 0) {
        phase_.store(Phase::failed, std::memory_order_release);
        return;
    }
    subsystem_ = true;
    if (!openDevice(sampleRate, frames)) {
        phase_.store(Phase::failed, std::memory_order_release);
        return;
    }
    phase_.store(Phase::open, std::memory_order_release);

    const std::int64_t idleFrames = static_cast<std::int64_t>(sampleRate) * IDLE_CLOSE_MS / 1000;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait_for(lock, KEEPER_TICK, [this] {
            return stop_ || phase_.load(std::memory_order_acquire) == Phase::waking;
        });
        if (stop_) break;
        lock.unlock();  // a caller's resume() never waits for SDL
        // A caller stamps the time before it reads the phase: one that saw `open` after this
        // read shows as a changed stamp below.
        const std::int64_t asked = askedMs_.load(std::memory_order_relaxed);
        if (phase_.load(std::memory_order_acquire) == Phase::open &&
            silentFrames_.load(std::memory_order_relaxed) >= idleFrames &&
            nowMs() - asked >= IDLE_CLOSE_MS) {
            // Callers now read `suspended` and queue their sounds on the stopped clock.
            phase_.store(Phase::closing, std::memory_order_release);
            sdl_->closeAudioDevice(device_);
            device_ = 0;
            // A sound asked for while it closed must not wait for the next one.
            const bool askedMeanwhile = askedMs_.load(std::memory_order_relaxed) != asked;
            if (askedMeanwhile)
                wokenMs_.store(askedMs_.load(std::memory_order_relaxed), std::memory_order_relaxed);
            phase_.store(askedMeanwhile ? Phase::waking : Phase::asleep, std::memory_order_release);
        }
        bool failed = false;
        if (phase_.load(std::memory_order_acquire) == Phase::waking) {
            // The key that woke the output is being drawn right now; opening (connecting to the
            // sound server) would take the processor from it on a machine with few cores.
            std::this_thread::sleep_for(YIELD_TO_KEYSTROKE);
            failed = !openDevice(sampleRate, frames);
            phase_.store(failed ? Phase::failed : Phase::open, std::memory_order_release);
        }
        lock.lock();
        if (failed) break;
    }
}

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int len) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = len / static_cast<int>(sizeof(float));
    const std::int64_t woken = device->wokenMs_.exchange(0, std::memory_order_relaxed);
    if (woken > 0) device->skipLateStart(woken);
    device->render_(out, frames);
    bool silent = true;
    for (int i = 0; i < frames && silent; ++i) silent = std::fabs(out[i]) < SILENT;
    if (silent)
        device->silentFrames_.fetch_add(frames, std::memory_order_relaxed);
    else
        device->silentFrames_.store(0, std::memory_order_relaxed);
}

void SdlAudioDevice::skipLateStart(std::int64_t wokenMs) {
    const std::int64_t lateMs = std::min(nowMs() - wokenMs - WAKE_ALLOWANCE_MS, MAX_SKIP_MS);
    if (lateMs <= 0 || scratch_.empty() || sampleRate_ <= 0) return;
    std::int64_t left = lateMs * sampleRate_ / 1000;
    const auto chunk = static_cast<std::int64_t>(scratch_.size());
    while (left > 0) {
        const auto n = static_cast<int>(std::min(left, chunk));
        render_(scratch_.data(), n);
        left -= n;
    }
}

void SdlAudioDevice::touch() const {
    askedMs_.store(nowMs(), std::memory_order_relaxed);
}

AudioDevice::State SdlAudioDevice::state() const {
    touch();
    switch (phase_.load(std::memory_order_acquire)) {
        case Phase::opening:
            return State::opening;
        case Phase::closing:
        case Phase::asleep:
        case Phase::waking:
            return State::suspended;
        case Phase::open:
            break;
        case Phase::idle:
        case Phase::failed:
            return State::closed;
    }
    const SDL_AudioStatus status = sdl_->getAudioDeviceStatus(device_);
    // Closed for silence between the two reads: as good as suspended.
    if (phase_.load(std::memory_order_acquire) != Phase::open) return State::suspended;
    switch (status) {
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
    touch();
    Phase asleep = Phase::asleep;
    if (phase_.compare_exchange_strong(asleep, Phase::waking, std::memory_order_acq_rel)) {
        wokenMs_.store(askedMs_.load(std::memory_order_relaxed), std::memory_order_relaxed);
        { std::lock_guard<std::mutex> lock(mutex_); }  // the keeper is waiting or will see it
        wake_.notify_all();
        return;
    }
    if (isOpen()) sdl_->pauseAudioDevice(device_, 0);
}

const char* SdlAudioDevice::driver() const {
    return isOpen() ? sdl_->getCurrentAudioDriver() : nullptr;
}

}  // namespace zv
