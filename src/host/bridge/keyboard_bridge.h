#pragma once
// The on-screen keyboard for QML. The main board is a list model over the
// core's key views: a rebuild resets it, a state change updates only that key's state roles.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

#include "host/bridge/bridge.h"
#include "host/bridge/row_model.h"
#include "keyboard/keyboard.h"

namespace zv::host {

// Where a key sits in its row: its column, the row's key count, the summed weights of the keys
// to its left and of the whole row.
struct KeyPlace {
    int col, rowKeys;
    double before, rowWeight;
};

// One key of a board: the core's view of it (its state changes in place) and its place.
struct KeyRow {
    const KeyView* key;
    KeyPlace place;
    bool mainArabic, shiftArabic;  // the label is in Arabic script: drawn in the Arabic-script face
};

// Keys of a board, one row per key, in board order. Each key knows its row, its place in the
// row and the row's summed width weights, so a view can place it without grouping.
//
// Roles: code; kind ("typing", "special" or "space"); row (0 to 3, 4 for the bottom row); col
// (position within the row); rowKeys (keys in the row); weight; weightBefore (summed weights of
// the keys to its left); rowWeight (summed weights of the row); finger; mainLabel; mainArabic;
// shiftLabel; shiftArabic; latinLabel; caption; bump; zoneAccent (accent's share of the
// finger-zone band's accent / accent-2 mix); zoneOpacity (0: no band); the state roles next,
// nextShift, pressed and flashErr; heatNa; heatShare (whole percent of `error` in the fill, -1
// without a heat value); heatTag.
class KeyListModel : public ZV_ROW_MODEL(KeyRow) {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the keyboard bridge")
public:
    explicit KeyListModel(QObject* parent = nullptr);

    // Shows `keys` (which must outlive the model or the next setKeys) from scratch.
    void setKeys(const std::vector<KeyView>* keys);
    // The state of key `row` changed.
    void stateChanged(std::size_t row);

    using Place = KeyPlace;
    // For views drawn in C++: the key and its place, or null past the end.
    const KeyView* keyAt(int row) const;
    const Place* placeAt(int row) const;

private:
    QList<int> stateRoles_;
};

class KeyboardBridge final : public Bridge, public SingletonInstance<KeyboardBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Keyboard)
    QML_SINGLETON
    Q_PROPERTY(KeyListModel* keys READ keys CONSTANT)
    // The keyboard and finger guide in words for a screen reader: the character due, its key and
    // finger, in the interface language. Its change is told only while an assistive tool
    // listens (and once when one starts), so that typing pays nothing for it otherwise.
    Q_PROPERTY(QString nextKeyWords READ nextKeyWords NOTIFY nextKeyChanged)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit KeyboardBridge(QObject* parent);

    KeyListModel* keys() { return &keys_; }
    QString nextKeyWords() const;

    // The pointer went down on key `index` of the main board.
    Q_INVOKABLE void press(int index);

Q_SIGNALS:
    void nextKeyChanged();

private:
    void attach(App& app) override;
    void tellNextKey();

    KeyListModel keys_;
    bool nextHeld_ = false;  // a change waits for the keystroke's frame
};

}  // namespace zv::host
