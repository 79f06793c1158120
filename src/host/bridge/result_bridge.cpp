#include "host/bridge/result_bridge.h"

#include "host/core_host.h"

namespace zv::host {
namespace {
QString whole(double x) { return QString::number(static_cast<qint64>(roundHalfUp(x))); }
}  // namespace

void ResultBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        // The dialog's content is filled just before it opens.
        host_->app().shell.changed.add([this](Shell::Change change) {
            if (change == Shell::Change::lock && host_->app().shell.resultOpen()) refresh();
        });
    });
}

void ResultBridge::refresh() {
    const App& app = host_->app();
    const auto& result = app.resultDialog.result();
    if (!result) return;
    const bool lesson = result->mode == "lesson";
    titleKey_ = lesson                     ? QStringLiteral("result.lessonDone")
                : result->mode == "test" ? QStringLiteral("result.testDone")
                                           : QStringLiteral("result.done");
    starCount_ = lesson ? 3 : 0;
    starsLit_ = 0;  // lesson ratings arrive with the course
    wpm_ = whole(result->wpm);
    acc_ = whole(result->acc) + QStringLiteral("%");
    errors_ = QString::number(result->errors);
    time_ = QString::fromStdString(fmtTime(result->seconds));
    record_ = result->isRecord.value_or(false);
    nextShown_ = app.resultDialog.nextShown();
    nextKey_ = lesson ? QStringLiteral("result.next") : QStringLiteral("result.newText");
    Q_EMIT changed();
}

void ResultBridge::again() {
    App& app = host_->app();
    app.shell.closeModal();
    app.engine.restart();
}

void ResultBridge::next() { host_->app().engine.resultNext(); }

}  // namespace zv::host
