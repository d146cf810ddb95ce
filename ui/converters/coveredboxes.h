// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A result box lies behind its input box and shows only while the input is hidden. While
// the input covers it, the result box takes no focus, so Tab never stops on a box the user
// cannot see; the order of the boxes stays as it is.

class QLineEdit;

namespace ConverterWindow {

void skipWhileCovered(QLineEdit *result, QLineEdit *input);

} // namespace ConverterWindow
