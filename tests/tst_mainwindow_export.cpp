// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/mainwindowfixture.h"
#include "tests/support/savefixtures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <functional>

namespace {

// File name the export writes into the working directory, compared below against the fixture and
// the directory listing.
const QString TableName = QStringLiteral("子网划分结果.csv");
// The four subnets of 192.168.1 with 4 subnets: each starts 64 addresses after the previous one,
// since 256 / 4 = 64. Lines are joined with CRLF, including after the last line.
const QString FourSubnets = QStringLiteral("192.168.1.0\r\n192.168.1.64\r\n192.168.1.128\r\n192.168.1.192\r\n");

// Returns the whole file, or an empty array when the file cannot be opened.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records why an obstacle cannot be made here and returns false, so prepare can write return
// skip(...) in one line. The caller looks at skipReason before it checks the result.
bool skip(const char *reason, QString &skipReason)
{
    skipReason = QString::fromUtf8(reason);
    return false;
}

// What stands in the way of a save in the working directory.
enum class Obstacle {
    // One row of failedSaveNamesItsCause_data per obstacle and kind of save. prepare builds each
    // one and hands back how to undo it.
    FolderOfItsName,
    DeletedDirectory,
    OpenInAnotherProgram,
    OthersFileInASharedFolder,
    NoFreeInodes,
    FileSizeLimit,
};

// The table of 192.168.001.0 in 4 subnets, as the export writes it. Its path is found while
// the working directory is still the build's: on Windows a path from the source folder names
// no drive, and the tests' own working directories lie on another.
const QString &expectedTableFixture()
{
    static const QString path
        = QFileInfo(QFINDTESTDATA("fixtures/table-192.168.001.0-4-subnets.csv")).absoluteFilePath();
    return path;
}

} // namespace

// Registers the enum with Qt's meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Obstacle)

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
    void refusedFolderOffersAnotherPlace_data();
    void refusedFolderOffersAnotherPlace();

    void copiedTextIsWhatAPlainTextCopyGives();
    void copiedListOutlivesTheWindowsState();

private:
    // Emits the list's own export signal instead of clicking a control, so the export runs exactly
    // as the list asks for it.
    void exportTable() { emit list()->exportTableRequested(); }
    // Puts obstacle in the way of saving name in the working directory; undo takes it away.
    // False when that failed; skipReason says why it cannot be made on this system.
    bool prepare(Obstacle obstacle, const QString &name, std::function<void()> &undo, QString &skipReason);
};

void TestForm1Export::init()
{
    expectedTableFixture(); // found before the first test leaves the build's directory
    openWindow(InTemporaryDirectory | WithUntouchedClipboard);
}

void TestForm1Export::cleanup()
{
    closeWindow();
}

// Two rows: the answer to the "view it?" question after saving decides whether the table is handed
// to the desktop to open.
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
    // Queues the answer before the export, because the question is asked while exportTable is
    // still running.
    m_desktop.answerNextQuestion(open);
    exportTable();

    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，是否查看？") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::None);
    // The question names the working directory, and an opened file is recorded by its absolute
    // path there.
    const QString path = QDir::current().absoluteFilePath(TableName);
    QCOMPARE(m_desktop.openedFiles, open ? QStringList { path } : QStringList {});
    // Byte-for-byte comparison with the fixture, whose name carries the octets as typed, "001"
    // included.
    QCOMPARE(readFile(path), readFile(expectedTableFixture()));
}

// 524288 is 2^19, so the table has 524289 rows with its heading. 1048576 is 2^20, so the table has
// 1048577 rows. Only the larger count makes the question add the row warning, with 1048576 shown
// rows holding 1048575 subnets.
void TestForm1Export::questionSaysWhatSpreadsheetsShow_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("question");

    QTest::newRow("524,289 rows fit a sheet")
        << QStringLiteral("524288") << QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，是否查看？");
    QTest::newRow("1,048,577 rows do not")
        << QStringLiteral("1048576")
        << QStringLiteral("表格已保存到当前目录下\\子网划分结果.csv，共1048577行（含标题行）。"
                          "电子表格程序通常只显示前1048576行，即前1048575个子网，"
                          "其余的不会显示。是否查看？");
}

void TestForm1Export::questionSaysWhatSpreadsheetsShow()
{
    QFETCH(QString, count);
    QFETCH(QString, question);

    calculate(
        QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"), count, Entry::Typed, LargeList::Confirmed);
    // Clears whatever was raised while the list was built, so only the export's question is
    // compared.
    m_desktop.messages.clear();
    m_desktop.answerNextQuestion(false);
    exportTable();
    QCOMPARE(m_desktop.texts(), QStringList { question });
    QCOMPARE(m_desktop.last().title, QStringLiteral("Tamrell"));
}

// Exporting before any calculation gives a hint with an exclamation icon, not a question.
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
    // 501 subnets in class B is a valid count. Answering no to the question asked on the way
    // leaves the list empty, so the export that follows has nothing to save.
    control("Text5")->setText(QStringLiteral("501"));
    m_desktop.answerNextQuestion(false);
    click("Command1");
    m_desktop.messages.clear();
    exportTable();
    QCOMPARE(m_desktop.texts(), QStringList { QStringLiteral("暂无内容可保存！") });
    // Nothing was written into the working directory.
    QVERIFY(QDir::current().isEmpty());
}

void TestForm1Export::viewerThatCannotStartIsReported()
{
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // Makes the desktop report that launching a viewer failed. The yes answer then leads to a
    // second message after the question.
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
    // 14 characters of text plus CRLF make the 16 bytes expected from write.
    QCOMPARE(previous.write("previous table\r\n"), 16);
    previous.close();
    // Leaves the file readable by all but writable by none, so replacing it must fail.
    QVERIFY(previous.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    exportTable();

    // No question follows a failed export; FakeDesktop would fail the test on one.
    QCOMPARE(m_desktop.texts(),
        QStringList { QStringLiteral("保存失败！当前目录下的子网划分结果.csv是只读文件，不能替换。") });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.last().icon, MessageIcon::Exclamation);
    QCOMPARE(readFile(TableName), QByteArray("previous table\r\n"));
    // Only the original table remains in the directory, with no partly written or temporary file
    // beside it.
    QCOMPARE(
        QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList { TableName });
}

// The report column picks the save: true clicks Command5 to save the .txt report, false exports
// the .csv table. Each row pairs that with an obstacle and the single error message expected.
void TestForm1Export::failedSaveNamesItsCause_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<Obstacle>("obstacle");
    QTest::addColumn<QString>("message");

    QTest::newRow("保存结果 beside a folder of its name")
        << true << Obstacle::FolderOfItsName
        << QStringLiteral("保存失败！当前目录下的子网划分结果.txt是一个文件夹，不能用文件替换。");
    QTest::newRow("导出表格 beside a folder of its name")
        << false << Obstacle::FolderOfItsName
        << QStringLiteral("保存失败！当前目录下的子网划分结果.csv是一个文件夹，不能用文件替换。");
    QTest::newRow("保存结果 in a deleted directory")
        << true << Obstacle::DeletedDirectory << QStringLiteral("保存失败！当前目录已不存在（可能已被删除）。");
    QTest::newRow("导出表格 in a deleted directory")
        << false << Obstacle::DeletedDirectory << QStringLiteral("保存失败！当前目录已不存在（可能已被删除）。");
    QTest::newRow("导出表格 while a spreadsheet has the table open")
        << false << Obstacle::OpenInAnotherProgram
        << QStringLiteral("保存失败！子网划分结果.csv正被其他程序打开（例如在Excel或WPS中），不能写入。"
                          "请先在该程序中关闭它，再重新保存。");
    QTest::newRow("保存结果 while another program has the report open")
        << true << Obstacle::OpenInAnotherProgram
        << QStringLiteral("保存失败！子网划分结果.txt正被其他程序打开（例如在Excel或WPS中），不能写入。"
                          "请先在该程序中关闭它，再重新保存。");
    QTest::newRow("保存结果 over another user's writable report in a shared folder")
        << true << Obstacle::OthersFileInASharedFolder
        << QStringLiteral("保存失败！子网划分结果.txt属于其他用户，所在的共享目录只允许文件的所有者替换它。");
    QTest::newRow("导出表格 on a disk without free inodes")
        << false << Obstacle::NoFreeInodes
        << QStringLiteral(
               "保存失败！磁盘上已没有可用的文件索引节点（inode），无法创建新文件。请删除一些文件后再保存。");
    QTest::newRow("保存结果 past the file-size limit")
        << true << Obstacle::FileSizeLimit
        << QStringLiteral(
               "保存失败！文件超出了系统允许本程序写入的大小（文件大小限制）；原有的子网划分结果.txt未被改动。");
}

// Nothing is ever written anywhere but in the working directory, not even into "/" as root.
void TestForm1Export::failedSaveNamesItsCause()
{
    QFETCH(bool, report);
    QFETCH(Obstacle, obstacle);
    QFETCH(QString, message);

    // Both saves use fixed file names. The report's name differs from TableName only in its
    // extension.
    const QString name = report ? QStringLiteral("子网划分结果.txt") : TableName;
    const QString inRoot = QStringLiteral("/") + name;
    // Records whether the root directory already had a file of this name, so the check at the end
    // can tell if the save wrote there. The guard removes such a stray only if it did not exist
    // before.
    const bool rootHadFile = QFileInfo::exists(inRoot);
    const auto removeStray = qScopeGuard([&] {
        if (!rootHadFile)
            QFile::remove(inRoot);
    });
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // Starts as a no-op, so the guard below can always call it even when prepare returns before
    // setting one.
    std::function<void()> undo = [] {};
    // Removes the obstacle however the test leaves, including through QSKIP or a failed check.
    const auto undoObstacle = qScopeGuard([&] { undo(); });
    QString skipReason;
    const bool prepared = prepare(obstacle, name, undo, skipReason);
    // The skip reason is checked before the result, because skip() makes prepare return false.
    if (!skipReason.isEmpty())
        QSKIP(qPrintable(skipReason));
    QVERIFY(prepared);

    if (report)
        click("Command5");
    else
        exportTable();
    // Undoes the obstacle before the checks and then swaps in a no-op, so the guard does not
    // release the holder or unmount a second time.
    undo();
    undo = [] {};

    QCOMPARE(m_desktop.texts(), QStringList { message });
    QCOMPARE(m_desktop.last().title, QStringLiteral("错误！"));
    QCOMPARE(QFileInfo::exists(inRoot), rootHadFile);
}

bool TestForm1Export::prepare(Obstacle obstacle, const QString &name, std::function<void()> &undo, QString &skipReason)
{
    switch (obstacle) {
    case Obstacle::FolderOfItsName:
        // An empty directory with the file's own name. Saving must not replace a directory with a
        // file.
        return QDir().mkdir(name);
    case Obstacle::DeletedDirectory:
#ifdef Q_OS_WIN
        return skip("Windows keeps a working directory from being deleted", skipReason);
#else
        // The temporary working directory is removed while still current. rmdir succeeds only if
        // the directory is empty.
        return QDir().rmdir(QDir::currentPath());
#endif
    case Obstacle::OpenInAnotherProgram: {
        if (!SaveFixtures::writeFile(name, "previous\r\n"))
            return false;
        // The holder sits in a shared_ptr because std::function needs a copyable callable. The
        // lambda's copy keeps the file held open until undo releases it.
        auto holder = std::make_shared<SaveFixtures::OpenElsewhere>(name);
        if (!holder->isOpen())
            return skip("This system has no rule by which another program keeps a file from being written", skipReason);
        undo = [holder] { holder->release(); };
        return true;
    }
    case Obstacle::OthersFileInASharedFolder:
#ifdef Q_OS_LINUX
        // Only root can hand a file to another owner with chown.
        if (::geteuid() != 0)
            return skip("Only an administrator can give a file to another user", skipReason);
        // The file is world-writable and owned by another user id, and the directory gets mode
        // 01777. The sticky bit lets only a file's owner delete or rename it, so the file can be
        // written in place but not replaced.
        return SaveFixtures::writeFile(name, "another user's\r\n")
            && ::chmod(QFile::encodeName(name).constData(), 0666) == 0
            && ::chown(QFile::encodeName(name).constData(), 65534, 65534) == 0 && ::chmod(".", 01777) == 0;
#else
        return skip("Only Linux has this rule", skipReason);
#endif
    case Obstacle::NoFreeInodes: {
#ifdef Q_OS_LINUX
        // A tiny file system of its own becomes the working directory.
        const QString disk = QDir::current().filePath(QStringLiteral("disk"));
        const QByteArray diskPath = QFile::encodeName(disk);
        // A 1 MiB tmpfs limited to 4 inodes. Mounting needs root, so any failure here is treated
        // as a reason to skip.
        if (!QDir().mkdir(disk)
            || ::mount("qingshu-test", diskPath.constData(), "tmpfs", 0, "size=1m,nr_inodes=4") != 0)
            return skip("Only an administrator can mount a file system", skipReason);
        const QString previous = QDir::currentPath();
        // Set before the directory change, so the mount is detached even when setCurrent fails.
        // MNT_DETACH unmounts lazily even while files on it are still in use.
        undo = [previous, diskPath] {
            QDir::setCurrent(previous);
            ::umount2(diskPath.constData(), MNT_DETACH);
        };
        if (!QDir::setCurrent(disk))
            return false;
        // Creates empty files until open fails. The obstacle is in place only if the failure is
        // ENOSPC, meaning the inodes ran out.
        for (int made = 0;; ++made) {
            const int fd
                = ::open(QByteArray("filler" + QByteArray::number(made)).constData(), O_WRONLY | O_CREAT, 0644);
            if (fd < 0)
                return errno == ENOSPC;
            ::close(fd);
        }
#else
        return skip("Only Linux lets a test make a file system of its own", skipReason);
#endif
    }
    case Obstacle::FileSizeLimit: {
#ifdef Q_OS_LINUX
        rlimit previous {};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // Lowers only the soft limit, to 256 bytes, and keeps the hard limit, so undo can raise it
        // back.
        const rlimit limited { 256, previous.rlim_max };
        undo = [previous] { ::setrlimit(RLIMIT_FSIZE, &previous); };
        return ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
#else
        return skip("Only Linux sets a file-size limit for a program", skipReason);
#endif
    }
    }
    // Reached only for a value outside the enum.
    return false;
}

// Each row gives the save kind, the answer to the offer of another place, the file chosen in the
// dialog, the messages expected in order and whether the file ends up saved.
void TestForm1Export::refusedFolderOffersAnotherPlace_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<bool>("accepted");     // the offer of another place
    QTest::addColumn<QString>("chosen");    // beneath the test's other folder; empty: the dialog cancelled
    QTest::addColumn<QStringList>("texts"); // %1: the chosen path as the system shows it
    QTest::addColumn<bool>("saved");

    const QString offerReport = QStringLiteral(
        "保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将子网划分结果.txt保存到其他位置？");
    const QString offerTable = QStringLiteral(
        "保存失败！无法在当前目录下创建文件，该目录可能不允许写入。是否将子网划分结果.csv保存到其他位置？");
    QTest::newRow("保存结果: No to the offer leaves it")
        << true << false << QString() << QStringList { offerReport } << false;
    QTest::newRow("保存结果: the dialog cancelled")
        << true << true << QString() << QStringList { offerReport } << false;
    QTest::newRow("保存结果: saved in the chosen folder")
        << true << true << QStringLiteral("报告/子网划分结果.txt")
        << QStringList { offerReport, QStringLiteral("划分结果已保存到%1，是否查看？") } << true;
    QTest::newRow("导出表格: saved in the chosen folder")
        << false << true << QStringLiteral("表格.csv")
        << QStringList { offerTable, QStringLiteral("表格已保存到%1，是否查看？") } << true;
    // The chosen name is an existing folder, so the save fails there too, with the folder message
    // and the chosen path.
    QTest::newRow("导出表格: the chosen name is a folder")
        << false << true << QStringLiteral("报告")
        << QStringList { offerTable, QStringLiteral("保存失败！%1是一个文件夹，不能用文件替换。") } << false;
}

// When the working folder refuses new files, the user is offered another place; the save
// dialog opens in the documents folder with the file's name, and the file saved there follows
// the same rules as in the working folder.
void TestForm1Export::refusedFolderOffersAnotherPlace()
{
    QFETCH(bool, report);
    QFETCH(bool, accepted);
    QFETCH(QString, chosen);
    QFETCH(QStringList, texts);
    QFETCH(bool, saved);

    // A separate writable folder for the chosen path. Its "报告" subfolder serves both as the place
    // for the report and as the folder row's target.
    QTemporaryDir other;
    QVERIFY(QDir(other.path()).mkdir(QStringLiteral("报告")));
    const QString chosenPath = chosen.isEmpty() ? QString() : other.filePath(chosen);
    // Fills each expected message with the chosen path as the system writes it. On Windows that
    // means backslashes.
    for (QString &text : texts)
        text = text.arg(QDir::toNativeSeparators(chosenPath));
    const QString here = QDir::currentPath();
    // Lets the working folder accept new files again however the test ends, including after QSKIP.
    const auto restore = qScopeGuard([&here] { SaveFixtures::allowNewFiles(here); });
    if (!SaveFixtures::refuseNewFiles(here))
        QSKIP("This file system lets this user create files in any directory");
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("001"), QStringLiteral("4"));

    // Answers are queued in the order they are asked: first the offer, then the file dialog only
    // if the offer was accepted, then the "view it?" question only if the save succeeds.
    m_desktop.answerNextQuestion(accepted);
    if (accepted)
        m_desktop.chooseNextFile(chosenPath);
    if (saved)
        m_desktop.answerNextQuestion(true);
    if (report)
        click("Command5");
    else
        exportTable();

    QCOMPARE(m_desktop.texts(), texts);
    // The first message is always the error with the offer. The second, when there is one, is the
    // question or the folder error.
    QCOMPARE(m_desktop.messages.constFirst().title, QStringLiteral("错误！"));
    QCOMPARE(m_desktop.fileRequests.size(), accepted ? 1 : 0);
    if (accepted) {
        const FileRequest &request = m_desktop.fileRequests.constFirst();
        QCOMPARE(request.title, QStringLiteral("保存到其他位置"));
        // The dialog starts in the documents folder with the default file name, and a filter
        // matching the kind of save.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(
            request.suggestedPath, QDir(documents).filePath(report ? QStringLiteral("子网划分结果.txt") : TableName));
        QCOMPARE(request.filter, report ? QStringLiteral("文本文件 (*.txt)") : QStringLiteral("CSV 文件 (*.csv)"));
    }
    QCOMPARE(m_desktop.openedFiles, saved ? QStringList { chosenPath } : QStringList());
    if (saved && !report)
        QCOMPARE(readFile(chosenPath), readFile(expectedTableFixture()));
    // The report's last subnet keeps the third octet as typed, "001".
    if (saved && report)
        QVERIFY(readFile(chosenPath).contains("192.168.001.192\r\n"));
    // The refused working folder stays empty: nothing was written there during the failed attempt.
    QVERIFY(QDir::current().isEmpty());
}

// The clipboard after Command4 must carry the same formats and bytes as a QMimeData given only
// setText with the four subnets, with no HTML or other extra form.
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
    // Equal format lists mean the copy adds no format beyond what plain text has.
    QCOMPARE(copied->formats(), plain.formats());
    QVERIFY(copied->hasText());
    QCOMPARE(copied->text(), FourSubnets);
    QCOMPARE(copied->data(QStringLiteral("text/plain")), plain.data(QStringLiteral("text/plain")));
    QVERIFY(!copied->hasHtml());
    QVERIFY(copied->data(QStringLiteral("text/html")).isEmpty());
}

// Copies the list of 10.0.0 (typed as "010") and then changes everything the window holds: a new
// calculation, a selection in the list, other options, and finally the window deleted. The
// clipboard must still give the first list.
void TestForm1Export::copiedListOutlivesTheWindowsState()
{
    calculate(QStringLiteral("010"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("4"));
    click("Command4");

    click("Command2"); // 清空
    calculate(QStringLiteral("192"), QStringLiteral("168"), QStringLiteral("1"), QStringLiteral("4"));
    // Selecting in the list must not replace the clipboard. The comparison shows the selection is
    // the newer 192.168.1 list.
    list()->selectAll();
    QCOMPARE(list()->selectedText(), FourSubnets);
    QTest::mouseClick(control<QRadioButton>("Option2"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>("Option3"), Qt::LeftButton);
    // Closes any other visible top-level windows before deleting the form.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != m_form && window->isVisible())
            window->close();
    }
    delete m_form;
    m_form = nullptr;
    // Lets pending events, such as deferred deletions, run before the clipboard is read.
    QCoreApplication::processEvents();

    // The first octet keeps its typed "010". Four class-A subnets take 2 bits of the second octet,
    // so each network starts 64 after the previous one: 0, 64, 128, 192.
    const QString copied = QStringLiteral("010.0.0.0\r\n010.64.0.0\r\n010.128.0.0\r\n010.192.0.0\r\n");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    // The raw text/plain bytes must equal the text encoded in UTF-8.
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")), copied.toUtf8());
}

QTEST_MAIN(TestForm1Export)
#include "tst_mainwindow_export.moc"
