/*
 * Answers a screen reader's questions about the practice text by asking the live PracticeTextItem,
 * with no copy of the text or caret kept here. Qt reaches it through a factory that every item's
 * constructor asks to have installed. Offsets are UTF-16 units throughout, the same units that the
 * item's caret, line and glyph lookups use. The before, at and after queries all end in `span`,
 * which differs only by its `step`. Rectangles go from item to scene to screen coordinates, so
 * without a window they are empty.
 */
#include "host/items/practice_text_accessible.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <string>
#include <tuple>

#include "host/items/practice_text_item.h"
#include "text/words.h"

namespace zv::host {
namespace {

// Qt Quick exposes an item once QML gave it an `Accessible` attached object (a child of the
// item); the items between it and this one stay out of the tree.
bool exposedByQml(const QQuickItem* item) {
    // The attached type is private to Qt Quick, so it is recognised by its class name. Were the
    // name not to match, `parent` would pass every ancestor and settle on the window.
    for (const QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) return true;
    }
    return false;
}

// Null when QML attached nothing; `text` then answers with an empty name and description.
QObject* attachedOf(const QQuickItem* item) {
    for (QObject* child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

// Qt offers each object to the installed factories by class name; null means "not mine" and lets
// it try the others. Qt's accessibility cache owns the interface returned.
QAccessibleInterface* practiceTextFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(PracticeTextItem::staticMetaObject.className())) return nullptr;
    auto* item = qobject_cast<PracticeTextItem*>(object);
    return item ? new PracticeTextAccessible(item) : nullptr;
}

// The word lookup works on UTF-16 units: a surrogate is never white space, so the spans are
// those of the characters, in the offsets the interface speaks.
std::u32string units(const QString& text) {
    std::u32string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // One element per unit keeps index k here equal to offset k in the QString. Converting to code
    // points would shift everything after a surrogate pair: in a pair, a space and "a", the "a" is
    // at 3 here but would be at 2.
    for (QChar c : text) out.push_back(c.unicode());
    return out;
}

}  // namespace

PracticeTextAccessible::PracticeTextAccessible(PracticeTextItem* item) : QAccessibleObject(item) {}

void PracticeTextAccessible::install() {
    // The static's initialiser runs once however many items are built. `installFactory` returns
    // nothing, so the comma expression supplies the value to store.
    static const bool installed = (QAccessible::installFactory(practiceTextFactory), true);
    Q_UNUSED(installed);
}

PracticeTextItem* PracticeTextAccessible::item() const {
    // The cast holds because the constructor takes nothing but a PracticeTextItem. The object is
    // null once the item is destroyed, so the methods here need a live item.
    return static_cast<PracticeTextItem*>(object());
}

QAccessibleInterface* PracticeTextAccessible::parent() const {
    const PracticeTextItem* self = item();
    QQuickWindow* window = self->window();
    for (QQuickItem* up = self->parentItem(); up; up = up->parentItem()) {
        // The content item is the scene's root; the window's own interface stands for it.
        if (window && up == window->contentItem()) break;
        if (exposedByQml(up)) return QAccessible::queryAccessibleInterface(up);
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

QString PracticeTextAccessible::text(QAccessible::Text t) const {
    // The name and description come from QML, in the interface language.
    const QObject* attached = attachedOf(item());
    switch (t) {
        case QAccessible::Name:
            return attached ? attached->property("name").toString() : QString();
        case QAccessible::Description:
            return attached ? attached->property("description").toString() : QString();
        case QAccessible::Value:
            return item()->plainText();
        default:
            return {};
    }
}

QAccessible::State PracticeTextAccessible::state() const {
    QAccessible::State s;
    const PracticeTextItem* self = item();
    const QQuickWindow* window = self->window();
    s.invisible = !self->isVisible() || !window || !window->isVisible();
    s.offscreen = s.invisible;
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    // The keyboard focus is held by the view that takes the typing keys (readerFocus); the
    // reader is told it is here, where the caret moves.
    s.focusable = true;
    s.focused = self->hasActiveFocus() || self->readerFocus();
    return s;
}

QRect PracticeTextAccessible::rect() const {
    const PracticeTextItem* self = item();
    const QQuickWindow* window = self->window();
    if (!window) return {};
    const QRectF scene = self->mapRectToScene(QRectF(0, 0, self->width(), self->height()));
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QWindow* PracticeTextAccessible::window() const {
    return item()->window();
}

void* PracticeTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The text interface is the second base class, at its own address within the object. The cast
    // must come before the conversion to `void*`, or the caller would use the wrong base.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

void PracticeTextAccessible::selection(int, int* start, int* end) const {
    *start = 0;
    *end = 0;
}

int PracticeTextAccessible::cursorPosition() const {
    return item()->caretOffset();
}

QString PracticeTextAccessible::text(int start, int end) const {
    const QString& all = item()->plainText();
    // A negative end means "to the end": on five units, (3, -1) gives units 3 and 4. A reversed or
    // empty range gives an empty string.
    if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
    if (start < 0) start = 0;
    return start < end ? all.mid(start, end - start) : QString();
}

int PracticeTextAccessible::characterCount() const {
    return static_cast<int>(item()->plainText().size());
}

QString PracticeTextAccessible::span(int offset, QAccessible::TextBoundaryType type, int step,
                                     int* start, int* end) const {
    const QString& all = item()->plainText();
    const int n = static_cast<int>(all.size());
    *start = *end = -1;
    if (n == 0) return {};
    // n itself is allowed: it is the caret's place after the last character.
    offset = std::clamp(offset, 0, n);
    const auto found = [&](int from, int to) {
        *start = from;
        *end = to;
        return all.mid(from, to - from);
    };
    switch (type) {
        case QAccessible::CharBoundary: {
            // A character is one unit, or a surrogate pair.
            const auto charAt = [&](int at) {
                return at + (all[at].isHighSurrogate() && at + 1 < n ? 2 : 1);
            };
            int at = offset;
            if (step < 0) {
                if (at == 0) return {};
                // Steps back over a whole pair: with one at units 1 and 2, offset 3 goes to 1 and
                // the span found is 1 to 3.
                at = at - (at >= 2 && all[at - 1].isLowSurrogate() ? 2 : 1);
            } else if (step > 0) {
                if (at >= n) return {};
                at = charAt(at);
            }
            if (at >= n) return {};
            return found(at, charAt(at));
        }
        case QAccessible::WordBoundary: {
            const std::u32string u = units(all);
            text::Span word = text::wordAt(u, static_cast<std::size_t>(offset));
            if (step < 0) {
                // Skips the white space before the word, then looks up the unit just before it. In
                // "ab  cd", from the word at 4, k falls to 2 and unit 1 lies in "ab".
                std::size_t k = word.start;
                while (k > 0 && text::isSpace(u[k - 1])) --k;
                if (k == 0) return {};
                word = text::wordAt(u, k - 1);
            } else if (step > 0) {
                std::size_t k = word.end;
                while (k < u.size() && text::isSpace(u[k])) ++k;
                // Nothing but white space follows, so there is no next word and both offsets stay
                // -1.
                if (k >= u.size()) return {};
                word = text::wordAt(u, k);
            }
            if (word.empty()) return {};
            return found(static_cast<int>(word.start), static_cast<int>(word.end));
        }
        case QAccessible::LineBoundary: {
            auto [from, to] = item()->lineSpan(offset);
            if (step != 0) {
                // A line's end is exclusive: for a line from 10 to 20, unit 9 belongs to the line
                // before and unit 20 to the one after.
                const int next = step < 0 ? from - 1 : to;
                if (next < 0 || next >= n) return {};
                std::tie(from, to) = item()->lineSpan(next);
            }
            return found(from, to);
        }
        default:
            // Sentences, paragraphs and the rest: the run's text is one paragraph.
            if (step != 0) return {};
            return found(0, n);
    }
}

QString PracticeTextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                                 int* start, int* end) const {
    return span(offset, type, -1, start, end);
}

QString PracticeTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                                int* start, int* end) const {
    return span(offset, type, 1, start, end);
}

QString PracticeTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                             int* start, int* end) const {
    return span(offset, type, 0, start, end);
}

QRect PracticeTextAccessible::characterRect(int offset) const {
    const PracticeTextItem* self = item();
    const QQuickWindow* window = self->window();
    const QRectF local = self->glyphRect(offset);
    // `glyphRect` makes a placed character at least one pixel wide, so an empty rectangle means
    // the offset has no place in the layout. The scroll position is already taken off.
    if (!window || local.isEmpty()) return {};
    const QRectF scene = self->mapRectToScene(local);
    return QRect(window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QString PracticeTextAccessible::attributes(int, int* start, int* end) const {
    // One run of attributes over the whole text: its language picks the reader's voice. (Qt 6.4
    // passes no direction on to AT-SPI; the reader takes it from the language.)
    const PracticeTextItem* self = item();
    *start = 0;
    *end = static_cast<int>(self->plainText().size());
    return QStringLiteral("language:%1;").arg(self->languageCode());
}

}  // namespace zv::host
