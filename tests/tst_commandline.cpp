// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself, started as a child process: what it prints and how it ends before any
// window (--help, --version, the plan by hosts of --vlsm, refusals), and that it writes
// nothing then.

#include "resources/appinfo.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Generous = 60000; // ms; a loaded machine with the sanitizers starts slowly

// The bilingual usage text that follows every refusal on standard error, and opens the --help text
// when the language is not English.
const QByteArray Usage = "Usage: qingshu [--help | --version | PLAN-FILE] [--language zh_CN|zh_TW|en]\n"
                         "       qingshu --vlsm [--p2p31] NETWORK NEED...\n"
                         "用法：qingshu [--help | --version | 规划文件] [--language zh_CN|zh_TW|en]\n"
                         "      qingshu --vlsm [--p2p31] 网络 需求...\n";
// The English lines of the usage alone, as written when the language is English.
const QByteArray EnglishUsage = "Usage: qingshu [--help | --version | PLAN-FILE] [--language zh_CN|zh_TW|en]\n"
                                "       qingshu --vlsm [--p2p31] NETWORK NEED...\n";
// The first line of every successful --vlsm output on standard output.
const QByteArray CsvHeader
    = "name,hosts needed,hosts available,network,prefix,mask,first usable,last usable,broadcast\n";
// The start of the refusal for a malformed need; each row appends the offending argument, a
// newline and the usage.
const QByteArray BadNeed
    = "qingshu: not a need (HOSTS or NAME=HOSTS, 1 to 4294967294 hosts, a name of at most 64 "
      "characters) / 不是有效的需求（主机数 或 名称=主机数，1到4294967294台主机，名称最多64个字符）: ";
// Written on standard error, with exit code 1, whenever the window cannot be shown.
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
    // A fresh directory for each row, because init runs before every data row. It serves as the
    // child's HOME, TMPDIR and working directory, so anything the child writes can be found there.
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
    // QT_QPA_PLATFORM is xcb but DISPLAY is unset, so this row passes only if --help answers
    // before any connection to a display is tried.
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
              "  PLAN-FILE  open a plan by hosts (.qsplan) / 打开可变长子网规划文件\n"
              "  --vlsm     plan subnets by hosts and print them as CSV, no window needed\n"
              "             按主机数规划子网并以CSV输出，无需图形界面\n"
              "             NETWORK: a.b.c.d/len or \"a.b.c.d MASK\"; NEED: HOSTS or NAME=HOSTS\n"
              "             网络：a.b.c.d/长度 或 \"a.b.c.d 掩码\"；需求：主机数 或 名称=主机数\n"
              "  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)\n"
              "             与 --vlsm 一起使用：一至两台主机的需求使用 /31\n"
              "\n"
              "--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed\n"
              "command line. / --vlsm 规划成功时返回0，放不下时返回1，命令行有误时返回2。\n"
              "\n"
              "Started without options, it opens its main window. See man qingshu.\n"
              "不带选项启动时打开主窗口。详见 man qingshu。\n"
                            << QByteArray();
    // The version macro is joined to the neighbouring literals at compile time, so the row follows
    // whatever version the build defines.
    QTest::newRow("--version") << QStringList { QStringLiteral("--version") } << QByteArray() << QByteArray() << c << 0
                               << QByteArray("qingshu (青枢) " QINGSHU_VERSION " Build 20131114\n"
                                             "License GPL-3.0-or-later: GNU GPL version 3 or later "
                                             "<https://gnu.org/licenses/gpl.html>.\n")
                               << QByteArray();
    // Even with a display named, an unknown option is refused with exit code 2 before any window
    // is tried.
    QTest::newRow("an unknown option") << QStringList { QStringLiteral("--verbose") } << QByteArray("xcb")
                                       << QByteArray(":4242") << c << 2 << QByteArray()
                                       << "qingshu: unknown option / 未知选项: --verbose\n" + Usage;
    // --help does not answer here: the whole command line is checked first, so a bad option after
    // it still gives exit code 2 and nothing on standard output.
    QTest::newRow("an unknown option after --help")
        << QStringList { QStringLiteral("--help"), QStringLiteral("-x") } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << "qingshu: unknown option / 未知选项: -x\n" + Usage;
    // One argument is a plan file for the planner, which needs the windows.
    QTest::newRow("a plan file without a display") << QStringList { QStringLiteral("plan.qsplan") } << QByteArray()
                                                   << QByteArray() << c << 1 << QByteArray() << NoDisplay;
    // More than one plan file is refused with exit code 2.
    QTest::newRow("a second argument") << QStringList { QStringLiteral("plan.qsplan"), QStringLiteral("report.txt") }
                                       << QByteArray() << QByteArray() << c << 2 << QByteArray()
                                       << "qingshu: unexpected argument / 多余的参数: report.txt\n" + Usage;
    // --p2p31 on its own is a usage error, not an option that would open a window.
    QTest::newRow("--p2p31 alone") << QStringList { QStringLiteral("--p2p31") } << QByteArray() << QByteArray() << c
                                   << 2 << QByteArray()
                                   << "qingshu: only with --vlsm / 只能与 --vlsm 一起使用: --p2p31\n" + Usage;

    // The plan by hosts for scripts, with no display.
    QTest::newRow("--vlsm, departments and links")
        << QStringList { "--vlsm", "192.168.10.0/24", "销售部=50", "人事部=20", "技术部=10", "2", "2" } << QByteArray()
        << QByteArray() << c << 0
        << CsvHeader
            + "销售部,50,62,192.168.10.0,26,255.255.255.192,192.168.10.1,192.168.10.62,192.168.10.63\n"
              "人事部,20,30,192.168.10.64,27,255.255.255.224,192.168.10.65,192.168.10.94,192.168.10.95\n"
              "技术部,10,14,192.168.10.96,28,255.255.255.240,192.168.10.97,192.168.10.110,192.168.10.111\n"
              ",2,2,192.168.10.112,30,255.255.255.252,192.168.10.113,192.168.10.114,192.168.10.115\n"
              ",2,2,192.168.10.116,30,255.255.255.252,192.168.10.117,192.168.10.118,192.168.10.119\n"
              "unused,192.168.10.120/29\n"
              "unused,192.168.10.128/25\n"
        << QByteArray();
    // The 50 is placed first even though it is given after link=2, while link keeps its place
    // before the 1. Under --p2p31 a /31 uses both its addresses, so first usable is the network
    // address and the broadcast column stays empty; a need of 1 still reports 2 hosts available.
    QTest::newRow("--vlsm --p2p31, the mask as an argument of its own")
        << QStringList { "--vlsm", "--p2p31", "192.168.10.0", "255.255.255.0", "link=2", "50", "1" } << QByteArray()
        << QByteArray() << c << 0
        << CsvHeader
            + ",50,62,192.168.10.0,26,255.255.255.192,192.168.10.1,192.168.10.62,192.168.10.63\n"
              "link,2,2,192.168.10.64,31,255.255.255.254,192.168.10.64,192.168.10.65,\n"
              ",1,2,192.168.10.66,31,255.255.255.254,192.168.10.66,192.168.10.67,\n"
              "unused,192.168.10.68/30\nunused,192.168.10.72/29\nunused,192.168.10.80/28\n"
              "unused,192.168.10.96/27\nunused,192.168.10.128/25\n"
        << QByteArray();
    QTest::newRow("--vlsm, the mask in the network's argument; names with = and a comma")
        << QStringList { "--vlsm", "10.0.0.0 255.255.255.248", "a=b=2", "c,d=1" } << QByteArray() << QByteArray() << c
        << 0
        << CsvHeader
            + "a=b,2,2,10.0.0.0,30,255.255.255.252,10.0.0.1,10.0.0.2,10.0.0.3\n"
              "\"c,d\",1,2,10.0.0.4,30,255.255.255.252,10.0.0.5,10.0.0.6,10.0.0.7\n"
        << QByteArray();
    // After "--", "-x=2" is read as a need named -x, not as an option.
    QTest::newRow("--vlsm, a name like an option after --")
        << QStringList { "--vlsm", "--", "10.0.0.0/30", "-x=2" } << QByteArray() << QByteArray() << c << 0
        << CsvHeader + "-x,2,2,10.0.0.0,30,255.255.255.252,10.0.0.1,10.0.0.2,10.0.0.3\n"
        << QByteArray();
    // Each 100-host need takes a /25 of 128 addresses: 3 × 128 = 384 needed against 256, so 128
    // are missing, and a /23 of 512 would hold them. Nothing goes to standard output, and the exit
    // code is 1.
    QTest::newRow("--vlsm, needs that do not fit")
        << QStringList { "--vlsm", "192.168.1.0/24", "100", "a=100", "b=100" } << QByteArray() << QByteArray() << c << 1
        << QByteArray()
        << QByteArray("qingshu: 192.168.1.0/24 cannot hold the needs: need 3 (b=100) finds no room for its /25; 384 "
                      "addresses are needed, 256 available, 128 missing / 基础网络 192.168.1.0/24 "
                      "放不下全部需求：第3个需求（b=100）"
                      "分不到 /25；共需384个地址，只有256个，还缺128个 (a /23 would hold them / 至少需要 /23)\n");
    // 4294967294 hosts fill the whole /0 of 4294967296 addresses, and the 1-host need adds a /30
    // of 4, giving 4294967300. The row expects no suggested prefix, since none is larger than /0.
    QTest::newRow("--vlsm, more than a /0 holds")
        << QStringList { "--vlsm", "0.0.0.0/0", "4294967294", "1" } << QByteArray() << QByteArray() << c << 1
        << QByteArray()
        << QByteArray("qingshu: 0.0.0.0/0 cannot hold the needs: need 2 (1) finds no room for its /30; 4294967300 "
                      "addresses are needed, 4294967296 available, 4 missing / 基础网络 0.0.0.0/0 "
                      "放不下全部需求：第2个需求（1）"
                      "分不到 /30；共需4294967300个地址，只有4294967296个，还缺4个\n");
    QTest::newRow("--vlsm, host bits set")
        << QStringList { "--vlsm", "192.168.1.5/24", "10" } << QByteArray() << QByteArray() << c << 2 << QByteArray()
        << "qingshu: host bits set, the network is 192.168.1.0/24 / 主机位不全为0，网络应为 192.168.1.0/24: "
           "192.168.1.5/24\n"
            + Usage;
    // An octet of 300 is out of range, so the argument is not a network.
    QTest::newRow("--vlsm, not a network")
        << QStringList { "--vlsm", "300.1.1.0/24", "10" } << QByteArray() << QByteArray() << c << 2 << QByteArray()
        << "qingshu: not a network / 不是有效的网络: 300.1.1.0/24\n" + Usage;
    QTest::newRow("--vlsm, an address without a prefix")
        << QStringList { "--vlsm", "192.168.1.0", "10" } << QByteArray() << QByteArray() << c << 2 << QByteArray()
        << "qingshu: not a network / 不是有效的网络: 192.168.1.0\n" + Usage;
    // 0 is below the range of 1 to 4294967294 that BadNeed states.
    QTest::newRow("--vlsm, zero hosts") << QStringList { "--vlsm", "10.0.0.0/8", "x=0" } << QByteArray() << QByteArray()
                                        << c << 2 << QByteArray() << BadNeed + "x=0\n" + Usage;
    QTest::newRow("--vlsm, hosts that are no number")
        << QStringList { "--vlsm", "10.0.0.0/8", "5", "x=five" } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << BadNeed + "x=five\n" + Usage;
    // Sixty-five characters exceed the 64 allowed. The limit counts characters, not bytes: each of
    // these takes three bytes in UTF-8, which is why the expected text is converted with toUtf8.
    QTest::newRow("--vlsm, a name too long")
        << QStringList { "--vlsm", "10.0.0.0/8", QString(65, u'名') + "=5" } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << BadNeed + QString(65, u'名').toUtf8() + "=5\n" + Usage;
    // A network alone is not enough; --vlsm needs at least one need after it.
    QTest::newRow("--vlsm, no needs") << QStringList { "--vlsm", "10.0.0.0/8" } << QByteArray() << QByteArray() << c
                                      << 2 << QByteArray()
                                      << "qingshu: --vlsm needs a network and at least one need / --vlsm "
                                         "需要网络和至少一个需求\n"
            + Usage;
    // With no arguments the program tries to open its window; whether no platform is set, X11 is
    // asked for without a display, or the display :4242 is not there, it exits 1 with NoDisplay.
    QTest::newRow("no display named") << QStringList() << QByteArray() << QByteArray() << c << 1 << QByteArray()
                                      << NoDisplay;
    QTest::newRow("X11 asked for without a display")
        << QStringList() << QByteArray("xcb") << QByteArray() << c << 1 << QByteArray() << NoDisplay;
    QTest::newRow("a display that cannot be opened")
        << QStringList() << QByteArray("xcb") << QByteArray(":4242") << c << 1 << QByteArray() << NoDisplay;

    // The language: --language for this run, else the locale's.
    const QStringList english { QStringLiteral("--language"), QStringLiteral("en") };
    // With English chosen, every Chinese line leaves the help text, and the usage shrinks to
    // EnglishUsage.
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
              "  PLAN-FILE  open a plan by hosts (.qsplan)\n"
              "  --vlsm     plan subnets by hosts and print them as CSV, no window needed\n"
              "             NETWORK: a.b.c.d/len or \"a.b.c.d MASK\"; NEED: HOSTS or NAME=HOSTS\n"
              "  --p2p31    with --vlsm: needs of one or two hosts take a /31 (RFC 3021)\n"
              "\n"
              "--vlsm exits with 0 when planned, 1 when the needs do not fit, 2 for a malformed\n"
              "command line.\n"
              "\n"
              "Started without options, it opens its main window. See man qingshu.\n"
        << QByteArray();
    // The "--language=zh_TW" form is accepted as well as a separate argument, and the version line
    // then shows the name in traditional characters.
    QTest::newRow("--language=zh_TW --version")
        << QStringList { QStringLiteral("--language=zh_TW"), QStringLiteral("--version") } << QByteArray()
        << QByteArray() << c << 0
        << QByteArray("qingshu (青樞) " QINGSHU_VERSION " Build 20131114\n"
                      "License GPL-3.0-or-later: GNU GPL version 3 or later "
                      "<https://gnu.org/licenses/gpl.html>.\n")
        << QByteArray();
    // Without --language, LC_ALL alone chooses the language, here traditional Chinese.
    QTest::newRow("the locale's: Taiwan")
        << QStringList { QStringLiteral("--version") } << QByteArray() << QByteArray() << QByteArray("zh_TW.UTF-8") << 0
        << QByteArray("qingshu (青樞) " QINGSHU_VERSION " Build 20131114\n"
                      "License GPL-3.0-or-later: GNU GPL version 3 or later "
                      "<https://gnu.org/licenses/gpl.html>.\n")
        << QByteArray();
    QTest::newRow("the locale's: English, an unknown option")
        << QStringList { QStringLiteral("--verbose") } << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << 2
        << QByteArray() << "qingshu: unknown option: --verbose\n" + EnglishUsage;
    // --language zh_CN wins over an English LC_ALL, so the refusal comes out in both languages.
    QTest::newRow("--language overrides the locale")
        << QStringList { QStringLiteral("--language"), QStringLiteral("zh_CN"), QStringLiteral("-x") } << QByteArray()
        << QByteArray() << QByteArray("en_US.UTF-8") << 2 << QByteArray()
        << "qingshu: unknown option / 未知选项: -x\n" + Usage;
    QTest::newRow("a language it does not speak")
        << QStringList { QStringLiteral("--language"), QStringLiteral("fr") } << QByteArray() << QByteArray() << c << 2
        << QByteArray() << "qingshu: unknown language / 未知的语言: fr\n" + Usage;
    // mid(0, 1) keeps only "--language", so the option is left without its value.
    QTest::newRow("--language without a language")
        << (english.mid(0, 1)) << QByteArray() << QByteArray() << c << 2 << QByteArray()
        << "qingshu: no language given / 缺少语言: --language\n" + Usage;
    // Only --language en is given, so the program goes on to its window; the NoDisplay text then
    // appears in English only, without its Chinese half.
    QTest::newRow("no display, in English")
        << english << QByteArray() << QByteArray() << c << 1 << QByteArray()
        << QByteArray("qingshu: Qingshu needs a graphical desktop, but no display could be opened.\n");
    QTest::newRow("a display that cannot be opened, in 繁體中文")
        << QStringList() << QByteArray("xcb") << QByteArray(":4242") << QByteArray("zh_TW.UTF-8") << 1 << QByteArray()
        << QByteArray(
               "qingshu: 青樞需要圖形桌面，但無法開啟顯示器。/ qingshu needs a graphical desktop, but no display "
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
    // These variables are removed so that the desktop session running the tests cannot reach the
    // child; only the row's own platform, display and locale apply. With WAYLAND_DISPLAY and
    // XDG_RUNTIME_DIR gone, no Wayland compositor can be found either.
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "LANGUAGE" })
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    // LC_ALL is always set, even in rows that leave the platform and display unset, so the
    // language of the output never depends on the machine running the tests.
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    // Whatever the program would write lands here: its support files, Qt's caches.
    environment.insert(QStringLiteral("TMPDIR"), m_temp->path());
    environment.insert(QStringLiteral("HOME"), m_temp->path());
    QProcess program;
    program.setProcessEnvironment(environment);
    // The working directory is the empty temporary directory, so a relative plan.qsplan names no
    // existing file there.
    program.setWorkingDirectory(m_temp->path());
    program.start(QStringLiteral(QINGSHU_PROGRAM), arguments);
    // A child still running after the timeout fails the row here instead of hanging the test.
    QVERIFY(program.waitForFinished(Generous));

    // A crash would give CrashExit, so this line catches it before the output is compared.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.readAllStandardOutput(), standardOutput);
    QCOMPARE(program.readAllStandardError(), standardError);
    QCOMPARE(program.exitCode(), exitCode);
    // After the run, the temporary directory, hidden entries included, must still be empty: an
    // answer given before any window may write no files.
    QCOMPARE(QDir(m_temp->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// QProcess needs a QCoreApplication but no GUI, so the test itself never opens a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
