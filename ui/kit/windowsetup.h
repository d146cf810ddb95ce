// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Set-up that every window of the program shares.

#include <Qt>

#include <initializer_list>

class QLineEdit;
class QRadioButton;
class QWidget;

// The forms name the Windows faces 微软雅黑 and 宋体; where those are missing the CJK faces
// that Linux has take their place: Noto Sans or Serif CJK SC, else WenQuanYi Micro Hei or
// Zen Hei. The same WenQuanYi faces stand in for the Noto default face. Safe to call more
// than once.
void registerFontFallbacks();

// A window of fixed size, as the form gives it, with a title bar, a system menu, a close
// box and the given extra buttons (such as Qt::WindowMinimizeButtonHint). Shift+F10 opens
// the context menus of its controls, as in every window of the program.
void fixWindowFrame(QWidget *window, Qt::WindowFlags type = Qt::Window, Qt::WindowFlags buttons = {});

// Asks the window manager to let the user neither move nor resize the window and to give it
// no taskbar button.
void keepPlaceWithoutTaskbarButton(QWidget *window);

// Places the window, title bar and frame included, in the middle of the primary screen's
// available area, and wholly on it; a window larger than the area keeps its top left corner,
// and so its title bar, on it.
void centreOnScreen(QWidget *window);

// Shows the window in front of the others and active; a minimised one is restored first.
void bringToFront(QWidget *window);

// Tab stops at the chosen option of a group only, as it does in an option group of the
// classic toolkit; a click still reaches every option.
void tabToCheckedOptionOnly(std::initializer_list<QRadioButton *> group);

// Selects from the caret to the end of the text, as setting only a selection length does.
void selectToEnd(QLineEdit *box);
