// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows program started as Windows starts it, under Windows or Wine (the Wine suite
// starts every test through scripts/as-windows.c, with Windows' environment only): the
// windowed qingshu.exe shows its main window; its console companion qingshu.com answers the
// command line in the console's code page with the exit status the console reads, is what cmd
// runs for a bare "qingshu", and starts qingshu.exe, with the command line unchanged, when
// there is nothing to answer.

#include "resources/appinfo.h"
#include "resources/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

constexpr int Generous = 60000; // ms; a loaded machine starts a 20 MB program under Wine slowly

const QString MainWindowTitle = QStringLiteral("青枢v" QINGSHU_VERSION);

// A path of the build as this program reaches it (under Wine a Linux path is on drive Z:).
QString buildFile(const char *path)
{
    return QFileInfo(QString::fromUtf8(path)).absoluteFilePath();
}

HWND visibleWindowTitled(const QString &title)
{
    const HWND window = FindWindowW(nullptr, reinterpret_cast<LPCWSTR>(title.utf16()));
    return window && IsWindowVisible(window) ? window : nullptr;
}

// The text as WideCharToMultiByte gives it in that code page, with Windows' line ends.
QByteArray inCodePage(QStringView text, UINT codePage)
{
    const QString lines = text.toString().replace(u'\n', QStringLiteral("\r\n"));
    const auto *wide = reinterpret_cast<LPCWCH>(lines.utf16());
    const int size = WideCharToMultiByte(codePage, 0, wide, int(lines.size()), nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, 0, wide, int(lines.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

QByteArray versionLines(const QByteArray &name)
{
    return "qingshu (" + name
        + ") " QINGSHU_VERSION " Build " QINGSHU_BUILD "\r\n"
          "License GPL-3.0-or-later: GNU GPL version 3 or later "
          "<https://gnu.org/licenses/gpl.html>.\r\n";
}

} // namespace

class TestWindowsProgram : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void environmentIsWindows_data();
    void environmentIsWindows();
    void programShowsItsMainWindow();
    void programAnswersInTheAnsiCodePage();
    void consoleAnswers_data();
    void consoleAnswers();
    void helpNamesWindowsThings();
    void consoleStartsTheWindowedProgram();
    void consolePassesTheCommandLineOn_data();
    void consolePassesTheCommandLineOn();
    void consoleWithoutTheWindowedProgram();
    void cmdRunsTheConsoleCompanion_data();
    void cmdRunsTheConsoleCompanion();

private:
    // Ends the program whose window this is as its close box does, and waits for it.
    void closeProgramOf(HWND window);

    UINT m_originalCodePage = 0;
};

void TestWindowsProgram::initTestCase()
{
    // A console of its own, as a cmd window gives: its code page is the one the companion
    // must write in, and the programs started here share it.
    FreeConsole();
    QVERIFY2(AllocConsole() && GetConsoleWindow(), "no console could be opened (under Wine: no X display)");
    m_originalCodePage = GetConsoleOutputCP();
    QVERIFY(!visibleWindowTitled(MainWindowTitle));
}

void TestWindowsProgram::cleanup()
{
    SetConsoleOutputCP(m_originalCodePage);
    if (const HWND left = visibleWindowTitled(MainWindowTitle))
        closeProgramOf(left);
}

void TestWindowsProgram::closeProgramOf(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    QVERIFY(process);
    PostMessageW(window, WM_CLOSE, 0, 0);
    const DWORD waited = WaitForSingleObject(process, Generous);
    DWORD status = 1;
    GetExitCodeProcess(process, &status);
    CloseHandle(process);
    QCOMPARE(waited, DWORD(WAIT_OBJECT_0));
    QCOMPARE(status, DWORD(0));
}

void TestWindowsProgram::environmentIsWindows_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE",
             "HOME", "LANG", "LC_ALL", "TMPDIR", "SHELL" })
        QTest::newRow(name) << QByteArray(name);
}

// What the tests of this suite see is what the program sees: nothing of the Linux side.
void TestWindowsProgram::environmentIsWindows()
{
    QFETCH(QByteArray, name);
    QVERIFY2(!qEnvironmentVariableIsSet(name.constData()),
        "a variable Windows never sets reached the program; start it as Windows does (scripts/wine-run.sh)");
}

void TestWindowsProgram::programShowsItsMainWindow()
{
    QTemporaryDir folder;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(buildFile(QINGSHU_PROGRAM), {});
    QVERIFY(program.waitForStarted(Generous));
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindowTitled(MainWindowTitle) || program.state() == QProcess::NotRunning, Generous);
    QVERIFY2(program.state() == QProcess::Running,
        qPrintable(QStringLiteral("qingshu.exe ended with status %1 before its window appeared: %2")
                       .arg(program.exitCode())
                       .arg(QString::fromLocal8Bit(program.readAllStandardError()))));
    closeProgramOf(visibleWindowTitled(MainWindowTitle));
}

// The windowed program has no console even when started from one: its answers go into the
// pipe in the ANSI code page, whatever the console's.
void TestWindowsProgram::programAnswersInTheAnsiCodePage()
{
    if (GetACP() != 936)
        QSKIP("the ANSI code page is not 936 (run with a Chinese locale, LANG=zh_CN.UTF-8 under Wine)");
    QVERIFY(SetConsoleOutputCP(65001));
    QProcess program;
    program.start(buildFile(QINGSHU_PROGRAM), { QStringLiteral("--version") });
    QVERIFY(program.waitForFinished(Generous));
    QCOMPARE(program.readAllStandardOutput(), versionLines("\xC7\xE0\xCA\xE0"));
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!visibleWindowTitled(MainWindowTitle));
}

void TestWindowsProgram::consoleAnswers_data()
{
    namespace T = Texts::CommandLine;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<uint>("codePage");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("standardOutput");
    QTest::addColumn<QByteArray>("standardError");

    const QStringList version { QStringLiteral("--version") };
    QTest::newRow("--version, code page 936 (Chinese)")
        << version << 936u << 0 << versionLines("\xC7\xE0\xCA\xE0") << QByteArray();
    QTest::newRow("--version, UTF-8 (chcp 65001)")
        << version << 65001u << 0 << versionLines("\xE9\x9D\x92\xE6\x9E\xA2") << QByteArray();
    QTest::newRow("--version, code page 437 (American)") << version << 437u << 0 << versionLines("??") << QByteArray();
    QTest::newRow("an unknown option") << QStringList { QStringLiteral("--verbose") } << 936u << 2 << QByteArray()
                                       << "qingshu: unknown option / \xCE\xB4\xD6\xAA\xD1\xA1\xCF\xEE: --verbose\r\n"
            + inCodePage(T::Usage.toString(), 936);
    // One argument is a plan file for the planner; a second one is refused.
    for (const UINT codePage : { 936u, 65001u }) {
        QTest::addRow("an argument told back as typed, code page %u", codePage)
            << QStringList { QStringLiteral("规划.qsplan"), QStringLiteral("子网.txt") } << uint(codePage) << 2
            << QByteArray()
            << inCodePage(
                   T::UnexpectedArgument.toString() + QStringLiteral("子网.txt\n") + T::Usage.toString(), codePage);
    }
}

void TestWindowsProgram::consoleAnswers()
{
    QFETCH(QStringList, arguments);
    QFETCH(uint, codePage);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, standardOutput);
    QFETCH(QByteArray, standardError);

    QVERIFY(SetConsoleOutputCP(codePage));
    QTemporaryDir folder;
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.start(buildFile(QINGSHU_CONSOLE_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(Generous));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardOutput(), standardOutput);
    QCOMPARE(program.readAllStandardError(), standardError);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY(!visibleWindowTitled(MainWindowTitle));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Windows has no manual pages; the help points at the Start menu instead.
void TestWindowsProgram::helpNamesWindowsThings()
{
    QVERIFY(SetConsoleOutputCP(936));
    QProcess program;
    program.start(buildFile(QINGSHU_CONSOLE_PROGRAM), { QStringLiteral("--help") });
    QVERIFY(program.waitForFinished(Generous));
    QCOMPARE(program.exitCode(), 0);
    const QByteArray help = program.readAllStandardOutput();
    QVERIFY2(!help.contains("man "), help.constData());
    QVERIFY(help.contains("Start menu"));
    QVERIFY(help.contains("\xBF\xAA\xCA\xBC")); // 开始
    QVERIFY(help.endsWith("\r\n"));
}

void TestWindowsProgram::consoleStartsTheWindowedProgram()
{
    QProcess console;
    console.start(buildFile(QINGSHU_CONSOLE_PROGRAM), {});
    QVERIFY(console.waitForFinished(Generous));
    QCOMPARE(console.exitCode(), 0);
    QCOMPARE(console.readAllStandardError(), QByteArray());
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindowTitled(MainWindowTitle), Generous);
    closeProgramOf(visibleWindowTitled(MainWindowTitle));
}

void TestWindowsProgram::consolePassesTheCommandLineOn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("logged"); // the arguments qingshu.exe got, a line each
    QTest::newRow("no arguments") << QStringList() << QByteArray();
    QTest::newRow("the end of the options") << QStringList { QStringLiteral("--") } << QByteArray("--\n");
}

// A logging stand-in takes qingshu.exe's place beside a copy of the companion.
void TestWindowsProgram::consolePassesTheCommandLineOn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, logged);
    QTemporaryDir folder;
    QVERIFY(QFile::copy(buildFile(QINGSHU_CONSOLE_PROGRAM), folder.filePath(QStringLiteral("qingshu.com"))));
    QVERIFY(QFile::copy(buildFile(QINGSHU_FAKE_NOTEPAD), folder.filePath(QStringLiteral("qingshu.exe"))));
    const QString log = folder.filePath(QStringLiteral("arguments.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QINGSHU_NOTEPAD_LOG"), QDir::toNativeSeparators(log));
    QProcess console;
    console.setProcessEnvironment(environment);
    console.start(folder.filePath(QStringLiteral("qingshu.com")), arguments);
    QVERIFY(console.waitForFinished(Generous));
    QCOMPARE(console.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(log), Generous);
    // The stand-in may still hold the log or be writing it: read it afresh until it is whole.
    const auto readLog = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(readLog(), logged, Generous);
}

void TestWindowsProgram::consoleWithoutTheWindowedProgram()
{
    QVERIFY(SetConsoleOutputCP(936));
    QTemporaryDir folder;
    QVERIFY(QFile::copy(buildFile(QINGSHU_CONSOLE_PROGRAM), folder.filePath(QStringLiteral("qingshu.com"))));
    QProcess console;
    console.start(folder.filePath(QStringLiteral("qingshu.com")), {});
    QVERIFY(console.waitForFinished(Generous));
    QCOMPARE(console.exitCode(), 1);
    QCOMPARE(console.readAllStandardError(), inCodePage(Texts::CommandLine::CannotStartProgram.toString(), 936));
}

void TestWindowsProgram::cmdRunsTheConsoleCompanion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("standardOutput");
    // Code page 65001 in the console: qingshu.exe, which has no console, would write the ANSI
    // code page's bytes instead.
    QTest::newRow("--version") << QStringLiteral("--version") << 0 << versionLines("\xE9\x9D\x92\xE6\x9E\xA2");
    QTest::newRow("an unknown option") << QStringLiteral("--verbose") << 2 << QByteArray();
}

// cmd looks in the working folder first and takes .com before .exe for a bare name.
void TestWindowsProgram::cmdRunsTheConsoleCompanion()
{
    QFETCH(QString, option);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, standardOutput);
    QVERIFY(SetConsoleOutputCP(65001));
    const QString programFolder = QFileInfo(buildFile(QINGSHU_CONSOLE_PROGRAM)).absolutePath();
    QVERIFY(QFileInfo::exists(programFolder + QStringLiteral("/qingshu.exe")));
    QProcess cmd;
    cmd.setWorkingDirectory(programFolder);
    cmd.start(QStringLiteral("cmd.exe"), { QStringLiteral("/c"), QStringLiteral("qingshu"), option });
    QVERIFY(cmd.waitForFinished(Generous));
    QCOMPARE(cmd.readAllStandardOutput(), standardOutput);
    QCOMPARE(cmd.exitCode(), exitCode);
    QVERIFY(!visibleWindowTitled(MainWindowTitle));
}

QTEST_GUILESS_MAIN(TestWindowsProgram)
#include "tst_windowsprogram.moc"
