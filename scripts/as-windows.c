// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a Windows program under Wine the way Windows starts it, for the Windows tests
// (scripts/wine-run.sh builds and uses it). Wine hands the whole Linux environment to the
// Windows side (DISPLAY, LANG, XDG_*, SHELL...), which a real Windows never gives a program;
// this starter removes every variable Windows does not set for the user before it starts
// anything, and keeps only Wine's own (WINE*) and the tests' settings (QINGSHU_*). The Wine
// driver keeps what it needs on the Linux side, where Windows programs never look.
//
// usage: as-windows.exe [--shell] [--window TITLE] [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//        as-windows.exe [--window TITLE] [--timeout SECONDS] --line COMMAND-LINE
//        as-windows.exe --window TITLE [--timeout SECONDS]
//   PROGRAM is started with ARGUMENTS (standard handles inherited) and waited for; the exit
//   status is its own. --line gives the whole command line as it is, for a program that
//   reads it unquoted (an NSIS uninstaller's "_?=C:\Program Files\...").
//   --shell   opens PROGRAM through the shell, as Explorer does for a double-click or a
//             Start-menu shortcut (a .lnk file goes through its target, working folder and
//             arguments).
//   --window  waits instead until a visible top-level window titled TITLE appears (status 0,
//             the program left running) and prints the texts in it (a message box's
//             message, as UTF-8); fails with status 3 when the program ends before that, 4
//             when the time passes (default 60 s). Without a program it waits for a window
//             that another program shows.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
#include <userenv.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

enum { ExitEndedBeforeWindow = 3, ExitNoWindow = 4, ExitCannotStart = 125 };

// Whether name is among names, a block of zero-terminated "NAME=value" strings.
static BOOL blockHasName(const wchar_t *block, const wchar_t *name, size_t length)
{
    for (const wchar_t *entry = block; *entry; entry += wcslen(entry) + 1) {
        if (_wcsnicmp(entry, name, length) == 0 && entry[length] == L'=')
            return TRUE;
    }
    return FALSE;
}

// Keeps the variables Windows sets for the user (as CreateEnvironmentBlock lists them, with
// the values this process has), Wine's own, the tests' settings and the drives' folders.
static void keepOnlyWindowsEnvironment(void)
{
    HANDLE token = NULL;
    void *windowsBlock = NULL;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &token)
        || !CreateEnvironmentBlock(&windowsBlock, token, FALSE)) {
        fwprintf(stderr, L"as-windows: the user's environment could not be built (%lu)\n", GetLastError());
        exit(ExitCannotStart);
    }
    CloseHandle(token);
    wchar_t *current = GetEnvironmentStringsW();
    // Names first, since removing changes the block being read.
    const wchar_t *end = current;
    while (*end)
        end += wcslen(end) + 1;
    const size_t size = (size_t)(end - current) + 1;
    wchar_t *copy = malloc(size * sizeof(wchar_t));
    memcpy(copy, current, size * sizeof(wchar_t));
    FreeEnvironmentStringsW(current);
    for (wchar_t *entry = copy; *entry; entry += wcslen(entry) + 1) {
        if (entry[0] == L'=')
            continue; // "=C:=C:\folder": the drives' working folders
        wchar_t *equals = wcschr(entry, L'=');
        if (!equals)
            continue;
        const size_t length = (size_t)(equals - entry);
        if (blockHasName(windowsBlock, entry, length) || wcsncmp(entry, L"WINE", 4) == 0
            || wcsncmp(entry, L"QINGSHU_", 8) == 0 || _wcsnicmp(entry, L"PUBLIC=", 7) == 0)
            continue;
        wchar_t saved = *equals;
        *equals = 0;
        SetEnvironmentVariableW(entry, NULL);
        *equals = saved;
    }
    free(copy);
    DestroyEnvironmentBlock(windowsBlock);
}

// Appends argument to line, quoted so that the C runtime's parsing gives it back whole.
static void appendQuoted(wchar_t *line, const wchar_t *argument)
{
    if (*line)
        wcscat(line, L" ");
    if (*argument && !wcspbrk(argument, L" \t\n\v\"")) {
        wcscat(line, argument);
        return;
    }
    wchar_t *out = line + wcslen(line);
    *out++ = L'"';
    for (const wchar_t *p = argument;; ++p) {
        size_t backslashes = 0;
        while (*p == L'\\') {
            ++p;
            ++backslashes;
        }
        if (!*p) {
            for (size_t i = 0; i < backslashes * 2; ++i)
                *out++ = L'\\';
            break;
        }
        const size_t count = *p == L'"' ? backslashes * 2 + 1 : backslashes;
        for (size_t i = 0; i < count; ++i)
            *out++ = L'\\';
        *out++ = *p;
    }
    *out++ = L'"';
    *out = 0;
}

struct WindowSearch {
    const wchar_t *title;
    HWND found;
};

static BOOL CALLBACK matchTitle(HWND window, LPARAM parameter)
{
    struct WindowSearch *search = (struct WindowSearch *)parameter;
    wchar_t title[512];
    if (IsWindowVisible(window) && GetWindowTextW(window, title, 512) > 0 && wcscmp(title, search->title) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

static HWND visibleWindowTitled(const wchar_t *title)
{
    struct WindowSearch search = { title, NULL };
    EnumWindows(matchTitle, (LPARAM)&search);
    return search.found;
}

// A running process whose image is named image, for when the shell did not hand over the
// process it started.
static HANDLE processNamed(const wchar_t *image, DWORD self)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return NULL;
    PROCESSENTRY32W entry = { .dwSize = sizeof entry };
    HANDLE process = NULL;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !process; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID != self && _wcsicmp(entry.szExeFile, image) == 0)
            process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return process;
}

// The image name of a shortcut's target (as the shell resolves it), or of the program itself.
static void targetImageName(const wchar_t *file, wchar_t *image, size_t size)
{
    wchar_t target[MAX_PATH];
    wcsncpy(target, file, MAX_PATH - 1);
    target[MAX_PATH - 1] = 0;
    const size_t length = wcslen(file);
    IShellLinkW *link = NULL;
    if (length > 4 && _wcsicmp(file + length - 4, L".lnk") == 0
        && SUCCEEDED(CoCreateInstance(&CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, &IID_IShellLinkW, (void **)&link))) {
        IPersistFile *persist = NULL;
        if (SUCCEEDED(link->lpVtbl->QueryInterface(link, &IID_IPersistFile, (void **)&persist))) {
            if (SUCCEEDED(persist->lpVtbl->Load(persist, file, STGM_READ)))
                link->lpVtbl->GetPath(link, target, MAX_PATH, NULL, 0);
            persist->lpVtbl->Release(persist);
        }
        link->lpVtbl->Release(link);
    }
    const wchar_t *name = wcsrchr(target, L'\\');
    wcsncpy(image, name ? name + 1 : target, size - 1);
    image[size - 1] = 0;
}

static BOOL CALLBACK printText(HWND child, LPARAM unused)
{
    (void)unused;
    wchar_t text[2048];
    char bytes[8192];
    if (GetWindowTextW(child, text, 2048) > 0
        && WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL) > 0)
        printf("as-windows: text: %s\n", bytes);
    return TRUE;
}

static int waitForWindow(HANDLE process, const wchar_t *image, const wchar_t *title, DWORD timeoutMs)
{
    const ULONGLONG started = GetTickCount64();
    for (;;) {
        const ULONGLONG elapsed = GetTickCount64() - started;
        const HWND window = visibleWindowTitled(title);
        if (window) {
            printf("as-windows: the window appeared after %llu ms\n", elapsed);
            EnumChildWindows(window, printText, 0);
            return 0;
        }
        if (!process && image)
            process = processNamed(image, GetCurrentProcessId());
        if (process && WaitForSingleObject(process, 0) == WAIT_OBJECT_0) {
            DWORD status = 0;
            GetExitCodeProcess(process, &status);
            fwprintf(stderr, L"as-windows: %ls ended with status %lu before its window appeared\n", image, status);
            return ExitEndedBeforeWindow;
        }
        if (elapsed > timeoutMs) {
            fwprintf(stderr, L"as-windows: no window \"%ls\" appeared within %lu s (%ls %ls)\n", title,
                timeoutMs / 1000, image ? image : L"", process ? L"running" : L"not found running");
            return ExitNoWindow;
        }
        Sleep(100);
    }
}

static void inheritStandardHandles(STARTUPINFOW *startup)
{
    const DWORD which[] = { STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE };
    HANDLE *slots[] = { &startup->hStdInput, &startup->hStdOutput, &startup->hStdError };
    for (int i = 0; i < 3; ++i) {
        HANDLE handle = GetStdHandle(which[i]);
        if (handle && handle != INVALID_HANDLE_VALUE)
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
        *slots[i] = handle;
    }
    startup->dwFlags |= STARTF_USESTDHANDLES;
}

int wmain(int argc, wchar_t **argv)
{
    BOOL shell = FALSE;
    const wchar_t *rawLine = NULL;
    const wchar_t *title = NULL;
    DWORD timeoutMs = 60000;
    int first = 1;
    for (; first < argc; ++first) {
        if (wcscmp(argv[first], L"--shell") == 0)
            shell = TRUE;
        else if (wcscmp(argv[first], L"--window") == 0 && first + 1 < argc)
            title = argv[++first];
        else if (wcscmp(argv[first], L"--timeout") == 0 && first + 1 < argc)
            timeoutMs = (DWORD)wcstoul(argv[++first], NULL, 10) * 1000;
        else if (wcscmp(argv[first], L"--line") == 0 && first + 1 < argc)
            rawLine = argv[++first];
        else
            break;
    }
    if (first >= argc && !rawLine && title) {
        keepOnlyWindowsEnvironment();
        return waitForWindow(NULL, NULL, title, timeoutMs);
    }
    if (first >= argc && !rawLine) {
        fwprintf(stderr, L"usage: as-windows.exe [--shell] [--window TITLE] [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n");
        return ExitCannotStart;
    }
    keepOnlyWindowsEnvironment();

    size_t size = rawLine ? wcslen(rawLine) + 1 : 1;
    for (int i = first; i < argc; ++i)
        size += wcslen(argv[i]) * 2 + 3;
    wchar_t *line = calloc(size, sizeof(wchar_t));
    if (rawLine)
        wcscpy(line, rawLine);
    for (int i = first + (shell ? 1 : 0); i < argc && !rawLine; ++i)
        appendQuoted(line, argv[i]);
    CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    wchar_t image[MAX_PATH];
    if (rawLine) {
        int count = 0;
        wchar_t **parts = CommandLineToArgvW(rawLine, &count);
        targetImageName(count > 0 ? parts[0] : L"", image, MAX_PATH);
        LocalFree(parts);
    } else {
        targetImageName(argv[first], image, MAX_PATH);
    }

    if (title && visibleWindowTitled(title)) {
        fwprintf(stderr, L"as-windows: a window \"%ls\" is open already\n", title);
        return ExitNoWindow;
    }
    HANDLE process = NULL;
    if (shell && !rawLine) {
        SHELLEXECUTEINFOW execute = { .cbSize = sizeof execute };
        execute.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        execute.lpFile = argv[first];
        execute.lpParameters = *line ? line : NULL;
        execute.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExW(&execute)) {
            fwprintf(stderr, L"as-windows: the shell could not open %ls (%lu)\n", argv[first], GetLastError());
            return ExitCannotStart;
        }
        process = execute.hProcess;
    } else {
        STARTUPINFOW startup = { .cb = sizeof startup };
        inheritStandardHandles(&startup);
        PROCESS_INFORMATION started;
        if (!CreateProcessW(NULL, line, NULL, NULL, TRUE, CREATE_UNICODE_ENVIRONMENT, NULL, NULL, &startup, &started)) {
            fwprintf(stderr, L"as-windows: %ls could not be started (%lu)\n", line, GetLastError());
            return ExitCannotStart;
        }
        CloseHandle(started.hThread);
        process = started.hProcess;
    }
    if (title)
        return waitForWindow(process, image, title, timeoutMs);
    if (!process)
        return 0;
    WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process, &status);
    return (int)status;
}
