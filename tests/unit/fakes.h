/*
 * Stands in for the engine's views with classes that only note what they are told in public
 * members, so a test can read the calls back with no real window, sound or browser. ShellParts
 * builds the store, bus and shell over in-memory storage, a manual clock and a manual scheduler.
 * EngineRig adds the recorders and an engine wired to them, and its constructor loads the store
 * before it initialises the engine. A test then calls start, drives the run with press or
 * typeRest, and checks the recorders.
 */
#pragma once
// Recording stand-ins for the views the engine drives, and a ready-made core for tests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/bus.h"
#include "core/manual_scheduler.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"
#include "text/utf.h"

namespace zv::testing {

class RecordingKeyboard final : public KeyboardMarks {
public:
    std::optional<Lang> currentLang() const override { return lang; }
    void renderKeyboard(Lang l) override {
        lang = l;
        ++renders;
    }
    void pressVisual(std::string_view code) override { pressed.emplace_back(code); }
    void flashWrong(std::string_view code) override { flashed.emplace_back(code); }
    // Notes the character even when no layout has been rendered, but can return a key only once
    // renderKeyboard has set lang; until then the result is null.
    const KeyLookup* setNextKey(std::u32string_view ch) override {
        next = text::toUtf8(ch);
        return lang ? keyFor(*lang, ch) : nullptr;
    }

    std::optional<Lang> lang;
    int renders = 0;
    std::vector<std::string> pressed, flashed;
    std::string next;  // UTF-8 of the lit character, empty for none
};

class RecordingFingerMarks final : public FingerMarks {
public:
    void highlight(std::string_view f) override { finger = std::string(f); }
    std::string finger;
};

class RecordingSounds final : public KeySounds {
public:
    void key(bool correct) override { (correct ? rights : wrongs)++; }
    void finish(bool success) override { finishes.push_back(success); }
    void preview() override { ++previews; }
    int rights = 0, wrongs = 0, previews = 0;
    std::vector<bool> finishes;
};

class RecordingDisplay final : public PracticeDisplay {
public:
    void layOut(const Run& run) override {
        ++layouts;
        // Keeps its own copy, so a test sees the cells as they stood at the last display call, not
        // as the run has changed them since.
        cells = run.cells;
    }
    void appendCells(const Run& run, std::size_t from) override {
        appendedFrom.push_back(from);
        cells = run.cells;
    }
    void cellsChanged(const Run& run, std::size_t, std::size_t) override { cells = run.cells; }
    void scrollToCurrent(const Run&) override { ++scrolls; }
    void setLabel(const Run& run) override { label = run.mode; }
    void setLabelTime(const std::string& time) override { labelTime = time; }
    void setStats(const LiveStats& s) override { stats = s; }
    void missed(const Run& run) override { missedAt.push_back(run.i); }

    int layouts = 0, scrolls = 0;
    std::vector<std::size_t> missedAt;  // the position of each miss
    std::vector<std::uint8_t> cells;
    std::vector<std::size_t> appendedFrom;
    std::string label, labelTime;
    LiveStats stats;
};

class RecordingDialog final : public ResultDialog {
public:
    explicit RecordingDialog(Shell& shell) : shell_(shell) {}
    std::function<void()> showResult(const SessionResult& result, const Run&) override {
        shown.push_back(result);
        // Leaves the shell with a modal open, as a shown result would, so the code under test
        // meets that state afterwards.
        shell_.openModal();
        // Hands out a copy, so a test has to set next before the run ends; left unset, it is an
        // empty function.
        return next;
    }
    std::vector<SessionResult> shown;
    std::function<void()> next;

private:
    Shell& shell_;
};

class NoOpener final : public UrlOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// A store, bus and shell over fakes, on 7 March 2026; the store is not loaded yet, so a test can
// put a stored document in first.
struct ShellParts {
    // Members are built in this order and destroyed in reverse. The store and bus take the storage
    // and log, and the shell takes the store, bus, scheduler, clock and opener, so those have to
    // stay above it.
    ManualScheduler scheduler;
    ManualClock clock;  // 7 March 2026
    MemoryStorage storage;
    MemoryLog log;
    NoOpener opener;
    Store store{storage, log};
    Bus bus{log};
    Shell shell{store, bus, scheduler, clock, opener};
};

// A loaded store, shell and bus over fakes, and an engine wired to recording views.
struct EngineRig : ShellParts {
    RecordingKeyboard keyboard;
    RecordingFingerMarks fingers;
    RecordingSounds sounds;
    RecordingDisplay display;
    RecordingDialog dialog{shell};
    std::vector<SessionResult> recorded;
    // Declared last because it refers to the recorders above. The callback captures this, so a
    // copied or moved rig would still record into the old one.
    Engine engine{shell, bus, scheduler, EnginePorts{keyboard, fingers, sounds, display, dialog},
                  [this](SessionResult r) {
                      recorded.push_back(r);
                      return r;
                  }};

    EngineRig() {
        // The store is loaded by the time a test gets the rig, so one that needs a stored document
        // in place first starts from ShellParts.
        store.load();
        engine.init();
    }

    void start(std::string text, std::string lang, std::string mode = "free", int duration = 0,
               std::function<std::string(int)> stream = {}) {
        engine.startPractice(PracticeOptions{
            std::move(text), std::move(mode), std::move(lang), {}, duration, std::move(stream)});
    }

    // A key press whose produced text is `produced` (UTF-8).
    bool press(std::string_view code, std::string_view produced, bool shift = false) {
        return engine.onKeyPress(KeyPress{code, produced, shift, false, false, false});
    }

    // Types the rest of the text by the practice layout's keys, one press per character.
    void typeRest() {
        // Asks the engine afresh on each pass, because a press can end the run, move its position
        // or lengthen its text.
        while (engine.run() && engine.run()->running &&
               engine.run()->i < engine.run()->chars.size()) {
            const Run& run = *engine.run();
            const std::u32string ch = run.chars.substr(run.i, 1);
            const KeyLookup* key = keyFor(run.lang, ch);
            const std::string produced = text::toUtf8(ch);
            if (key) {
                press(key->code, produced, key->shift);
            } else {
                // The layout has no key for this character, so an arbitrary code carries the right
                // text.
                press("KeyQ", produced);
            }
        }
    }

    // Needs a run: call it only after start.
    std::size_t pos() const { return engine.run()->i; }
};

}  // namespace zv::testing
