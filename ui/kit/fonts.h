// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The faces the forms name, on every system.

// The forms name the Windows faces 微软雅黑 and 宋体; where those are missing the CJK faces
// that Linux has take their place: Noto Sans or Serif CJK SC, else WenQuanYi Micro Hei or
// Zen Hei. The same WenQuanYi faces stand in for the Noto default face. Safe to call more
// than once.
void registerFontFallbacks();
