/*
 * Shows the core's keyboard as a list model and tells a screen reader which key is due. A rebuild
 * makes keyRows() lay out all rows anew; a state change only announces one row, since the rows
 * point at the core's own keys and read their flags live. Signals set off by typing wait in
 * KeystrokeFrame until after the keystroke, so they may arrive when the board has already changed.
 * Presses from QML go directly to the core, which reports back through the same signals.
 */
#include "host/bridge/keyboard_bridge.h"

#include <QAccessible>
#include <QJSValue>

#include "host/core_host.h"
#include "host/items/keystroke_frame.h"
#include "host/qt_text.h"
#include "keyboard/keyboard_words.h"
#include "text/utf.h"

namespace zv::host {
namespace {

// An assistive tool started listening: the name it reads must be the current one.
class Activation final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // The observer is a static object and can outlive any one bridge, so the bridge is looked
        // up on each call and may be null.
        if (KeyboardBridge* bridge = KeyboardBridge::create(nullptr, nullptr); bridge && active)
            Q_EMIT bridge->nextKeyChanged();
    }
};

// Whether a label holds Arabic-script characters, which the Arabic-script face draws.
bool isArabic(const std::string& utf8) {
    // One character in these ranges is enough, so a mixed label counts as Arabic and an empty one
    // doesn't. The test needs whole code points, as these letters take two or three bytes in
    // UTF-8.
    for (char32_t c : text::toU32(utf8)) {
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

QString kindName(KeyKind kind) {
    switch (kind) {
        case KeyKind::special:
            return QStringLiteral("special");
        case KeyKind::space:
            return QStringLiteral("space");
        case KeyKind::typing:
            // Leaves the switch for the shared return, so every path yields a name. With no
            // default case, a compiler can warn when a new kind is not handled.
            break;
    }
    return QStringLiteral("typing");
}

// Most roles read through r.key at the time of the call, so a changed flag shows without a new
// row. The place and the two Arabic flags are worked out once, in keyRows(), and stay as they are
// until the next setKeys().
const RowRole<KeyRow> KEY_ROLES[] = {
    {"code", [](const KeyRow& r) { return qs(r.key->code); }},
    {"kind", [](const KeyRow& r) { return kindName(r.key->kind); }},
    {"row", [](const KeyRow& r) { return r.key->row; }},
    {"col", [](const KeyRow& r) { return r.place.col; }},
    {"rowKeys", [](const KeyRow& r) { return r.place.rowKeys; }},
    {"weight", [](const KeyRow& r) { return r.key->weight; }},
    {"weightBefore", [](const KeyRow& r) { return r.place.before; }},
    {"rowWeight", [](const KeyRow& r) { return r.place.rowWeight; }},
    {"finger", [](const KeyRow& r) { return qs(r.key->finger); }},
    {"mainLabel", [](const KeyRow& r) { return qs(r.key->mainLabel); }},
    {"mainArabic", [](const KeyRow& r) { return r.mainArabic; }},
    {"shiftLabel", [](const KeyRow& r) { return qs(r.key->shiftLabel); }},
    {"shiftArabic", [](const KeyRow& r) { return r.shiftArabic; }},
    {"latinLabel", [](const KeyRow& r) { return qs(r.key->latinLabel); }},
    {"caption", [](const KeyRow& r) { return qs(r.key->caption); }},
    {"bump", [](const KeyRow& r) { return r.key->bump; }},
    {"zoneAccent", [](const KeyRow& r) { return keyZoneMix(r.key->finger).accentShare; }},
    {"zoneOpacity", [](const KeyRow& r) { return keyZoneMix(r.key->finger).opacity; }},
    {"next", [](const KeyRow& r) { return r.key->has(KEY_NEXT); }},
    {"nextShift", [](const KeyRow& r) { return r.key->has(KEY_NEXT_SHIFT); }},
    {"pressed", [](const KeyRow& r) { return r.key->has(KEY_PRESSED); }},
    {"flashErr", [](const KeyRow& r) { return r.key->has(KEY_FLASH_ERR); }},
    {"heatNa", [](const KeyRow& r) { return r.key->has(KEY_HEAT_NA); }},
    {"heatShare", [](const KeyRow& r) { return r.key->heatShare ? *r.key->heatShare : -1; }},
    {"heatTag", [](const KeyRow& r) { return qs(r.key->heatTag); }},
};

// The board's keys with their places, row by row.
std::vector<KeyRow> keyRows(const std::vector<KeyView>& keys) {
    // A row is a run of neighbouring keys with the same row number, so the keys must come grouped
    // by row. The result keeps the addresses of the keys, so the vector passed in must not be
    // reallocated while the rows are in use.
    std::vector<KeyRow> rows;
    rows.reserve(keys.size());
    std::size_t start = 0;
    while (start < keys.size()) {
        // The first pass finds the row's end and total weight, which each of its keys carries; the
        // second hands out the places. Weights 1.5, 1 and 1 give a total of 3.5, with 0, 1.5 and
        // 2.5 before the keys. A key always matches its own row, so end moves past start and the
        // outer loop ends.
        std::size_t end = start;
        double total = 0;
        while (end < keys.size() && keys[end].row == keys[start].row) total += keys[end++].weight;
        double before = 0;
        for (std::size_t k = start; k < end; ++k) {
            const KeyView& key = keys[k];
            rows.push_back(
                {&key,
                 {static_cast<int>(k - start), static_cast<int>(end - start), before, total},
                 isArabic(key.mainLabel),
                 isArabic(key.shiftLabel)});
            before += key.weight;
        }
        start = end;
    }
    return rows;
}

}  // namespace

KeyListModel::KeyListModel(QObject* parent)
    : RowModel(parent, KEY_ROLES),
      stateRoles_{role("next"), role("nextShift"), role("pressed"), role("flashErr")} {}

const KeyView* KeyListModel::keyAt(int row) const {
    const KeyRow* r = rowAt(row);
    return r ? r->key : nullptr;
}

const KeyListModel::Place* KeyListModel::placeAt(int row) const {
    const KeyRow* r = rowAt(row);
    return r ? &r->place : nullptr;
}

void KeyListModel::setKeys(const std::vector<KeyView>* keys) {
    // A null pointer empties the board.
    resetRows(keys ? keyRows(*keys) : std::vector<KeyRow>{});
}

void KeyListModel::stateChanged(std::size_t row) {
    // A change held past a keystroke's frame, of a board since rebuilt, may be past the end.
    if (row >= rows_.size()) return;
    rowsChanged(static_cast<int>(row), static_cast<int>(row), stateRoles_);
}

KeyboardBridge::KeyboardBridge(QObject* parent) : Bridge(parent), keys_(this) {}

void KeyboardBridge::attach(App& app) {
    Keyboard& keyboard = app.keyboard;
    keys_.setKeys(&keyboard.keys());
    // Not held for the keystroke's frame: the rows' pointers into the old board may no longer be
    // valid, so they are replaced at once.
    keyboard.rebuilt.add([this, &keyboard] { keys_.setKeys(&keyboard.keys()); });
    keyboard.keyChanged.add([this](std::size_t row) {
        KeystrokeFrame::instance().afterKeystroke(this, [this, row] { keys_.stateChanged(row); });
    });
    keyboard.nextChanged.add([this] { tellNextKey(); });
    app.bus.langChanged.on([this](const std::string&) { tellNextKey(); });
    static Activation activation;
    // A static initialiser runs once, so attaching again doesn't install the observer a second
    // time. The comma expression only gives the call a value to initialise with.
    static const bool observing = (QAccessible::installActivationObserver(&activation), true);
    Q_UNUSED(observing);
}

void KeyboardBridge::tellNextKey() {
    // One waiting signal covers all changes until it is sent, because nextKeyWords() composes the
    // words when read: a new key and a new language in one keystroke are told once.
    if (!QAccessible::isActive() || nextHeld_) return;
    nextHeld_ = true;
    KeystrokeFrame::instance().afterKeystroke(this, [this] {
        // Cleared before the signal, so that a change set off by one of its handlers can queue
        // another.
        nextHeld_ = false;
        Q_EMIT nextKeyChanged();
    });
}

QString KeyboardBridge::nextKeyWords() const {
    if (!host()) return {};
    const Keyboard& keyboard = app().keyboard;
    // The zv:: is needed, as the member function of the same name hides the free one.
    return qs(zv::nextKeyWords(app().shell.uiLang(), keyboard.nextChar(), keyboard.nextKey()));
}

void KeyboardBridge::press(int index) {
    // A negative index is dropped before the cast, which would turn -1 into a huge position.
    if (host() && index >= 0) app().keyboard.pointerPress(static_cast<std::size_t>(index));
}

}  // namespace zv::host
