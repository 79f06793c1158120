/*
 * Keeps a snapshot of display values between the core and QML. refresh() copies them while the
 * dialog is open, the getters return the copies, and the one changed() signal makes QML read every
 * property again. The two invokables go the other way, from QML into the core.
 */
#pragma once
// The result dialog's content for QML, read from the core's dialog state when a run ends.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "host/bridge/bridge.h"

namespace zv::host {

class ResultBridge final : public Bridge, public SingletonInstance<ResultBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Result)
    QML_SINGLETON
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY changed)
    Q_PROPERTY(int starCount READ starCount NOTIFY changed)  // star cells: 3 for lessons, else 0
    Q_PROPERTY(int starsLit READ starsLit NOTIFY changed)
    Q_PROPERTY(QString wpm READ wpm NOTIFY changed)
    Q_PROPERTY(QString acc READ acc NOTIFY changed)
    Q_PROPERTY(QString errors READ errors NOTIFY changed)
    Q_PROPERTY(QString time READ time NOTIFY changed)
    Q_PROPERTY(bool record READ record NOTIFY changed)
    Q_PROPERTY(bool nextShown READ nextShown NOTIFY changed)
    Q_PROPERTY(QString nextKey READ nextKey NOTIFY changed)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit ResultBridge(QObject* parent) : Bridge(parent) {}

    // The getters read members alone, so they work before any host or result exists.
    QString titleKey() const { return titleKey_; }
    int starCount() const { return starCount_; }
    int starsLit() const { return starsLit_; }
    QString wpm() const { return wpm_; }
    QString acc() const { return acc_; }
    QString errors() const { return errors_; }
    QString time() const { return time_; }
    bool record() const { return record_; }
    bool nextShown() const { return nextShown_; }
    QString nextKey() const { return nextKey_; }

    Q_INVOKABLE void again();
    Q_INVOKABLE void next();

Q_SIGNALS:
    void changed();

private:
    void attach(App& app) override;
    void refresh();

    // Starts as a usable key, since QML may read it before the first refresh().
    QString titleKey_ = QStringLiteral("result.done");
    int starCount_ = 0;
    int starsLit_ = 0;
    // Held as finished text, so QML does no rounding or formatting; empty until the first result.
    QString wpm_, acc_, errors_, time_;
    bool record_ = false;
    bool nextShown_ = false;
    // Like titleKey_, a usable key until refresh() replaces it.
    QString nextKey_ = QStringLiteral("result.newText");
};

}  // namespace zv::host
