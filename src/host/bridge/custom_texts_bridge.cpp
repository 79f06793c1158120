#include "host/bridge/custom_texts_bridge.h"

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
    // Rebuilt whole: a deletion shifts every later row, and the list holds ten at most.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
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
    if (host_ && index >= 0) host_->app().customTexts.practise(static_cast<std::size_t>(index));
}

void CustomTextsBridge::remove(int index) {
    if (host_ && index >= 0) host_->app().customTexts.remove(static_cast<std::size_t>(index));
}

}  // namespace zv::host
