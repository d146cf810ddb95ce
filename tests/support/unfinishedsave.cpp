// SPDX-License-Identifier: GPL-3.0-or-later
// A save that stops half-way, for the Windows tests: the file named on the command line gets a
// replacement with a megabyte written into it, "ready" goes to standard output, and the program
// waits to be killed.
#include "platform/savetarget.h"

#include <QByteArray>
#include <QString>

#include <cstdio>

#include <windows.h>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    platform::SaveTarget target(QString::fromLocal8Bit(argv[1]));
    if (target.placeFailure() || target.beginReplacement())
        return 1;
    target.file().write(QByteArray(1024 * 1024, 'x'));
    std::puts("ready");
    std::fflush(stdout);
    for (;;)
        Sleep(INFINITE);
}
