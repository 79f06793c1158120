// Key-click output latency: from Sound::key() on the interface thread to the moment our render
// callback returns the first block that carries the click, through the real SDL output.
//
// It runs against a PulseAudio null sink that it starts itself: a private daemon (its own
// runtime folder, so a desktop session's server is never touched) with one null sink at 48 kHz,
// stopped again at the end. Goal: median at most 10 ms.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/manual_scheduler.h"
#include "core/store.h"
#include "host/audio/sdl_audio_device.h"
#include "sound/sound.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int run(const std::string& command) {
    const int rc = std::system(command.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// A private PulseAudio server with a null sink as its default. It runs as our child, in the
// foreground, so it is stopped by its own id and reaped at the end.
class NullSinkServer {
public:
    bool start() {
        char dir[] = "/tmp/zv-pulse-XXXXXX";
        if (!mkdtemp(dir)) return false;
        dir_ = dir;
        setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", (dir_ + "/pulse").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + dir_ + "/pulse/native").c_str(), 1);
        // Root may run a per-user server; PulseAudio only warns. -n skips the machine's default
        // script, so nothing but the null sink is loaded.
        const char* argv[] = {"pulseaudio",
                              "-n",
                              "--daemonize=no",
                              "--system=false",
                              "--exit-idle-time=-1",
                              "--disallow-exit",
                              "--load=module-native-protocol-unix",
                              "--log-target=stderr",
                              "--log-level=error",
                              nullptr};
        if (posix_spawnp(&pid_, "pulseaudio", nullptr, nullptr, const_cast<char**>(argv),
                         environ) != 0) {
            pid_ = 0;
            return false;
        }
        bool up = false;
        for (int k = 0; k < 100 && !up; ++k) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            up = run("pactl info >/dev/null 2>&1") == 0;
        }
        return up &&
               run("pactl load-module module-null-sink sink_name=zv_bench rate=48000 channels=2 "
                   ">/dev/null") == 0 &&
               run("pactl set-default-sink zv_bench") == 0;
    }

    ~NullSinkServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

private:
    std::string dir_;
    pid_t pid_ = 0;
};

// The SDL output with the render callback timed: when a block ends that carries sound after a
// silent one, its end is the click's moment.
class TimedDevice final : public zv::AudioDevice {
public:
    bool open(int sampleRate, int frames, RenderFn render) override {
        return sdl.open(sampleRate, frames, [this, render](float* out, int n) {
            render(out, n);
            const bool sound = std::any_of(out, out + n, [](float x) { return x != 0; });
            const auto now = Clock::now();
            if (sound && !lastHadSound_) onset.store(now.time_since_epoch().count());
            lastHadSound_ = sound;
            if (lastCallback_.time_since_epoch().count() != 0) {
                periodSumNs += std::chrono::nanoseconds(now - lastCallback_).count();
                ++periods;
            }
            lastCallback_ = now;
        });
    }
    State state() const override { return sdl.state(); }
    void resume() override { sdl.resume(); }

    zv::SdlAudioDevice sdl;
    std::atomic<Clock::rep> onset{0};
    std::atomic<long long> periodSumNs{0};
    std::atomic<long long> periods{0};

private:
    bool lastHadSound_ = false;
    Clock::time_point lastCallback_{};
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

}  // namespace

int main(int argc, char** argv) {
    const int hits = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    NullSinkServer server;
    if (!server.start()) {
        std::fprintf(stderr, "latency: could not start a PulseAudio null sink\n");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);

    zv::MemoryStorage storage;
    zv::MemoryLog log;
    zv::Store store(storage, log);
    store.load();
    auto owned = std::make_unique<TimedDevice>();
    TimedDevice* device = owned.get();
    {
        zv::Sound sound(std::move(owned));
        sound.init(store);

        const auto openStart = Clock::now();
        sound.userGesture();
        const double gestureMs = msSince(openStart, Clock::now());
        // The output opens on a thread of its own; the gesture itself only starts it.
        while (device->state() == zv::AudioDevice::State::opening) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const double openMs = msSince(openStart, Clock::now());
        if (!sound.hasOutput() || device->state() == zv::AudioDevice::State::closed) {
            std::fprintf(stderr, "latency: SDL could not open the output\n");
            return 1;
        }
        // A null sink that was idle wakes its new stream only after its old, long timer (up to
        // 2 s); the clicks are timed once the callbacks come at their steady pace.
        const auto settleBy = Clock::now() + std::chrono::seconds(5);
        while (device->periods.load() < 50 && Clock::now() < settleBy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        device->periods.store(0);
        device->periodSumNs.store(0);

        // One key click, timed from the call to its samples leaving the callback; < 0 when none
        // came within `wait`.
        const auto timeClick = [&](std::chrono::milliseconds wait) {
            device->onset.store(0);
            const auto t0 = Clock::now();
            sound.key(true);
            const auto deadline = t0 + wait;
            while (device->onset.load() == 0 && Clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            const auto onset = device->onset.load();
            return onset == 0 ? -1.0 : msSince(t0, Clock::time_point(Clock::duration(onset)));
        };

        std::mt19937 rng(7);
        std::uniform_int_distribution<int> gapMs(80, 120);  // keys land at every callback phase
        std::vector<double> latencies;
        int missed = 0;
        for (int k = 0; k < hits; ++k) {
            const double ms = timeClick(std::chrono::milliseconds(200));
            if (ms < 0)
                ++missed;
            else
                latencies.push_back(ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs(rng)));
        }
        if (latencies.empty()) {
            std::fprintf(stderr, "latency: no click reached the callback\n");
            return 1;
        }
        // After a pause the output is closed; the click that follows opens it again and plays
        // once it runs.
        std::vector<double> wakes;
        int wakeMissed = 0;
        for (int k = 0; k < 5; ++k) {
            const long long before = device->periods.load();
            std::this_thread::sleep_for(
                std::chrono::milliseconds(zv::SdlAudioDevice::IDLE_CLOSE_MS + 700));
            // Callbacks during the pause: about a second's worth when the output closed.
            const long long during = device->periods.load() - before;
            const double ms = timeClick(std::chrono::milliseconds(3000));
            if (ms < 0)
                ++wakeMissed;
            else
                wakes.push_back(ms);
            if (std::getenv("ZV_LATENCY_VERBOSE"))
                std::printf("wake %d: %.2f ms, %lld callbacks in the pause\n", k,
                            wakes.empty() ? -1.0 : wakes.back(), during);
        }
        const double period =
            device->periods.load() > 0
                ? static_cast<double>(device->periodSumNs.load()) / device->periods.load() / 1e6
                : 0;
        std::printf(
            "key click -> samples leave our callback (SDL %s, %d frames at %d Hz, callback every "
            "%.2f ms, PulseAudio null sink)\n",
            device->sdl.driver() ? device->sdl.driver() : "?", device->sdl.bufferFrames(),
            zv::Sound::SAMPLE_RATE, period);
        std::printf(
            "  hits %zu (missed %d)  median %.2f ms  p90 %.2f ms  min %.2f ms  max %.2f ms\n",
            latencies.size(), missed, percentile(latencies, 0.5), percentile(latencies, 0.9),
            percentile(latencies, 0), percentile(latencies, 1));
        std::printf(
            "  output opened in the background in %.1f ms; the gesture itself took %.2f ms\n",
            openMs, gestureMs);
        if (!wakes.empty()) {
            std::printf(
                "  first click after %.1f s of silence (output closed, opened again by it): "
                "median %.2f ms  max %.2f ms (missed %d)\n",
                (zv::SdlAudioDevice::IDLE_CLOSE_MS + 700) / 1000.0, percentile(wakes, 0.5),
                percentile(wakes, 1), wakeMissed);
        }
    }
    return 0;
}
