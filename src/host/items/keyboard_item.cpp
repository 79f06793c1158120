/*
 * Draws a keyboard from a key model, with one child item per key so that a change repaints only
 * the keys it touches. A model change reaches keysUpdated, which starts a transition in motions_;
 * the frame timer drives stepMotion, and each cap's updatePaintNode fetches its picture from
 * capImage, which calls paintKey when no kept picture fits. caps_ and motions_ are both indexed by
 * key and are resized together in resetKeys. Style setters go through repaintAll, which discards
 * the kept pictures.
 */
#include "host/items/keyboard_item.h"

#include <QCursor>
#include <QEasingCurve>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

#include "host/qt_text.h"
#include "keyboard/keyboard.h"

namespace zv::host {
namespace {

constexpr int FRAME_MS = 16;
// Colours and the drop take longer than the dip, so stepMotion only has to wait for this one to
// know that a transition is over.
constexpr qreal COLOUR_MS = 180;
constexpr qreal DIP_MS = 120;
constexpr qreal DROP_PX = 2;  // the solid drop below a key at rest
constexpr qreal HEAT_NA_OPACITY = 0.35;
// Shift and Latin labels sit in a line 1.3 times the face's height; the extra goes above.
constexpr qreal SMALL_LINE = 1.3;

// Linear mix of the sRGB channels: `share` of a, the rest of b.
QColor mix(const QColor& a, const QColor& b, qreal share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)),
                            static_cast<float>(a.alphaF() * share + b.alphaF() * (1 - share)));
}

// The same curve as CSS "ease", built once on first use.
const QEasingCurve& ease() {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1), QPointF(1, 1));
        return c;
    }();
    return curve;
}

// Time past the end is clamped to 1. Halfway through, at 90 of 180 ms, the curve already gives
// about 0.8.
qreal progress(qint64 elapsed, qreal duration) {
    return ease().valueForProgress(std::clamp<qreal>(static_cast<qreal>(elapsed) / duration, 0, 1));
}

// Sizes are rounded to whole pixels, 13.5 becoming 14, and kept at 1 or more because QFont refuses
// a pixel size of zero or less.
QFont face(const QString& family, qreal px) {
    QFont f;
    f.setFamilies({family});
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
    return f;
}

}  // namespace

// The index never changes: resetKeys adds and removes caps only at the end of caps_, so it stays
// equal to the cap's position there.
KeyCapItem::KeyCapItem(KeyboardItem* board, int index)
    : QQuickItem(board), board_(board), index_(index) {
    setFlag(ItemHasContents);
    // Presses and hovering go to the board, which knows where the keys are.
    setAcceptedMouseButtons(Qt::NoButton);
}

// The scene graph calls this while the interface thread is blocked, which is why it may read the
// board's state, and change its picture cache, without a lock.
QSGNode* KeyCapItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const QImage image = board_->capImage(index_, window()->effectiveDevicePixelRatio());
    if (image.isNull()) {
        // A key without area has no picture. Returning null tells the scene graph that the node is
        // gone, so it has to be deleted here.
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setFiltering(QSGTexture::Nearest);
    }
    // The texture shares the picture's pixels; the one it replaces goes now, not with the node.
    QSGTexture* previous = node->ownsTexture() ? node->texture() : nullptr;
    // With ownership off, the node cannot free the old texture during the swap. The delete comes
    // after setTexture, so the node never refers to a freed texture.
    node->setOwnsTexture(false);
    node->setTexture(window()->createTextureFromImage(image));
    node->setOwnsTexture(true);
    delete previous;
    // At the picture's own size, so that it is copied pixel for pixel and never scaled.
    node->setRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()));
    return node;
}

KeyboardItem::KeyboardItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    // Every startedMs is a reading of this clock, so it runs for the item's whole life and is
    // never restarted.
    clock_.start();
    frame_.setInterval(FRAME_MS);
    connect(&frame_, &QTimer::timeout, this, &KeyboardItem::stepMotion);
    rebuildFonts();
}

void KeyboardItem::setKeys(KeyListModel* keys) {
    if (keys == keys_) return;
    // Drops all connections from the old model, or its later changes would still repaint keys that
    // now belong to the new one.
    if (keys_) disconnect(keys_, nullptr, this, nullptr);
    keys_ = keys;
    if (keys_) {
        connect(keys_, &QAbstractItemModel::modelReset, this, &KeyboardItem::resetKeys);
        connect(keys_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& top, const QModelIndex& bottom) {
                    keysUpdated(top, bottom);
                });
    }
    // Listeners run before resetKeys, so during this signal the caps and motions still match the
    // old model.
    Q_EMIT keysChanged();
    resetKeys();
}

void KeyboardItem::setColor(QColor& field, const QColor& value) {
    if (field == value) return;
    // The field is one of the item's own colours, passed by reference. The looks in motions_ were
    // computed from the old value, so they are worked out again below; a repaint alone would show
    // the old colour.
    field = value;
    Q_EMIT styleChanged();
    // A theme change recolours at once: transitions belong to key states, not to the theme.
    for (std::size_t k = 0; k < motions_.size(); ++k)
        motions_[k] = {{}, restingLook(static_cast<int>(k)), -1};
    repaintAll();
}

void KeyboardItem::setGeometryValue(qreal& field, qreal value) {
    // qFuzzyCompare is relative and does not work against 0, a possible gap or radius; adding 1 to
    // both sides avoids that.
    if (qFuzzyCompare(field + 1, value + 1)) return;
    field = value;
    Q_EMIT styleChanged();
    placeCaps();
    refreshHalos();
    repaintAll();
}

void KeyboardItem::setPassive(bool v) {
    if (v == passive_) return;
    passive_ = v;
    Q_EMIT styleChanged();
    // The Latin labels are left out on a passive board, so every key has to be drawn again.
    repaintAll();
}

void KeyboardItem::setShowLatin(bool v) {
    if (v == showLatin_) return;
    showLatin_ = v;
    Q_EMIT styleChanged();
    repaintAll();
}

void KeyboardItem::setMainPx(int v) {
    if (v == mainPx_) return;
    mainPx_ = v;
    rebuildFonts();
}

void KeyboardItem::setCapPx(int v) {
    if (v == capPx_) return;
    capPx_ = v;
    rebuildFonts();
}

void KeyboardItem::setHeatTint(qreal v) {
    if (v == heatTint_) return;
    // The tint is mixed into the resting fills, so the looks in motions_ are recomputed below,
    // which also ends any running transition.
    heatTint_ = std::clamp<qreal>(v, 0, HEAT_TINT_MOST);
    Q_EMIT styleChanged();
    for (std::size_t k = 0; k < motions_.size(); ++k)
        motions_[k] = {{}, restingLook(static_cast<int>(k)), -1};
    repaintAll();
}

void KeyboardItem::setLabelScale(qreal v) {
    // A zero or negative scale is ignored, and the last good one stays.
    if (v <= 0 || v == labelScale_) return;
    labelScale_ = v;
    rebuildFonts();
}

void KeyboardItem::setLatinFace(const QString& v) {
    if (v == latinFace_) return;
    latinFace_ = v;
    rebuildFonts();
}

void KeyboardItem::setArabicFace(const QString& v) {
    if (v == arabicFace_) return;
    arabicFace_ = v;
    rebuildFonts();
}

void KeyboardItem::setUiFace(const QString& v) {
    if (v == uiFace_) return;
    uiFace_ = v;
    rebuildFonts();
}

KeyboardItem::~KeyboardItem() = default;  // the caps are children and go with the item

// Builds every font again after any change of face, size or scale, and announces the change for
// the setters that call it. The scale applies to the small labels only: at 1.5 the shift label is
// 15 pixels and the tags 14, while mainPx_ and capPx_ are used as given.
void KeyboardItem::rebuildFonts() {
    mainLatin_ = face(latinFace_, mainPx_);
    mainArabic_ = face(arabicFace_, mainPx_);
    const qreal k = labelScale_;
    shiftLatin_ = face(latinFace_, 10 * k);
    shiftArabic_ = face(arabicFace_, 10 * k);
    latinTag_ = face(latinFace_, 9 * k);
    latinTag_.setLetterSpacing(QFont::AbsoluteSpacing, 0.4 * k);
    latinTag_.setCapitalization(QFont::AllUppercase);
    caption_ = face(latinFace_, capPx_);
    caption_.setLetterSpacing(QFont::AbsoluteSpacing, 0.2 * k);
    shiftMark_ = face(uiFace_, 10 * k);
    // The interface stack: the Arabic percent sign of Uyghur and Arabic tags is in its Arabic face.
    heatTag_ = face(uiFace_, 9 * k);
    Q_EMIT styleChanged();
    repaintAll();
}

// For example, 10 keys of total weight 11 on a board 604 wide with gaps of 6 leave 604 - 54 = 550,
// or 50 per unit. The key in column 2 with weight 2 before it starts at 2 * 6 + 2 * 50 = 112.
QRectF KeyboardItem::keyRect(int index) const {
    const KeyView* key = keys_ ? keys_->keyAt(index) : nullptr;
    const KeyListModel::Place* place = keys_ ? keys_->placeAt(index) : nullptr;
    if (!key || !place) return {};
    // The board's rows share its width by the keys' weights, with equal gaps between keys.
    const qreal unit = (width() - (place->rowKeys - 1) * gap_) / place->rowWeight;
    const int row = key->row;
    // On a board narrower than its gaps the unit turns negative. The width then stops at 0, and
    // capImage gives no picture for such a key.
    return {place->col * gap_ + place->before * unit, row * (keyHeight_ + gap_),
            std::max<qreal>(0, key->weight * unit), keyHeight_};
}

// A point in the gap between keys hits none and gives -1.
int KeyboardItem::keyAt(QPointF point) const {
    if (!keys_) return -1;
    for (int k = 0; k < keys_->rowCount(); ++k)
        if (keyRect(k).contains(point)) return k;
    return -1;
}

// The look a key settles in, from its state alone. An error flash wins over the next key, which
// wins over the heat tint and the plain fills. With HEAT_TINT_MOST at 0.85 and a tint of 0.6, a
// share of 34 gives 0.34 / 0.85 * 0.6 = 0.24 of the error colour. A share of 0 still counts as
// present, so even a special key then gets keyBg_.
KeyboardItem::Look KeyboardItem::restingLook(int index) const {
    const KeyView* key = keys_ ? keys_->keyAt(index) : nullptr;
    if (!key) return {};
    const bool special = key->kind == KeyKind::special;
    const bool next = key->has(KEY_NEXT);
    const bool flash = key->has(KEY_FLASH_ERR);
    // The heat share runs up to 85 (HEAT_TINT_MOST in per cent); the block's legible tint is the
    // fill at the top of it.
    const QColor rest =
        key->heatShare ? mix(error_, keyBg_, *key->heatShare / 100.0 / HEAT_TINT_MOST * heatTint_)
        : special      ? specialBg_
                       : keyBg_;
    Look look;
    look.fill = flash ? errorBg_ : next ? keyNextBg_ : rest;
    look.ink = flash ? error_ : next ? keyNextText_ : special ? textDim_ : keyText_;
    // Over a heat tint only the key's own ink is read against the tint.
    look.hint = flash || next || key->heatShare ? look.ink : textDim_;
    // A key without figures fades on the heat board, but its labels stay legible.
    if (key->has(KEY_HEAT_NA)) look.ink = look.hint = textDim_;
    look.edge = flash ? error_ : next ? accent_ : keyBorder_;
    // A pressed key sinks by exactly the height of its drop while the drop fades out, so the face
    // ends where the drop was.
    look.dip = key->has(KEY_PRESSED) ? DROP_PX : 0;
    look.drop = key->has(KEY_PRESSED) ? 0 : 1;
    return look;
}

// The look to show at a given moment, between the transition's two ends. The mix gives `from` at
// progress 0 and `to` at 1. At 120 ms the dip is complete while the colours are still on their
// way. An index outside motions_, negative ones included, falls back to the resting look.
KeyboardItem::Look KeyboardItem::currentLook(int index, qint64 now) const {
    const auto k = static_cast<std::size_t>(index);
    if (k >= motions_.size()) return restingLook(index);
    const KeyMotion& m = motions_[k];
    // A negative start marks a key at rest.
    if (m.startedMs < 0) return m.to;
    const qint64 elapsed = now - m.startedMs;
    const qreal c = progress(elapsed, COLOUR_MS);
    const qreal d = progress(elapsed, DIP_MS);
    Look look;
    look.fill = mix(m.to.fill, m.from.fill, c);
    look.ink = mix(m.to.ink, m.from.ink, c);
    look.hint = mix(m.to.hint, m.from.hint, c);
    look.edge = mix(m.to.edge, m.from.edge, c);
    look.dip = m.from.dip + (m.to.dip - m.from.dip) * d;
    look.drop = m.from.drop + (m.to.drop - m.from.drop) * c;
    return look;
}

void KeyboardItem::resetKeys() {
    const int count = keys_ ? keys_->rowCount() : 0;
    motions_.assign(static_cast<std::size_t>(count), {});
    for (int k = 0; k < count; ++k) motions_[static_cast<std::size_t>(k)].to = restingLook(k);
    // Caps are reused where possible. Surplus ones are deleted from the end, which keeps the
    // indexes of the others right.
    while (static_cast<int>(caps_.size()) > count) {
        delete caps_.back();
        caps_.pop_back();
    }
    while (static_cast<int>(caps_.size()) < count)
        caps_.push_back(new KeyCapItem(this, static_cast<int>(caps_.size())));
    // Positions and halos need the caps to exist, so both steps wait until caps_ has its final
    // length.
    placeCaps();
    refreshHalos();
    repaintAll();
}

void KeyboardItem::keysUpdated(const QModelIndex& top, const QModelIndex& bottom) {
    const qint64 now = clock_.elapsed();
    for (int k = top.row(); k <= bottom.row() && k < static_cast<int>(motions_.size()); ++k) {
        KeyMotion& m = motions_[static_cast<std::size_t>(k)];
        const Look target = restingLook(k);
        if (motion_) {
            // The current look must be read before startedMs and `to` are overwritten. A key
            // changed in mid-transition then goes on from what is on screen instead of jumping.
            m.from = currentLook(k, now);
            m.startedMs = now;
        } else {
            m.startedMs = -1;
        }
        m.to = target;
        repaintKey(k);
    }
    // Starting an active QTimer begins its interval anew, so fast typing could keep putting off
    // the next frame.
    if (motion_ && !frame_.isActive()) frame_.start();
    refreshHalos();
}

void KeyboardItem::stepMotion() {
    const qint64 now = clock_.elapsed();
    bool running = false;
    for (std::size_t k = 0; k < motions_.size(); ++k) {
        KeyMotion& m = motions_[k];
        if (m.startedMs < 0) continue;
        // The start is cleared before the repaint, so the final frame shows exactly `to` and
        // capImage treats the key as resting.
        if (now - m.startedMs >= COLOUR_MS)
            m.startedMs = -1;  // the last frame shows the target
        else
            running = true;
        repaintKey(static_cast<int>(k));
    }
    // The timer runs only while some key is moving; keysUpdated starts it again.
    if (!running) frame_.stop();
}

void KeyboardItem::placeCaps() {
    for (std::size_t k = 0; k < caps_.size(); ++k) {
        // The drop reaches 2 below the key.
        const QRectF r = keyRect(static_cast<int>(k));
        // Cap positions are relative to the board, so moving the board itself does not call for
        // this.
        caps_[k]->setPosition(r.topLeft());
        caps_[k]->setSize(QSizeF(r.width(), r.height() + DROP_PX));
    }
}

// Collects the rectangles of the keys to be lit and sets the stacking order to match. It runs
// after changes of key state and of geometry, since both can alter the list. The loop also stops
// at the end of caps_, which may briefly be shorter than a newly set model.
void KeyboardItem::refreshHalos() {
    QVariantList rects;
    if (keys_) {
        for (int k = 0; k < keys_->rowCount() && k < static_cast<int>(caps_.size()); ++k) {
            const KeyView* key = keys_->keyAt(k);
            const bool lit =
                key->has(KEY_NEXT) && !key->has(KEY_PRESSED) && !key->has(KEY_FLASH_ERR);
            // Lit keys over the halos (z 1, the board's QML children), the others under them.
            caps_[static_cast<std::size_t>(k)]->setZ(lit ? 2 : 0);
            if (lit) rects.push_back(keyRect(k));
        }
    }
    // The stacking order is already set by now; only the signal is saved when the rectangles are
    // the same.
    if (rects == haloRects_) return;
    haloRects_ = rects;
    Q_EMIT halosChanged();
}

// Kept pictures record a key's look, state and labels, but not fonts, corner radius or size. After
// a change of style they could be matched wrongly, so they are dropped, and the paint count starts
// again.
void KeyboardItem::repaintAll() {
    for (KeyCapItem* cap : caps_) {
        cap->pictures = {};
        cap->paints = 0;
        cap->update();
    }
}

// Leaves the kept pictures alone, unlike repaintAll, so a key that returns to an earlier look can
// use its picture again.
void KeyboardItem::repaintKey(int index) {
    if (index >= 0 && index < static_cast<int>(caps_.size()))
        caps_[static_cast<std::size_t>(index)]->update();
}

void KeyboardItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing inside the board.
    if (newGeometry.size() != oldGeometry.size()) {
        placeCaps();
        refreshHalos();
        repaintAll();
    }
}

void KeyboardItem::mousePressEvent(QMouseEvent* event) {
    const int index = passive_ ? -1 : keyAt(event->position());
    if (index < 0) {
        // An ignored press goes on to the items beneath, so a passive board and the gaps between
        // keys do not swallow clicks.
        event->ignore();
        return;
    }
    // Only the press types; the item never takes keyboard focus, so physical typing goes on.
    event->accept();
    Q_EMIT keyPressed(index);
}

void KeyboardItem::hoverMoveEvent(QHoverEvent* event) {
    const int index = keyAt(event->position());
    const KeyView* key = keys_ && index >= 0 ? keys_->keyAt(index) : nullptr;
    // A hand over the typing keys; the default arrow over the special keys and the heat board.
    const bool hand = key && !passive_ && key->kind != KeyKind::special;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Only a passive board reports a tag, and only for a key that has one; an empty rectangle
    // means none.
    setHoveredTagRect(key && passive_ && !key->heatTag.empty() ? keyRect(index) : QRectF());
}

void KeyboardItem::hoverLeaveEvent(QHoverEvent*) {
    unsetCursor();
    setHoveredTagRect({});
}

void KeyboardItem::setHoveredTagRect(const QRectF& r) {
    if (r == hoveredTagRect_) return;
    hoveredTagRect_ = r;
    Q_EMIT hoveredTagRectChanged();
}

// Gives the picture of one key at the moment of the call, either a kept one or a new one painted
// on the shared canvas. Although const, it changes canvas_, the cap's paint count and its
// pictures.
QImage KeyboardItem::capImage(int index, qreal dpr) const {
    if (!keys_) return {};
    const QRectF r = keyRect(index);
    if (r.isEmpty()) return {};
    const Look look = currentLook(index, clock_.elapsed());
    const auto k = static_cast<std::size_t>(index);
    const KeyView* key = keys_->keyAt(index);
    KeyCapItem* cap = k < caps_.size() ? caps_[k] : nullptr;
    // The count below goes up only for a key at rest, because a moving one ends the condition
    // first. After repaintAll the first resting picture is not kept, and the second and later ones
    // are.
    const bool moving = k < motions_.size() && motions_[k].startedMs >= 0;
    // Frames of a transition are never seen twice, and a key painted once may never change:
    // only a key that has changed at rest before keeps pictures.
    const bool keep = cap && key && !moving && cap->paints++ > 0;
    KeyCapItem::Picture wanted;
    if (keep) {
        wanted.fill = look.fill;
        wanted.ink = look.ink;
        wanted.hint = look.hint;
        wanted.edge = look.edge;
        wanted.dip = look.dip;
        wanted.drop = look.drop;
        wanted.state = key->state;
        // The separator keeps different splits apart: without it, shift "a" with main "b" would
        // equal shift "ab" with an empty main label.
        wanted.labels = key->shiftLabel + '\x1f' + key->mainLabel + '\x1f' + key->latinLabel +
                        '\x1f' + key->caption + '\x1f' + key->heatTag;
        // With two pictures, a key going back and forth between two looks finds both. The pixel
        // ratio is compared as well, since moving to another screen does not clear them.
        for (const KeyCapItem::Picture& p : cap->pictures) {
            if (!p.image.isNull() && p.image.devicePixelRatio() == dpr && p.sameAs(wanted))
                return p.image;
        }
    }
    // A key of 50 by 44 at a ratio of 1.5 takes 75 by 69 pixels, the drop included.
    const QSize pixels = (QSizeF(r.width(), r.height() + DROP_PX) * dpr).toSize();
    if (canvas_.width() < pixels.width() || canvas_.height() < pixels.height() ||
        canvas_.devicePixelRatio() != dpr) {
        // All keys share this canvas, and it never shrinks: a canvas of 100 by 60 asked for 75 by
        // 69 becomes 100 by 69. Small keys use its top left corner.
        canvas_ = QImage(pixels.expandedTo(canvas_.size()), QImage::Format_ARGB32_Premultiplied);
        canvas_.setDevicePixelRatio(dpr);
    }
    {
        QPainter p(&canvas_);
        // Source mode replaces what the previous key left behind; blending transparent over it
        // would change nothing.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRectF(QPointF(0, 0), QSizeF(pixels) / dpr), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // paintKey works in board coordinates, so the key's corner is moved to the canvas origin.
        p.translate(-r.topLeft());
        paintKey(&p, index, look);
    }
    // The copy has pixels of its own, which it needs because the next key paints over the canvas.
    QImage image = canvas_.copy(QRect(QPoint(0, 0), pixels));
    if (keep) {
        wanted.image = image;
        // The older picture gives way.
        cap->pictures[1] = std::move(cap->pictures[0]);
        cap->pictures[0] = std::move(wanted);
    }
    return image;
}

// Paints from back to front: drop, face, finger band, then labels. The caller must have checked
// keys_, which is used here without a test.
void KeyboardItem::paintKey(QPainter* painter, int index, const Look& look) const {
    const KeyView* key = keys_->keyAt(index);
    const QRectF r = keyRect(index);
    if (!key || r.isEmpty()) return;
    painter->save();
    painter->setOpacity(key->has(KEY_HEAT_NA) ? HEAT_NA_OPACITY : 1);
    painter->setPen(Qt::NoPen);

    // The 2-high solid drop below the key; it fades while the key is down.
    if (look.drop > 0) {
        painter->setOpacity(painter->opacity() * look.drop);
        painter->setBrush(keyShadow_);
        painter->drawRoundedRect(r.translated(0, DROP_PX), radius_, radius_);
        painter->setOpacity(key->has(KEY_HEAT_NA) ? HEAT_NA_OPACITY : 1);
    }

    // The face with its hairline edge inside.
    const QRectF faceRect = r.translated(0, look.dip);
    // The edge is a full shape in its own colour with the fill laid over it one unit smaller on
    // each side, which leaves an even line inside the key's bounds.
    painter->setBrush(look.edge);
    painter->drawRoundedRect(faceRect, radius_, radius_);
    painter->setBrush(look.fill);
    painter->drawRoundedRect(faceRect.adjusted(1, 1, -1, -1), radius_ - 1, radius_ - 1);

    // The finger-zone band along the inside of the bottom edge.
    const ZoneMix zone = keyZoneMix(key->finger);
    if (zone.opacity > 0) {
        QColor band = mix(accent_, accent2_, zone.accentShare);
        band.setAlphaF(static_cast<float>(zone.opacity));
        painter->setBrush(band);
        // Two high and one above the bottom, so the edge line stays visible. With a radius of 8, a
        // face 50 wide gets a band 42 wide that starts 4 in.
        painter->drawRoundedRect(QRectF(faceRect.left() + radius_ / 2, faceRect.bottom() - 3,
                                        faceRect.width() - radius_, 2),
                                 1, 1);
    }

    // Taken before any label is drawn, because the text helper leaves the opacity at 1 and the
    // bump below still needs the key's own.
    const qreal baseOpacity = painter->opacity();
    auto text = [&](const QFont& font, const QRectF& box, int flags, const QString& s,
                    const QColor& ink) {
        painter->setOpacity(1);
        painter->setFont(font);
        painter->setPen(ink);
        // Without clipping, a label wider than its key runs over the box instead of being cut
        // there.
        painter->drawText(box, flags | Qt::TextSingleLine | Qt::TextDontClip, s);
    };
    const auto small = [](const QFont& font) { return QFontMetricsF(font).height() * SMALL_LINE; };

    if (!key->shiftLabel.empty()) {
        const bool arabic = keys_->rowAt(index)->shiftArabic;
        const QFont& f = arabic ? shiftArabic_ : shiftLatin_;
        const QRectF box(faceRect.left(), faceRect.top() + 2, faceRect.width() - 5, small(f));
        text(f, box, Qt::AlignRight | Qt::AlignBottom, qs(key->shiftLabel), look.hint);
    }
    if (!key->mainLabel.empty()) {
        const bool arabic = keys_->rowAt(index)->mainArabic;
        text(arabic ? mainArabic_ : mainLatin_, faceRect, Qt::AlignCenter, qs(key->mainLabel),
             look.ink);
    }
    if (!key->latinLabel.empty() && showLatin_ && !passive_) {
        // Only the left and bottom edges place this text, so the box may stick out on the right.
        const QRectF box(faceRect.left() + 5, faceRect.top(), faceRect.width(),
                         faceRect.height() - 2);
        text(latinTag_, box, Qt::AlignLeft | Qt::AlignBottom, qs(key->latinLabel), look.hint);
    }
    if (!key->caption.empty())
        text(caption_, faceRect, Qt::AlignCenter, qs(key->caption), look.hint);
    if (key->bump) {
        // On a faded key the two opacities multiply, to 0.35 * 0.35 or about 0.12. The pen is
        // cleared because the labels above may have left one set.
        painter->setOpacity(baseOpacity * 0.35);
        painter->setPen(Qt::NoPen);
        painter->setBrush(look.ink);
        painter->drawRoundedRect(QRectF(faceRect.center().x() - 4.5, faceRect.bottom() - 6, 9, 2),
                                 1, 1);
    }
    // Shown while the next character is this key's shifted one.
    if (key->has(KEY_NEXT_SHIFT)) {
        const QRectF box(faceRect.left() + 4, faceRect.top() + 1, faceRect.width(),
                         small(shiftMark_));
        text(shiftMark_, box, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("\u21E7"), look.ink);
    }
    if (!key->heatTag.empty()) {
        const QRectF box(faceRect.left(), faceRect.top(), faceRect.width() - 4,
                         faceRect.height() - 2);
        text(heatTag_, box, Qt::AlignRight | Qt::AlignBottom, qs(key->heatTag), look.hint);
    }
    painter->restore();
}

}  // namespace zv::host
