#pragma once
// The progress screen's statistics: the language filter and the shown tab, and what the chart and
// history tabs show for the filter (four totals, the chart of the last 30 days in its 720 × 260
// drawing space, the 30 newest runs). Everything is computed afresh from the document at every
// render: the chart and the rows from the history list, the totals from the running totals and
// the stored best speeds, which count every run ever recorded. Only the filter and the tab are
// kept, in memory, for the program's run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus.h"
#include "core/lang.h"
#include "core/observers.h"
#include "core/shell.h"
#include "core/store.h"

namespace zv {

enum class ProgressTab : std::uint8_t { chart, heatmap, history, awards };

std::string_view tabId(ProgressTab tab);
std::optional<ProgressTab> parseTab(std::string_view id);

// The filter is "all" or a language code.
bool isProgressFilter(std::string_view filter);

// The drawing space of the chart: y grows downwards; the plot runs from x 46 to 674, y 18 to 230.
namespace chart {
inline constexpr double WIDTH = 720, HEIGHT = 260;
inline constexpr double LEFT = 46, RIGHT = 46, TOP = 18, BOTTOM = 30;
inline constexpr double PLOT_W = WIDTH - LEFT - RIGHT, PLOT_H = HEIGHT - TOP - BOTTOM;
inline constexpr int DAYS = 30;
inline constexpr double MIN_TOP = 40;  // the speed scale never ends below 40
}  // namespace chart

inline constexpr std::size_t HISTORY_ROWS = 30;

// One day of the chart, from the runs recorded on it.
struct ChartDay {
    std::string day;       // day key
    int n = 0;             // runs
    double wpm = 0;        // the fastest run's speed
    double accSum = 0;     // the sum of the runs' accuracies
    bool nonTest = false;  // at least one run was not a timed test
};

struct ChartPoint {
    double x = 0, y = 0;
    bool operator==(const ChartPoint&) const = default;
};

struct ChartSegment {
    ChartPoint from, to;
    bool operator==(const ChartSegment&) const = default;
};

// The colour token a label is drawn in: chart-line, chart-line2 or text-faint.
enum class ChartInk : std::uint8_t { speed, accuracy, faint };
// Which point of the text stands at the label's x: its right end, its left end, its middle.
enum class ChartAlign : std::uint8_t { right, left, centre };

struct ChartLabel {
    ChartPoint at;  // x as aligned, y the baseline
    std::string text;
    ChartInk ink = ChartInk::faint;
    ChartAlign align = ChartAlign::centre;
};

// Everything the chart draws, in drawing order: grid, ticks, accuracy lines and dots, speed
// lines, speed dots and rings, labels. Coordinates are rounded to one decimal.
struct ChartDrawing {
    bool empty = true;  // no run in the 30 days: the empty message instead of a drawing
    double wTop = chart::MIN_TOP;
    std::vector<ChartDay> days;  // 30, oldest first
    std::vector<ChartSegment> grid, ticks;
    std::vector<std::vector<ChartPoint>> accRuns, speedRuns;  // polylines of two days or more
    std::vector<ChartPoint> accDots;                          // accuracy of a day alone
    std::vector<ChartPoint> speedDots;  // days with a run that was not a timed test
    std::vector<ChartPoint> rings;      // days of timed tests only
    std::vector<ChartLabel> labels;
};

struct TotalCard {
    std::string value;  // as shown
    std::string
        labelKey;  // progress.best, progress.totalTime, progress.totalChars, progress.sessions
};

struct HistoryRow {
    std::string date;      // the day key as stored
    std::string lang;      // the language code
    std::string langText;  // its name
    std::string modeText;  // the mode's name in the interface language
    std::string wpm;       // whole number
    std::string acc;       // whole number and a percent sign
    std::string spoken;    // the row in words, for a screen reader, the day written out
};

struct ProgressView {
    std::array<TotalCard, 4> totals;
    ChartDrawing chart;
    std::vector<HistoryRow> history;  // newest first
    // The chart in words, for a screen reader: each day with runs, oldest first, with its best
    // speed and mean accuracy.
    std::string chartWords;
};

// Minutes as shown under "total time": "2 hr 5 min", "45 min". Rounded first, so 59.5 minutes
// read as one hour and no minutes.
std::string formatTotalTime(double minutes, Lang lang);

// The `count` day keys that end with `today`, oldest first. Counted on the calendar, so a change
// of daylight-saving time can neither repeat nor skip a day.
std::vector<std::string> dayKeysEnding(std::string_view today, int count);

// The screen's content for the document `data`: the history entries that pass the filter (oldest
// first, as stored) and the totals of the filtered languages. `days` are the chart's 30 day keys;
// texts are in `lang`.
ProgressView buildProgressView(const Json& data, std::string_view filter,
                               const std::vector<std::string>& days, Lang lang);
ChartDrawing buildChart(const std::vector<const Json*>& entries,
                        const std::vector<std::string>& days);

class Stats {
public:
    Stats(Store& store, Shell& shell, Bus& bus) : store_(store), shell_(shell), bus_(bus) {}

    // Subscribes the redraws: on opening the screen, after a recorded run and after a change of
    // the interface language while it is shown.
    void init();

    // A filter chip: takes the filter and redraws. Anything but "all" or a language code is
    // ignored.
    void setFilter(std::string_view filter);
    // A tab button: shows the tab; redraws nothing.
    void setTab(ProgressTab tab);

    const std::string& filter() const { return filter_; }
    ProgressTab tab() const { return tab_; }
    // The progress screen is the shown screen, as the last screen change said.
    bool visible() const { return visible_; }

    void render();
    // The content of the last render.
    const ProgressView& view() const { return view_; }

    Observers<> rendered;
    Observers<> filterChanged;
    Observers<ProgressTab> tabChanged;

private:
    Store& store_;
    Shell& shell_;
    Bus& bus_;
    std::string filter_ = "all";
    ProgressTab tab_ = ProgressTab::chart;
    bool visible_ = false;
    ProgressView view_;
};

}  // namespace zv
