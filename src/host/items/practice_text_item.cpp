#include "host/items/practice_text_item.h"

#include <QAccessible>
#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

#include "engine/engine.h"
#include "host/bridge/practice_bridge.h"
#include "host/items/practice_text_accessible.h"

namespace zv::host {
namespace {

constexpr qreal CELL_PADDING = 0.5;
constexpr qreal CELL_RADIUS = 4;
constexpr qreal UNDERLINE = 2.5;

}  // namespace

PracticeTextItem::PracticeTextItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    PracticeTextAccessible::install();
    practice_ = PracticeBridge::create(nullptr, nullptr);
    if (!practice_) return;
    connect(practice_, &PracticeBridge::layoutChanged, this, [this] {
        const QString old = plain_;
        jumping_ = true;
        Q_EMIT jumpingChanged();
        relayout();
        setScrollY(scrollTarget_);
        jumping_ = false;
        Q_EMIT jumpingChanged();
        repaintAll();
        announceText(old);
    });
    connect(practice_, &PracticeBridge::cellsAppended, this, [this] {
        const int from = static_cast<int>(plain_.size());
        relayout();
        repaintAll();
        announceAppended(from);
    });
    // A keystroke changes a cell or two: only their lines' stretch is painted again.
    connect(practice_, &PracticeBridge::cellsUpdated, this,
            [this](int from, int count) { updateCells(from, count); });
    connect(practice_, &PracticeBridge::currentMoved, this, [this](int index) {
        current_ = index;
        updateScrollTarget();
        Q_EMIT currentRectChanged();
        announceCaret();
    });
}

PracticeTextItem::~PracticeTextItem() = default;

void PracticeTextItem::setColor(QColor& field, const QColor& value) {
    if (field == value) return;
    field = value;
    Q_EMIT styleChanged();
    repaintAll();
}

void PracticeTextItem::setFontPixelSize(qreal v) {
    if (qFuzzyCompare(v, fontPixelSize_)) return;
    fontPixelSize_ = v;
    Q_EMIT styleChanged();
    relayout();
    repaintAll();
}

void PracticeTextItem::setLineHeight(qreal v) {
    if (qFuzzyCompare(v, lineHeight_)) return;
    lineHeight_ = v;
    Q_EMIT styleChanged();
    relayout();
    repaintAll();
}

void PracticeTextItem::setFontFamilies(const QStringList& v) {
    if (v == fontFamilies_) return;
    fontFamilies_ = v;
    Q_EMIT styleChanged();
    relayout();
    repaintAll();
}

void PracticeTextItem::setScrollY(qreal y) {
    if (qFuzzyCompare(y + 1, scrollY_ + 1)) return;
    scrollY_ = y;
    Q_EMIT scrollYChanged();
    repaintAll();
}

void PracticeTextItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        relayout();
        repaintAll();
    }
}

void PracticeTextItem::relayout() {
    const Run* run = practice_ ? practice_->run() : nullptr;
    if (!run) plain_.clear();
    if (!run || width() <= 0) {
        layout_.reset();
        laidOutCells_ = 0;
        if (run) plain_ = QString::fromStdU32String(run->chars);
        return;
    }
    QString text;
    text.reserve(static_cast<qsizetype>(run->chars.size()));
    utf16Offset_.clear();
    for (char32_t c : run->chars) {
        utf16Offset_.push_back(static_cast<int>(text.size()));
        text.append(QString::fromUcs4(&c, 1));
    }
    utf16Offset_.push_back(static_cast<int>(text.size()));
    laidOutCells_ = static_cast<int>(run->chars.size());
    plain_ = text;

    QFont font;
    font.setFamilies(fontFamilies_);
    font.setPixelSize(std::max(1, qRound(fontPixelSize_)));
    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    const bool rtl = run->dir() == Dir::rtl;
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    // Every line gets the same tall box, with its glyphs centred in it.
    const qreal box = lineBox();
    layout_->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y + (box - line.height()) / 2));
        y += box;
    }
    layout_->endLayout();
    if (!qFuzzyCompare(contentHeight_ + 1, y + 1)) {
        contentHeight_ = y;
        Q_EMIT contentHeightChanged();
    }
    current_ = static_cast<int>(std::min(run->i, run->chars.size()));
    updateScrollTarget();
    Q_EMIT currentRectChanged();
}

int PracticeTextItem::lineOf(int index) const {
    if (!layout_ || index < 0 || index >= laidOutCells_) return -1;
    const QTextLine line =
        layout_->lineForTextPosition(utf16Offset_[static_cast<std::size_t>(index)]);
    return line.isValid() ? line.lineNumber() : -1;
}

bool PracticeTextItem::insideLigature(int index) const {
    // Lam followed by an alef is drawn as one lam-alef glyph in every Arabic-script face; the
    // alef gets no place of its own, so colour and marks go to the pair.
    const Run* run = practice_ ? practice_->run() : nullptr;
    if (!run || index <= 0 || static_cast<std::size_t>(index) >= run->chars.size()) return false;
    const char32_t c = run->chars[static_cast<std::size_t>(index)];
    const bool alef = c == U'\u0627' || c == U'\u0623' || c == U'\u0625' || c == U'\u0622';
    return alef && run->chars[static_cast<std::size_t>(index) - 1] == U'\u0644' &&
           lineOf(index) == lineOf(index - 1);
}

QRectF PracticeTextItem::cellRect(int index) const {
    // The pair's rectangle covers both characters.
    const int first = insideLigature(index) ? index - 1 : index;
    const int last = insideLigature(index + 1) ? index + 1 : index;
    const int line = lineOf(first);
    if (line < 0) return {};
    const QTextLine l = layout_->lineAt(line);
    const qreal x1 = l.cursorToX(utf16Offset_[static_cast<std::size_t>(first)]);
    const qreal x2 = l.cursorToX(utf16Offset_[static_cast<std::size_t>(last) + 1]);
    return QRectF(std::min(x1, x2), line * lineBox(), std::abs(x2 - x1), lineBox());
}

int PracticeTextItem::caretOffset() const {
    if (current_ >= 0 && current_ < static_cast<int>(utf16Offset_.size()) && layout_)
        return utf16Offset_[static_cast<std::size_t>(current_)];
    // Not laid out: count the units of the characters before the current one.
    const Run* run = practice_ ? practice_->run() : nullptr;
    if (!run) return 0;
    const std::size_t upTo =
        std::min<std::size_t>(static_cast<std::size_t>(current_), run->chars.size());
    int units = 0;
    for (std::size_t k = 0; k < upTo; ++k) units += run->chars[k] > 0xFFFF ? 2 : 1;
    return units;
}

QString PracticeTextItem::languageCode() const {
    const Run* run = practice_ ? practice_->run() : nullptr;
    return run ? QString::fromLatin1(langCode(run->lang)) : QString();
}

std::pair<int, int> PracticeTextItem::lineSpan(int offset) const {
    if (!layout_) return {0, static_cast<int>(plain_.size())};
    const QTextLine line = layout_->lineForTextPosition(offset);
    if (!line.isValid()) return {0, static_cast<int>(plain_.size())};
    return {line.textStart(), line.textStart() + line.textLength()};
}

QRectF PracticeTextItem::glyphRect(int offset) const {
    if (!layout_ || offset < 0 || offset >= plain_.size()) return {};
    const QTextLine line = layout_->lineForTextPosition(offset);
    if (!line.isValid()) return {};
    const qreal x1 = line.cursorToX(offset);
    const qreal x2 = line.cursorToX(offset + 1);
    return QRectF(std::min(x1, x2), line.lineNumber() * lineBox() - scrollY_,
                  std::max<qreal>(1, std::abs(x2 - x1)), lineBox());
}

void PracticeTextItem::announceText(const QString& old) {
    if (!QAccessible::isActive()) return;
    QAccessibleTextUpdateEvent changed(this, 0, old, plain_);
    QAccessible::updateAccessibility(&changed);
    announceCaret();
}

void PracticeTextItem::announceAppended(int from) {
    if (!QAccessible::isActive() || from >= plain_.size()) return;
    QAccessibleTextInsertEvent grown(this, from, plain_.mid(from));
    QAccessible::updateAccessibility(&grown);
}

void PracticeTextItem::setReaderFocus(bool on) {
    if (on == readerFocus_) return;
    readerFocus_ = on;
    Q_EMIT readerFocusChanged();
    if (!QAccessible::isActive()) return;
    QAccessible::State focused;
    focused.focused = true;
    QAccessibleStateChangeEvent changed(this, focused);
    QAccessible::updateAccessibility(&changed);
    if (on) {
        QAccessibleEvent gained(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&gained);
        announceCaret();
    }
}

void PracticeTextItem::announceCaret() {
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(this, caretOffset());
    QAccessible::updateAccessibility(&moved);
}

void PracticeTextItem::repaintAll() {
    // The whole item, named: a bare update() is forgotten by a partial one that follows it
    // before the frame (the run's new text would keep the old one outside the new cells).
    update(QRect(0, 0, qCeil(width()), qCeil(height())));
}

void PracticeTextItem::updateCells(int from, int count) {
    const int first = lineOf(from);
    const int last = lineOf(from + count - 1);
    if (count <= 0 || first < 0 || last < 0) {
        repaintAll();
        return;
    }
    QRectF area;
    if (first == last) {
        area = cellRect(from).united(cellRect(from + count - 1));
        // Glyphs reach past their advance (side bearings, joined Arabic strokes) and the
        // current cell's background past its cell: a margin of half an em on either side.
        area.adjust(-fontPixelSize_ / 2, 0, fontPixelSize_ / 2, 0);
    } else {
        area = QRectF(0, first * lineBox(), width(), (last - first + 1) * lineBox());
    }
    area.setLeft(0 > area.left() ? 0 : area.left());
    update(
        area.translated(0, -scrollY_).toAlignedRect().intersected(boundingRect().toAlignedRect()));
}

void PracticeTextItem::updateScrollTarget() {
    // The lower edge of the current line at the middle of the visible display.
    const int line = lineOf(current_);
    if (line < 0) return;  // the text ran out: stay where we are
    // Like any scrolled view, never past the end of the content.
    const qreal maxScroll = std::max<qreal>(0, contentHeight_ - height());
    qreal target = line * lineBox() - height() / 2 + lineBox();
    // In a short box (the keyboard takes the room) the middle rule would cut the current line:
    // keep it whole, its top edge first when the box is lower than one line.
    const qreal lineTop = line * lineBox();
    target = std::min(std::max(target, lineTop + lineBox() - height()), lineTop);
    target = std::clamp<qreal>(target, 0, maxScroll);
    if (qFuzzyCompare(target + 1, scrollTarget_ + 1)) return;
    scrollTarget_ = target;
    Q_EMIT scrollTargetChanged();
}

void PracticeTextItem::paint(QPainter* painter) {
    const Run* run = practice_ ? practice_->run() : nullptr;
    if (!layout_ || !run || laidOutCells_ == 0) return;
    const int cells = std::min<int>(laidOutCells_, static_cast<int>(run->cells.size()));
    painter->translate(0, -scrollY_);
    const qreal box = lineBox();
    const int firstLine = std::max(0, static_cast<int>(scrollY_ / box));
    const int lastLine =
        std::min(layout_->lineCount() - 1, static_cast<int>((scrollY_ + height()) / box));
    if (firstLine > lastLine) return;
    const int firstCell = layout_->lineAt(firstLine).textStart();
    const QTextLine last = layout_->lineAt(lastLine);
    const int endPos = last.textStart() + last.textLength();

    QVector<QTextLayout::FormatRange> colours;
    auto colourFor = [&](std::uint8_t s) -> QColor {
        if (s & CELL_CURRENT) return textColor_;
        if ((s & CELL_DONE) && (s & CELL_ERR)) return errorColor_;
        if (s & CELL_DONE) return textColor_;
        return faintColor_;
    };
    // The current cell's background and underline first, then the text over them.
    const std::size_t cur = run->i;
    if (cur < static_cast<std::size_t>(cells) && (run->cells[cur] & CELL_CURRENT)) {
        const QRectF r =
            cellRect(static_cast<int>(cur)).adjusted(-CELL_PADDING, 0, CELL_PADDING, 0);
        const bool err = run->cells[cur] & CELL_ERR;
        const qreal glyphBox = fontPixelSize_ * 1.5;
        const QRectF cell(r.left(), r.top() + (box - glyphBox) / 2, r.width(), glyphBox);
        painter->setPen(Qt::NoPen);
        painter->setBrush(err ? errorBg_ : currentBg_);
        painter->drawRoundedRect(cell, CELL_RADIUS, CELL_RADIUS);
        painter->setBrush(err ? errorColor_ : accentColor_);
        painter->drawRect(QRectF(cell.left(), cell.bottom() - UNDERLINE, cell.width(), UNDERLINE));
    }

    // The colour of each visible cell. A ligature is one glyph and takes one colour: the error
    // colour when any of its characters has one, else its first character's.
    int begin = 0;
    while (begin < cells && utf16Offset_[static_cast<std::size_t>(begin)] < firstCell) ++begin;
    int stop = begin;
    while (stop < cells && utf16Offset_[static_cast<std::size_t>(stop)] < endPos) ++stop;
    std::vector<QColor> colour(static_cast<std::size_t>(stop - begin));
    for (int c = begin; c < stop; ++c) {
        QColor& mine = colour[static_cast<std::size_t>(c - begin)];
        mine = colourFor(run->cells[static_cast<std::size_t>(c)]);
        if (c > begin && insideLigature(c)) {
            QColor& first = colour[static_cast<std::size_t>(c - begin - 1)];
            if (mine == errorColor_) first = errorColor_;
            mine = first;
        }
    }

    // One format range for each run of visible cells that share a colour.
    int k = begin;
    while (k < stop) {
        const QColor& runColour = colour[static_cast<std::size_t>(k - begin)];
        int end = k + 1;
        while (end < stop && colour[static_cast<std::size_t>(end - begin)] == runColour) ++end;
        QTextLayout::FormatRange range;
        range.start = utf16Offset_[static_cast<std::size_t>(k)];
        range.length = utf16Offset_[static_cast<std::size_t>(end)] - range.start;
        range.format.setForeground(runColour);
        colours.push_back(range);
        k = end;
    }
    painter->setPen(faintColor_);
    // Lines outside the part being painted again are skipped.
    QRectF clip(0, scrollY_, width(), height());
    if (painter->hasClipping()) clip = clip.intersected(painter->clipBoundingRect());
    if (drawStretch(painter, clip, colours)) return;
    layout_->draw(painter, QPointF(0, 0), colours, clip);
}

bool PracticeTextItem::drawStretch(QPainter* painter, const QRectF& clip,
                                   const QVector<QTextLayout::FormatRange>& colours) const {
    // A keystroke repaints a stretch of one line. The layout would draw the whole line once for
    // its text and again for every colour range, clipped: here only the glyphs of the cells that
    // reach into the stretch are drawn, each range once.
    if (clip.width() >= width() || clip.isEmpty()) return false;
    const qreal box = lineBox();
    const int lineIndex = static_cast<int>(clip.top() / box);
    if (lineIndex < 0 || lineIndex >= layout_->lineCount() ||
        clip.bottom() > (lineIndex + 1) * box + 0.5)
        return false;
    const QTextLine line = layout_->lineAt(lineIndex);
    const int lineStart = line.textStart(), lineEnd = line.textStart() + line.textLength();
    // Glyphs reach past their advance (side bearings, joined strokes): a cell within an em of
    // the stretch is drawn again.
    const qreal left = clip.left() - fontPixelSize_, right = clip.right() + fontPixelSize_;
    auto reaches = [&](int from, int to) {
        const qreal a = line.cursorToX(from), b = line.cursorToX(to);
        return std::max(a, b) >= left && std::min(a, b) <= right;
    };
    for (const QTextLayout::FormatRange& range : colours) {
        const int from = std::max(range.start, lineStart);
        const int to = std::min(range.start + range.length, lineEnd);
        if (from >= to) continue;
        // The cells of this range that reach the stretch, as one run of positions.
        int first = -1, last = -1;
        auto c = static_cast<std::size_t>(
            std::upper_bound(utf16Offset_.begin(), utf16Offset_.end(), from) -
            utf16Offset_.begin());
        for (c = c > 0 ? c - 1 : 0; c + 1 < utf16Offset_.size(); ++c) {
            const int a = utf16Offset_[c], b = utf16Offset_[c + 1];
            if (b <= from) continue;
            if (a >= to) break;
            if (!reaches(a, b)) continue;
            if (first < 0) {
                // A ligature is drawn whole, from its first character.
                std::size_t head = c;
                while (head > 0 && utf16Offset_[head] > from &&
                       insideLigature(static_cast<int>(head)))
                    --head;
                first = utf16Offset_[head];
            }
            last = b;
        }
        if (first < 0) continue;
        painter->setPen(range.format.foreground().color());
        for (const QGlyphRun& run : layout_->glyphRuns(first, last - first))
            painter->drawGlyphRun(QPointF(0, 0), run);
    }
    // Every visible cell has its colour range, so nothing is left unpainted.
    return true;
}

}  // namespace zv::host
