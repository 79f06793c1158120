/*
 * Turns the events of a run into utterances for the speech output. init copies the voice settings
 * into members and refreshes them on change; until it has run, on_ is false and the handlers stay
 * silent. Each handler tests those copies, picks its text from the run's position or result, and
 * passes it to say, the one place that records and posts an utterance.
 */
#include "content/run_voice.h"

#include <cmath>

#include "content/letter_names.h"
#include "core/session.h"
#include "i18n/strings.h"
#include "text/utf.h"

namespace zv {
namespace {

bool isBreak(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\t' || c == U'\u00A0';
}

// The pause between a letter's name and the word after it, as the language writes it.
std::string_view comma(Lang lang) {
    return lang == Lang::ug || lang == Lang::ar ? "\u060C " : ", ";
}

}  // namespace

char32_t dueCharacter(const Run& run) {
    if (run.i >= run.chars.size()) return 0;
    const char32_t c = run.chars[run.i];
    // A carrier at the end of the text, or before anything but a vowel, is named as itself.
    if (c == HAMZA && run.i + 1 < run.chars.size() &&
        VOWELS.find(run.chars[run.i + 1]) != std::u32string_view::npos) {
        return run.chars[run.i + 1];
    }
    return c;
}

std::u32string_view wordAt(const Run& run) {
    const std::u32string_view chars = run.chars;
    if (run.i >= chars.size() || isBreak(chars[run.i])) return {};
    // Inside a word the result is empty, so a caller does not speak the tail of a word as if it
    // were whole.
    if (run.i > 0 && !isBreak(chars[run.i - 1])) return {};
    std::size_t end = run.i;
    while (end < chars.size() && !isBreak(chars[end])) ++end;
    // The result is a view into the run's text and must be used before that text changes.
    return chars.substr(run.i, end - run.i);
}

RunVoice::RunVoice(const Settings& settings, const Shell& shell, Bus& bus, SpeechOutput& speech)
    : settings_(settings), shell_(shell), bus_(bus), speech_(speech) {}

void RunVoice::init() {
    readSettings();
    bus_.settingsChanged.on([this](const std::string& name) {
        if (name != "voice" && name != "voiceRate" && name != "voiceWords") return;
        // Taken before the settings are read again, so that only a change from on to off stops the
        // speech.
        const bool wasOn = on_;
        readSettings();
        if (wasOn && !on_) speech_.stop();  // turned off mid-sentence: silent at once
    });
}

void RunVoice::readSettings() {
    on_ = settings_.voice();
    words_ = settings_.voiceWords();
    rate_ = static_cast<int>(std::lround(settings_.voiceRate()));
}

void RunVoice::say(std::string text, Lang lang) {
    if (text.empty()) return;
    // Copied here because text is moved away below.
    lastText_ = text;
    lastLang_ = lang;
    ++utterances_;
    speech_.say(std::move(text), lang, rate_);
}

void RunVoice::started(const Run& run) {
    if (!on_) return;
    const char32_t due = dueCharacter(run);
    if (due == 0) return;
    std::string text = spokenName(run.lang, due);
    if (words_) {
        if (const std::u32string_view word = wordAt(run); !word.empty()) {
            text += comma(run.lang);
            text += text::toUtf8(word);
        }
    }
    say(std::move(text), run.lang);
}

void RunVoice::advanced(const Run& run) {
    // Most keystrokes end here: the voice is off, or the word goes on.
    if (!on_ || !words_) return;
    // The test for zero guards the index before it; the first word belongs to started. After two
    // spaces in a row wordAt returns empty and nothing is said.
    if (run.i == 0 || !isBreak(run.chars[run.i - 1])) return;
    const std::u32string_view word = wordAt(run);
    if (!word.empty()) say(text::toUtf8(word), run.lang);
}

void RunVoice::missed(const Run& run) {
    if (!on_) return;
    if (const char32_t due = dueCharacter(run); due != 0) say(spokenName(run.lang, due), run.lang);
}

void RunVoice::finished(const Run&, const SessionResult& result) {
    if (!on_) return;
    // The result is spoken in the interface language, while letters and words use the run's own.
    const Lang lang = shell_.uiLang();
    const auto whole = [](double x) { return static_cast<std::int64_t>(roundHalfUp(x)); };
    say(t(lang, "voice.result", {{"wpm", whole(result.wpm)}, {"acc", whole(result.acc)}}), lang);
}

}  // namespace zv
