// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Notepad in the Windows tests: writes the arguments it was started with, one a
// line in UTF-8, into the file that QINGSHU_NOTEPAD_LOG names, and ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    wchar_t logPath[MAX_PATH];
    if (!arguments || GetEnvironmentVariableW(L"QINGSHU_NOTEPAD_LOG", logPath, MAX_PATH) == 0)
        return 1;
    std::string log;
    for (int i = 1; i < count; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(size > 0 ? size - 1 : 0, '\0');
        WideCharToMultiByte(CP_UTF8, 0, arguments[i], -1, argument.data(), size, nullptr, nullptr);
        log += argument + "\n";
    }
    LocalFree(arguments);
    const HANDLE file = CreateFileW(logPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, log.data(), DWORD(log.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
