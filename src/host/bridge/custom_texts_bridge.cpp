/*
 * Turns the core's stored texts into rows ready to draw and passes the view's actions back to the
 * core. A boot or a reported change rebuilds the whole row list, and the model then compares it
 * with the old one to find the single range that differs. The actions never touch the rows
 * themselves; the list follows once the core reports the change.
 */
#include "host/bridge/custom_texts_bridge.h"

#include <algorithm>
#include <string>

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/strings.h"

namespace zv::host {
namespace {

const RowRole<CustomTextRow> ROW_ROLES[] = {
    {"name", [](const CustomTextRow& r) { return r.name; }},
    {"lang", [](const CustomTextRow& r) { return r.lang; }},
    {"langText", [](const CustomTextRow& r) { return r.langText; }},
    {"length", [](const CustomTextRow& r) { return r.length; }},
    {"untypable", [](const CustomTextRow& r) { return r.untypable; }},
    {"noKeyText", [](const CustomTextRow& r) { return r.noKeyText; }},
    {"noKeyTip", [](const CustomTextRow& r) { return r.noKeyTip; }},
};

}  // namespace

CustomTextRowsModel::CustomTextRowsModel(QObject* parent) : RowModel(parent, ROW_ROLES) {}

void CustomTextRowsModel::show(std::vector<CustomTextRow> rows) {
    // The old rows [from, oldEnd) became the new rows [from, newEnd); the rest is unchanged.
    const std::size_t oldCount = rows_.size(), newCount = rows.size();
    const std::size_t common = std::min(oldCount, newCount);
    std::size_t from = 0;
    while (from < common && rows_[from] == rows[from]) ++from;
    // Counts equal rows from the end, stopping before the matched front so that no row is counted
    // twice. From [A, A] to [A], from is 1 and tail stays 0, so row 1 is removed.
    std::size_t tail = 0;
    while (tail < common - from && rows_[oldCount - 1 - tail] == rows[newCount - 1 - tail]) ++tail;
    const int first = static_cast<int>(from);
    const int oldEnd = static_cast<int>(oldCount - tail);
    const int newEnd = static_cast<int>(newCount - tail);
    // Nothing old was replaced: [A, B] to [A, X, B] gives first 1, oldEnd 1 and newEnd 2, so row 1
    // is inserted. Qt requires the rows to change between the begin and end calls.
    if (oldEnd == first && newEnd > first) {
        beginInsertRows({}, first, newEnd - 1);
        rows_ = std::move(rows);
        endInsertRows();
    } else if (newEnd == first && oldEnd > first) {
        beginRemoveRows({}, first, oldEnd - 1);
        rows_ = std::move(rows);
        endRemoveRows();
    } else if (oldEnd - first == newEnd - first) {
        rows_ = std::move(rows);
        // Two equal lists end up here with an empty range and announce nothing.
        if (newEnd > first) rowsChanged(first, newEnd - 1);
    } else {
        // Some rows were replaced and the count changed too, as from [A, B] to [X], which neither
        // one insertion nor one removal can describe.
        resetRows(std::move(rows));
    }
}

void CustomTextsBridge::attach(App& app) {
    app.customTexts.changed.add([this] { refresh(); });
}

void CustomTextsBridge::refresh() {
    App& app = host()->app();
    const Lang ui = app.shell.uiLang();
    std::vector<CustomTextRow> rows;
    for (const CustomTexts::Entry& entry : app.customTexts.entries()) {
        CustomTextRow row;
        row.name = qs(entry.name);
        row.lang = qs(entry.lang);
        const std::string chipKey = "lang." + entry.lang;
        row.langText = qs(t(ui, chipKey));
        // std::to_string writes the digits 0-9 in every interface language.
        row.length = qs(std::to_string(entry.length));
        row.untypable = static_cast<int>(entry.untypable);
        if (entry.untypable > 0) {
            row.noKeyText = qs(t(ui, "settings.customNoKey", {{"n", entry.untypable}}));
            row.noKeyTip = qs(t(ui, "settings.customNoKeyTip", {{"n", entry.untypable}}));
        }
        rows.push_back(std::move(row));
    }
    rows_.show(std::move(rows));
    Q_EMIT listChanged();
}

bool CustomTextsBridge::save(const QString& name, const QString& text) {
    if (!host()) return false;
    return app().customTexts.save(name.toStdString(), text.toStdString()) == CustomTexts::Saved::ok;
}

void CustomTextsBridge::practise(int index) {
    // A negative index is dropped before the cast, which would turn -1 into a huge position.
    if (host() && index >= 0) app().customTexts.practise(static_cast<std::size_t>(index));
}

void CustomTextsBridge::remove(int index) {
    if (host() && index >= 0) app().customTexts.remove(static_cast<std::size_t>(index));
}

}  // namespace zv::host
