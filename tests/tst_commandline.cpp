// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a child process: what it prints and how it ends before any
// window, and that it writes nothing then.

#include "resources/appinfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Generous = 60000; // ms; a loaded machine with the sanitizers starts slowly

const QByteArray Usage = "Usage: qingshu [--help | --version] [--language zh_CN|zh_TW|en]\n"
                         "用法：qingshu [--help | --version] [--language zh_CN|zh_TW|en]\n";
const QByteArray EnglishUsage = "Usage: qingshu [--help | --version] [--language zh_CN|zh_TW|en]\n";
const QByteArray NoDisplay = "qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, "
                             "but no display could be opened.\n";

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void answersBeforeAnyWindow_data();
    void answersBeforeAnyWindow();

private:
    std::unique_ptr<QTemporaryDir> m_temp;
};

void TestCommandLine::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestCommandLine::answersBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platform"); // QT_QPA_PLATFORM, empty: unset
    QTest::addColumn<QByteArray>("display");  // DISPLAY, empty: unset
    QTest::addColumn<QByteArray>("locale");   // LC_ALL
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("standardOutput");
    QTest::addColumn<QByteArray>("standardError");

    // No display is reachable in these rows: an answer that tried to open one would fail.
    const QByteArray c = "C.UTF-8";
    QTest::newRow("--help") << QStringList { QStringLiteral("--help") } << QByteArray("xcb") << QByteArray() << c << 0
                            << Usage
            + "\n"
              "Plans classful IPv4 subnets, in a window in Chinese or English.\n"
              "主类IPv4子网划分工具（图形界面）。\n"
              "\n"
              "  --help     print this help and exit / 显示本帮助并退出\n"
              "  --version  print the version and exit / 显示版本并退出\n"
              "  --language zh_CN|zh_TW|en\n"
              "             the interface's language for this run / 本次运行的界面语言\n"
              "\n"
              "Started without options, it opens its main window. See man qingshu.\n"
              "不带选项启动时打开主窗口。详见 man qingshu。\n"
                            << QByteArray();
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") } << QByteArray() << QByteArray() << c << 0
                               << QByteArray("qingshu (青枢) " QINGSHU_VERSION " Build 20131114\n"
                                             "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                             "<https://gnu.org/licenses/gpl.html>.\n")
                               << QByteArray();
    QTest::newRow("an unknown option") << QStringList { QStringLiteral("--verbose") } << QByteArray("xcb")
                                       << QByteArray(":4242") << c << 2 << QByteArray()
                                       << "qingshu: unknown option / 未知选项: --verbose\n" + Usage;
    QTest::newRow("an unknown option after --help")
        << QStringList { QStringLiteral("--help"), QStringLiteral("-x") } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << "qingshu: unknown option / 未知选项: -x\n" + Usage;
    QTest::newRow("an argument") << QStringList { QStringLiteral("report.txt") } << QByteArray() << QByteArray() << c << 2
                                 << QByteArray() << "qingshu: unexpected argument / 多余的参数: report.txt\n" + Usage;
    QTest::newRow("no display named") << QStringList() << QByteArray() << QByteArray() << c << 1 << QByteArray()
                                      << NoDisplay;
    QTest::newRow("X11 asked for without a display")
        << QStringList() << QByteArray("xcb") << QByteArray() << c << 1 << QByteArray() << NoDisplay;
    QTest::newRow("a display that cannot be opened")
        << QStringList() << QByteArray("xcb") << QByteArray(":4242") << c << 1 << QByteArray() << NoDisplay;

    // The language: --language for this run, else the locale's.
    const QStringList english { QStringLiteral("--language"), QStringLiteral("en") };
    QTest::newRow("--language en --help")
        << (english + QStringList { QStringLiteral("--help") }) << QByteArray() << QByteArray() << c << 0
        << EnglishUsage
            + "\n"
              "Plans classful IPv4 subnets, in a window in Chinese or English.\n"
              "\n"
              "  --help     print this help and exit\n"
              "  --version  print the version and exit\n"
              "  --language zh_CN|zh_TW|en\n"
              "             the interface's language for this run\n"
              "\n"
              "Started without options, it opens its main window. See man qingshu.\n"
        << QByteArray();
    QTest::newRow("--language=zh_TW --version") << QStringList { QStringLiteral("--language=zh_TW"), QStringLiteral("--version") }
                                                << QByteArray() << QByteArray() << c << 0
                                                << QByteArray("qingshu (青樞) " QINGSHU_VERSION " Build 20131114\n"
                                                              "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                                              "<https://gnu.org/licenses/gpl.html>.\n")
                                                << QByteArray();
    QTest::newRow("the locale's: Taiwan") << QStringList { QStringLiteral("--version") } << QByteArray() << QByteArray()
                                          << QByteArray("zh_TW.UTF-8") << 0
                                          << QByteArray("qingshu (青樞) " QINGSHU_VERSION " Build 20131114\n"
                                                        "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                                        "<https://gnu.org/licenses/gpl.html>.\n")
                                          << QByteArray();
    QTest::newRow("the locale's: English, an unknown option")
        << QStringList { QStringLiteral("--verbose") } << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << 2
        << QByteArray() << "qingshu: unknown option: --verbose\n" + EnglishUsage;
    QTest::newRow("--language overrides the locale")
        << QStringList { QStringLiteral("--language"), QStringLiteral("zh_CN"), QStringLiteral("-x") } << QByteArray()
        << QByteArray() << QByteArray("en_US.UTF-8") << 2 << QByteArray() << "qingshu: unknown option / 未知选项: -x\n" + Usage;
    QTest::newRow("a language it does not speak")
        << QStringList { QStringLiteral("--language"), QStringLiteral("fr") } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << "qingshu: unknown language / 未知的语言: fr\n" + Usage;
    QTest::newRow("--language without a language")
        << (english.mid(0, 1)) << QByteArray() << QByteArray() << c << 2 << QByteArray()
        << "qingshu: no language given / 缺少语言: --language\n" + Usage;
    QTest::newRow("no display, in English")
        << english << QByteArray() << QByteArray() << c << 1 << QByteArray()
        << QByteArray("qingshu: Qingshu needs a graphical desktop, but no display could be opened.\n");
    QTest::newRow("a display that cannot be opened, in 繁體中文")
        << QStringList() << QByteArray("xcb") << QByteArray(":4242") << QByteArray("zh_TW.UTF-8") << 1 << QByteArray()
        << QByteArray("qingshu: 青樞需要圖形桌面，但無法開啟顯示器。/ qingshu needs a graphical desktop, but no display "
                      "could be opened.\n");
}

void TestCommandLine::answersBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, locale);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, standardOutput);
    QFETCH(QByteArray, standardError);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "LANGUAGE" })
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    // Whatever the program would write lands here: its support files, Qt's caches.
    environment.insert(QStringLiteral("TMPDIR"), m_temp->path());
    environment.insert(QStringLiteral("HOME"), m_temp->path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(m_temp->path());
    program.start(QStringLiteral(QINGSHU_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(Generous));

    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardOutput(), standardOutput);
    QCOMPARE(program.readAllStandardError(), standardError);
    QCOMPARE(program.exitCode(), exitCode);
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
