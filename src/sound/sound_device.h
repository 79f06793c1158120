#pragma once
// The audio output as the key sounds see it. The host gives one over the platform's audio
// subsystem; tests give a fake that renders on demand, so nothing needs a sound card.

#include <functional>

namespace zv {

class AudioDevice {
public:
    // Fills `out` with `frames` mono samples. Runs on the device's own thread; it never blocks
    // and never allocates.
    using RenderFn = std::function<void(float* out, int frames)>;

    // `opening` while an output that opens in the background is not ready yet: calls are silent.
    enum class State { running, suspended, opening, closed };

    // Stops the callbacks, waiting for one in progress, before it returns.
    virtual ~AudioDevice() = default;

    // Starts pulling from `render` at exactly `sampleRate`, in blocks of at most `frames`,
    // converting to whatever the hardware wants. False when there is no output or it could not
    // be opened; `render` is then never called. A device may also return true at once and
    // finish opening in the background (state() is `opening` until then, `closed` if it
    // failed). Called at most once.
    virtual bool open(int sampleRate, int frames, RenderFn render) = 0;

    // `closed` once the output is gone (device lost); it never comes back.
    virtual State state() const = 0;

    // Asks a suspended output to run again; it may refuse.
    virtual void resume() = 0;
};

// A machine without sound.
class NullAudioDevice final : public AudioDevice {
public:
    bool open(int, int, RenderFn) override { return false; }
    State state() const override { return State::closed; }
    void resume() override {}
};

}  // namespace zv
