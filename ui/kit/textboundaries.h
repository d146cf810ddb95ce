// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The character, word, sentence, line and paragraph at, before or after an offset of a text,
// as screen readers ask a text box for them. Every offset from 0 to the text's length gets an
// answer, found in a number of steps bounded by the text's length (Qt 6.4's own answer loops
// for ever at the text's end). An offset outside the text gives an empty text and -1, -1.

#include <QAccessible>
#include <QString>

namespace TextBoundaries {

enum class Side { Before, At, After };

QString find(const QString &text, int offset, QAccessible::TextBoundaryType boundary, Side side, int *startOffset,
    int *endOffset);

} // namespace TextBoundaries
