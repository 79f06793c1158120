#pragma once
// The result dialog's state: the last result shown, and the action behind its next button,
// chosen by the run's mode when the result is shown.

#include <functional>
#include <optional>
#include <string>

#include "core/shell.h"
#include "engine/ports.h"

namespace zv {

class Engine;

class ResultDialogState final : public ResultDialog {
public:
    // How the dialog starts runs of its own: a free run, or a run from given options.
    struct Actions {
        std::function<void()> startFreePractice;
        std::function<void(PracticeOptions)> startPractice;
        // A fresh 90-word text for a timed test in `lang`.
        std::function<std::string(const std::string& lang)> testText;
        // Lessons: the rating of a result, the lesson after it when that one is open (the
        // rating just stored counts), and the start of a lesson.
        std::function<int(const SessionResult&)> lessonStars;
        std::function<std::optional<std::string>(const SessionResult&)> openNextLesson;
        std::function<void(const std::string& lang, const std::string& id)> startLesson;
        // The next adaptive run's text in `lang`: it follows the letters the last run moved.
        std::function<std::string(const std::string& lang)> adaptiveText;
    };

    ResultDialogState(Shell& shell, Actions actions)
        : shell_(shell), actions_(std::move(actions)) {}

    std::function<void()> showResult(const SessionResult& result, const Run& run) override;

    const std::optional<SessionResult>& result() const { return result_; }
    bool nextShown() const { return nextShown_; }
    // result.lessonDone, result.testDone or result.done.
    const std::string& titleKey() const { return titleKey_; }
    // Star cells: three for a lesson, none otherwise; the first starsLit of them are lit.
    int starCount() const { return starCount_; }
    int starsLit() const { return starsLit_; }
    // result.next for a lesson, result.newText otherwise.
    const std::string& nextKey() const { return nextKey_; }

private:
    Shell& shell_;
    Actions actions_;
    std::optional<SessionResult> result_;
    bool nextShown_ = false;
    std::string titleKey_ = "result.done";
    int starCount_ = 0;
    int starsLit_ = 0;
    std::string nextKey_ = "result.newText";
};

}  // namespace zv
