// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line, read before anything else: --help and --version print and end the
// program without a window or a file, and so does --vlsm, the plan by hosts for scripts;
// one argument is a plan file for the planner; any other option or argument is refused. And
// the display: a program started where no graphical desktop can be reached says so in one
// line and ends, rather than let Qt abort.

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace Startup {

// What the program says and how it ends instead of opening its window.
struct EarlyExit {
    int exitCode;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Exit codes: 0 after --help, --version or a plan by --vlsm, 1 when no window can be opened
// (or the needs of --vlsm do not fit), 2 for a command line that was not understood.
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

// The answer to the arguments (without the program's name), or none: start the windows.
std::optional<EarlyExit> answerCommandLine(const QByteArrayList &arguments);
std::optional<EarlyExit> answerCommandLine(int argc, const char *const argv[]);

// How long the display may take to answer before it counts as missing: a desktop answers in
// milliseconds, a remote one in less than a second.
inline constexpr std::chrono::milliseconds DisplayAnswerBound { 5000 };

// The plan file named on a command line that answerCommandLine let through (the arguments
// without the program's name, as Qt gives them); empty when none is named.
QString planFileToOpen(const QStringList &arguments);

// When no graphical desktop can be named (platform::graphicalDesktopNamed) or the one named
// does not answer within DisplayAnswerBound (platform::graphicalDesktopAnswers), the one line
// of noDisplay().
std::optional<EarlyExit> answerMissingDisplay();

// The one line said when no graphical desktop could be reached.
EarlyExit noDisplay();

// Prints the texts of an early exit and gives its code.
int finish(const EarlyExit &exit);

// While it lives, a failure of Qt's platform plugin to start (a display that cannot be
// opened) ends the program with the one line of noDisplay() and exit code 1, instead of
// Qt's abort; Qt's messages from that time are held back and told only if the start works.
class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard &) = delete;
    DisplayStartGuard &operator=(const DisplayStartGuard &) = delete;
};

} // namespace Startup
