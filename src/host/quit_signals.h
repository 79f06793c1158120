#pragma once
// Turns the signals that ask a process to end (SIGTERM, SIGINT, SIGHUP) into a Qt signal on the
// interface thread, so the program quits through its event loop and saves what it must first.
// The handler only writes the signal's number into a socket pair (the self-pipe pattern): a
// handler may call nothing that allocates or locks, so it never saves itself. After the first
// such signal the default action is back, so a second one ends a process whose save hangs.

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace zv::host {

class QuitSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // False when the signals could not be caught (the defaults still end the process).
    bool watching() const { return notifier_ != nullptr; }

Q_SIGNALS:
    void quitRequested(int signalNumber);

private:
    void readSignal();

    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zv::host
