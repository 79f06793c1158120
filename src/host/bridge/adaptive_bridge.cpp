/*
 * Mirrors the core's letter strip for QML and passes QML's commands back to the core. `attach`
 * ties `sync` to the core's change signal; `sync` refills the chip rows and the plain fields, then
 * emits `changed`. The commands leave the bridge's own fields alone and do nothing while there is
 * no host.
 */
#include "host/bridge/adaptive_bridge.h"

#include <algorithm>

#include "host/core_host.h"
#include "host/qt_text.h"
#include "i18n/direction.h"

namespace zv::host {
namespace {

const RowRole<LetterChip> CHIP_ROLES[] = {
    {"letter", [](const LetterChip& c) { return qs(c.letter); }},
    {"fraction", [](const LetterChip& c) { return c.fraction; }},
    {"focusLetter", [](const LetterChip& c) { return c.focus; }},
    {"timed", [](const LetterChip& c) { return c.timed; }},
    {"speedText", [](const LetterChip& c) { return qs(c.speedText); }},
    {"name", [](const LetterChip& c) { return qs(c.name); }},
};

}  // namespace

AdaptiveChipsModel::AdaptiveChipsModel(QObject* parent) : RowModel(parent, CHIP_ROLES) {}

void AdaptiveChipsModel::show(std::vector<LetterChip> chips) {
    // The sizes are compared first because `std::equal` reads as many old rows as there are new
    // chips. Old letters a, b and new a, b with other speeds update in place; b, a or a, b, c
    // reset the model.
    const bool sameLetters =
        chips.size() == rows_.size() &&
        std::equal(chips.begin(), chips.end(), rows_.begin(),
                   [](const LetterChip& a, const LetterChip& b) { return a.letter == b.letter; });
    if (!sameLetters) {
        resetRows(std::move(chips));
        return;
    }
    rows_ = std::move(chips);
    // With no rows the last index would be -1, so nothing is announced.
    if (!rows_.empty()) rowsChanged(0, static_cast<int>(rows_.size()) - 1);
}

void AdaptiveBridge::attach(App& app) {
    app.adaptive.changed.add([this] { sync(); });
}

void AdaptiveBridge::sync() {
    const App& app = host()->app();
    const LetterStrip& strip = app.adaptive.strip();
    // Texts made in C++ take the direction rule of the string map's texts.
    const Lang ui = app.shell.uiLang();
    std::vector<LetterChip> chips = strip.chips;
    for (LetterChip& chip : chips) {
        chip.speedText = inDirection(ui, chip.speedText);
        chip.name = inDirection(ui, chip.name);
    }
    chips_.show(std::move(chips));
    nextLetter_ = qs(strip.next);
    nextName_ = qs(inDirection(ui, strip.nextName));
    pinned_ = strip.pinned;
    realWords_ = strip.realWords;
    Q_EMIT changed();
}

void AdaptiveBridge::start() {
    if (host()) app().adaptive.start();
}

void AdaptiveBridge::pin(int index) {
    // A negative index would become a huge one in the cast to `size_t`.
    if (host() && index >= 0) app().adaptive.pin(static_cast<std::size_t>(index));
}

void AdaptiveBridge::autoFocus() {
    if (host()) app().adaptive.autoFocus();
}

void AdaptiveBridge::setRealWords(bool on) {
    if (host()) app().adaptive.setRealWords(on);
}

}  // namespace zv::host
