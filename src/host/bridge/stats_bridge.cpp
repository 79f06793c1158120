/*
 * Turns the core's progress view into two list models and SVG path strings that QML can draw. When
 * the core has rendered, show() copies the view, applies the text direction, builds the paths and
 * emits rendered(). Filter and tab take a separate way: the setters only ask the core, and
 * readState() picks up the outcome and signals what differs.
 */
#include "host/bridge/stats_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/direction.h"

namespace zv::host {
namespace {

// Ten significant digits keep fractions that the default of six would round: 1234.5678 stays whole
// and does not become 1234.57. The decimal mark is a dot in every locale, as SVG needs.
QString num(double v) {
    return QString::number(v, 'g', 10);
}

// "M x y L x y …": a polyline in SVG path syntax.
QString polyline(const std::vector<ChartPoint>& points) {
    // Points (0, 10) and (5, 8) give "M0 10 L5 8". No points give an empty string, and a single
    // point gives a bare move without a line.
    QString path;
    for (std::size_t k = 0; k < points.size(); ++k) {
        path += (k == 0 ? QStringLiteral("M") : QStringLiteral(" L")) + num(points[k].x) + u' ' +
                num(points[k].y);
    }
    return path;
}

// Circles of radius r around the points, as two half arcs each.
QString circles(const std::vector<ChartPoint>& points, double r) {
    QString path;
    for (const ChartPoint& p : points) {
        if (!path.isEmpty()) path += u' ';
        const QString rr = num(r) + u' ' + num(r);
        // Two halves are needed because SVG omits an arc that ends where it starts. Point (10, 20)
        // with radius 2 gives "M8 20 A2 2 0 1 0 12 20 A2 2 0 1 0 8 20 Z", from the left edge to
        // the right and back.
        path += QStringLiteral("M") + num(p.x - r) + u' ' + num(p.y) + QStringLiteral(" A") + rr +
                QStringLiteral(" 0 1 0 ") + num(p.x + r) + u' ' + num(p.y) + QStringLiteral(" A") +
                rr + QStringLiteral(" 0 1 0 ") + num(p.x - r) + u' ' + num(p.y) +
                QStringLiteral(" Z");
    }
    return path;
}

QString inkName(ChartInk ink) {
    switch (ink) {
        case ChartInk::speed:
            return QStringLiteral("speed");
        case ChartInk::accuracy:
            return QStringLiteral("accuracy");
        case ChartInk::faint:
            break;
    }
    // Reached by faint and by any value outside the enum, so the function always returns a name.
    return QStringLiteral("faint");
}

QString alignName(ChartAlign align) {
    switch (align) {
        case ChartAlign::right:
            return QStringLiteral("right");
        case ChartAlign::left:
            return QStringLiteral("left");
        case ChartAlign::centre:
            break;
    }
    return QStringLiteral("centre");
}

const RowRole<TotalCard> TOTAL_ROLES[] = {
    {"value", [](const TotalCard& c) { return qs(c.value); }},
    {"labelKey", [](const TotalCard& c) { return qs(c.labelKey); }},
};

// QML finds these by name, so a renamed entry needs the same change in the views.
const RowRole<HistoryRow> HISTORY_ROLES[] = {
    {"date", [](const HistoryRow& r) { return qs(r.date); }},
    {"lang", [](const HistoryRow& r) { return qs(r.lang); }},
    {"langText", [](const HistoryRow& r) { return qs(r.langText); }},
    {"modeText", [](const HistoryRow& r) { return qs(r.modeText); }},
    {"wpm", [](const HistoryRow& r) { return qs(r.wpm); }},
    {"acc", [](const HistoryRow& r) { return qs(r.acc); }},
    {"spoken", [](const HistoryRow& r) { return qs(r.spoken); }},
};

}  // namespace

StatTotalsModel::StatTotalsModel(QObject* parent) : RowModel(parent, TOTAL_ROLES) {}

void StatTotalsModel::show(const std::array<TotalCard, 4>& cards) {
    // True on the first call, when the model is still empty; the reset then creates the rows.
    if (rows_.size() != cards.size()) {
        resetRows({cards.begin(), cards.end()});
        return;
    }
    // Four cards always: their values change in place.
    rows_.assign(cards.begin(), cards.end());
    // No reset here, so views can keep their delegates and just read the two roles again.
    rowsChanged(0, static_cast<int>(rows_.size()) - 1, {role("value"), role("labelKey")});
}

HistoryRowsModel::HistoryRowsModel(QObject* parent) : RowModel(parent, HISTORY_ROLES) {}

void HistoryRowsModel::show(const std::vector<HistoryRow>& rows) {
    // Rebuilt from scratch: a new run shifts every row down by one.
    resetRows(rows);
}

void StatsBridge::attach(App& app) {
    Stats& stats = app.stats;
    stats.rendered.add([this] { show(); });
    stats.filterChanged.add([this] { readState(); });
    stats.tabChanged.add([this](ProgressTab) { readState(); });
    // A fresh App after a reset starts from "all" and the chart tab.
    readState();
}

void StatsBridge::readState() {
    const Stats& stats = app().stats;
    const QString filter = qs(stats.filter());
    const QString tab = qs(tabId(stats.tab()));
    // Both change events lead here, so each value is compared and only a real difference is
    // signalled. The member is set before the signal, so handlers read the new value.
    if (filter != filter_) {
        filter_ = filter;
        Q_EMIT filterChanged();
    }
    if (tab != tab_) {
        tab_ = tab;
        Q_EMIT tabChanged();
    }
}

void StatsBridge::show() {
    const ProgressView& view = app().stats.view();
    // Texts made in C++ take the direction rule of the string map's texts.
    const Lang lang = app().shell.uiLang();
    // The view is const and belongs to the core, so the texts are changed in copies. Each call
    // starts from the core's plain texts, so direction handling is never applied twice.
    std::array<TotalCard, 4> totals = view.totals;
    for (TotalCard& card : totals) card.value = inDirection(lang, card.value);
    std::vector<HistoryRow> history = view.history;
    for (HistoryRow& row : history) {
        row.langText = inDirection(lang, row.langText);
        row.modeText = inDirection(lang, row.modeText);
    }
    totals_.show(totals);
    history_.show(history);

    const ChartDrawing& chart = view.chart;
    chartEmpty_ = chart.empty;
    gridPath_.clear();
    // Grid lines and ticks share one path. Each segment starts with its own M, so separate lines
    // do not get joined.
    for (const auto* segments : {&chart.grid, &chart.ticks}) {
        for (const ChartSegment& s : *segments) {
            if (!gridPath_.isEmpty()) gridPath_ += u' ';
            gridPath_ += polyline({s.from, s.to});
        }
    }
    accRuns_.clear();
    // One string per run keeps the gaps between runs open.
    for (const auto& run : chart.accRuns) accRuns_.append(polyline(run));
    speedRuns_.clear();
    for (const auto& run : chart.speedRuns) speedRuns_.append(polyline(run));
    // All dots of a series form one path; the radii are in the same units as the points.
    accDots_ = circles(chart.accDots, 2.2);
    speedDots_ = circles(chart.speedDots, 2.8);
    rings_ = circles(chart.rings, 3.4);
    labels_.clear();
    for (const ChartLabel& label : chart.labels) {
        labels_.append(QVariantMap{{"x", label.at.x},
                                   {"y", label.at.y},
                                   {"text", qs(label.text)},
                                   {"ink", inkName(label.ink)},
                                   {"align", alignName(label.align)}});
    }
    chartWords_ = qs(inDirection(lang, view.chartWords));
    // Comes last, when every chart field is filled. The two models have already announced their
    // own changes.
    Q_EMIT rendered();
}

void StatsBridge::setFilter(const QString& filter) {
    // filter_ is not set here; it follows through readState() once the core reports the change.
    if (host()) app().stats.setFilter(filter.toStdString());
}

void StatsBridge::setTab(const QString& tab) {
    if (!host()) return;
    // A name that does not parse is ignored and the current tab stays.
    if (auto parsed = parseTab(tab.toStdString())) app().stats.setTab(*parsed);
}

}  // namespace zv::host
