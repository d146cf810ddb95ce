// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shift+F10 opens the focused control's context menu, as the Menu key does, for keyboards
// that have no Menu key. Installed once for the whole application; calling it again does
// nothing.
void installShiftF10ContextMenus();
