// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Windows program's console companion, qingshu.com beside qingshu.exe: cmd and PowerShell
// run the .com first for a bare "qingshu", wait for it and show its output, which a windowed
// program cannot give them. Windows only.

#include <QByteArrayList>

namespace platform {

// The arguments as they were typed (without the program's name), each in the terminal's code
// page (toTerminalCodePage), so that an argument told back is shown as it was typed.
QByteArrayList consoleArguments();

// Starts the windowed program beside this one (qingshu.exe for qingshu.com) with the command
// line this one was given, unchanged, and does not wait for it. False when it could not be
// started.
bool startWindowedProgram();

} // namespace platform
