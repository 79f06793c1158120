#pragma once
// The voice of a run, off unless the learner turns it on in the settings panel: the name of the
// letter to type when a run starts and after a wrong key, the word to type when a word begins
// (with `voiceWords` on), and the speed and accuracy when the run ends, in the interface
// language. It follows the engine's run events and posts each utterance to the speech output;
// deciding costs a keystroke a few comparisons, and speaking happens elsewhere.

#include <cstdint>
#include <string>

#include "core/bus.h"
#include "core/lang.h"
#include "core/ports.h"
#include "core/shell.h"
#include "engine/engine.h"
#include "settings/settings.h"

namespace zv {

class RunVoice final : public RunEvents {
public:
    RunVoice(const Settings& settings, const Shell& shell, Bus& bus, SpeechOutput& speech);
    RunVoice(const RunVoice&) = delete;
    RunVoice& operator=(const RunVoice&) = delete;

    // At boot: reads the voice's settings, and again at every change of them.
    void init();

    void started(const Run& run) override;
    void advanced(const Run& run) override;
    void missed(const Run& run) override;
    void finished(const Run& run, const SessionResult& result) override;

    // For tests and diagnostics: what was said last, in which voice, and how many utterances.
    const std::string& lastText() const { return lastText_; }
    Lang lastLang() const { return lastLang_; }
    std::uint64_t utterances() const { return utterances_; }
    const SpeechOutput& speech() const { return speech_; }

private:
    void readSettings();
    void say(std::string text, Lang lang);

    const Settings& settings_;
    const Shell& shell_;
    Bus& bus_;
    SpeechOutput& speech_;
    // The settings as last read: a keystroke reads no document.
    bool on_ = false;
    bool words_ = false;
    int rate_ = static_cast<int>(Settings::VOICE_RATE_DEFAULT);

    std::string lastText_;
    Lang lastLang_ = Lang::en;
    std::uint64_t utterances_ = 0;
};

// The character whose key is due at the run's position: before a vowel the Uyghur hamza
// carrier comes with the vowel's key, so the vowel is named. 0 past the end.
char32_t dueCharacter(const Run& run);

// The word that starts at the run's position, or empty when the position is not a word's
// first character (a word starts a run's text or follows a space or line break).
std::u32string_view wordAt(const Run& run);

}  // namespace zv
