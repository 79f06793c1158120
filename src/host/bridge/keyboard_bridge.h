#pragma once
// The on-screen keyboard for QML. The main board is a list model over the
// core's key views: a rebuild resets it, a state change updates only that key's state roles.

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <vector>

#include "host/bridge/singleton_instance.h"
#include "keyboard/keyboard.h"

namespace zv::host {

class CoreHost;

// Keys of a board, one row per key, in board order. Each key knows its row, its place in the
// row and the row's summed width weights, so a view can place it without grouping.
class KeyListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the keyboard bridge")
public:
    enum Role {
        CodeRole = Qt::UserRole + 1,
        KindRole,         // "typing", "special" or "space"
        RowRole,          // 0 to 3, 4 for the bottom row
        ColRole,          // position within the row
        RowKeysRole,      // number of keys in the row
        WeightRole,
        WeightBeforeRole, // summed weights of the keys to its left
        RowWeightRole,    // summed weights of the row
        FingerRole,
        MainLabelRole,
        MainArabicRole,   // the label is in Arabic script: drawn in the Arabic-script face
        ShiftLabelRole,
        ShiftArabicRole,
        LatinLabelRole,
        CaptionRole,
        BumpRole,
        ZoneAccentRole,   // accent's share of the finger-zone band's accent / accent-2 mix
        ZoneOpacityRole,  // 0: no band
        NextRole,
        NextShiftRole,
        PressedRole,
        FlashErrRole,
        HeatNaRole,
        HeatShareRole,    // whole percent of `error` in the fill; -1 without a heat value
        HeatTagRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows `keys` (which must outlive the model or the next setKeys) from scratch.
    void setKeys(const std::vector<KeyView>* keys);
    // The state of key `row` changed.
    void stateChanged(std::size_t row);

    // Where a key sits in its row: its column, the row's key count, the summed weights of the
    // keys to its left and of the whole row.
    struct Place {
        int col, rowKeys;
        double before, rowWeight;
    };
    // For views drawn in C++: the key and its place, or null past the end.
    const KeyView* keyAt(int row) const;
    const Place* placeAt(int row) const;

private:
    void measure();

    const std::vector<KeyView>* keys_ = nullptr;
    std::vector<Place> places_;
};

// A passive board of one language with heat values, for the heat view: no Latin labels, no
// pointer presses.
class PassiveBoardModel : public KeyListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lang READ lang WRITE setLang NOTIFY changed)
    // Normal text of a key to its heat value from 0 to 1; a letter key without one is dimmed.
    // Left unset, the board shows no heat at all.
    Q_PROPERTY(QVariant heat READ heat WRITE setHeat NOTIFY changed)
public:
    explicit PassiveBoardModel(QObject* parent = nullptr) : KeyListModel(parent) {}
    QString lang() const { return lang_; }
    void setLang(const QString& lang);
    QVariant heat() const { return heat_; }
    void setHeat(const QVariant& heat);

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    QString lang_;
    QVariant heat_;
    std::vector<KeyView> board_;
};

class KeyboardBridge final : public QObject, public SingletonInstance<KeyboardBridge> {
    Q_OBJECT
    QML_NAMED_ELEMENT(Keyboard)
    QML_SINGLETON
    Q_PROPERTY(KeyListModel* keys READ keys CONSTANT)
    Q_PROPERTY(QString lang READ lang NOTIFY rebuilt)

public:
    // Not default-constructible, so QML takes the instance from create().
    explicit KeyboardBridge(QObject* parent);
    void setHost(CoreHost* host);

    KeyListModel* keys() { return &keys_; }
    QString lang() const;

    // The pointer went down on key `index` of the main board.
    Q_INVOKABLE void press(int index);

Q_SIGNALS:
    void rebuilt();

private:
    void attach();

    CoreHost* host_ = nullptr;
    KeyListModel keys_;
};

}  // namespace zv::host
