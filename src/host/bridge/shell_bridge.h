#pragma once
// The shell's state for QML: the shown screen, the overlay lock, the appearance attributes of the
// root view, the system's reduced-motion preference, and the toasts as a list model.

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "host/bridge/singleton_instance.h"

namespace zv::host {

class CoreHost;

class ToastModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the shell")
public:
    enum Role { IdRole = Qt::UserRole + 1, IconRole, MessageRole, OutRole };
    using QAbstractListModel::QAbstractListModel;
    void setHost(CoreHost* host) { host_ = host; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    void clear();
    // Brings the rows in line with the shell's toasts with the fewest model changes.
    void sync();

private:
    CoreHost* host_ = nullptr;
    struct Row {
        quint64 id;
        QString icon, msg;
        bool out;
    };
    QList<Row> rows_;
};

class ShellBridge final : public QObject, public SingletonInstance<ShellBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON
    Q_PROPERTY(QString screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(bool resultOpen READ resultOpen NOTIFY lockChanged)
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY lockChanged)
    Q_PROPERTY(bool uiLocked READ uiLocked NOTIFY lockChanged)
    Q_PROPERTY(QString theme READ theme NOTIFY appearanceChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY appearanceChanged)
    Q_PROPERTY(QString fontsize READ fontsize NOTIFY appearanceChanged)
    Q_PROPERTY(bool kb READ kb NOTIFY appearanceChanged)
    Q_PROPERTY(bool latin READ latin NOTIFY appearanceChanged)
    Q_PROPERTY(bool fingers READ fingers NOTIFY appearanceChanged)
    Q_PROPERTY(QString lang READ lang NOTIFY appearanceChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY appearanceChanged)
    Q_PROPERTY(bool reducedMotion READ reducedMotion NOTIFY reducedMotionChanged)
    Q_PROPERTY(ToastModel* toasts READ toasts CONSTANT)
    Q_PROPERTY(int streak READ streak NOTIFY streakChanged)

public:

    // Not default-constructible, so QML takes the instance from create().
    explicit ShellBridge(QObject* parent);
    void setHost(CoreHost* host);

    QString screen() const;
    bool resultOpen() const;
    bool panelOpen() const;
    bool uiLocked() const;
    QString theme() const;
    QString mode() const;
    QString fontsize() const;
    bool kb() const;
    bool latin() const;
    bool fingers() const;
    QString lang() const;
    bool rtl() const;
    bool reducedMotion() const { return reducedMotion_; }
    void setReducedMotion(bool on);
    ToastModel* toasts() { return &toasts_; }
    int streak() const;

    Q_INVOKABLE void showScreen(const QString& id);
    Q_INVOKABLE void escape();
    Q_INVOKABLE void pressOverlay();
    // The settings drawer: opening and closing it also sets the overlay lock.
    Q_INVOKABLE void openPanel();
    Q_INVOKABLE void closePanel();
    Q_INVOKABLE void closeModal();
    Q_INVOKABLE bool openExternal(const QString& url);

Q_SIGNALS:
    void screenChanged();
    void lockChanged();
    void appearanceChanged();
    void reducedMotionChanged();
    void streakChanged();

private:
    void attach();
    void refreshAll();

    CoreHost* host_ = nullptr;
    ToastModel toasts_;
    bool reducedMotion_ = false;
};

}  // namespace zv::host
