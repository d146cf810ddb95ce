// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <windows.h>

// The Windows platform layer as the program uses it, run under Windows or Wine: the user's
// temporary directory, replacing a file in one step, the ANSI code page, and Notepad started
// with the report's path as one argument (a logging stand-in takes Notepad's place).
class TestWindowsPlatform : public QObject {
    Q_OBJECT
private slots:
    void tempDirectoryIsTheUsersTemp();
    void replaceFilePutsTheNewFileInPlace();
    void readOnlyFileIsNotReplaced();
    void killedSaveLeavesNothingBehind();
    void reportTextInTheAnsiCodePage();
    void notepadGetsThePathAsOneArgument_data();
    void notepadGetsThePathAsOneArgument();
    void onlyWebAddressesGoToTheShell();
};

void TestWindowsPlatform::tempDirectoryIsTheUsersTemp()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray oldTmp = qgetenv("TMP");
    qputenv("TMP", QDir::toNativeSeparators(temp.path()).toLocal8Bit());
    const QString found = platform::tempDirectory();
    qputenv("TMP", oldTmp);
    QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(temp.path()).canonicalFilePath());
}

void TestWindowsPlatform::replaceFilePutsTheNewFileInPlace()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("VB6CHS.dll"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    QVERIFY(platform::replaceFileWith(platform::nativePath(target), "new"));
    QFile replaced(target);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QCOMPARE(replaced.readAll(), QByteArray("new"));
    // Nothing is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestWindowsPlatform::readOnlyFileIsNotReplaced()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("COMCAT.dll"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    QVERIFY(SetFileAttributesW(
        reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()), FILE_ATTRIBUTE_READONLY));
    QVERIFY(!platform::replaceFileWith(platform::nativePath(target), "new"));
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept"));
    SetFileAttributesW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(target).utf16()), FILE_ATTRIBUTE_NORMAL);
}

// The new file of a save is marked for deletion until it is put in place, so a program killed
// half-way through a save leaves nothing of it.
void TestWindowsPlatform::killedSaveLeavesNothingBehind()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("report.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous report");
    old.close();
    QProcess saving;
    saving.start(QStringLiteral(QINGSHU_UNFINISHED_SAVE), { QDir::toNativeSeparators(target) });
    QVERIFY(saving.waitForReadyRead(60000));
    QCOMPARE(saving.readLine().trimmed(), QByteArray("ready"));
    // The new file is there while the save goes on, beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);

    saving.kill();
    QVERIFY(saving.waitForFinished(60000));
    QTRY_COMPARE_WITH_TIMEOUT(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
        QStringList { QStringLiteral("report.txt") }, 20000);
    QFile kept(target);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous report"));
}

void TestWindowsPlatform::reportTextInTheAnsiCodePage()
{
    if (GetACP() != 936)
        QSKIP("the ANSI code page is not 936 (run with a Chinese locale, LANG=zh_CN.UTF-8 under Wine)");
    QCOMPARE(
        platform::toSystemCodePage(u"子网划分结果"), QByteArray("\xD7\xD3\xCD\xF8\xBB\xAE\xB7\xD6\xBD\xE1\xB9\xFB"));
    QCOMPARE(platform::toSystemCodePage(u"——\r\n"), QByteArray("\xA1\xAA\xA1\xAA\r\n"));
    // A character code page 936 cannot hold becomes "?".
    QCOMPARE(platform::toSystemCodePage(u"a\u0E01b"), QByteArray("a?b"));
}

void TestWindowsPlatform::notepadGetsThePathAsOneArgument_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("the report") << QStringLiteral("子网划分结果.txt");
    QTest::newRow("blanks in the path") << QStringLiteral("my reports/子网 划分 结果.txt");
}

void TestWindowsPlatform::notepadGetsThePathAsOneArgument()
{
    QFETCH(QString, fileName);
    // The working directory comes before the system's folders when Windows looks for
    // notepad.exe, so the stand-in there is the one started.
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(QINGSHU_FAKE_NOTEPAD), dir.filePath(QStringLiteral("notepad.exe"))));
    const QString log = dir.filePath(QStringLiteral("notepad.log"));
    qputenv("QINGSHU_NOTEPAD_LOG", QDir::toNativeSeparators(log).toLocal8Bit());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const QString report = dir.filePath(fileName);
    const bool started = platform::openTextFile(report);
    QDir::setCurrent(previous);
    QVERIFY(started);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 20000);
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QDir::toNativeSeparators(report) + u'\n');
}

void TestWindowsPlatform::onlyWebAddressesGoToTheShell()
{
    QVERIFY(!platform::openUrl(QUrl(QStringLiteral("file:///C:/windows/system32/calc.exe"))));
    QVERIFY(!platform::openUrl(QUrl(QStringLiteral("javascript:alert(1)"))));
}

QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "tst_windowsplatform.moc"
