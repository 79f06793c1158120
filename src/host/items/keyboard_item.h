#pragma once
// A whole on-screen board drawn from C++: key caps, their labels, finger-zone bands, the next
// key's colours, presses and error flashes, and the heat view's tints. Each key is one painted
// child (one scene-graph node) that paints again only when its state changes, so a keystroke
// costs the software renderer a key or two instead of hundreds of QML items, and the area it
// blends again is that key's, not the board's. The pulsing halo stays in QML: children declared
// inside the board sit above the plain keys and under the lit ones (`haloRects`).

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVariantList>
#include <array>
#include <string>
#include <vector>

#include "host/bridge/keyboard_bridge.h"
#include "look/contrast.h"

namespace zv::host {

class KeyboardItem;

// One key of a board: shows the picture the board makes of key `index`. An image node of our
// own rather than a painted item: the painted item's node keeps its first blank picture in a
// texture it never shows, a second copy of every key's pixels.
class KeyCapItem final : public QQuickItem {
    Q_OBJECT
public:
    KeyCapItem(KeyboardItem* board, int index);

    // What the picture of a key depends on besides the board's style (a style change drops
    // every picture).
    struct Picture {
        QColor fill, ink, hint, edge;
        qreal dip = 0, drop = 0;
        std::uint8_t state = 0;
        std::string labels;
        QImage image;
        bool sameAs(const Picture& o) const {
            return fill == o.fill && ink == o.ink && hint == o.hint && edge == o.edge &&
                   dip == o.dip && drop == o.drop && state == o.state && labels == o.labels;
        }
    };
    // Typing flips a key between two looks (down and up, lit and not): the last two pictures
    // are kept, so that flipping back copies pixels instead of drawing shapes and text again.
    std::array<Picture, 2> pictures;
    int paints = 0;  // paints since the last style change; a key painted once keeps no picture

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    KeyboardItem* board_;
    int index_;
};

class KeyboardItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardItem)
    Q_PROPERTY(zv::host::KeyListModel* keys READ keys WRITE setKeys NOTIFY keysChanged)
    // The heat view's board: no pointer presses, no Latin labels, the default cursor.
    Q_PROPERTY(bool passive MEMBER passive_ WRITE setPassive NOTIFY styleChanged)
    Q_PROPERTY(bool showLatin MEMBER showLatin_ WRITE setShowLatin NOTIFY styleChanged)
    // Transitions of colour and of the press dip; without motion every change is at once.
    Q_PROPERTY(bool motion MEMBER motion_ NOTIFY styleChanged)
    Q_PROPERTY(qreal gap MEMBER gap_ WRITE setGap NOTIFY styleChanged)
    Q_PROPERTY(qreal keyHeight MEMBER keyHeight_ WRITE setKeyHeight NOTIFY styleChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ WRITE setRadius NOTIFY styleChanged)
    Q_PROPERTY(int mainPx MEMBER mainPx_ WRITE setMainPx NOTIFY styleChanged)
    Q_PROPERTY(int capPx MEMBER capPx_ WRITE setCapPx NOTIFY styleChanged)
    // The interface's size (1 at 100 %): the small labels' design sizes follow it.
    Q_PROPERTY(qreal labelScale MEMBER labelScale_ WRITE setLabelScale NOTIFY styleChanged)
    // The fill of a key with every press missed: this share of `error` over `keyBg` (a key's
    // heat share scales it down from there).
    Q_PROPERTY(qreal heatTint MEMBER heatTint_ WRITE setHeatTint NOTIFY styleChanged)
    Q_PROPERTY(QString latinFace MEMBER latinFace_ WRITE setLatinFace NOTIFY styleChanged)
    Q_PROPERTY(QString arabicFace MEMBER arabicFace_ WRITE setArabicFace NOTIFY styleChanged)
    Q_PROPERTY(QString uiFace MEMBER uiFace_ WRITE setUiFace NOTIFY styleChanged)
    Q_PROPERTY(QColor keyBg MEMBER keyBg_ WRITE setKeyBg NOTIFY styleChanged)
    Q_PROPERTY(QColor specialBg MEMBER specialBg_ WRITE setSpecialBg NOTIFY styleChanged)
    Q_PROPERTY(QColor keyText MEMBER keyText_ WRITE setKeyText NOTIFY styleChanged)
    Q_PROPERTY(QColor keyBorder MEMBER keyBorder_ WRITE setKeyBorder NOTIFY styleChanged)
    Q_PROPERTY(QColor keyShadow MEMBER keyShadow_ WRITE setKeyShadow NOTIFY styleChanged)
    Q_PROPERTY(QColor keyNextBg MEMBER keyNextBg_ WRITE setKeyNextBg NOTIFY styleChanged)
    Q_PROPERTY(QColor keyNextText MEMBER keyNextText_ WRITE setKeyNextText NOTIFY styleChanged)
    Q_PROPERTY(QColor accent MEMBER accent_ WRITE setAccent NOTIFY styleChanged)
    Q_PROPERTY(QColor accent2 MEMBER accent2_ WRITE setAccent2 NOTIFY styleChanged)
    Q_PROPERTY(QColor error MEMBER error_ WRITE setError NOTIFY styleChanged)
    Q_PROPERTY(QColor errorBg MEMBER errorBg_ WRITE setErrorBg NOTIFY styleChanged)
    Q_PROPERTY(QColor textDim MEMBER textDim_ WRITE setTextDim NOTIFY styleChanged)
    // The rectangles of the keys that show the halo (next, neither pressed nor flashing), in
    // board order and item coordinates.
    Q_PROPERTY(QVariantList haloRects READ haloRects NOTIFY halosChanged)
    // The heat-tagged key under the pointer (passive board): its rectangle, or an empty one.
    Q_PROPERTY(QRectF hoveredTagRect READ hoveredTagRect NOTIFY hoveredTagRectChanged)

public:
    explicit KeyboardItem(QQuickItem* parent = nullptr);

    ~KeyboardItem() override;

    KeyListModel* keys() const { return keys_; }
    void setKeys(KeyListModel* keys);
    QVariantList haloRects() const { return haloRects_; }
    QRectF hoveredTagRect() const { return hoveredTagRect_; }

    // Key `index`'s rectangle in board coordinates (before any press dip or drop).
    QRectF keyRect(int index) const;
    // The key under a point in item coordinates, or -1 (a gap, outside).
    int keyAt(QPointF point) const;

    void setPassive(bool v);
    void setShowLatin(bool v);
    void setGap(qreal v) { setGeometryValue(gap_, v); }
    void setKeyHeight(qreal v) { setGeometryValue(keyHeight_, v); }
    void setRadius(qreal v) { setGeometryValue(radius_, v); }
    void setMainPx(int v);
    void setCapPx(int v);
    void setLabelScale(qreal v);
    void setHeatTint(qreal v);
    void setLatinFace(const QString& v);
    void setArabicFace(const QString& v);
    void setUiFace(const QString& v);
    void setKeyBg(const QColor& c) { setColor(keyBg_, c); }
    void setSpecialBg(const QColor& c) { setColor(specialBg_, c); }
    void setKeyText(const QColor& c) { setColor(keyText_, c); }
    void setKeyBorder(const QColor& c) { setColor(keyBorder_, c); }
    void setKeyShadow(const QColor& c) { setColor(keyShadow_, c); }
    void setKeyNextBg(const QColor& c) { setColor(keyNextBg_, c); }
    void setKeyNextText(const QColor& c) { setColor(keyNextText_, c); }
    void setAccent(const QColor& c) { setColor(accent_, c); }
    void setAccent2(const QColor& c) { setColor(accent2_, c); }
    void setError(const QColor& c) { setColor(error_, c); }
    void setErrorBg(const QColor& c) { setColor(errorBg_, c); }
    void setTextDim(const QColor& c) { setColor(textDim_, c); }

    // The picture of key `index` now, its drop included, at `dpr` device pixels per pixel; null
    // for a key with no place on the board.
    QImage capImage(int index, qreal dpr) const;

Q_SIGNALS:
    void keysChanged();
    void styleChanged();
    void halosChanged();
    void hoveredTagRectChanged();
    // The pointer went down on key `index` (never on the passive board).
    void keyPressed(int index);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    // What a key looks like in one state; transitions run between two of these.
    // `hint` is the ink of the small labels (shift, Latin, captions, tags): a token of its own
    // at full strength rather than the main ink faded, so that the theme's contrast check
    // covers it.
    struct Look {
        QColor fill, ink, hint, edge;
        qreal dip = 0;   // the face's drop while pressed, 0 to 2
        qreal drop = 1;  // the opacity of the solid drop below the face
    };
    struct KeyMotion {
        Look from;
        Look to;
        qint64 startedMs = -1;  // -1: at rest on `to`
    };

    void setColor(QColor& field, const QColor& value);
    void setGeometryValue(qreal& field, qreal value);
    void rebuildFonts();
    void resetKeys();
    void placeCaps();
    void keysUpdated(const QModelIndex& top, const QModelIndex& bottom);
    void refreshHalos();
    void repaintAll();
    void repaintKey(int index);
    void stepMotion();
    void setHoveredTagRect(const QRectF& r);
    Look restingLook(int index) const;
    Look currentLook(int index, qint64 now) const;
    void paintKey(QPainter* painter, int index, const Look& look) const;

    QPointer<KeyListModel> keys_;
    std::vector<KeyMotion> motions_;
    QElapsedTimer clock_;
    QTimer frame_;
    std::vector<KeyCapItem*> caps_;
    // Every picture is painted here and copied out: an image that was painted keeps its paint
    // engine as long as its pixels live, and each key's would hold one (about 3 KiB each).
    mutable QImage canvas_;
    QVariantList haloRects_;
    QRectF hoveredTagRect_;
    bool passive_ = false;
    bool showLatin_ = true;
    bool motion_ = false;
    qreal gap_ = 5;
    qreal keyHeight_ = 40;
    qreal radius_ = 8;
    int mainPx_ = 15;
    int capPx_ = 10;
    qreal labelScale_ = 1;
    qreal heatTint_ = HEAT_TINT_MOST;
    QString latinFace_, arabicFace_, uiFace_;
    QFont mainLatin_, mainArabic_, shiftLatin_, shiftArabic_, latinTag_, caption_, shiftMark_,
        heatTag_;
    QColor keyBg_, specialBg_, keyText_, keyBorder_, keyShadow_, keyNextBg_, keyNextText_;
    QColor accent_, accent2_, error_, errorBg_, textDim_;
};

}  // namespace zv::host
