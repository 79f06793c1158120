/*
 * Builds the progress screen's content from the stored document and decides when to rebuild it. A
 * render takes today's key, derives the chart's day keys from it and passes them with the document
 * and filter to buildProgressView. That function filters the history once, then uses the same
 * entry list for the best speed, the chart and the rows. The result replaces the view as a whole
 * before `rendered` is notified. The bus handlers redraw only while the screen is visible, whereas
 * setFilter redraws whenever it accepts a filter.
 */
#include "progress/stats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/figures.h"
#include "core/session.h"
#include "i18n/dates.h"
#include "i18n/numbers.h"
#include "i18n/strings.h"
#include "progress/totals.h"

namespace zv {
namespace {

// The order must match ProgressTab: tabId and parseTab cast between an index here and the enum
// value.
constexpr std::array<std::string_view, 4> TAB_IDS{"chart", "heatmap", "history", "awards"};

// A member of a history entry, clamped; 0 when it is missing or of another type.
double number(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() ? storedFigure(*it) : 0.0;
}

// A string member, or an empty string when it is missing or of another type, so a damaged entry
// never stops a render.
std::string text(const Json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string whole(double x) {
    return wholeText(x);
}

// The best speed stored per language (kept for every run, beyond the history's 500) of the
// languages the filter passes.
double storedBest(const Json& data, std::string_view filter) {
    // Stays 0 when there is no progress object; a language entry that is not an object is passed
    // over.
    double best = 0;
    const auto progress = data.find("progress");
    if (progress == data.end() || !progress->is_object()) return best;
    for (auto it = progress->begin(); it != progress->end(); ++it) {
        if (filter != "all" && it.key() != filter) continue;
        if (!it->is_object()) continue;
        if (const auto wpm = it->find("bestWpm"); wpm != it->end()) {
            best = std::max(best, storedFigure(*wpm));
        }
    }
    return best;
}

// Day index to x. Dividing by DAYS - 1 puts the first day on the left edge and the last on the
// right: 0 gives 46, 5 gives 154.3 and 29 gives 674.
double xOf(int i) {
    return round1(chart::LEFT + chart::PLOT_W * i / (chart::DAYS - 1));
}

// Share of the scale, 0 to 1, to y. The share is inverted because y grows downwards: 0 gives 230,
// 0.25 gives 177 and 1 gives 18.
double yOf(double share) {
    return round1(chart::TOP + chart::PLOT_H * (1 - share));
}

}  // namespace

std::string_view tabId(ProgressTab tab) {
    return TAB_IDS[static_cast<std::size_t>(tab)];
}

// Ids are compared exactly; an unknown one gives nullopt and not a default tab.
std::optional<ProgressTab> parseTab(std::string_view id) {
    for (std::size_t k = 0; k < TAB_IDS.size(); ++k) {
        if (TAB_IDS[k] == id) return static_cast<ProgressTab>(k);
    }
    return std::nullopt;
}

bool isProgressFilter(std::string_view filter) {
    return filter == "all" || parseLang(filter).has_value();
}

std::string formatTotalTime(double minutes, Lang lang) {
    // Hours and minutes are both taken from the rounded figure. Split before rounding, 119.6
    // minutes would read as 1 hour and 60 minutes instead of 2 hours and 0 minutes.
    const double m = static_cast<double>(wholeFigure(minutes));
    if (m < 60) return countText(lang, "time.min", m);
    return t(lang, "time.hoursMinutes",
             {{"h", countText(lang, "time.hours", std::floor(m / 60))},
              {"m", countText(lang, "time.min", std::fmod(m, 60))}});
}

std::vector<std::string> dayKeysEnding(std::string_view today, int count) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    std::vector<std::string> keys;
    // The copy gives sscanf the terminating null that a string_view does not promise. A key that
    // does not yield three numbers returns no keys, which leaves the chart empty.
    if (std::sscanf(std::string(today).c_str(), "%d-%u-%u", &y, &m, &d) != 3) return keys;
    // As a count of days, the date can be stepped back across month and year ends with plain
    // subtraction; leap days come out right by themselves.
    const sys_days last{year{y} / month{m} / day{d}};
    // A negative count reserves nothing and skips the loop; cast directly, it would become an
    // enormous size.
    keys.reserve(static_cast<std::size_t>(std::max(count, 0)));
    // Counts down so the oldest key comes first; k = 0 is today.
    for (int k = count - 1; k >= 0; --k) {
        const year_month_day date{last - days{k}};
        char buf[16];
        // Zero padding matters: buildChart matches these keys with the history's dates as text.
        std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        keys.emplace_back(buf);
    }
    return keys;
}

namespace {

// Days without runs are left out, so a chart without runs gives an empty string.
std::string chartInWords(const ChartDrawing& chart, Lang lang) {
    const std::string_view separator = lang == Lang::ug || lang == Lang::ar ? "؛ " : "; ";
    std::string out;
    for (const ChartDay& day : chart.days) {
        if (day.n == 0) continue;
        if (!out.empty()) out += separator;
        const double acc = std::min(day.accSum / day.n, 100.0);
        out += t(
            lang, "a11y.chartDay",
            {{"date", dayInWords(lang, day.day)},
             {"wpm", numberText(lang, static_cast<double>(wholeFigure(day.wpm)))},
             {"acc", percentText(lang, numberText(lang, static_cast<double>(wholeFigure(acc))))}});
    }
    return out;
}

}  // namespace

ChartDrawing buildChart(const std::vector<const Json*>& entries,
                        const std::vector<std::string>& days) {
    ChartDrawing out;
    // out.days runs parallel to `days`, which lets a position found in one index the other.
    for (const std::string& key : days) out.days.push_back(ChartDay{key});

    for (const Json* entry : entries) {
        const std::string date = text(*entry, "date");
        auto at = std::find(days.begin(), days.end(), date);
        // Runs older than the chart's span, and entries without a usable date, drop out here.
        if (at == days.end()) continue;
        ChartDay& day = out.days[static_cast<std::size_t>(at - days.begin())];
        ++day.n;
        day.wpm = std::max(day.wpm, number(*entry, "wpm"));
        day.accSum += number(*entry, "acc");
        // An entry without a mode also counts as not being a timed test.
        if (text(*entry, "mode") != "test") day.nonTest = true;
    }
    const bool any =
        std::any_of(out.days.begin(), out.days.end(), [](const ChartDay& d) { return d.n > 0; });
    // Leaves `empty` true and the drawing lists bare, though out.days is already filled.
    if (!any) return out;
    out.empty = false;

    double best = 0;
    for (const ChartDay& day : out.days) best = std::max(best, day.wpm);
    // Rounded up to a full ten: a best of 62 gives 70, exactly 70 stays 70, and 33 is lifted to
    // 40.
    out.wTop = std::max(chart::MIN_TOP, std::ceil(best / 10) * 10);

    const double right = chart::WIDTH - chart::RIGHT;
    // One set of grid lines serves both scales. With wTop 80, the line at 0.25 lies at y 177 and
    // reads 20 on the left for speed and 25 on the right for accuracy.
    for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const double y = yOf(f);
        out.grid.push_back({{chart::LEFT, y}, {right, y}});
        out.labels.push_back({{chart::LEFT - 8, round1(y + 3.5)},
                              whole(out.wTop * f),
                              ChartInk::speed,
                              ChartAlign::right});
        out.labels.push_back(
            {{right + 8, round1(y + 3.5)}, whole(100 * f), ChartInk::accuracy, ChartAlign::left});
    }
    const double base = chart::HEIGHT - chart::BOTTOM;
    // Every fifth day, then 29, the last index of a 30-day chart. The indices ascend, so a shorter
    // day list can simply stop the loop.
    for (int i : {0, 5, 10, 15, 20, 25, 29}) {
        if (i >= static_cast<int>(days.size())) break;
        const double x = xOf(i);
        out.ticks.push_back({{x, base}, {x, base + 4}});
        // Dropping the first five characters of a full key removes the year and its hyphen,
        // leaving month and day.
        const std::string& key = days[static_cast<std::size_t>(i)];
        out.labels.push_back(
            {{x, 248}, key.size() > 5 ? key.substr(5) : key, ChartInk::faint, ChartAlign::centre});
    }

    // Runs of consecutive days with sessions; an empty day breaks both lines.
    std::vector<ChartPoint> acc, speed;
    // Both lists grow together, so the length of `acc` decides for both. A day alone cannot form a
    // line; it gets an accuracy dot only, because its speed already has a dot or ring from the
    // loop below.
    auto closeRun = [&] {
        if (acc.size() >= 2) {
            out.accRuns.push_back(acc);
            out.speedRuns.push_back(speed);
        } else if (acc.size() == 1) {
            out.accDots.push_back(acc.front());
        }
        acc.clear();
        speed.clear();
    };
    for (std::size_t i = 0; i < out.days.size(); ++i) {
        const ChartDay& day = out.days[i];
        if (day.n == 0) {
            closeRun();
            continue;
        }
        const double x = xOf(static_cast<int>(i));
        const ChartPoint speedAt{x, yOf(std::min(day.wpm, out.wTop) / out.wTop)};
        // The day's mean accuracy; n is not 0 here because empty days have already continued. Runs
        // of 90 and 100 give 0.95, which is y 28.6.
        acc.push_back({x, yOf(std::min(day.accSum / day.n, 100.0) / 100)});
        speed.push_back(speedAt);
        (day.nonTest ? out.speedDots : out.rings).push_back(speedAt);
    }
    // No empty day follows the last one, so a run that reaches it has to be closed here or it
    // would be lost.
    closeRun();
    return out;
}

ProgressView buildProgressView(const Json& data, std::string_view filter,
                               const std::vector<std::string>& days, Lang lang) {
    // Pointers into `data`, used only during this call; the returned view holds its own texts.
    std::vector<const Json*> entries;
    const auto stored = data.find("history");
    if (stored != data.end() && stored->is_array()) {
        const Json& history = *stored;
        for (const Json& entry : history) {
            if (!entry.is_object()) continue;
            if (filter != "all" && text(entry, "lang") != filter) continue;
            entries.push_back(&entry);
        }
    }

    ProgressView view;
    double best = storedBest(data, filter);
    // The history can still raise the figure when the stored best is missing or lower.
    for (const Json* entry : entries) best = std::max(best, number(*entry, "wpm"));
    const RunTotals totals = totalsForFilter(data, filter);
    const auto figure = [&](double x) {
        return numberText(lang, static_cast<double>(wholeFigure(x)));
    };
    view.totals = {TotalCard{figure(best), "progress.best"},
                   TotalCard{formatTotalTime(totals.seconds / 60, lang), "progress.totalTime"},
                   TotalCard{figure(static_cast<double>(totals.chars)), "progress.totalChars"},
                   TotalCard{figure(static_cast<double>(totals.runs)), "progress.sessions"}};

    view.chart = buildChart(entries, days);
    view.chartWords = chartInWords(view.chart, lang);

    const std::size_t shown = std::min(entries.size(), HISTORY_ROWS);
    for (std::size_t k = 0; k < shown; ++k) {
        // Entries are oldest first, so rows are read from the end: with 45 entries, k = 0 takes
        // index 44 and k = 29 takes index 15.
        const Json& entry = *entries[entries.size() - 1 - k];
        const std::string code = text(entry, "lang");
        const std::string langKey = "lang." + code, modeKey = "modes." + text(entry, "mode");
        HistoryRow& row = view.history.emplace_back(
            HistoryRow{text(entry, "date"),
                       code,
                       strings().t(lang, langKey),
                       strings().t(lang, modeKey),
                       numberText(lang, static_cast<double>(wholeFigure(number(entry, "wpm")))),
                       percentText(lang, numberText(lang, static_cast<double>(wholeFigure(std::min(
                                                              number(entry, "acc"), 100.0))))),
                       {}});
        // Filled in last because the sentence reuses the row's finished texts. The reference is
        // used up before the next emplace_back, which may move the rows.
        row.spoken = t(lang, "a11y.historyRow",
                       {{"mode", row.modeText},
                        {"lang", row.langText},
                        {"wpm", row.wpm},
                        {"acc", row.acc},
                        {"date", dayInWords(lang, row.date)}});
    }
    return view;
}

void Stats::init() {
    bus_.screenChanged.on([this](const std::string& id) {
        // Updated on every screen change, as the other two handlers rely on it. A run recorded
        // while the screen is hidden appears through the render on opening.
        visible_ = id == "progress";
        if (visible_) render();
    });
    bus_.sessionRecorded.on([this](const SessionResult&) {
        if (visible_) render();
    });
    // Every text the render builds follows the interface language.
    bus_.settingsChanged.on([this](const std::string& key) {
        if (key == "lang" && visible_) render();
    });
}

void Stats::setFilter(std::string_view filter) {
    if (!isProgressFilter(filter)) return;
    filter_ = std::string(filter);
    // Observers notified here already read the new filter but still the old view; `rendered`
    // follows once the view matches.
    filterChanged.notify();
    render();
}

void Stats::setTab(ProgressTab tab) {
    tab_ = tab;
    tabChanged.notify(tab);
}

void Stats::render() {
    // Replaces the whole view, so references to rows or labels of the previous one must not be
    // kept across a render.
    view_ = buildProgressView(store_.data, filter_, dayKeysEnding(shell_.todayStr(0), chart::DAYS),
                              shell_.uiLang());
    rendered.notify();
}

}  // namespace zv
