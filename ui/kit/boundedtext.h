// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text box that holds at most a given number of characters, however much is pasted, dropped
// or set into it: a longer text is cut to the bound and tooLong is called to tell the user.
// The box itself never takes more than one character past the bound, so even the largest
// paste costs no more than the bound in layout and memory.

#include <functional>

class QLineEdit;

namespace BoundedText {

// Octet boxes: enough for an octet typed with a dozen leading zeros, which are kept.
inline constexpr int OctetLength = 16;
// Converter boxes: far past the lengths at which the conversions refuse a text themselves.
inline constexpr int ConverterLength = 4096;

void bound(QLineEdit *box, int length, std::function<void()> tooLong);

} // namespace BoundedText
