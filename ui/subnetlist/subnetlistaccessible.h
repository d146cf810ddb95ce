// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive tools (screen readers, magnifiers) see of the subnet list: a read-only
// multi-line text box whose text is the list's text, each line followed by CR LF. Any run
// of characters, the line, word or character at an offset, the caret and the selection
// are worked out from the list model, so a reader of a four-million-line list gets the
// lines it asks for without the whole text being formatted.

// Gives every SubnetListView its accessible interface. The program installs it at start;
// calling it again does nothing.
void installSubnetListAccessibility();
