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
    };

    ResultDialogState(Shell& shell, Actions actions)
        : shell_(shell), actions_(std::move(actions)) {}

    std::function<void()> showResult(const SessionResult& result, const Run& run) override;

    const std::optional<SessionResult>& result() const { return result_; }
    bool nextShown() const { return nextShown_; }

private:
    Shell& shell_;
    Actions actions_;
    std::optional<SessionResult> result_;
    bool nextShown_ = false;
};

}  // namespace zv
