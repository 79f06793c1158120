#include "engine/result_dialog_state.h"

#include "engine/engine.h"

namespace zv {

std::function<void()> ResultDialogState::showResult(const SessionResult& result, const Run& run) {
    result_ = result;
    std::function<void()> next;
    const bool lesson = run.mode == "lesson";
    titleKey_ = lesson               ? "result.lessonDone"
                : run.mode == "test" ? "result.testDone"
                                     : "result.done";
    starCount_ = lesson ? 3 : 0;
    starsLit_ = lesson && actions_.lessonStars ? actions_.lessonStars(result) : 0;
    nextKey_ = lesson ? "result.next" : "result.newText";
    if (lesson) {
        // The rating of this run is already stored, so a first star opens the next lesson here.
        const auto nextId =
            actions_.openNextLesson ? actions_.openNextLesson(result) : std::nullopt;
        if (nextId && actions_.startLesson) {
            next = [start = actions_.startLesson, lang = result.lang, id = *nextId] {
                start(lang, id);
            };
        }
    } else if (run.mode == "test") {
        // The same length and stream, on a fresh text.
        next = [actions = actions_, opts = run.opts, lang = result.lang]() mutable {
            opts.text = actions.testText(lang);
            actions.startPractice(opts);
        };
    } else if (run.mode == "adaptive" && actions_.adaptiveText) {
        // A fresh text over the letters, focus and unlocks as this run left them.
        next = [actions = actions_, opts = run.opts, lang = result.lang]() mutable {
            opts.text = actions.adaptiveText(lang);
            actions.startPractice(opts);
        };
    } else if (run.mode == "weak" || run.mode == "pairs" || run.mode == "custom") {
        next = [actions = actions_, opts = run.opts] { actions.startPractice(opts); };
    } else {
        next = actions_.startFreePractice;
    }
    nextShown_ = static_cast<bool>(next);
    shell_.openModal();
    return next;
}

}  // namespace zv
