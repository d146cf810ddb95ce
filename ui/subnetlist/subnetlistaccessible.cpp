// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/subnetlistaccessible.h"

#include "arith/subnetlistoffsets.h"
#include "ui/kit/textboundaries.h"
#include "ui/subnetlist/subnetlistmimedata.h"
#include "ui/subnetlist/subnetlistview.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Offsets are ints: a text longer than that (octets pasted with hundreds of leading zeros)
// is read up to the largest int.
int clampedOffset(std::int64_t offset)
{
    // Only the top end is clamped.
    return int(std::min<std::int64_t>(offset, std::numeric_limits<int>::max()));
}

int characterCount(const arith::SubnetList &list)
{
    // The text's length is the offset where the line after the last one would start.
    return clampedOffset(arith::lineStartOffset(list, list.count()));
}

int offsetOf(const arith::SubnetList &list, TextPosition position)
{
    return arith::intTextOffset(list, position);
}

// The characters [start, end) of the list's text; either end may fall between a CR and its LF.
QString textBetween(const arith::SubnetList &list, int start, int end)
{
    // Offsets out of range are clamped, and an empty or reversed range gives an empty string.
    start = std::clamp(start, 0, characterCount(list));
    end = std::clamp(end, 0, characterCount(list));
    if (start >= end)
        return {};
    const arith::TextOffsetPlace from = arith::textPlace(list, start);
    const arith::TextOffsetPlace to = arith::textPlace(list, end);
    // A place after a CR is taken as the line's end, before the CR.
    QString text = subnetListText(list, from.position, to.position);
    // Taking a place after a CR as the line's end makes the text start with that CR, which lies
    // before start, so it is dropped. At the other end the text stops before the CR, which lies
    // before end, so the CR is added.
    if (from.betweenLineEndCharacters)
        text.remove(0, 1);
    if (to.betweenLineEndCharacters)
        text += u'\r';
    return text;
}

class SubnetListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is editable text, and state() marks the text read-only.
    explicit SubnetListAccessible(SubnetListView *view)
        : QAccessibleWidget(view, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt asks for the text interface through here; it is this same object, seen through its
        // QAccessibleTextInterface base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection, number 0; with none, both offsets stay 0.
        if (selectionIndex != 0 || !view()->hasSelection())
            return;
        const TextPosition anchor = view()->anchorPosition();
        const TextPosition caret = view()->caretPosition();
        *startOffset = offsetOf(list(), std::min(anchor, caret));
        *endOffset = offsetOf(list(), std::max(anchor, caret));
    }
    int selectionCount() const override { return view()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            view()->setSelection(view()->caretPosition(), view()->caretPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            view()->setSelection(place(startOffset), place(endOffset));
    }
    int cursorPosition() const override { return offsetOf(list(), view()->caretPosition()); }
    // Moving the cursor also clears any selection.
    void setCursorPosition(int position) override { view()->setSelection(place(position), place(position)); }

    QString text(int startOffset, int endOffset) const override { return textBetween(list(), startOffset, endOffset); }
    int characterCount() const override { return ::characterCount(list()); }

    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        return aroundOffset(offset, boundaryType, startOffset, endOffset, TextBoundaries::Side::Before);
    }
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        return aroundOffset(offset, boundaryType, startOffset, endOffset, TextBoundaries::Side::After);
    }
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const override
    {
        // NoBoundary means the whole text, whatever the offset.
        if (boundaryType == QAccessible::NoBoundary) {
            *startOffset = 0;
            *endOffset = characterCount();
            return text(0, *endOffset);
        }
        return aroundOffset(offset, boundaryType, startOffset, endOffset, TextBoundaries::Side::At);
    }

    // On the screen, as a magnifier follows the caret.
    QRect characterRect(int offset) const override
    {
        // The offset just past the last character has no character, so it gets an empty rectangle.
        if (offset < 0 || offset >= characterCount())
            return {};
        const QRect local = view()->characterRect(place(offset));
        return QRect(view()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = view()->mapFromGlobal(point);
        // A point outside the view has no offset, reported as -1.
        if (!view()->rect().contains(local))
            return -1;
        return offsetOf(list(), view()->positionAtPoint(local));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = std::clamp(offset, 0, characterCount());
        return {};
    }

private:
    SubnetListView *view() const { return static_cast<SubnetListView *>(widget()); }
    const arith::SubnetList &list() const { return view()->list(); }
    // An offset between a CR and its LF maps to the end of that line.
    TextPosition place(int offset) const { return arith::textPlace(list(), offset).position; }

    // The boundaries at, before or after offset as a text box finds them, in the line of
    // offset and the lines before and after it.
    QString aroundOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset,
        TextBoundaries::Side side) const
    {
        *startOffset = *endOffset = -1;
        // The offsets stay -1 when no boundary is found.
        if (boundaryType == QAccessible::NoBoundary)
            return {};
        // -2 stands for the caret.
        if (offset == -2)
            offset = cursorPosition();
        offset = std::clamp(offset, 0, characterCount());
        const std::int32_t line = arith::textPlace(list(), offset).position.line;
        const int pieceStart = clampedOffset(arith::lineStartOffset(list(), std::max(0, line - 1)));
        const int pieceEnd = clampedOffset(arith::lineStartOffset(list(), std::min(list().count(), line + 2)));
        int start = -1;
        int end = -1;
        const QString found
            = TextBoundaries::find(text(pieceStart, pieceEnd), offset - pieceStart, boundaryType, side, &start, &end);
        // A negative start means nothing was found.
        if (start >= 0) {
            *startOffset = start + pieceStart;
            *endOffset = end + pieceStart;
        }
        return found;
    }
};

QAccessibleInterface *subnetListAccessible(const QString &, QObject *object)
{
    // Returning nullptr for any other object lets Qt try its other factories.
    if (auto *view = qobject_cast<SubnetListView *>(object))
        return new SubnetListAccessible(view);
    return nullptr;
}

} // namespace

void installSubnetListAccessibility()
{
    // The static is set up only once, so the factory is installed once however often this is
    // called; the comma expression installs it and then yields true.
    static const bool installed = (QAccessible::installFactory(subnetListAccessible), true);
    Q_UNUSED(installed);
}
