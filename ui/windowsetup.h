#pragma once

// Set-up that every window of the program shares.

#include <Qt>

class QLineEdit;
class QWidget;

// The forms name the Windows faces 微软雅黑 and 宋体; where those are missing the CJK faces
// that Linux has take their place. Safe to call more than once.
void registerFontFallbacks();

// A window of fixed size, as the form gives it, with a title bar, a system menu, a close
// box and the given extra buttons (such as Qt::WindowMinimizeButtonHint).
void fixWindowFrame(QWidget *window, Qt::WindowFlags type = Qt::Window, Qt::WindowFlags buttons = {});

// Selects from the caret to the end of the text, as setting only a selection length does.
void selectToEnd(QLineEdit *box);
