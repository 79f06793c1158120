/*
 * Copies the finished run into display-ready strings when the result dialog opens, and passes its
 * two buttons on to the core. The properties are a snapshot: they change only in refresh(), which
 * ends with a single changed signal.
 */
#include "host/bridge/result_bridge.h"

#include "host/core_host.h"
#include "i18n/numbers.h"

namespace zv::host {
namespace {
QString whole(double x) { return QString::number(static_cast<qint64>(roundHalfUp(x))); }
}  // namespace

void ResultBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, [this] {
        // The dialog's content is filled just before it opens.
        host_->app().shell.changed.add([this](Shell::Change change) {
            // Other shell changes, and locks while the result is not open, leave the snapshot
            // alone.
            if (change == Shell::Change::lock && host_->app().shell.resultOpen()) refresh();
        });
    });
}

void ResultBridge::refresh() {
    const App& app = host_->app();
    const auto& result = app.resultDialog.result();
    // Without a result the previous values stay and no signal is sent.
    if (!result) return;
    const ResultDialogState& dialog = app.resultDialog;
    titleKey_ = QString::fromStdString(dialog.titleKey());
    starCount_ = dialog.starCount();
    starsLit_ = dialog.starsLit();
    wpm_ = whole(result->wpm);
    // The rounded number goes through percentText, which writes it for the interface language.
    acc_ = QString::fromStdString(percentText(app.shell.uiLang(), whole(result->acc).toStdString()));
    errors_ = QString::number(result->errors);
    time_ = QString::fromStdString(fmtTime(result->seconds));
    record_ = result->isRecord.value_or(false);
    nextShown_ = dialog.nextShown();
    nextKey_ = QString::fromStdString(dialog.nextKey());
    Q_EMIT changed();
}

void ResultBridge::again() {
    App& app = host_->app();
    app.shell.closeModal();
    app.engine.restart();
}

void ResultBridge::next() { host_->app().engine.resultNext(); }

}  // namespace zv::host
