// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

const QString TableName = QStringLiteral("子网划分结果.csv");
const QString FourSubnets = QStringLiteral("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// 导出表格 of the subnet list, asked for by the list's signal, and 复制结果, whose text is
// made when it is pasted. Every test runs in a temporary directory made the current one.
class TestForm1Export : public QObject, private MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportWritesTableAndOffersIt_data();
    void exportWritesTableAndOffersIt();
    void questionSaysWhatSpreadsheetsShow_data();
    void questionSaysWhatSpreadsheetsShow();
    void exportWithoutListSaysSo();
    void viewerThatCannotStartIsReported();
    void failedExportKeepsPreviousTable();
    void failedSaveNamesItsCause_data();
    void failedSaveNamesItsCause();

    void copiedTextIsWhatAPlainTextCopyGives();
    void copiedListOutlivesTheWindowsState();

private:
    void exportTable() { emit list()->exportTableRequested(); }
};

void TestForm1Export::init()
{
    openWindow(InTemporaryDirectory | WithUntouchedClipboard);
}

void TestForm1Export::cleanup()
{
    closeWindow();
}

void TestForm1Export::exportWritesTableAndOffersIt_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("Yes opens the table") << true;
    QTest::newRow("No leaves it") << false;
}

void TestForm1Export::exportWritesTableAndOffersIt()
{
    QFETCH(bool, open);

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("001"), QStringLiteral("4"));
    m_desktop.answerNextQuestion(open);
    exportTable();

    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，是否查看？") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::None);
    const QString path = QDir::current().absoluteFilePath(TableName);
    QCOMPARE(m_desktop.openedFiles, open ? QStringList { path } : QStringList {});
    QCOMPARE(readFile(path), readFile(QFINDTESTDATA("fixtures/table-192.168.001.0-4-subnets.csv")));
}

void TestForm1Export::questionSaysWhatSpreadsheetsShow_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("question");

    QTest::newRow("524,289 rows fit a sheet") << QStringLiteral("524288")
                                             << QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，是否查看？");
    QTest::newRow("1,048,577 rows do not") << QStringLiteral("1048576")
                                          << QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，共1048577行（含标题行）。"
                                                            "电子表格程序通常只显示前1048576行，即前1048575个子网，"
                                                            "其余的不会显示。是否查看？");
}

void TestForm1Export::questionSaysWhatSpreadsheetsShow()
{
    QFETCH(QString, count);
    QFETCH(QString, question);

    calculate(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), count, Entry::Typed,
        LargeList::Confirmed);
    m_desktop.messages.clear();
    m_desktop.answerNextQuestion(false);
    exportTable();
    QCOMPARE(m_desktop.texts(), QStringList { question });
    QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
}

void TestForm1Export::exportWithoutListSaysSo()
{
    exportTable();
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无内容可保存！") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("提示"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);

    // A listing declined at the question leaves no subnets to export either.
    control("Text1")->setText(QStringLiteral("172"));
    control("Text2")->setText(QStringLiteral("16"));
    control("Text3")->setText(QStringLiteral("0"));
    control("Text5")->setText(QStringLiteral("501"));
    m_desktop.answerNextQuestion(false);
    click("Command1");
    m_desktop.messages.clear();
    exportTable();
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无内容可保存！") });
    QVERIFY(QDir::current().isEmpty());
}

void TestForm1Export::viewerThatCannotStartIsReported()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    m_desktop.launchSucceeds = false;
    m_desktop.answerNextQuestion(true);
    exportTable();

    QCOMPARE(m_desktop.messages.size(), 2);
    QCOMPARE(m_desktop.last().text, QStringLiteral("无法启动程序查看子网划分结果.csv！"));
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
}

void TestForm1Export::failedExportKeepsPreviousTable()
{
    QFile previous(TableName);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    QCOMPARE(previous.write("previous table\r\n"), 16);
    previous.close();
    QVERIFY(previous.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    exportTable();

    // No question follows a failed export; FakeDesktop would fail the test on one.
    QCOMPARE(m_desktop.texts(),
        QStringList { QStringLiteral("保存失败！当前目录下的子网划分结果.csv是只读文件，不能替换。") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(readFile(TableName), QByteArray("previous table\r\n"));
    QCOMPARE(
        QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { TableName });
}

void TestForm1Export::failedSaveNamesItsCause_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("deleteDirectory");
    QTest::addColumn<QString>("message");

    QTest::newRow("保存结果 beside a folder of its name") << true << false
                                                      << QStringLiteral("保存失败！当前目录下的子网划分结果.txt是一个文件夹，不能用文件替换。");
    QTest::newRow("导出表格 beside a folder of its name") << false << false
                                                      << QStringLiteral("保存失败！当前目录下的子网划分结果.csv是一个文件夹，不能用文件替换。");
#ifndef Q_OS_WIN // Windows keeps a working directory from being deleted.
    QTest::newRow("保存结果 in a deleted directory") << true << true
                                                 << QStringLiteral("保存失败！当前目录已不存在（可能已被删除）。");
    QTest::newRow("导出表格 in a deleted directory") << false << true
                                                 << QStringLiteral("保存失败！当前目录已不存在（可能已被删除）。");
#endif
}

// Nothing is ever written anywhere but in the working directory, not even into "/" as root.
void TestForm1Export::failedSaveNamesItsCause()
{
    QFETCH(bool, report);
    QFETCH(bool, deleteDirectory);
    QFETCH(QString, message);

    const QString name = report ? QStringLiteral("子网划分结果.txt") : TableName;
    const QString inRoot = QStringLiteral("/") + name;
    const bool rootHadFile = QFileInfo::exists(inRoot);
    const auto removeStray = qScopeGuard([&] {
        if (!rootHadFile)
            QFile::remove(inRoot);
    });
    if (deleteDirectory)
        QVERIFY(QDir().rmdir(QDir::currentPath()));
    else
        QVERIFY(QDir().mkdir(name));

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    if (report)
        click("Command5");
    else
        exportTable();

    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(QFileInfo::exists(inRoot), rootHadFile);
}

void TestForm1Export::copiedTextIsWhatAPlainTextCopyGives()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    click("Command4");
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("已复制到剪贴板！") });

    // What another program is offered and receives, in every form, as for text put there whole.
    QMimeData plain;
    plain.setText(FourSubnets);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->formats(), plain.formats());
    QVERIFY(copied->hasText());
    QCOMPARE(copied->text(), FourSubnets);
    QCOMPARE(copied->data(QStringLiteral("text/plain")), plain.data(QStringLiteral("text/plain")));
    QVERIFY(!copied->hasHtml());
    QVERIFY(copied->data(QStringLiteral("text/html")).isEmpty());
}

void TestForm1Export::copiedListOutlivesTheWindowsState()
{
    calculate(QStringLiteral("010"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"));
    click("Command4");

    click("Command2"); // 清空
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    list()->selectAll();
    QCOMPARE(list()->selectedText(), FourSubnets);
    QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>("Option3"), Qt::LeftButton);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_form && window->isVisible())
            window->close();
    }
    delete m_form;
    m_form = nullptr;
    QCoreApplication::processEvents();

    const QString copied = QStringLiteral("010.0.0.0\r\n010.64.0.0\r\n010.128.0.0\r\n010.192.0.0\r\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), copied.toUtf8());
}

QTEST_MAIN(TestForm1Export)
#include "tst_mainwindow_export.moc"
