// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the focus goes inside a window: option groups as the classic toolkit keeps them, and
// the selection a box gets when the focus comes back to it.

#include <initializer_list>

class QLineEdit;
class QRadioButton;

// An option group as in the classic toolkit: Tab stops at the chosen option only (a click
// still reaches every option), and the arrow keys move through the group in the order given,
// Left and Up back, Right and Down on, wrapping at either end; the option moved to is chosen,
// as a click chooses it.
void makeOptionGroup(std::initializer_list<QRadioButton *> group);

// Selects from the caret to the end of the text, as setting only a selection length does.
void selectToEnd(QLineEdit *box);
