/*
 * Mirrors the core's shell for QML. On the host's attach signal the bridge drops the old toasts
 * and subscribes to the new App; after that a shell change either emits the matching notify signal
 * or syncs the toast model, and booted refreshes the lot. The getters read the App at each call,
 * so only the toast rows and the reduced-motion flag are stored here. While no host is set the
 * getters answer with fixed defaults, but the invokable methods need a host with a running App.
 */
#include "host/bridge/shell_bridge.h"

#include "host/core_host.h"
#include "i18n/direction.h"

namespace zv::host {
namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

int ToastModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ToastModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size()) return {};
    const Row& row = rows_[index.row()];
    switch (role) {
        case IdRole: return QVariant::fromValue(row.id);
        case IconRole: return row.icon;
        case MessageRole: return row.msg;
        case OutRole: return row.out;
        default: return {};
    }
}

QHash<int, QByteArray> ToastModel::roleNames() const {
    return {{IdRole, "toastId"}, {IconRole, "icon"}, {MessageRole, "message"}, {OutRole, "out"}};
}

void ToastModel::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// Works in three steps: drop rows from the front, update `out` in place, append at the back. With
// rows 3, 4, 5 and toasts 4, 5, 6, `gone` is 1, row 0 goes, and toast 6 is inserted as row 2.
void ToastModel::sync() {
    const auto& toasts = host_->app().shell.toasts();
    // Toasts leave from the front and arrive at the back; states change in place.
    int gone = 0;
    while (gone < rows_.size() &&
           std::none_of(toasts.begin(), toasts.end(),
                        [&](const Toast& t) { return t.id == rows_[gone].id; }))
        ++gone;
    if (gone > 0) {
        // The last index is inclusive, hence the minus one; an empty range is not allowed, hence
        // the test above.
        beginRemoveRows({}, 0, gone - 1);
        rows_.erase(rows_.begin(), rows_.begin() + gone);
        endRemoveRows();
    }
    for (int k = 0; k < rows_.size(); ++k) {
        const auto it = std::find_if(toasts.begin(), toasts.end(),
                                     [&](const Toast& t) { return t.id == rows_[k].id; });
        // Only `out` is compared; icon and message stay as they were when the row was made.
        if (it != toasts.end() && it->out != rows_[k].out) {
            rows_[k].out = it->out;
            Q_EMIT dataChanged(index(k), index(k), {OutRole});
        }
    }
    // The remaining rows must match the first `known` toasts in the same order, since whatever
    // lies beyond that count is taken as new.
    const auto known = static_cast<std::size_t>(rows_.size());
    if (toasts.size() > known) {
        beginInsertRows({}, static_cast<int>(known), static_cast<int>(toasts.size()) - 1);
        // A message laid out in the interface's direction, like every text of the string map.
        const Lang lang = host_->app().shell.uiLang();
        for (std::size_t k = known; k < toasts.size(); ++k) {
            rows_.push_back({toasts[k].id, qs(toasts[k].icon), qs(inDirection(lang, toasts[k].msg)),
                             toasts[k].out});
        }
        endInsertRows();
    }
}

ShellBridge::ShellBridge(QObject* parent) : QObject(parent), toasts_(this) {}

// Call this once and before the host starts, because attach is emitted inside CoreHost::start and
// the subscriptions hang on it.
void ShellBridge::setHost(CoreHost* host) {
    host_ = host;
    toasts_.setHost(host);
    connect(host, &CoreHost::attach, this, &ShellBridge::attach);
    connect(host, &CoreHost::booted, this, &ShellBridge::refreshAll);
}

void ShellBridge::attach() {
    toasts_.clear();  // a fresh boot starts with no toasts and numbers them anew
    // Nothing is unsubscribed: a reboot destroys the old App before the next attach. The callbacks
    // hold `this`, so the bridge must outlive any App that can still report changes.
    host_->app().shell.changed.add([this](Shell::Change change) {
        switch (change) {
            case Shell::Change::screen: Q_EMIT screenChanged(); break;
            case Shell::Change::lock: Q_EMIT lockChanged(); break;
            case Shell::Change::toasts: toasts_.sync(); break;
            case Shell::Change::appearance: Q_EMIT appearanceChanged(); break;
        }
    });
    host_->app().recorder.streakChanged.add([this] { Q_EMIT streakChanged(); });
}

// A new App may differ from the last one without reporting a change, so every property read from
// it is announced again. Reduced motion is missing here because it does not come from the App.
void ShellBridge::refreshAll() {
    Q_EMIT screenChanged();
    Q_EMIT lockChanged();
    Q_EMIT appearanceChanged();
    Q_EMIT streakChanged();
    toasts_.sync();
}

QString ShellBridge::screen() const {
    return host_ ? qs(std::string(screenId(host_->app().shell.screen()))) : QStringLiteral("home");
}
bool ShellBridge::resultOpen() const { return host_ && host_->app().shell.resultOpen(); }
bool ShellBridge::panelOpen() const { return host_ && host_->app().shell.panelOpen(); }
bool ShellBridge::uiLocked() const { return host_ && host_->app().shell.uiLocked(); }
QString ShellBridge::theme() const { return host_ ? qs(host_->app().shell.appearance().theme) : "atlas"; }
QString ShellBridge::mode() const { return host_ ? qs(host_->app().shell.appearance().mode) : "dark"; }
QString ShellBridge::fontsize() const {
    return host_ ? qs(host_->app().shell.appearance().fontsize) : "normal";
}
// Without a host, this and the other flags written with `!host_ ||` are true, while the lock flags
// above are false.
bool ShellBridge::kb() const { return !host_ || host_->app().shell.appearance().kb; }
bool ShellBridge::latin() const { return !host_ || host_->app().shell.appearance().latin; }
bool ShellBridge::fingers() const { return !host_ || host_->app().shell.appearance().fingers; }
QString ShellBridge::lang() const { return host_ ? qs(host_->app().shell.appearance().lang) : "ug"; }
bool ShellBridge::rtl() const { return !host_ || host_->app().shell.appearance().rtl; }

int ShellBridge::streak() const {
    return host_ ? static_cast<int>(host_->app().recorder.streakNumber()) : 0;
}

void ShellBridge::setReducedMotion(bool on) {
    if (on == reducedMotion_) return;
    reducedMotion_ = on;
    Q_EMIT reducedMotionChanged();
}

void ShellBridge::showScreen(const QString& id) { host_->app().shell.showScreen(id.toStdString()); }
void ShellBridge::escape() { host_->app().shell.escape(); }
void ShellBridge::pressOverlay() { host_->app().shell.pressOverlay(); }
void ShellBridge::openPanel() { host_->app().settings.openPanel(); }
void ShellBridge::closePanel() { host_->app().settings.closePanel(); }
void ShellBridge::closeModal() { host_->app().shell.closeModal(); }
bool ShellBridge::openExternal(const QString& url) {
    return host_->app().shell.openExternal(url.toStdString());
}

}  // namespace zv::host
