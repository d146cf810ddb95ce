#pragma once

// The forms name the Windows faces 微软雅黑 and 宋体; where those are missing the CJK faces
// that Linux has take their place. Safe to call more than once.
void registerFontFallbacks();
