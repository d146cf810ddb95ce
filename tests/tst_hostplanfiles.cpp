// SPDX-License-Identifier: GPL-3.0-or-later
// The plan by hosts as the copy, the table, the report and the lines for scripts give it,
// byte for byte, with names and notes that a spreadsheet would take for formulas.

#include "report/hostplanfiles.h"

#include "resources/appinfo.h"
#include "resources/siteconfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds a /24 plan with host needs of 50, 20, 10, 2 and 2. The names and notes are chosen to
// exercise escaping: a note with a comma, a note with double quotes, an empty note, and a note and
// two names that start with @, = or -.
planfile::PlanDocument departments()
{
    planfile::PlanDocument plan;
    plan.base = *arith::parseNetwork("192.168.10.0/24").network;
    plan.rows = {
        { QStringLiteral("销售部"), 50, QStringLiteral("三楼,东") },
        { QStringLiteral("人事部"), 20, QStringLiteral("说\"是\"") },
        { QStringLiteral("技术部"), 10, QString() },
        { QStringLiteral("=链路1"), 2, QStringLiteral("@备注") },
        { QStringLiteral("-链路2"), 2, QString() },
    };
    return plan;
}

// Dereferences the returned plan without a check, so every document passed here must be one that
// planByHosts can place.
arith::HostPlan resultOf(const planfile::PlanDocument &plan)
{
    return *arith::planByHosts(plan.base, plan.hosts(), plan.options()).plan;
}

const QString Rows = QStringLiteral(
    "名称|需要主机数|可用主机数|网络地址|前缀长度|子网掩码|第一个可用地址|最后一个可用地址|广播地址|剩余主机数|备注\r\n"
    "销售部|50|62|192.168.10.0|26|255.255.255.192|192.168.10.1|192.168.10.62|192.168.10.63|12|@1\r\n"
    "人事部|20|30|192.168.10.64|27|255.255.255.224|192.168.10.65|192.168.10.94|192.168.10.95|10|@2\r\n"
    "技术部|10|14|192.168.10.96|28|255.255.255.240|192.168.10.97|192.168.10.110|192.168.10.111|4|\r\n"
    "'=链路1|2|2|192.168.10.112|30|255.255.255.252|192.168.10.113|192.168.10.114|192.168.10.115|0|'@备注\r\n"
    "'-链路2|2|2|192.168.10.116|30|255.255.255.252|192.168.10.117|192.168.10.118|192.168.10.119|0|\r\n"
    "（未使用）||6|192.168.10.120|29|255.255.255.248|192.168.10.121|192.168.10.126|192.168.10.127||\r\n"
    "（未使用）||126|192.168.10.128|25|255.255.255.128|192.168.10.129|192.168.10.254|192.168.10.255||\r\n");

} // namespace

// Each private slot is one test case, and each _data slot feeds rows to the slot of the same name.
class TestHostPlanFiles : public QObject {
    Q_OBJECT
private slots:
    void copyIsTabSeparatedWithAHeader();
    void tableIsQuotedUtf8WithByteOrderMark();
    void reportInTheCodePage();
    void linesForScripts();
    void formulaCharactersAreKeptAsText_data();
    void formulaCharactersAreKeptAsText();
    void usedShareIsRoundedDown_data();
    void usedShareIsRoundedDown();
    void largePlanIsWrittenWhole();
};

// With tabs as separators, the comma note and the quoted note pass through unquoted, and only the
// apostrophe prefixes from Rows still apply.
void TestHostPlanFiles::copyIsTabSeparatedWithAHeader()
{
    const planfile::PlanDocument plan = departments();
    const arith::HostPlan result = resultOf(plan);
    QString expected = Rows;
    expected.replace(u'|', u'\t').replace(QLatin1String("@1"), QStringLiteral("三楼,东"));
    expected.replace(QLatin1String("@2"), QStringLiteral("说\"是\""));
    QCOMPARE(report::hostPlanClipboardText({ plan, result }), expected);
}

// In the comma-separated table, the note with a comma is wrapped in quotes. In the quoted note,
// each inner quote is doubled, giving "说""是""". The whole output starts with the UTF-8 byte order
// mark.
void TestHostPlanFiles::tableIsQuotedUtf8WithByteOrderMark()
{
    const planfile::PlanDocument plan = departments();
    const arith::HostPlan result = resultOf(plan);
    QString expected = Rows;
    expected.replace(u'|', u',').replace(QLatin1String("@1"), QStringLiteral("\"三楼,东\""));
    expected.replace(QLatin1String("@2"), QStringLiteral("\"说\"\"是\"\"\""));
    QCOMPARE(report::renderHostPlanTable({ plan, result }), "\xEF\xBB\xBF" + expected.toUtf8());

    QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("规划.csv"));
    // Success is a false result from saveHostPlanTable, so the check is negated. The saved file
    // must then equal the rendered bytes exactly.
    QVERIFY(!report::saveHostPlanTable(path, { plan, result }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), "\xEF\xBB\xBF" + expected.toUtf8());
}

void TestHostPlanFiles::reportInTheCodePage()
{
    planfile::PlanDocument plan = departments();
    // With this option, each 2-host row takes a /31 at .112 and .114 that uses both addresses and
    // has an empty broadcast column. Used addresses are 64+32+16+2+2 = 116 and unused are 256−116
    // = 140, so the share is 116/256 = 45.3125%, shown as 45.3. The freed .116/30 becomes the
    // first unused block. In this report, names and notes are written without apostrophes.
    plan.pointToPointLinks = true;
    const arith::HostPlan result = resultOf(plan);
    // The rules are 32 and 8 em dashes, each ending in CRLF.
    const QString rule = QString(32, u'—') + QStringLiteral("\r\n");
    const QString shortRule = QString(8, u'—') + QStringLiteral("\r\n");
    const QString expected = rule + rule + QStringLiteral("青枢v" QINGSHU_VERSION "  更多作品请访问")
        + SiteConfig::HomeUrl.toString() + QStringLiteral("\r\n") + rule + rule
        + QStringLiteral("可变长子网规划\r\n"
                         "基础网络：192.168.10.0/24（256个地址）\r\n"
                         "两台主机的需求使用/31（点对点链路）：是\r\n"
                         "子网数：5\r\n"
                         "已用地址：116\r\n"
                         "未用地址：140\r\n"
                         "使用率：45.3%\r\n")
        + rule + shortRule + QStringLiteral("以下是所有子网:\r\n") + shortRule
        + QStringLiteral(
            "名称\t需要主机数\t可用主机数\t网络地址\t前缀长度\t子网掩码\t第一个可用地址\t最后一个可用地址\t广播地址\t剩"
            "余主机数\t备注\r\n"
            "销售部\t50\t62\t192.168.10.0\t26\t255.255.255.192\t192.168.10.1\t192.168.10.62\t192.168.10.63\t12\t三楼,"
            "东\r\n"
            "人事部\t20\t30\t192.168.10.64\t27\t255.255.255.224\t192.168.10.65\t192.168.10.94\t192.168.10."
            "95\t10\t说\"是\"\r\n"
            "技术部\t10\t14\t192.168.10.96\t28\t255.255.255.240\t192.168.10.97\t192.168.10.110\t192.168.10.111\t4\t\r\n"
            // A /31 has no broadcast address.
            "=链路1\t2\t2\t192.168.10.112\t31\t255.255.255.254\t192.168.10.112\t192.168.10.113\t\t0\t@备注\r\n"
            "-链路2\t2\t2\t192.168.10.114\t31\t255.255.255.254\t192.168.10.114\t192.168.10.115\t\t0\t\r\n"
            "\r\n")
        + shortRule + QStringLiteral("未使用的地址块:\r\n") + shortRule
        + QStringLiteral("192.168.10.116/30\r\n192.168.10.120/29\r\n192.168.10.128/25\r\n\r\n") + shortRule;
    // The UTF-8 rendering is decoded and compared as a whole against the expected text.
    QCOMPARE(QString::fromUtf8(report::renderHostPlanReport({ plan, result }, "UTF-8")), expected);
    // In a Chinese code page every character is its two bytes there.
#ifdef Q_OS_WIN
    const char *chinese = "windows-936";
#else
    // The same code page has a different name on Windows than elsewhere.
    const char *chinese = "GB18030";
#endif
    const QByteArray inChinese = report::renderHostPlanReport({ plan, result }, chinese);
    QVERIFY(inChinese.contains("\xCF\xFA\xCA\xDB\xB2\xBF\t50\t62")); // 销售部
    // A report rendered in a code page carries no UTF-8 byte order mark.
    QVERIFY(!inChinese.startsWith("\xEF\xBB\xBF"));
}

void TestHostPlanFiles::linesForScripts()
{
    const planfile::PlanDocument plan = departments();
    const arith::HostPlan result = resultOf(plan);
    // One name is given per allocation, as raw bytes. A name with a comma is quoted, and a name
    // with quotes is quoted with each quote doubled. The empty name gives an empty field, and the
    // last bytes are copied unchanged. Lines end in LF only and have no notes column. Unused
    // blocks are written as "unused,CIDR".
    const std::vector<QByteArray> names { "sales", "a,b", "say \"x\"", "", "\xC1\xB4\xC2\xB7" };
    QCOMPARE(report::renderHostPlanForScripts(names, result),
        QByteArray("name,hosts needed,hosts available,network,prefix,mask,first usable,last usable,broadcast\n"
                   "sales,50,62,192.168.10.0,26,255.255.255.192,192.168.10.1,192.168.10.62,192.168.10.63\n"
                   "\"a,b\",20,30,192.168.10.64,27,255.255.255.224,192.168.10.65,192.168.10.94,192.168.10.95\n"
                   "\"say \"\"x\"\"\",10,14,192.168.10.96,28,255.255.255.240,192.168.10.97,192.168.10.110,"
                   "192.168.10.111\n"
                   ",2,2,192.168.10.112,30,255.255.255.252,192.168.10.113,192.168.10.114,192.168.10.115\n"
                   "\xC1\xB4\xC2\xB7,2,2,192.168.10.116,30,255.255.255.252,192.168.10.117,192.168.10.118,"
                   "192.168.10.119\n"
                   "unused,192.168.10.120/29\n"
                   "unused,192.168.10.128/25\n"));
}

// Only a leading =, +, - or @ gets an apostrophe. Such a character inside the text, empty text and
// text already starting with an apostrophe are left unchanged.
void TestHostPlanFiles::formulaCharactersAreKeptAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");

    QTest::newRow("equals") << "=HYPERLINK(\"http://x\")"
                            << "'=HYPERLINK(\"http://x\")";
    QTest::newRow("plus") << "+1"
                          << "'+1";
    QTest::newRow("minus") << "-2+3"
                           << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)"
                        << "'@SUM(A1)";
    QTest::newRow("inside the text") << "a=b"
                                     << "a=b";
    QTest::newRow("a plain name") << "销售部"
                                  << "销售部";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("an apostrophe already") << "'=x"
                                           << "'=x";
}

void TestHostPlanFiles::formulaCharactersAreKeptAsText()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(report::spreadsheetText(text), cell);
}

// The share is truncated to one decimal place rather than rounded, so 120 of 256 addresses
// (46.875%) shows as 46.8.
void TestHostPlanFiles::usedShareIsRoundedDown_data()
{
    QTest::addColumn<QByteArray>("base");
    QTest::addColumn<qulonglong>("used");
    QTest::addColumn<QString>("share");

    QTest::newRow("nothing") << QByteArray("10.0.0.0/24") << 0ull << "0.0";
    QTest::newRow("46.875 is 46.8") << QByteArray("10.0.0.0/24") << 120ull << "46.8";
    QTest::newRow("all") << QByteArray("10.0.0.0/24") << 256ull << "100.0";
    // A /0 holds 4294967296 addresses, which does not fit 32 bits. One address short gives
    // 99.99999998%, which must show as 99.9 rather than 100.0.
    QTest::newRow("all but one of a /0") << QByteArray("0.0.0.0/0") << 4294967295ull << "99.9";
}

void TestHostPlanFiles::usedShareIsRoundedDown()
{
    QFETCH(QByteArray, base);
    QFETCH(qulonglong, used);
    QFETCH(QString, share);
    // Only the base and the used count are set, since the share is computed from these two.
    arith::HostPlan plan;
    plan.base = *arith::parseNetwork(base.toStdString()).network;
    plan.usedAddresses = used;
    QCOMPARE(report::usedShare(plan), share);
}

// Many runs of rows: every row once, in order, and the unused rows after them.
void TestHostPlanFiles::largePlanIsWrittenWhole()
{
    planfile::PlanDocument plan;
    plan.base = *arith::parseNetwork("10.0.0.0/8").network;
    // There are 50000 rows needing 1 to 100 hosts in a repeating cycle. Even at a /25 each, that
    // is 6.4 million addresses, within the 16777216 of a /8.
    for (int i = 0; i < 50000; ++i)
        plan.rows.push_back({ QStringLiteral("子网%1").arg(i), std::uint64_t(1 + i % 100), QString() });
    const arith::HostPlan result = resultOf(plan);
    const QList<QByteArray> lines = report::renderHostPlanTable({ plan, result }).split('\n');
    // The count covers one header line, one line per row, one line per unused block, and the empty
    // piece that split leaves after the final newline.
    QCOMPARE(lines.size(), qsizetype(1 + plan.rows.size() + result.unused.size() + 1));
    QVERIFY(lines.last().isEmpty());
    // Lines follow the order of the allocations, and each allocation records its input row by
    // index, so the expected name is rebuilt from that index. These names start with no formula
    // character, so no apostrophe is expected.
    for (std::size_t i = 0; i < result.allocations.size(); ++i) {
        const QByteArray expectedStart = QStringLiteral("子网%1,").arg(result.allocations[i].row).toUtf8();
        QVERIFY2(lines[qsizetype(i) + 1].startsWith(expectedStart), lines[qsizetype(i) + 1].constData());
    }
    // The first line after the allocations must be an unused row.
    QVERIFY(lines[qsizetype(result.allocations.size()) + 1].startsWith("（未使用）"));
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestHostPlanFiles)
#include "tst_hostplanfiles.moc"
