/*
 * Fills the result dialog's display values from the core and passes the learner's answer back.
 * Each lock change that finds the result open runs refresh(), while again() and next() act on the
 * core directly.
 */
#include "host/bridge/result_bridge.h"

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/numbers.h"

namespace zv::host {
namespace {
// The cast to an integer makes the text plain digits, with no decimal point or exponent.
QString whole(double x) {
    return QString::number(static_cast<qint64>(roundHalfUp(x)));
}
}  // namespace

void ResultBridge::attach(App& app) {
    // The dialog's content is filled just before it opens.
    app.shell.changed.add([this](Shell::Change change) {
        // The same change kind covers other overlays, so the open result has to be tested too.
        if (change == Shell::Change::lock && this->app().shell.resultOpen()) refresh();
    });
}

void ResultBridge::refresh() {
    const App& app = host()->app();
    const auto& result = app.resultDialog.result();
    // Without a result the previous values stay and nothing is announced.
    if (!result) return;
    const ResultDialogState& dialog = app.resultDialog;
    titleKey_ = qs(dialog.titleKey());
    starCount_ = dialog.starCount();
    starsLit_ = dialog.starsLit();
    wpm_ = whole(result->wpm);
    acc_ = qs(percentText(app.shell.uiLang(), whole(result->acc).toStdString()));
    errors_ = QString::number(result->errors);
    time_ = qs(fmtTime(result->seconds));
    record_ = result->isRecord.value_or(false);
    nextShown_ = dialog.nextShown();
    nextKey_ = qs(dialog.nextKey());
    // Emitted after the last field is set, so bindings never read a mix of two runs.
    Q_EMIT changed();
}

void ResultBridge::again() {
    App& app = host()->app();
    app.shell.closeModal();
    app.engine.restart();
}

void ResultBridge::next() {
    app().engine.resultNext();
}

}  // namespace zv::host
