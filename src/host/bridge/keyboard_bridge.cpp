#include "host/bridge/keyboard_bridge.h"

#include <QJSValue>

#include "host/items/keystroke_frame.h"
#include "host/core_host.h"
#include "text/utf.h"

namespace zv::host {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Whether a label holds Arabic-script characters, which the Arabic-script face draws.
bool isArabic(const std::string& utf8) {
    for (char32_t c : text::toU32(utf8)) {
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
            (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    }
    return false;
}

QString kindName(KeyKind kind) {
    switch (kind) {
        case KeyKind::special: return QStringLiteral("special");
        case KeyKind::space: return QStringLiteral("space");
        case KeyKind::typing: break;
    }
    return QStringLiteral("typing");
}

}  // namespace

int KeyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !keys_ ? 0 : static_cast<int>(keys_->size());
}

QVariant KeyListModel::data(const QModelIndex& index, int role) const {
    if (!keys_ || !index.isValid() || index.row() >= static_cast<int>(keys_->size())) return {};
    const auto row = static_cast<std::size_t>(index.row());
    const KeyView& key = (*keys_)[row];
    const Place& place = places_[row];
    switch (role) {
        case CodeRole: return qs(key.code);
        case KindRole: return kindName(key.kind);
        case RowRole: return key.row;
        case ColRole: return place.col;
        case RowKeysRole: return place.rowKeys;
        case WeightRole: return key.weight;
        case WeightBeforeRole: return place.before;
        case RowWeightRole: return place.rowWeight;
        case FingerRole: return qs(key.finger);
        case MainLabelRole: return qs(key.mainLabel);
        case MainArabicRole: return isArabic(key.mainLabel);
        case ShiftLabelRole: return qs(key.shiftLabel);
        case ShiftArabicRole: return isArabic(key.shiftLabel);
        case LatinLabelRole: return qs(key.latinLabel);
        case CaptionRole: return qs(key.caption);
        case BumpRole: return key.bump;
        case ZoneAccentRole: return keyZoneMix(key.finger).accentShare;
        case ZoneOpacityRole: return keyZoneMix(key.finger).opacity;
        case NextRole: return key.has(KEY_NEXT);
        case NextShiftRole: return key.has(KEY_NEXT_SHIFT);
        case PressedRole: return key.has(KEY_PRESSED);
        case FlashErrRole: return key.has(KEY_FLASH_ERR);
        case HeatNaRole: return key.has(KEY_HEAT_NA);
        case HeatShareRole: return key.heatShare ? *key.heatShare : -1;
        case HeatTagRole: return qs(key.heatTag);
        default: return {};
    }
}

QHash<int, QByteArray> KeyListModel::roleNames() const {
    return {{CodeRole, "code"},
            {KindRole, "kind"},
            {RowRole, "row"},
            {ColRole, "col"},
            {RowKeysRole, "rowKeys"},
            {WeightRole, "weight"},
            {WeightBeforeRole, "weightBefore"},
            {RowWeightRole, "rowWeight"},
            {FingerRole, "finger"},
            {MainLabelRole, "mainLabel"},
            {MainArabicRole, "mainArabic"},
            {ShiftLabelRole, "shiftLabel"},
            {ShiftArabicRole, "shiftArabic"},
            {LatinLabelRole, "latinLabel"},
            {CaptionRole, "caption"},
            {BumpRole, "bump"},
            {ZoneAccentRole, "zoneAccent"},
            {ZoneOpacityRole, "zoneOpacity"},
            {NextRole, "next"},
            {NextShiftRole, "nextShift"},
            {PressedRole, "pressed"},
            {FlashErrRole, "flashErr"},
            {HeatNaRole, "heatNa"},
            {HeatShareRole, "heatShare"},
            {HeatTagRole, "heatTag"}};
}

const KeyView* KeyListModel::keyAt(int row) const {
    if (!keys_ || row < 0 || row >= static_cast<int>(keys_->size())) return nullptr;
    return &(*keys_)[static_cast<std::size_t>(row)];
}

const KeyListModel::Place* KeyListModel::placeAt(int row) const {
    if (row < 0 || row >= static_cast<int>(places_.size())) return nullptr;
    return &places_[static_cast<std::size_t>(row)];
}

void KeyListModel::measure() {
    places_.clear();
    if (!keys_) return;
    const auto& keys = *keys_;
    places_.resize(keys.size());
    std::size_t start = 0;
    while (start < keys.size()) {
        std::size_t end = start;
        double total = 0;
        while (end < keys.size() && keys[end].row == keys[start].row) total += keys[end++].weight;
        double before = 0;
        for (std::size_t k = start; k < end; ++k) {
            places_[k] = {static_cast<int>(k - start), static_cast<int>(end - start), before, total};
            before += keys[k].weight;
        }
        start = end;
    }
}

void KeyListModel::setKeys(const std::vector<KeyView>* keys) {
    beginResetModel();
    keys_ = keys;
    measure();
    endResetModel();
}

void KeyListModel::stateChanged(std::size_t row) {
    const QModelIndex at = index(static_cast<int>(row));
    if (!at.isValid()) return;  // a change held past a keystroke's frame, of a board since rebuilt
    Q_EMIT dataChanged(at, at, {NextRole, NextShiftRole, PressedRole, FlashErrRole});
}

void PassiveBoardModel::setLang(const QString& lang) {
    if (lang == lang_) return;
    lang_ = lang;
    rebuild();
}

void PassiveBoardModel::setHeat(const QVariant& heat) {
    heat_ = heat;
    rebuild();
}

void PassiveBoardModel::rebuild() {
    const std::optional<Lang> lang = parseLang(lang_.toStdString());
    board_.clear();
    if (lang) {
        QVariantMap values = heat_.canConvert<QJSValue>() ? heat_.value<QJSValue>().toVariant().toMap()
                                                          : heat_.toMap();
        HeatFn fn;
        if (heat_.isValid() && !heat_.isNull()) {
            fn = [&values](std::u32string_view base) -> std::optional<double> {
                const auto it = values.constFind(QString::fromStdString(text::toUtf8(base)));
                if (it == values.constEnd() || it->isNull()) return std::nullopt;
                return it->toDouble();
            };
        }
        board_ = renderBoard(*lang, fn);
    }
    setKeys(&board_);
    Q_EMIT changed();
}

KeyboardBridge::KeyboardBridge(QObject* parent) : QObject(parent), keys_(this) {}

void KeyboardBridge::setHost(CoreHost* host) {
    host_ = host;
    connect(host, &CoreHost::attach, this, &KeyboardBridge::attach);
}

void KeyboardBridge::attach() {
    Keyboard& keyboard = host_->app().keyboard;
    keys_.setKeys(&keyboard.keys());
    keyboard.rebuilt.add([this, &keyboard] {
        keys_.setKeys(&keyboard.keys());
        Q_EMIT rebuilt();
    });
    keyboard.keyChanged.add([this](std::size_t row) {
        KeystrokeFrame::instance().afterKeystroke(this, [this, row] { keys_.stateChanged(row); });
    });
    Q_EMIT rebuilt();
}

QString KeyboardBridge::lang() const {
    if (!host_) return {};
    const auto lang = host_->app().keyboard.currentLang();
    return lang ? qs(langCode(*lang)) : QString();
}

void KeyboardBridge::press(int index) {
    if (host_ && index >= 0) host_->app().keyboard.pointerPress(static_cast<std::size_t>(index));
}

}  // namespace zv::host
