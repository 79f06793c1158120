#pragma once
// The practice text: one shaped paragraph (so Arabic-script letters stay joined) painted with a
// colour, background and underline per character from the engine's cell states. The item is the
// size of the visible display; `scrollY` moves the content inside it.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QTextLayout>
#include <memory>
#include <utility>
#include <vector>

namespace zv::host {

class PracticeBridge;

class PracticeTextItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PracticeTextItem)
    Q_PROPERTY(qreal fontPixelSize MEMBER fontPixelSize_ WRITE setFontPixelSize NOTIFY styleChanged)
    Q_PROPERTY(qreal lineHeight MEMBER lineHeight_ WRITE setLineHeight NOTIFY styleChanged)
    Q_PROPERTY(
        QStringList fontFamilies MEMBER fontFamilies_ WRITE setFontFamilies NOTIFY styleChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor_ WRITE setTextColor NOTIFY styleChanged)
    Q_PROPERTY(QColor faintColor MEMBER faintColor_ WRITE setFaintColor NOTIFY styleChanged)
    Q_PROPERTY(QColor errorColor MEMBER errorColor_ WRITE setErrorColor NOTIFY styleChanged)
    Q_PROPERTY(QColor accentColor MEMBER accentColor_ WRITE setAccentColor NOTIFY styleChanged)
    Q_PROPERTY(QColor currentBg MEMBER currentBg_ WRITE setCurrentBg NOTIFY styleChanged)
    Q_PROPERTY(QColor errorBg MEMBER errorBg_ WRITE setErrorBg NOTIFY styleChanged)
    // Where the content should be scrolled to (the current line's lower edge at the middle).
    Q_PROPERTY(qreal scrollTarget READ scrollTarget NOTIFY scrollTargetChanged)
    // Where it is drawn now; the view animates this towards scrollTarget.
    Q_PROPERTY(qreal scrollY READ scrollY WRITE setScrollY NOTIFY scrollYChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    // True while a new run's text is laid out: the view then moves scrollY at once, so a new run
    // starts at the top instead of gliding there from the old run's place.
    Q_PROPERTY(bool jumping READ jumping NOTIFY jumpingChanged)
    // The current cell in content coordinates (line box high), empty when the text ran out.
    Q_PROPERTY(QRectF currentRect READ currentRect NOTIFY currentRectChanged)
    // Whether the view that takes the typing keys holds the keyboard focus: a screen reader is
    // then told that this text has it, so it follows the caret here and reads what is typed.
    Q_PROPERTY(bool readerFocus READ readerFocus WRITE setReaderFocus NOTIFY readerFocusChanged)

public:
    explicit PracticeTextItem(QQuickItem* parent = nullptr);
    ~PracticeTextItem() override;

    void paint(QPainter* painter) override;

    qreal scrollTarget() const { return scrollTarget_; }
    qreal scrollY() const { return scrollY_; }
    void setScrollY(qreal y);
    qreal contentHeight() const { return contentHeight_; }
    bool jumping() const { return jumping_; }
    QRectF currentRect() const { return cellRect(current_); }

    void setFontPixelSize(qreal v);
    void setLineHeight(qreal v);
    void setFontFamilies(const QStringList& v);
    void setTextColor(const QColor& c) { setColor(textColor_, c); }
    void setFaintColor(const QColor& c) { setColor(faintColor_, c); }
    void setErrorColor(const QColor& c) { setColor(errorColor_, c); }
    void setAccentColor(const QColor& c) { setColor(accentColor_, c); }
    void setCurrentBg(const QColor& c) { setColor(currentBg_, c); }
    void setErrorBg(const QColor& c) { setColor(errorBg_, c); }

    // Top and height of the line holding cell `index` (for tests and scrolling).
    QRectF cellRect(int index) const;

    // For the screen reader (practice_text_accessible.h), in UTF-16 offsets of the run's text:
    // the text, the caret at the character due, the run's language, the laid-out
    // line holding an offset ([start, end), the whole text before a layout) and a character's
    // rectangle in item coordinates (empty when not laid out).
    const QString& plainText() const { return plain_; }
    bool readerFocus() const { return readerFocus_; }
    void setReaderFocus(bool on);
    int caretOffset() const;
    QString languageCode() const;
    std::pair<int, int> lineSpan(int offset) const;
    QRectF glyphRect(int offset) const;

Q_SIGNALS:
    void styleChanged();
    void readerFocusChanged();
    void scrollTargetChanged();
    void scrollYChanged();
    void contentHeightChanged();
    void jumpingChanged();
    void currentRectChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    bool readerFocus_ = false;
    void setColor(QColor& field, const QColor& value);
    void relayout();
    void updateScrollTarget();
    void updateCells(int from, int count);
    void repaintAll();
    // Tells a listening screen reader that the text became `plain_` (was `old`), or grew.
    void announceText(const QString& old);
    void announceAppended(int from);
    void announceCaret();
    int lineOf(int index) const;
    bool insideLigature(int index) const;
    bool drawStretch(QPainter* painter, const QRectF& clip,
                     const QVector<QTextLayout::FormatRange>& colours) const;
    qreal lineBox() const { return fontPixelSize_ * lineHeight_; }

    PracticeBridge* practice_ = nullptr;
    std::unique_ptr<QTextLayout> layout_;
    QString plain_;                 // the run's text, also before a layout
    std::vector<int> utf16Offset_;  // cell index -> position in the laid-out text
    int laidOutCells_ = 0;
    int current_ = 0;
    qreal fontPixelSize_ = 22;
    qreal lineHeight_ = 2.05;
    QStringList fontFamilies_;
    QColor textColor_, faintColor_, errorColor_, accentColor_, currentBg_, errorBg_;
    qreal scrollTarget_ = 0;
    qreal scrollY_ = 0;
    qreal contentHeight_ = 0;
    bool jumping_ = false;
};

}  // namespace zv::host
