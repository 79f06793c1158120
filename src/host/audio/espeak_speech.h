#pragma once
// The voice's speech engine: espeak-ng on a thread of its own, synthesising each utterance in
// its synchronous mode and handing the samples, resampled to the sound output's rate, to the
// sound module's speech stream. `say` only stores the request and wakes the thread; the library
// is loaded and set up there at the first utterance. Without the library, its data or a voice,
// every utterance is dropped and nothing is reported.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <espeak-ng/speak_lib.h>

#include "core/ports.h"
#include "sound/speech_stream.h"

namespace zv {

class EspeakSpeech final : public SpeechOutput {
public:
    // `stream` takes the samples at `outputRate`; it must outlive this object.
    EspeakSpeech(SpeechStream& stream, int outputRate);
    ~EspeakSpeech() override;  // cuts the utterance and joins the thread
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void say(std::string text, Lang lang, int rate) override;
    void stop() override;
    Counts counts() const override;

private:
    struct Request {
        std::string text;
        Lang lang = Lang::en;
        int rate = 160;
        std::uint32_t generation = 0;
    };

    void loop();
    bool setUp();  // on the thread: loads and starts the library; false for good if it cannot
    void speak(const Request& request);
    // The synthesiser's callback, on the thread: false asks it to stop.
    bool deliver(const short* samples, int count);
    static int callback(short* samples, int count, espeak_EVENT* events);

    SpeechStream& stream_;
    const int outputRate_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    bool quit_ = false;

    // The thread's own.
    bool ready_ = false;
    bool failed_ = false;
    int engineRate_ = 0;
    std::uint32_t speaking_ = 0;  // generation of the utterance being synthesised
    std::optional<Resampler> resampler_;
    std::vector<float> converted_;

    std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace zv
