#pragma once
// The practice run as QML sees it: live statistics, the label, and the layout and cell changes
// that the text view repaints. Implements the engine's display port.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "host/bridge/bridge.h"

#include "engine/engine.h"
#include "host/qt_text.h"

namespace zv::host {

class PracticeBridge final : public Bridge,
                             public PracticeDisplay,
                             public SingletonInstance<PracticeBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Practice)
    QML_SINGLETON
    Q_PROPERTY(QString wpm READ wpm NOTIFY statsChanged)
    Q_PROPERTY(QString acc READ acc NOTIFY statsChanged)
    Q_PROPERTY(QString time READ time NOTIFY statsChanged)
    Q_PROPERTY(QString err READ err NOTIFY statsChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY labelChanged)
    Q_PROPERTY(QString labelTime READ labelTime NOTIFY labelChanged)
    // A lesson run's label (number and targets); empty in other modes.
    Q_PROPERTY(QString lessonLabel READ lessonLabel NOTIFY labelChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit PracticeBridge(QObject* parent) : Bridge(parent) {}

    QString wpm() const { return qs(stats_.wpm); }
    QString acc() const { return qs(stats_.acc); }
    QString time() const { return qs(stats_.time); }
    QString err() const { return qs(stats_.err); }
    QString mode() const { return mode_; }
    QString labelTime() const { return labelTime_; }
    QString lessonLabel() const { return lessonLabel_; }

    // The current run, for the text view; null before the first run.
    const Run* run() const;

    Q_INVOKABLE void newText();
    Q_INVOKABLE void restart();

    // PracticeDisplay
    void layOut(const Run& run) override;
    void appendCells(const Run& run, std::size_t from) override;
    void cellsChanged(const Run& run, std::size_t from, std::size_t count) override;
    void scrollToCurrent(const Run& run) override;
    void setLabel(const Run& run) override;
    void setLabelTime(const std::string& time) override;
    void setStats(const LiveStats& stats) override;
    void missed(const Run& run) override;

Q_SIGNALS:
    void statsChanged();
    void labelChanged();
    void layoutChanged();  // all cells replaced
    void cellsAppended();
    void cellsUpdated(int from, int count);
    void currentMoved(int index);
    // For a screen reader, and only while one listens: a wrong key (after the keystroke's
    // frame), and any keystroke that moved or marked a cell.
    void missedKey();
    void keyTaken();

private:
    LiveStats stats_;
    bool statsHeld_ = false;  // a change of the figures waits for a keystroke's frame
    QString mode_ = QStringLiteral("free");
    QString labelTime_;
    QString lessonLabel_;
};

}  // namespace zv::host
