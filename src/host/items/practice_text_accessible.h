#pragma once
// The practice text as a screen reader reads it: read-only text in the practice language (the
// text attribute `language`), the caret at the character due. The painted item has no text of
// its own for Qt Quick to expose, so this interface stands in for it; `install` adds its factory
// once, and the item sends the caret and text events (only while an assistive tool listens).

#include <QAccessibleObject>
#include <QAccessibleTextInterface>
#include <QPointer>

namespace zv::host {

class PracticeTextItem;

class PracticeTextAccessible final : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit PracticeTextAccessible(PracticeTextItem* item);

    // Makes Qt ask this interface for every practice text item.
    static void install();

    // QAccessibleInterface
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override;
    QRect rect() const override;
    QWindow* window() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface: read only, so selections and the caret are not set from outside.
    void selection(int, int* start, int* end) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override;

private:
    PracticeTextItem* item() const;
    // The span of `type` around `offset` (before: -1, at: 0, after: +1 of it).
    QString span(int offset, QAccessible::TextBoundaryType type, int step, int* start,
                 int* end) const;
};

}  // namespace zv::host
