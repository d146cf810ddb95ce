// SPDX-License-Identifier: GPL-3.0-or-later
// qingshu.com, the Windows program's console companion. cmd and PowerShell run it for a bare
// "qingshu" (a .com before an .exe) and wait for it, which they do not for the windowed
// qingshu.exe: so --help, --version and every other answer of the command line come here, in
// the console's code page and with the exit status the console reads. A command line with
// nothing to answer starts qingshu.exe beside it, unchanged.
#include "platform/console.h"
#include "platform/platform.h"
#include "resources/texts.h"
#include "startup/commandline.h"

namespace {

constexpr int ExitCannotStart = 1;

} // namespace

int main()
{
    if (const auto early = Startup::answerCommandLine(platform::consoleArguments()))
        return Startup::finish(*early);
    if (platform::startWindowedProgram())
        return 0;
    return Startup::finish(
        { ExitCannotStart, {}, platform::toTerminalCodePage(Texts::CommandLine::CannotStartProgram.toString()) });
}
