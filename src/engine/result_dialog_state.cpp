#include "engine/result_dialog_state.h"

#include "engine/engine.h"

namespace zv {

std::function<void()> ResultDialogState::showResult(const SessionResult& result, const Run& run) {
    result_ = result;
    std::function<void()> next;
    if (run.mode == "test") {
        // The same length and stream, on a fresh text.
        next = [actions = actions_, opts = run.opts, lang = result.lang]() mutable {
            opts.text = actions.testText(lang);
            actions.startPractice(opts);
        };
    } else if (run.mode == "weak" || run.mode == "custom") {
        next = [actions = actions_, opts = run.opts] { actions.startPractice(opts); };
    } else if (run.mode != "lesson") {
        next = actions_.startFreePractice;
    }
    // Lessons offer their successor once the course exists; until then the button is hidden.
    nextShown_ = static_cast<bool>(next);
    shell_.openModal();
    return next;
}

}  // namespace zv
