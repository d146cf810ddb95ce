// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The caret and the selection of the subnet list, apart from any widget: where the caret
// stands in the list's text, where the selection began, and where the keys that move by
// characters, groups of digits and line ends take the caret. Moves by pixels (Up, Down, the
// page keys, the mouse) belong to the view, which knows the font.

#include "arith/subnetlist.h"

namespace subnetlist {

using arith::TextPosition;

// The characters of line (none for the empty line after the last CR LF).
int lineLength(const arith::SubnetList &list, std::int32_t line);
// position within the text: a line from 0 to list.count(), a column within that line.
TextPosition clamped(const arith::SubnetList &list, TextPosition position);
// One character back or on, across line ends; the text's ends stay where they are.
TextPosition characterBefore(const arith::SubnetList &list, TextPosition position);
TextPosition characterAfter(const arith::SubnetList &list, TextPosition position);
// Ctrl+Right: the start of the next group of digits. Ctrl+Left: the start of this or the
// previous one. A line's ends are stops too.
TextPosition nextWordStart(const arith::SubnetList &list, TextPosition position);
TextPosition previousWordStart(const arith::SubnetList &list, TextPosition position);
TextPosition lineEnd(const arith::SubnetList &list, std::int32_t line);

// The selection runs from the anchor to the caret; nothing is selected when they meet.
class ListSelection {
public:
    TextPosition caret() const { return m_caret; }
    TextPosition anchor() const { return m_anchor; }
    TextPosition start() const { return m_anchor < m_caret ? m_anchor : m_caret; }
    TextPosition end() const { return m_anchor < m_caret ? m_caret : m_anchor; }
    bool hasSelection() const { return m_anchor != m_caret; }

    // Moves the caret; the anchor follows unless the selection is extended.
    void moveCaret(const arith::SubnetList &list, TextPosition position, bool extend);
    void select(const arith::SubnetList &list, TextPosition anchor, TextPosition caret);

private:
    TextPosition m_caret;
    TextPosition m_anchor;
};

} // namespace subnetlist
