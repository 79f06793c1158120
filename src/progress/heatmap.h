#pragma once
// The heat board of the interface language's letters in two views: Errors tints each key by its
// miss rate from the stored error map, Speed by its time against the target speed. Under the
// board, the filtered language's most frequent mix-ups and slowest pairs. The five weakest
// letters are drilled with one press, the slow pairs and mixed-up letters with another.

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
#include "progress/key_speed.h"
#include "progress/stats.h"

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

enum class HeatView : std::uint8_t { errors, speed };

std::string_view heatViewId(HeatView view);
std::optional<HeatView> parseHeatView(std::string_view id);

// The passive board of the Speed view: each letter key with at least MIN_TIMED timed presses
// tinted by slowShare of its time against the stored target speed and tagged with its speed in
// WPM; the other letter keys dimmed.
std::vector<KeyView> speedBoard(const Json& data, Lang lang);

// One entry of the lists under the board, with its texts in the interface language.
struct MixupRow {
    StoredMixup mixup;
    std::string langText;   // the language's name, for its chip
    std::string countText;  // "12×"
    std::string tip;        // what was typed for what, how often, in words
};
struct PairRow {
    SlowPair pair;
    int ms = 0;  // whole, as shown
    std::string langText;
    std::string timeText;  // "412 ms"
    std::string tip;       // how often timed, and the speed in WPM
};

class Heatmap {
public:
    Heatmap(Store& store, Shell& shell, Bus& bus, Engine& engine, Stats& stats)
        : store_(store), shell_(shell), bus_(bus), engine_(engine), stats_(stats) {}

    // Redraws when the progress screen is shown, and on a recorded run, a language change, a
    // change of the target speed or of the progress filter while it is.
    void init();

    // Builds the tab's content afresh from the document and tells the views.
    void render();
    // The heat-map tab's button was pressed.
    void tabPressed() { render(); }

    // The view switch: takes the view and redraws.
    void setView(HeatView view);
    HeatView view() const { return view_; }

    // Whether the shown view has nothing to draw on the board.
    bool empty() const { return empty_; }
    // The shown view's board.
    const std::vector<KeyView>& board() const { return board_; }
    // The Speed view's tags, whichever view is shown: key code and WPM.
    const std::vector<std::pair<std::string_view, int>>& speedTags() const { return speedTags_; }
    const std::vector<char32_t>& weak() const { return weak_; }
    bool buttonEnabled() const { return !weak_.empty(); }

    // The lists under the board, for the progress filter's language or for all of them.
    const std::vector<MixupRow>& mixups() const { return mixups_; }
    const std::vector<PairRow>& pairs() const { return pairs_; }
    // The lists cover every language, so each entry shows its language.
    bool listsCoverAll() const { return listsCoverAll_; }
    bool pairsEnabled() const { return pairsEnabled_; }

    // Starts a weak-letter run in the interface language and shows home; nothing without
    // weak letters.
    void practiseWeak();
    // Starts a run of mode `pairs` drilling the slow pairs and mixed-up letters of the filtered
    // language (the interface language under "all") and shows home; nothing without any.
    void practisePairs();

    Observers<> changed;

private:
    Store& store_;
    Shell& shell_;
    Bus& bus_;
    Engine& engine_;
    Stats& stats_;
    HeatView view_ = HeatView::errors;
    bool empty_ = true;
    std::vector<KeyView> board_;
    std::vector<std::pair<std::string_view, int>> speedTags_;
    std::vector<char32_t> weak_;
    std::vector<MixupRow> mixups_;
    std::vector<PairRow> pairs_;
    bool listsCoverAll_ = true;
    bool pairsEnabled_ = false;
};

}  // namespace zv
