#pragma once
// What the typing engine drives besides its own run state: the feedback ports of core/ports.h
// (keyboard marks, finger guide, key sounds), the practice display and the result dialog. Each is
// a small interface so the engine can be tested against recording fakes; the Null* versions stand
// in until a real one is attached.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/lang.h"
#include "core/ports.h"
#include "core/session.h"
#include "keyboard/layouts.h"

namespace zv {

struct Run;

// The live figures above the text, already formatted.
struct LiveStats {
    std::string wpm = "0";
    std::string acc = "100%";
    std::string err = "0";
    std::string time = "0:00";
};

class PracticeDisplay {
public:
    virtual ~PracticeDisplay() = default;
    // All cells replaced by the run's (first one current), scrolled to the top.
    virtual void layOut(const Run& run) = 0;
    // Cells from `from` to the end were added by a stream top-up.
    virtual void appendCells(const Run& run, std::size_t from) = 0;
    // The states of cells [from, from + count) changed.
    virtual void cellsChanged(const Run& run, std::size_t from, std::size_t count) = 0;
    virtual void scrollToCurrent(const Run& run) = 0;
    // The label for the run's mode, set at the start of a run.
    virtual void setLabel(const Run& run) = 0;
    // A timed run's remaining time, shown emphasised in the label.
    virtual void setLabelTime(const std::string& time) = 0;
    virtual void setStats(const LiveStats& stats) = 0;
    // A key was pressed where the current character was due (its cell is marked already).
    virtual void missed(const Run&) {}
};

class ResultDialog {
public:
    virtual ~ResultDialog() = default;
    // Fills and opens the dialog; returns the next button's action, empty when it is hidden.
    virtual std::function<void()> showResult(const SessionResult& result, const Run& run) = 0;
};

// What a run goes through, for whoever follows it besides the views (the voice). Each call comes
// after the views were told, and a listener only reads the run: a keystroke pays one call.
class RunEvents {
public:
    virtual ~RunEvents() = default;
    // Laid out, the first character current.
    virtual void started(const Run& run) = 0;
    // A correct key moved the position on; the run goes on.
    virtual void advanced(const Run& run) = 0;
    // A wrong key; the position stays.
    virtual void missed(const Run& run) = 0;
    virtual void finished(const Run& run, const SessionResult& result) = 0;
};

// The recording pipeline: stores a finished run and returns it with `date` and `isRecord`.
using Recorder = std::function<SessionResult(SessionResult)>;

class NullSounds final : public KeySounds {
public:
    void key(bool) override {}
    void finish(bool) override {}
    void preview() override {}
};

class NullDisplay final : public PracticeDisplay {
public:
    void layOut(const Run&) override {}
    void appendCells(const Run&, std::size_t) override {}
    void cellsChanged(const Run&, std::size_t, std::size_t) override {}
    void scrollToCurrent(const Run&) override {}
    void setLabel(const Run&) override {}
    void setLabelTime(const std::string&) override {}
    void setStats(const LiveStats&) override {}
};

}  // namespace zv
