#include "host/qt_platform.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QSaveFile>
#include <QUrl>
#include <cstdio>

namespace zv::host {

QtScheduler::QtScheduler() { clock_.start(); }

double QtScheduler::nowMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

Scheduler::TimerId QtScheduler::start(double ms, bool repeat, std::function<void()> fn) {
    const TimerId id = nextId_++;
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    timer->setInterval(static_cast<int>(ms < 0 ? 0 : ms));
    QObject::connect(timer, &QTimer::timeout, this, [this, id, repeat, fn = std::move(fn)] {
        if (!repeat) cancel(id);  // forget it before the callback, which may set new timers
        fn();
    });
    timers_.insert(id, timer);
    timer->start();
    return id;
}

Scheduler::TimerId QtScheduler::setTimeout(double ms, std::function<void()> fn) {
    return start(ms, false, std::move(fn));
}

Scheduler::TimerId QtScheduler::setInterval(double ms, std::function<void()> fn) {
    return start(ms, true, std::move(fn));
}

void QtScheduler::cancel(TimerId id) {
    if (QTimer* timer = timers_.take(id)) {
        timer->stop();
        timer->deleteLater();  // it may be the timer whose signal is running now
    }
}

std::int64_t QtCalendarClock::epochMs() const { return QDateTime::currentMSecsSinceEpoch(); }

CivilDate QtCalendarClock::localDate(std::int64_t epochMs) const {
    const QDate d = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime().date();
    return {d.year(), d.month(), d.day()};
}

FileStorage::FileStorage(QString folder) : folder_(std::move(folder)) {}

QString FileStorage::pathFor(std::string_view key) const {
    return folder_.filePath(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) +
                            QStringLiteral(".json"));
}

std::optional<std::string> FileStorage::read(std::string_view key) {
    QFile file(pathFor(key));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool FileStorage::write(std::string_view key, std::string_view text) {
    if (!folder_.exists() && !folder_.mkpath(QStringLiteral("."))) return false;
    QSaveFile file(pathFor(key));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();  // flush and rename over the old file
}

void FileStorage::remove(std::string_view key) { QFile::remove(pathFor(key)); }

bool FileStorage::preserve(std::string_view key) {
    const QString path = pathFor(key);
    if (!QFile::exists(path)) return true;
    // zv-data.unreadable-20260307-101502.json, beside the document, never overwritten.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) +
                         QStringLiteral(".unreadable-") + stamp;
    QString target = folder_.filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFile::exists(target); ++n) {
        target = folder_.filePath(base + QStringLiteral("-%1.json").arg(n));
    }
    return QFile::rename(path, target);
}

void StderrLog::write(std::string_view label, std::string_view message) {
    std::fprintf(stderr, "%.*s %.*s\n", static_cast<int>(label.size()), label.data(),
                 static_cast<int>(message.size()), message.data());
}

void DesktopUrlOpener::open(const std::string& url) {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    if (target.isValid()) QDesktopServices::openUrl(target);  // its outcome is ignored
}

}  // namespace zv::host
