// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window's frame and place: the title-bar buttons its form asks for, a fixed size, where it
// opens, and that every control of it can be reached on the screen it opens on.

#include <Qt>

class QWidget;

struct WindowSetup {
    // Qt::Window, Qt::Dialog or Qt::Tool.
    Qt::WindowFlags type = Qt::Window;
    // Title-bar buttons and hints beyond the close box, such as Qt::WindowMinimizeButtonHint.
    Qt::WindowFlags buttons = {};
    // Opens in the middle of the screen's available area; otherwise where Qt puts it (a dialog:
    // over the window it belongs to).
    bool centred = true;
    // Asks the window manager to let the user neither move nor resize the window and to give
    // it no taskbar button, and goes back to its place when moved all the same.
    bool fixedPlace = false;
    // The user may resize the window (one laid out for any size): it keeps the size its form
    // gives, as far as its screen's available area leaves room for it, instead of a fixed one.
    bool resizable = false;
};

// The one set-up call of every window, made once its form is built: the faces the forms name,
// a window of fixed size (unless resizable) with a title bar, a system menu, a close box and
// the given buttons, placed as asked. A fixed form larger than the screen's available area (a
// high scale on a small screen) is shown in a window that fits it, its controls scrolled into
// view as the focus reaches them. A window that belongs to another comes back with it when a window manager
// minimizes it, and brings it back too.
void setUpWindow(QWidget *window, const WindowSetup &setup);

// Places the window, title bar and frame included, in the middle of its screen's available
// area, and wholly on it; a window larger than the area keeps its top left corner, and so its
// title bar, on it. Before a window is first shown its frame is taken to be as large as the
// last frame the window manager drew.
void centreOnScreen(QWidget *window);

// Shows the window in front of the others and active; a minimised one is restored first.
void bringToFront(QWidget *window);

// A window manager may minimize the window (which asks for no minimize button) together with
// the window it belongs to; both are shown again. For message boxes and dialogs.
void keepShownWithOwner(QWidget *window);
