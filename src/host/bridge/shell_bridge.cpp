/*
 * Relays the shell's state to QML and QML's requests to the core. attach() turns each kind of
 * shell change into the matching signal, except that toast changes go straight to the list model,
 * which announces its own rows. The getters read the core live and have a fallback for a missing
 * host; reduced motion is the one value stored here.
 */
#include "host/bridge/shell_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/direction.h"

namespace zv::host {
namespace {

// The order fixes the role numbers, from FIRST_ROLE for toastId to FIRST_ROLE + 3 for out. The
// model keeps a span of this table, so it must stay at namespace scope.
const RowRole<ToastRow> TOAST_ROLES[] = {
    {"toastId", [](const ToastRow& r) { return QVariant::fromValue(r.id); }},
    {"icon", [](const ToastRow& r) { return r.icon; }},
    {"message", [](const ToastRow& r) { return r.msg; }},
    {"out", [](const ToastRow& r) { return r.out; }},
};

}  // namespace

ToastModel::ToastModel(QObject* parent) : RowModel(parent, TOAST_ROLES) {}

void ToastModel::clear() {
    resetRows({});
}

void ToastModel::sync(const Shell& shell) {
    const auto& toasts = shell.toasts();
    const auto count = [this] { return static_cast<int>(rows_.size()); };
    // Toasts leave from the front and arrive at the back; states change in place.
    int gone = 0;
    // Counts leading rows whose id has left the shell and stops at the first survivor. With rows
    // 1, 2, 3 and toasts 2, 3, 4, one row goes and toast 4 is appended below.
    while (gone < count() && std::none_of(toasts.begin(), toasts.end(),
                                          [&](const Toast& t) { return t.id == rows_[gone].id; }))
        ++gone;
    if (gone > 0) {
        // Qt takes an inclusive last row and must hear of the removal before the vector changes.
        beginRemoveRows({}, 0, gone - 1);
        rows_.erase(rows_.begin(), rows_.begin() + gone);
        endRemoveRows();
    }
    static const QList<int> outRole{role("out")};
    for (int k = 0; k < count(); ++k) {
        const auto it = std::find_if(toasts.begin(), toasts.end(),
                                     [&](const Toast& t) { return t.id == rows_[k].id; });
        // Only the out flag is compared; icon and message stay as they were inserted.
        if (it != toasts.end() && it->out != rows_[k].out) {
            rows_[k].out = it->out;
            rowsChanged(k, k, outRole);
        }
    }
    // The remaining rows now match the first toasts, so this count is also the index of the first
    // new one.
    const auto known = rows_.size();
    if (toasts.size() > known) {
        beginInsertRows({}, static_cast<int>(known), static_cast<int>(toasts.size()) - 1);
        // A message laid out in the interface's direction, like every text of the string map.
        const Lang lang = shell.uiLang();
        for (std::size_t k = known; k < toasts.size(); ++k) {
            rows_.push_back({toasts[k].id, qs(toasts[k].icon), qs(inDirection(lang, toasts[k].msg)),
                             toasts[k].out});
        }
        endInsertRows();
    }
}

ShellBridge::ShellBridge(QObject* parent) : Bridge(parent), toasts_(this) {}

void ShellBridge::attach(App& app) {
    // sync() matches by id, so an old row 1 would otherwise pass for the new toast 1 and keep its
    // old message.
    toasts_.clear();  // a fresh boot starts with no toasts and numbers them anew
    app.shell.changed.add([this](Shell::Change change) {
        switch (change) {
            case Shell::Change::screen:
                Q_EMIT screenChanged();
                break;
            case Shell::Change::lock:
                Q_EMIT lockChanged();
                break;
            case Shell::Change::toasts:
                toasts_.sync(this->app().shell);
                break;
            case Shell::Change::appearance:
                Q_EMIT appearanceChanged();
                break;
        }
    });
    app.recorder.streakChanged.add([this] { Q_EMIT streakChanged(); });
}

// Reduced motion is missing here because it does not come from the core.
void ShellBridge::sync() {
    Q_EMIT screenChanged();
    Q_EMIT lockChanged();
    Q_EMIT appearanceChanged();
    Q_EMIT streakChanged();
    toasts_.sync(app().shell);
}

QString ShellBridge::screen() const {
    return host() ? qs(screenId(app().shell.screen())) : QStringLiteral("home");
}
bool ShellBridge::resultOpen() const {
    return host() && app().shell.resultOpen();
}
bool ShellBridge::panelOpen() const {
    return host() && app().shell.panelOpen();
}
bool ShellBridge::uiLocked() const {
    return host() && app().shell.uiLocked();
}
bool ShellBridge::shortcutsShown() const {
    return host() && app().shell.shortcutsShown();
}
// Without a host the layout is right to left.
bool ShellBridge::rtl() const {
    return !host() || app().shell.appearance().rtl;
}

int ShellBridge::streak() const {
    return host() ? static_cast<int>(app().recorder.streakNumber()) : 0;
}

void ShellBridge::setReducedMotion(bool on) {
    // An unchanged value sends no signal, so bindings are not evaluated for nothing.
    if (on == reducedMotion_) return;
    reducedMotion_ = on;
    Q_EMIT reducedMotionChanged();
}

void ShellBridge::showScreen(const QString& id) {
    app().shell.showScreen(id.toStdString());
}
void ShellBridge::pressOverlay() {
    app().shell.pressOverlay();
}
void ShellBridge::openPanel() {
    app().settings.openPanel();
}
void ShellBridge::closePanel() {
    app().settings.closePanel();
}
void ShellBridge::closeShortcuts() {
    app().shell.setShortcutsShown(false);
}
bool ShellBridge::openExternal(const QString& url) {
    return app().shell.openExternal(url.toStdString());
}

}  // namespace zv::host
