// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which forms of the Chinese characters the windows draw. The forms name the Simplified faces
// of Windows (微软雅黑, 宋体) and the default face is Noto Sans CJK SC; a Traditional
// interface draws with the Traditional faces of the same kind instead: 微軟正黑體 and 新細明體
// on Windows, Noto Sans and Serif CJK TC where those are missing (Linux), so its characters
// take the forms that Taiwan, Hong Kong and Macau read.

#include <QString>

class QWidget;

enum class ChineseGlyphs { Simplified, Traditional };

// Chosen once at start, before the classic look is installed and the first window is made.
void setChineseGlyphs(ChineseGlyphs glyphs);
ChineseGlyphs chineseGlyphs();

// The application's default face for the chosen glyphs.
QString defaultChineseFace();

// The face that stands for a form's face under the chosen glyphs: itself, or for Traditional
// glyphs the Traditional face of the same kind.
QString chineseFace(const QString &formFace);

// Gives a control whose form sets its font the face chineseFace names.
void useChineseFaceOfForm(QWidget *control);
