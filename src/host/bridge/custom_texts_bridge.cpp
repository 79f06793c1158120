/*
 * Turns the core's stored texts into rows ready to draw and hands the user's actions back to the
 * core. refresh() builds a whole new row list in the current interface language, and show()
 * compares it with the old one to tell the views which span changed. save(), practise() and
 * remove() do not touch the rows; those follow when the core signals a change. The actions do
 * nothing until setHost() has run.
 */
#include "host/bridge/custom_texts_bridge.h"

#include <algorithm>
#include <string>

#include "host/core_host.h"
#include "i18n/strings.h"

namespace zv::host {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

int CustomTextRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CustomTextRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const CustomTextRow& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case NameRole: return row.name;
        case LangRole: return row.lang;
        case LangTextRole: return row.langText;
        case LengthRole: return row.length;
        case UntypableRole: return row.untypable;
        case NoKeyTextRole: return row.noKeyText;
        case NoKeyTipRole: return row.noKeyTip;
        default: return {};
    }
}

QHash<int, QByteArray> CustomTextRowsModel::roleNames() const {
    return {{NameRole, "name"},           {LangRole, "lang"},           {LangTextRole, "langText"},
            {LengthRole, "length"},       {UntypableRole, "untypable"}, {NoKeyTextRole, "noKeyText"},
            {NoKeyTipRole, "noKeyTip"}};
}

void CustomTextRowsModel::show(std::vector<CustomTextRow> rows) {
    // The old rows [from, oldEnd) became the new rows [from, newEnd); the rest is unchanged.
    const std::size_t oldCount = rows_.size(), newCount = rows.size();
    const std::size_t common = std::min(oldCount, newCount);
    std::size_t from = 0;
    while (from < common && rows_[from] == rows[from]) ++from;
    // The tail counts equal rows at the end and stops short of the matched front, so no row is
    // counted twice. Old A B C and new A C give from 1 and tail 1, hence first 1, oldEnd 2 and
    // newEnd 1: row 1 is removed. Old A A and new A give from 1 and tail 0, which removes the
    // second A.
    std::size_t tail = 0;
    while (tail < common - from && rows_[oldCount - 1 - tail] == rows[newCount - 1 - tail]) ++tail;
    const int first = static_cast<int>(from);
    const int oldEnd = static_cast<int>(oldCount - tail);
    const int newEnd = static_cast<int>(newCount - tail);
    if (oldEnd == first && newEnd > first) {
        // Qt takes the last row inclusively, hence the minus 1. The rows change only between the
        // begin and end calls, so the views see the count move when they expect it.
        beginInsertRows({}, first, newEnd - 1);
        rows_ = std::move(rows);
        endInsertRows();
    } else if (newEnd == first && oldEnd > first) {
        beginRemoveRows({}, first, oldEnd - 1);
        rows_ = std::move(rows);
        endRemoveRows();
    } else if (oldEnd - first == newEnd - first) {
        rows_ = std::move(rows);
        // Equal lists land here with an empty span and announce nothing.
        if (newEnd > first) Q_EMIT dataChanged(index(first), index(newEnd - 1));
    } else {
        // Spans of different, nonzero lengths fit no single insert or remove, so the views start
        // over.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
}

void CustomTextsBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        host_->app().customTexts.changed.add([this] { refresh(); });
    });
    // The stored list of a fresh App (at start, after an erase) in the booted interface language.
    connect(host, &CoreHost::booted, this, [this] { refresh(); });
}

void CustomTextsBridge::refresh() {
    App& app = host_->app();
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
    if (!host_) return false;
    return host_->app().customTexts.save(name.toStdString(), text.toStdString()) == CustomTexts::Saved::ok;
}

void CustomTextsBridge::practise(int index) {
    // A negative index is dropped before the cast, which would make it a huge number.
    if (host_ && index >= 0) host_->app().customTexts.practise(static_cast<std::size_t>(index));
}

void CustomTextsBridge::remove(int index) {
    if (host_ && index >= 0) host_->app().customTexts.remove(static_cast<std::size_t>(index));
}

}  // namespace zv::host
