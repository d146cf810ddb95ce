// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/lineeditaccessible.h"

#include "ui/kit/textboundaries.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

using TextBoundaries::Side;

// The accessible interface of one QLineEdit. Text and editable-text queries are answered straight
// from the box, and boundary queries go to TextBoundaries::find. When the box does not echo its
// text normally, the value, pieces of text and boundaries all come back empty.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // Qt asks for each interface by its type. The static_cast to the matching base gives the
    // pointer of that base within this object of several bases.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // Any echo mode other than Normal keeps the value from readers.
        return isPassword() ? QString() : box()->text();
    }
    // A new value is dropped on a read-only box, while other kinds of text, such as the name, go
    // to the base class.
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // readOnly and editable are always opposite, both following the box.
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.passwordEdit = isPassword();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A QLineEdit has at most one selection, so only index 0 is answered; any other index, or
        // no selection, leaves both offsets at 0.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // The end offset becomes a length: offsets 2 and 5 select the three characters from 2.
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // A reversed range gives an empty text; offsets 1 to 4 of "abcdef" give "bcd".
    QString text(int startOffset, int endOffset) const override
    {
        if (isPassword() || startOffset > endOffset)
            return {};
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override
    {
        // The reader gives a screen point, so it is mapped into the box before asking which cursor
        // place lies nearest.
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the cursor to the start is what makes the box scroll that part into view; the end
    // offset is not used.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    // No text attributes are reported, and the range collapses to the offset clamped into the
    // text: offset 9 of a 5-character text gives 5, 5.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = std::clamp(offset, 0, characterCount());
        return {};
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return boundary(offset, type, Side::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return boundary(offset, type, Side::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return boundary(offset, type, Side::After, start, end);
    }

    // The editable text interface; a read-only box refuses every change.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // The whole text is rebuilt and set at once, so insertText is a replacement of an empty range
    // and deleteText a replacement with nothing. For example, replacing 1 to 3 of "abcde" with "X"
    // gives "aXde".
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (box()->isReadOnly() || startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
            return;
        QString changed = box()->text();
        changed.replace(startOffset, endOffset - startOffset, text);
        box()->setText(changed);
    }

private:
    // The widget is always a QLineEdit, since lineEditAccessible makes this interface for nothing
    // else.
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
    bool isPassword() const { return box()->echoMode() != QLineEdit::Normal; }
    QString shownText() const { return box()->text(); }

    // Start and end stay -1 unless find sets them.
    QString boundary(int offset, QAccessible::TextBoundaryType type, Side side, int *start, int *end) const
    {
        *start = *end = -1;
        if (isPassword())
            return {};
        // -2 stands for the caret.
        if (offset == -2)
            offset = cursorPosition();
        return TextBoundaries::find(shownText(), offset, type, side, start, end);
    }
};

// Where a character stands on the screen, as the box's font lays the text out from its left.
// Where the box draws its text depends on its alignment and on how far it has scrolled; the
// box tells only which place lies nearest to a point. The first character's left edge is
// found from where that place changes from 0 to 1, half the character's width to its right.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString text = shownText();
    if (offset < 0 || offset >= text.size())
        return {};
    QStyleOptionFrame option;
    option.initFrom(box());
    const QRect contents = box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
    const QFontMetrics metrics(box()->font());
    const int middle = contents.center().y();
    // The search spans a whole box width on either side of the contents, so the text's start is
    // found however the text is aligned or scrolled. It narrows to the smallest x whose nearest
    // cursor place is 1 or more.
    int low = contents.left() - box()->width();
    int high = contents.right() + box()->width();
    while (low < high) {
        const int x = low + (high - low) / 2;
        if (box()->cursorPositionAt(QPoint(x, middle)) >= 1)
            high = x;
        else
            low = x + 1;
    }
    // For example, if the first character is 9 pixels wide and the place changes at x = 14, the
    // text starts at 14 - 5 = 9.
    const int textLeft = low - (metrics.horizontalAdvance(text.at(0)) + 1) / 2;
    // For offset 3, the character's left edge lies the width of the first three characters right
    // of the text's start.
    const int x = textLeft + metrics.horizontalAdvance(text.left(offset));
    const QRect local(x, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
    // Readers expect screen coordinates, so the box-local rectangle is moved there, keeping its
    // size.
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

// Qt calls each installed factory for each object. Returning null for anything but a QLineEdit
// leaves that object to other factories.
QAccessibleInterface *lineEditAccessible(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QLineEdit *>(object))
        return new LineEditAccessible(box);
    return nullptr;
}

} // namespace

void installLineEditAccessibility()
{
    // A function-local static is initialized only once, so the factory is installed a single time
    // however often this is called.
    static const bool installed = (QAccessible::installFactory(lineEditAccessible), true);
    Q_UNUSED(installed);
}
