#pragma once
// Timed tests: the duration menu beside the home actions and the start of a test of 1, 3 or 5
// minutes over an endless stream of corpus words. The countdown and the finish are the engine's.

#include <string>

#include "core/bus.h"
#include "core/random.h"
#include "core/shell.h"
#include "engine/engine.h"

namespace zv {

class TestMode {
public:
    static constexpr int FIRST_WORDS = 90;

    TestMode(Shell& shell, Bus& bus, Engine& engine, Rng& rng)
        : shell_(shell), bus_(bus), engine_(engine), rng_(rng) {}

    // Every run that starts, whatever its kind, hides the menu.
    void init();

    bool menuShown() const { return shell_.testMenuShown(); }
    // The test button.
    void toggleMenu() { shell_.setTestMenuShown(!shell_.testMenuShown()); }
    // A pointer press outside the button and the menu; the press itself goes on elsewhere.
    void pressOutside() {
        if (shell_.testMenuShown()) shell_.setTestMenuShown(false);
    }
    // A duration button: hides the menu, then starts the test.
    void choose(int minutes);

    // A test in the interface language: 90 words to begin with, more from the stream as the
    // learner nears the end, until the time is up.
    void startTest(int minutes);

private:
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    Rng& rng_;
};

}  // namespace zv
