#pragma once
// The error heat board: miss rates of the interface language's letters from the stored error
// map, the passive board tinted by them, and the five weakest letters, which one press drills.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/observers.h"
#include "core/shell.h"
#include "core/store.h"
#include "engine/engine.h"
#include "keyboard/keyboard.h"

namespace zv {

// The fewest presses (hits plus misses) for which a character's miss rate counts.
inline constexpr std::int64_t MIN_PRESSES = 5;
inline constexpr std::size_t WEAK_COUNT = 5;

// miss / (hit + miss) of one character of `lang`'s error map; none without an entry, with
// fewer than MIN_PRESSES presses, or for a text that is not one character.
std::optional<double> rateFor(const Json& data, Lang lang, std::u32string_view ch);

// Whether any letter (a key holding a character of general category L) has a miss rate.
bool hasData(const Json& data, Lang lang);

// Letters that `lang`'s layout types, with a miss rate above 0, highest first; equal rates put
// the one that comes later in `collation`'s language first. At most WEAK_COUNT.
std::vector<char32_t> weakChars(const Json& data, Lang lang, Lang collation);

class Heatmap {
public:
    Heatmap(Store& store, Shell& shell, Bus& bus, Engine& engine)
        : store_(store), shell_(shell), bus_(bus), engine_(engine) {}

    // Redraws when the progress screen is shown, and on a recorded run or a language change
    // while it is.
    void init();

    // Builds the tab's content afresh from the document and tells the views.
    void render();
    // The heat-map tab's button was pressed.
    void tabPressed() { render(); }

    bool empty() const { return empty_; }
    const std::vector<KeyView>& board() const { return board_; }
    const std::vector<char32_t>& weak() const { return weak_; }
    bool buttonEnabled() const { return !weak_.empty(); }

    // Starts a weak-letter run in the interface language and shows home; nothing without
    // weak letters.
    void practiseWeak();

    Observers<> changed;

private:
    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    bool empty_ = true;
    std::vector<KeyView> board_;
    std::vector<char32_t> weak_;
};

}  // namespace zv
