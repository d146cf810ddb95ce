// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/subnetlist/listselection.h"

#include "arith/numberconversion.h"

#include <algorithm>
#include <string>

namespace subnetlist {

namespace {

std::string lineText(const arith::SubnetList &list, std::int32_t line)
{
    // Any line outside 0..count-1 reads as empty, including line count itself (the place after the
    // last line), so callers may pass count freely.
    return line >= 0 && line < list.count() ? list.line(line) : std::string();
}

} // namespace

int lineLength(const arith::SubnetList &list, std::int32_t line)
{
    return int(lineText(list, line).size());
}

TextPosition clamped(const arith::SubnetList &list, TextPosition position)
{
    // The line is clamped first because the column's range depends on that line's length; for
    // example, line count always gets column 0.
    position.line = std::clamp(position.line, 0, list.count());
    position.column = std::clamp(position.column, 0, lineLength(list, position.line));
    return position;
}

TextPosition characterBefore(const arith::SubnetList &list, TextPosition position)
{
    if (position.column > 0)
        return { position.line, position.column - 1 };
    // At a line's start the step back lands at the previous line's end, so the line break counts
    // as one character.
    if (position.line > 0)
        return lineEnd(list, position.line - 1);
    return position;
}

TextPosition characterAfter(const arith::SubnetList &list, TextPosition position)
{
    if (position.column < lineLength(list, position.line))
        return { position.line, position.column + 1 };
    // At a line's end the caret moves to the next line's start; line count, column 0 is the last
    // place in the text.
    if (position.line < list.count())
        return { position.line + 1, 0 };
    return position;
}

TextPosition nextWordStart(const arith::SubnetList &list, TextPosition position)
{
    const std::string text = lineText(list, position.line);
    const int size = int(text.size());
    // At or past the line's end, the next stop is the start of the next line, unless this is
    // already the last line.
    if (position.column >= size)
        return position.line < list.count() ? TextPosition { position.line + 1, 0 } : position;
    while (position.column < size && arith::isDigit(text[position.column]))
        ++position.column;
    while (position.column < size && !arith::isDigit(text[position.column]))
        ++position.column;
    return position;
}

TextPosition previousWordStart(const arith::SubnetList &list, TextPosition position)
{
    if (position.column == 0)
        return position.line > 0 ? lineEnd(list, position.line - 1) : position;
    const std::string text = lineText(list, position.line);
    while (position.column > 0 && !arith::isDigit(text[position.column - 1]))
        --position.column;
    while (position.column > 0 && arith::isDigit(text[position.column - 1]))
        --position.column;
    return position;
}

TextPosition lineEnd(const arith::SubnetList &list, std::int32_t line)
{
    return { line, lineLength(list, line) };
}

void ListSelection::moveCaret(const arith::SubnetList &list, TextPosition position, bool extend)
{
    m_caret = clamped(list, position);
    // Without extend, the anchor collapses onto the caret, which clears the selection.
    if (!extend)
        m_anchor = m_caret;
}

void ListSelection::select(const arith::SubnetList &list, TextPosition anchor, TextPosition caret)
{
    // Each end is clamped on its own; anchor and caret may come in either order.
    m_anchor = clamped(list, anchor);
    m_caret = clamped(list, caret);
}

} // namespace subnetlist
