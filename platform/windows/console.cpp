// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/console.h"

#include "platform/platform.h"

#include <QString>

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace platform {

namespace {

// The command line after the program's name, as Windows gives it: the name ends at the
// closing quote when it begins with one, else at the first blank (as the C runtime reads it).
std::wstring commandLineAfterProgramName()
{
    const wchar_t *line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line == L'"')
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

// This program's path with its extension replaced by .exe.
std::wstring windowedProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t slash = path.find_last_of(L"\\/");
    if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash))
        return {};
    return path.substr(0, dot) + L".exe";
}

} // namespace

QByteArrayList consoleArguments()
{
    QByteArrayList arguments;
    int count = 0;
    wchar_t **parts = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!parts)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.append(toTerminalCodePage(QString::fromWCharArray(parts[i])));
    LocalFree(parts);
    return arguments;
}

bool startWindowedProgram()
{
    const std::wstring program = windowedProgramPath();
    if (program.empty())
        return false;
    std::wstring line = L"\"" + program + L"\"";
    const std::wstring arguments = commandLineAfterProgramName();
    if (!arguments.empty())
        line += L" " + arguments;
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started {};
    // Not inheriting the console's handles: the window lives on after the console returns.
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

} // namespace platform
