/*
 * Speaks one utterance at a time on a worker thread. `say` cuts the stream, stores the request
 * with the generation that cut returned and wakes `loop`, which sets up the engine once and
 * synthesises. Samples come back through `callback` to `deliver`, which resamples them and pushes
 * them into the stream. A generation that no longer matches the stream's marks an utterance as
 * cut, both before synthesis and during it. `mutex_` guards the pending request and the quit flag.
 */
#include "host/audio/espeak_speech.h"

#include <chrono>
#include <span>

#include "host/audio/espeak_library.h"

namespace zv {
namespace {

// espeak-ng's voice for each practice language.
const char* voiceName(Lang lang) {
    switch (lang) {
        case Lang::ug:
            return "ug";
        case Lang::ar:
            return "ar";
        case Lang::tr:
            return "tr";
        case Lang::en:
            return "en-us";
    }
    return "en-us";
}

// How long the thread waits for room in the stream before it gives the utterance up: the
// output is not running (not open yet, or suspended).
constexpr auto STALL_LIMIT = std::chrono::seconds(2);
constexpr auto WAIT_STEP = std::chrono::milliseconds(5);

}  // namespace

EspeakSpeech::EspeakSpeech(SpeechStream& stream, int outputRate)
    : stream_(stream), outputRate_(outputRate), thread_([this] { loop(); }) {}

EspeakSpeech::~EspeakSpeech() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        pending_.reset();
    }
    stream_.cut();  // the callback sees it and stops synthesising
    wake_.notify_one();
    thread_.join();
}

void EspeakSpeech::say(std::string text, Lang lang, int rate) {
    const std::uint32_t generation = stream_.cut();
    {
        std::lock_guard lock(mutex_);
        // A request still waiting is replaced, not queued.
        pending_ = Request{std::move(text), lang, rate, generation};
    }
    wake_.notify_one();
}

void EspeakSpeech::stop() {
    // The cut comes first: if the thread takes the request before the reset, its generation is
    // already out of date and `loop` drops it.
    stream_.cut();
    std::lock_guard lock(mutex_);
    pending_.reset();
}

SpeechOutput::Counts EspeakSpeech::counts() const {
    return {stream_.produced(), stream_.played()};
}

void EspeakSpeech::loop() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            // The predicate also covers a wake-up sent while the thread was busy: the stored
            // request is found without waiting.
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_) return;
            request = std::move(*pending_);
            pending_.reset();
        }
        if (request.generation != stream_.generation()) continue;  // already cut
        if (setUp()) speak(request);
    }
}

bool EspeakSpeech::setUp() {
    if (ready_ || failed_) return ready_;
    const espeak::Library* lib = espeak::library();
    // DONT_EXIT: without its data the library would otherwise end the process.
    engineRate_ =
        lib ? lib->initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) : 0;
    // espeak-ng returns its sample rate, or a negative value on error, and a missing library was
    // made 0 above, so one test covers both.
    if (engineRate_ <= 0) {
        failed_ = true;
        return false;
    }
    lib->setSynthCallback(&EspeakSpeech::callback);
    ready_ = true;
    return true;
}

void EspeakSpeech::speak(const Request& request) {
    const espeak::Library* lib = espeak::library();
    if (lib->setVoiceByName(voiceName(request.lang)) != EE_OK) return;
    lib->setParameter(espeakRATE, request.rate, 0);
    speaking_ = request.generation;
    resampler_.emplace(engineRate_, outputRate_);
    // The size counts the terminating zero. In synchronous mode the callbacks run inside this
    // call, so `request` outlives them, and `this` returns to them as `user_data`.
    lib->synth(request.text.c_str(), request.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
               nullptr, this);
}

int EspeakSpeech::callback(short* samples, int count, espeak_EVENT* events) {
    auto* self = events ? static_cast<EspeakSpeech*>(events->user_data) : nullptr;
    // To espeak-ng, 1 means stop and 0 means go on.
    if (!self) return 1;
    return self->deliver(samples, count) ? 0 : 1;
}

bool EspeakSpeech::deliver(const short* samples, int count) {
    if (speaking_ != stream_.generation()) return false;  // a newer utterance came
    if (!samples || count <= 0) return true;              // the end, or events alone
    resampler_->process(std::span<const std::int16_t>(samples, static_cast<std::size_t>(count)),
                        converted_);
    std::span<const float> rest(converted_);
    auto stalled = std::chrono::steady_clock::now();
    while (!rest.empty()) {
        // The stream may take only a part: 100 of 300 samples leaves 200 for the next try, and any
        // progress restarts the stall limit.
        const std::size_t taken = stream_.push(speaking_, rest);
        rest = rest.subspan(taken);
        if (rest.empty()) break;
        if (speaking_ != stream_.generation()) return false;
        const auto now = std::chrono::steady_clock::now();
        if (taken > 0) stalled = now;
        if (now - stalled > STALL_LIMIT) return false;  // nothing plays it
        std::this_thread::sleep_for(WAIT_STEP);
    }
    return true;
}

}  // namespace zv
