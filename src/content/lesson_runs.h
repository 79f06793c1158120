#pragma once
// Lesson runs and the lessons screen: starting a lesson, storing the best rating of a finished
// one, and the screen's content (six stage sections of cards), rebuilt from the document on
// every render.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/lessons.h"
#include "core/bus.h"
#include "core/observers.h"
#include "core/random.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"

namespace zv {

struct LessonCard {
    std::string id;
    int stage = 1;
    int num = 1;
    std::string keys;  // the new keys joined by spaces; ⌨ in stage 5, ❝ ❞ in stage 6
    int stars = 0;     // stored best rating
    bool locked = true;
    int targetWpm = 0;
    int targetAcc = 0;
};

struct StageSection {
    int stage = 1;
    std::string titleKey;  // lessons.stage1 … lessons.stage6
    int earned = 0;        // stars held by the stage's lessons
    int total = 0;         // three per lesson
    std::string count;     // "★ 7/15", the same in every language
    std::vector<LessonCard> cards;
};

struct LessonsScreen {
    Lang lang = Lang::ug;
    bool rtl = true;  // the writing direction of the language's layout
    std::vector<StageSection> stages;
};

// The rating of a lesson result in its own language; 0 for anything that is not a lesson run.
int lessonStarsOf(const SessionResult& result);
// The lesson after a lesson result's, when there is one and it is open now.
std::optional<std::string> openNextLesson(const Json& data, const SessionResult& result);

// ★ for every star, ☆ for the rest up to three.
std::string starLine(int stars);
LessonsScreen buildLessonsScreen(const Json& data, Lang lang);

class LessonRuns {
public:
    LessonRuns(Store& store, Shell& shell, Bus& bus, Engine& engine, Rng& rng)
        : store_(store), shell_(shell), bus_(bus), engine_(engine), rng_(rng) {}

    // Subscribes the rating step and the screen's redraws. Boot calls it right after the
    // engine, before the modules that read ratings in the same events (achievements).
    void init();

    // Shows home and starts a fresh drill of the lesson; an unknown or locked lesson changes
    // nothing. True when a run started.
    bool startLesson(Lang lang, std::string_view id);
    bool startLesson(std::string_view lang, std::string_view id);

    // The lessons screen is the shown screen.
    bool visible() const { return shell_.screen() == Screen::lessons; }
    // The content of the last render.
    const LessonsScreen& screen() const { return screen_; }
    void render();
    Observers<> rendered;

private:
    void storeRating(const SessionResult& result);

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    Rng& rng_;
    LessonsScreen screen_;
};

}  // namespace zv
