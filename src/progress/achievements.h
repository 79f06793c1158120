#pragma once
// The eight achievements: tested in list order on every recorded run, each unlocked once and
// never locked again; fresh ones are stored, toasted and celebrated with one success motif.
// Also the daily-goal box's figures (today's minutes against the goal, the streak) that the
// awards tab draws.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/observers.h"
#include "core/ports.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

struct Achievement {
    std::string_view id;
    std::string_view icon;
};

// In the order of testing, of the toasts and of the awards grid.
inline constexpr std::array<Achievement, 8> ACH{{
    {"first_step", "\U0001F423"},    // 🐣
    {"lightning", "\u26A1"},         // ⚡
    {"sniper", "\U0001F3AF"},        // 🎯
    {"week_fire", "\U0001F525"},     // 🔥
    {"linguist", "\U0001F30D"},      // 🌍
    {"graduate", "\U0001F393"},      // 🎓
    {"hardworker", "\u270D\uFE0F"},  // ✍️
    {"wind60", "\U0001F680"},        // 🚀
}};

// The daily-goal box: today's minutes against the goal, and the streak as shown.
struct GoalBox {
    double goal = 10;      // at least 1
    double minutes = 0;    // today's, unrounded
    double ratio = 0;      // min(1, minutes / goal)
    bool done = false;     // minutes >= goal, unrounded
    std::string figure;    // the minutes as shown: "3.5", "2", "10" ("3,5" in Turkish)
    std::string goalText;  // the goal as shown: "10", "12.5"
    // The count line, "3.5 / 10 minutes": the figures and the goal's unit in the order the
    // interface language's `awards.goalOf` puts them.
    std::string countLine;
    std::int64_t streakShown = 0;
    std::int64_t streakBest = 0;
};

// Minutes rounded half up: whole at 10 or more, else to one decimal without a trailing ".0",
// with the decimal mark of the interface language `ui`.
std::string minutesFigure(double minutes, Lang ui = Lang::en);

GoalBox goalBox(const Json& data, const std::string& today, const std::string& yesterday,
                Lang ui = Lang::en);

class Achievements {
public:
    Achievements(Store& store, Shell& shell, Bus& bus, KeySounds& sounds)
        : store_(store), shell_(shell), bus_(bus), sounds_(sounds) {}

    // Evaluates each recorded run; asks for a redraw of the awards tab when the progress screen
    // is shown (or is being shown), the language changes or the daily goal moves under it.
    void init();

    // Tests the locked achievements against the document and `run` (null: none); stores, toasts
    // and celebrates the fresh ones. Returns their ids in list order.
    std::vector<std::string_view> evaluate(const SessionResult* run);

    // Unlocked ids in the order of unlocking, unknown stored ids left out.
    std::vector<std::string> unlockedIds() const;
    bool isUnlocked(std::string_view id) const;

    GoalBox goal() const;

    // The awards tab should draw again.
    Observers<> changed;

private:
    bool progressShown() const { return shell_.screen() == Screen::progress; }

    Store& store_;
    Shell& shell_;
    Bus& bus_;
    KeySounds& sounds_;
};

}  // namespace zv
