// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets on the accessibility bus (AT-SPI), read by a listener in another
// process as a screen reader reads it: the hint "←请输入！" appearing as an alert, the subnet
// list's text changing after 计算 and its characters' places on the screen, and the values of
// 子网详情 as read-only texts named by their captions. Run on a session bus of its own with
// the accessibility bus started (support/onaccessibilitybus.sh under xvfb-run).

#include "tests/support/mainwindowfixture.h"
#include "ui/kit/accessibility.h"
#include "ui/kit/lineeditaccessible.h"
#include "ui/subnetlist/subnetdetailsdialog.h"
#include "ui/subnetlist/subnetlistaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QTest>

class TestAccessibilityBus : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hintIsAnAlert();
    void listTextChangesAfterCalculating();
    void listCharactersHaveTheirPlaces();
    void detailsAreReadOnlyTexts();

private:
    // Lines from the listener since the last call, kept until taken.
    QStringList lines();
    bool sawLine(const QString &start);
    QStringList ask(const QString &question);

    QProcess m_listener;
    QStringList m_lines;
};

void TestAccessibilityBus::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        QSKIP("needs the accessibility bus (run under support/onaccessibilitybus.sh)");
    installSubnetListAccessibility();
    installProgramAccessibility();
    installLineEditAccessibility();
    m_listener.start(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral(QINGSHU_SOURCE_DIR "/tests/support/atspiwatch.py"), QCoreApplication::applicationName() });
    QVERIFY(m_listener.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(sawLine(QStringLiteral("ready")), 20000);
}

void TestAccessibilityBus::cleanupTestCase()
{
    m_listener.closeWriteChannel();
    if (!m_listener.waitForFinished(5000))
        m_listener.kill();
}

void TestAccessibilityBus::init()
{
    openWindow(WindowOnly);
    m_lines.clear();
}

void TestAccessibilityBus::cleanup()
{
    closeWindow();
}

QStringList TestAccessibilityBus::lines()
{
    while (m_listener.canReadLine())
        m_lines << QString::fromUtf8(m_listener.readLine()).trimmed();
    return m_lines;
}

bool TestAccessibilityBus::sawLine(const QString &start)
{
    const QStringList seen = lines();
    return std::any_of(seen.begin(), seen.end(), [&](const QString &line) { return line.startsWith(start); });
}

QStringList TestAccessibilityBus::ask(const QString &question)
{
    lines();
    m_lines.clear();
    m_listener.write(question.toUtf8() + '\n');
    const QString last
        = question.startsWith(QLatin1String("texts")) ? QStringLiteral("end") : QStringLiteral("extents");
    if (!QTest::qWaitFor([&] { return sawLine(last) || sawLine(QStringLiteral("error")); }, 20000))
        return {};
    QStringList answer;
    for (const QString &line : std::as_const(m_lines)) {
        if (!line.startsWith(QLatin1String("event")))
            answer << line;
    }
    m_lines.clear();
    return answer;
}

// The hint appears as an object of the alert role becoming visible, which readers announce.
// The listener may take a moment to be heard of, so the hint is made to appear until it is.
void TestAccessibilityBus::hintIsAnAlert()
{
    QLineEdit *count = control("Text5");
    const QString alert = QStringLiteral("event object:state-changed:showing alert|←请输入！|1");
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QTest::keyClicks(count, QStringLiteral("4"));
            QTest::keyClick(count, Qt::Key_Backspace);
            return sawLine(alert);
        }(),
        20000);
}

void TestAccessibilityBus::listTextChangesAfterCalculating()
{
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            calculate(
                QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"), Entry::Pasted);
            const QStringList seen = lines();
            return std::any_of(seen.begin(), seen.end(), [](const QString &line) {
                return line.startsWith(QLatin1String("event object:text-changed:insert"))
                    && line.contains(QStringLiteral("|子网列表|0|192.168.1.0"));
            });
        }(),
        20000);
}

// Where a magnifier following the caret looks: the list's own idea of the character's place.
void TestAccessibilityBus::listCharactersHaveTheirPlaces()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"), Entry::Pasted);
    QVERIFY(!list()->isEmpty());
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(list())->textInterface();
    for (const int offset : { 0, 4, 13 }) {
        const QRect expected = text->characterRect(offset);
        QVERIFY(expected.isValid());
        QVERIFY(list()->rect().contains(list()->mapFromGlobal(expected.center())));
        const QStringList answer = ask(QStringLiteral("extents 子网列表 %1").arg(offset));
        QCOMPARE(answer,
            QStringList { QStringLiteral("extents %1 %2 %3 %4")
                              .arg(expected.x())
                              .arg(expected.y())
                              .arg(expected.width())
                              .arg(expected.height()) });
    }
}

void TestAccessibilityBus::detailsAreReadOnlyTexts()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"), Entry::Pasted);
    list()->selectSubnet(1);
    list()->showDetails();
    auto *dialog = m_form->findChild<SubnetDetailsDialog *>();
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QStringList expected {
        QStringLiteral("text 子网序号|第 2 个，共 4 个|focusable"),
        QStringLiteral("text 网络地址|192.168.1.64|focusable"),
        QStringLiteral("text 第一个可用地址|192.168.1.65|focusable"),
        QStringLiteral("text 最后一个可用地址|192.168.1.126|focusable"),
        QStringLiteral("text 广播地址|192.168.1.127|focusable"),
        QStringLiteral("text 子网掩码|255.255.255.192 /26|focusable"),
        QStringLiteral("text 反掩码|0.0.0.63|focusable"),
        QStringLiteral("text 可用主机数|62|focusable"),
        QStringLiteral("end"),
    };
    QCOMPARE(ask(QStringLiteral("texts 子网详情")), expected);
    dialog->accept();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tst_accessibilitybus"));
    TestAccessibilityBus test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibilitybus.moc"
