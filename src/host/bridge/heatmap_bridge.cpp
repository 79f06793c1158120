/*
 * Copies the core heat map's state into plain members and three list models, and gives QML those
 * copies. sync() does the whole copy whenever the core reports a change, then sends one signal for
 * all the plain properties, while the models announce their own resets. Calls from QML go the
 * other way, straight to the core, and touch no member here: their effect arrives through the
 * core's next change.
 */
#include "host/bridge/heatmap_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/direction.h"
#include "keyboard/keyboard_words.h"

namespace zv::host {
namespace {

const RowRole<MixupRow> MIXUP_ROLES[] = {
    {"expected", [](const MixupRow& r) { return qs(r.mixup.expected); }},
    {"typed", [](const MixupRow& r) { return qs(r.mixup.typed); }},
    {"countText", [](const MixupRow& r) { return qs(r.countText); }},
    {"lang", [](const MixupRow& r) { return qs(langCode(r.mixup.lang)); }},
    {"langText", [](const MixupRow& r) { return qs(r.langText); }},
    {"tip", [](const MixupRow& r) { return qs(r.tip); }},
};

const RowRole<PairRow> PAIR_ROLES[] = {
    {"pair", [](const PairRow& r) { return qs(r.pair.pair); }},
    {"timeText", [](const PairRow& r) { return qs(r.timeText); }},
    {"lang", [](const PairRow& r) { return qs(langCode(r.pair.lang)); }},
    {"langText", [](const PairRow& r) { return qs(r.langText); }},
    {"tip", [](const PairRow& r) { return qs(r.tip); }},
};

}  // namespace

MixupRowsModel::MixupRowsModel(QObject* parent) : RowModel(parent, MIXUP_ROLES) {}
PairRowsModel::PairRowsModel(QObject* parent) : RowModel(parent, PAIR_ROLES) {}

void HeatmapBridge::attach(App& app) {
    app.heatmap.changed.add([this] { sync(); });
}

void HeatmapBridge::sync() {
    const App& app = host()->app();
    const Heatmap& heat = app.heatmap;
    // Texts made in C++ take the direction rule of the string map's texts.
    const Lang lang = app.shell.uiLang();
    view_ = qs(heatViewId(heat.view()));
    empty_ = heat.empty();
    // The board's rows point into keys_, and this assignment may move or overwrite its elements,
    // so setKeys() must follow at once to rebuild the rows.
    keys_ = heat.board();
    board_.setKeys(&keys_);
    boardWords_ = qs(inDirection(lang, heatBoardWords(lang, keys_)));
    weakEnabled_ = heat.buttonEnabled();
    // The direction rule is applied to a vector of this function's own, so each sync starts from
    // the core's plain texts and direction marks can't pile up.
    std::vector<MixupRow> mixups = heat.mixups();
    for (MixupRow& row : mixups) {
        row.langText = inDirection(lang, row.langText);
        row.tip = inDirection(lang, row.tip);
    }
    mixups_.show(std::move(mixups));
    std::vector<PairRow> pairs = heat.pairs();
    for (PairRow& row : pairs) {
        row.langText = inDirection(lang, row.langText);
        row.timeText = inDirection(lang, row.timeText);
        row.tip = inDirection(lang, row.tip);
    }
    pairs_.show(std::move(pairs));
    listsAll_ = heat.listsCoverAll();
    pairsEnabled_ = heat.pairsEnabled();
    // Comes last, so that a handler reading several properties finds them all, and the lists, from
    // the same sync.
    Q_EMIT changed();
}

void HeatmapBridge::setView(const QString& view) {
    const auto parsed = parseHeatView(view.toStdString());
    if (host() && parsed) app().heatmap.setView(*parsed);
}

void HeatmapBridge::practiseWeak() {
    if (host()) app().heatmap.practiseWeak();
}

void HeatmapBridge::practisePairs() {
    if (host()) app().heatmap.practisePairs();
}

}  // namespace zv::host
