// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Typed-character filtering for the input boxes. A key press is reduced to the character
// code it would type (8 for Backspace, 13 for Enter, 1 to 26 for Ctrl+letter, the
// character itself otherwise); each box passes or discards codes by its own rule.
// Keys that type nothing (arrows, Delete, Tab, function keys) are never filtered.

#include <optional>

class QKeyEvent;
class QLineEdit;
class QObject;

namespace KeyFilters {

std::optional<int> typedCharacterCode(const QKeyEvent &event);

// Sends the box's key presses through filter first. Text from an input method bypasses key
// presses, so the box takes none: what it gets is typed key by key.
void filterTypedCharacters(QLineEdit *box, QObject *filter);

// Backspace and the digits 0 to 9.
bool decimalDigits(int code);

// The digits 0 and 1, the grave accent and the small letter a (the last two read as 0).
// Backspace is not among them.
bool binaryDigits(int code);

} // namespace KeyFilters
