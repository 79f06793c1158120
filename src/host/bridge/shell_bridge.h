#pragma once
// The shell's state for QML: the shown screen, the overlay lock, the interface's direction, the
// system's reduced-motion preference, the streak, and the toasts as a list model.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"

namespace zv {
class Shell;
}

namespace zv::host {

struct ToastRow {
    quint64 id;
    QString icon, msg;
    bool out;
};

class ToastModel : public ZV_ROW_MODEL(ToastRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
public:
    explicit ToastModel(QObject* parent);
    void clear();
    // Brings the rows in line with the shell's toasts with the fewest model changes.
    void sync(const Shell& shell);
};

class ShellBridge final : public Bridge, public SingletonInstance<ShellBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool resultOpen READ resultOpen NOTIFY lockChanged)
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY lockChanged)
    Q_PROPERTY(bool uiLocked READ uiLocked NOTIFY lockChanged)
    Q_PROPERTY(bool shortcutsShown READ shortcutsShown NOTIFY lockChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY appearanceChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(ToastModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(int streak READ streak NOTIFY streakChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit ShellBridge(QObject* parent);

    QString screen() const;
    bool resultOpen() const;
    bool panelOpen() const;
    bool uiLocked() const;
    bool shortcutsShown() const;
    bool rtl() const;
    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool on);
    ToastModel* toasts() { return &toasts_; }
    int streak() const;

    Q_INVOKABLE void showScreen(const QString& id);
    Q_INVOKABLE void pressOverlay();
    // The settings drawer: opening and closing it also sets the overlay lock.
    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE bool openExternal(const QString& url);
    // The list of keyboard shortcuts (F1 opens it too).
    Q_INVOKABLE void closeShortcuts();

Q_SIGNALS:
    void screenChanged();
    void lockChanged();
    void appearanceChanged();
    void reducedMotionChanged();
    void streakChanged();

private:
    void attach(App& app) override;
    void sync() override;

    ToastModel toasts_;
    bool reducedMotion_ = false;
};

}  // namespace zv::host
