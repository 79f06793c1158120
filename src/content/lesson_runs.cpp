/*
 * Connects the lesson list with practice runs and stored ratings. Starting a lesson checks that it
 * is open, then hands a new drill to the engine; when a session is recorded, its lesson is looked
 * up again from the result, rated, and saved if the rating rose. Locks and star counts on the
 * screen are worked out from the stored ratings at each render, so a rating must be written before
 * the redraw that shows it.
 */
#include "content/lesson_runs.h"

#include "content/drills.h"
#include "keyboard/layouts.h"
#include "text/utf.h"

namespace zv {

namespace {
// Null for another mode, a missing id, an unknown language or an unknown lesson, so callers need
// one check only. The pointer leads into the static lesson list and stays valid.
const Lesson* lessonOf(const SessionResult& result) {
    if (result.mode != "lesson" || !result.lessonId) return nullptr;
    const auto lang = parseLang(result.lang);
    return lang ? getLesson(*lang, *result.lessonId) : nullptr;
}
}  // namespace

int lessonStarsOf(const SessionResult& result) {
    const Lesson* lesson = lessonOf(result);
    return lesson ? starsFor(*lesson, result) : 0;
}

std::optional<std::string> openNextLesson(const Json& data, const SessionResult& result) {
    const Lesson* lesson = lessonOf(result);
    if (!lesson) return std::nullopt;
    // Safe to dereference: a lesson was found, so the code has parsed once already.
    const Lang lang = *parseLang(result.lang);
    auto next = nextLessonId(lang, lesson->id);
    // The next lesson opens through the stored rating of this one, so `data` must already hold
    // this run's stars. Asked before they are stored, a first pass still yields nothing.
    if (next && !isUnlocked(data, lang, *next)) next.reset();
    return next;
}

std::string starLine(int stars) {
    std::string line;
    for (int k = 0; k < 3; ++k) line += k < stars ? "\u2605" : "\u2606";
    return line;
}

LessonsScreen buildLessonsScreen(const Json& data, Lang lang) {
    LessonsScreen screen;
    screen.lang = lang;
    screen.rtl = LAYOUTS()[lang].dir == Dir::rtl;
    for (const Lesson& lesson : LESSONS(lang)) {
        // Relies on the list being ordered by stage: a new section begins whenever the stage
        // differs from the last section's. A list that returned to an earlier stage would get a
        // second section for it.
        if (screen.stages.empty() || screen.stages.back().stage != lesson.stage) {
            StageSection section;
            section.stage = lesson.stage;
            section.titleKey = "lessons.stage" + std::to_string(lesson.stage);
            screen.stages.push_back(std::move(section));
        }
        // Taken after the push above, which may move the sections and leave an older reference
        // dangling.
        StageSection& section = screen.stages.back();
        LessonCard card;
        card.id = lesson.id;
        card.stage = lesson.stage;
        card.num = lesson.num;
        if (lesson.stage == 5) {
            card.keys = "\u2328";
        } else if (lesson.stage == 6) {
            card.keys = "\u275D \u275E";
        } else {
            for (const std::u32string& key : lesson.newKeys) {
                if (!card.keys.empty()) card.keys += ' ';
                card.keys += text::toUtf8(key);
            }
        }
        card.stars = storedStars(data, lang, lesson.id);
        card.locked = !isUnlocked(data, lang, lesson.id);
        card.targetWpm = lesson.targetWpm;
        card.targetAcc = lesson.targetAcc;
        section.earned += card.stars;
        section.total += 3;
        section.cards.push_back(std::move(card));
    }
    // The counts are written last because the sums are complete only after all cards are in. Five
    // lessons holding 3, 3, 1, 0 and 0 stars give 7/15.
    for (StageSection& section : screen.stages) {
        section.count =
            "\u2605 " + std::to_string(section.earned) + "/" + std::to_string(section.total);
    }
    return screen;
}

void LessonRuns::init() {
    // The handlers capture `this`, so the object must stay alive and in place while the bus can
    // call them. Ratings are stored whichever screen is shown.
    bus_.sessionRecorded.on([this](const SessionResult& result) { storeRating(result); });
    bus_.screenChanged.on([this](const std::string& id) {
        if (id == "lessons") render();
    });
    bus_.langChanged.on([this](const std::string&) {
        if (visible()) render();
    });
}

void LessonRuns::render() {
    // The content is replaced before observers are told, so they read the new one. References into
    // the old sections or cards are no longer valid after this.
    screen_ = buildLessonsScreen(store_.data, shell_.uiLang());
    rendered.notify();
}

bool LessonRuns::startLesson(std::string_view lang, std::string_view id) {
    const auto code = parseLang(lang);
    return code && startLesson(*code, id);
}

bool LessonRuns::startLesson(Lang lang, std::string_view id) {
    // Both checks come before the screen changes or a drill is drawn, so a refused start has no
    // side effects.
    if (!getLesson(lang, id) || !isUnlocked(store_.data, lang, id)) return false;
    shell_.showScreen(Screen::home);
    engine_.startPractice(PracticeOptions{
        makeDrill(lang, id, rng_), "lesson", std::string(langCode(lang)), std::string(id), 0, {}});
    return true;
}

void LessonRuns::storeRating(const SessionResult& result) {
    // Looked up in the run's own language, whatever the setting is now.
    const Lesson* lesson = lessonOf(result);
    if (!lesson) return;
    const std::string lang = result.lang;
    const int stars = starsFor(*lesson, result);
    // Ratings only rise; an equal or lower one neither writes nor saves.
    if (stars > storedStars(store_.data, *parseLang(lang), lesson->id)) {
        store_.data["progress"][lang]["lessons"][lesson->id] = stars;
        store_.save();
    }
    // Redraws even when the rating did not rise, and after the write, so the card and the lock of
    // the next lesson are current.
    if (visible()) render();
}

}  // namespace zv
