// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportfile.h"
#include "resources/appinfo.h"
#include "resources/siteconfig.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <clocale>
#include <optional>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using report::SaveError;

// Lets std::optional<SaveError> be a data column, read by QFETCH and compared with QCOMPARE.
Q_DECLARE_METATYPE(std::optional<SaveError>)

namespace {

// The Windows build's code page.
constexpr char Cp936[] = "windows-936";

// Whether the system's code page follows the named locale here. On Windows it is the ANSI
// code page, whatever the locale.
QString fromCodePage936(const QByteArray &bytes)
{
#ifdef Q_OS_WIN
    // A Windows Qt has no converter of its own for code page 936.
    const int size = MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), nullptr, 0);
    // The first call, given no output buffer, returned how many UTF-16 units are needed. The
    // string is sized to that count, and the second call fills it.
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(936, 0, bytes.constData(), int(bytes.size()), reinterpret_cast<LPWSTR>(text.data()), size);
    return text;
#else
    QStringDecoder decoder("windows-936");
    return decoder.decode(bytes);
#endif
}

// Asks the C library for the character-type part of the named locale. A non-null result means the
// locale can be used, and it is freed at once because only the answer matters. On Windows the
// answer is false, so rows that need a named locale are skipped there.
bool localeInstalled(const QByteArray &name)
{
#ifdef Q_OS_WIN
    Q_UNUSED(name);
    return false;
#else
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, name.constData(), locale_t(nullptr));
    if (locale != locale_t(nullptr))
        ::freelocale(locale);
    return locale != locale_t(nullptr);
#endif
}

report::ReportFields exampleFields()
{
    return {
        QStringLiteral("192.168.1.0"),
        QStringLiteral("C"),
        QStringLiteral("4"),
        QStringLiteral("255.255.255.192"),
        QStringLiteral("62"),
        QStringLiteral("2"),
        QStringLiteral("4"),
        QStringLiteral("6"),
        QStringLiteral("62"),
        arith::SubnetList({ "192", "168", "1" }, arith::AddressClass::C, 2),
    };
}

// Splits on LF and drops the empty piece after a final newline, so each line keeps its CR. For
// example, "a\r\nb\r\n" gives two lines, "a\r" and "b\r". An empty input gives no lines.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A missing or unreadable file gives an empty array, which callers such as exampleMatchesFixture
// check for.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs report::saveFile with a writer that puts the given bytes into whatever device saveFile
// hands it. The result is nullopt on success and the SaveError otherwise.
std::optional<SaveError> saveBytes(const QString &path, const QByteArray &bytes)
{
    return report::saveFile(path, [&bytes](QIODevice &file) { return report::writeAll(file, bytes); });
}

// Creates a file named probe and removes it again. True means the directory still accepts new
// files.
bool canCreateIn(const QString &directory)
{
    QFile probe(QDir(directory).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

#ifdef Q_OS_LINUX
// Reads the directory's inode flags, sets or clears the immutable bit, and writes the flags back.
// The result is false when the open or either ioctl fails.
bool setImmutable(const QString &directory, bool immutable)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    // If the flags could not be read, done is false and the set is skipped, so an unread value of
    // 0 is never written back.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}
#endif

#ifdef Q_OS_LINUX
// The names in a directory as the system's bytes.
QList<QByteArray> entryNames(const QByteArray &directory)
{
    // Uses opendir and readdir instead of QDir, so a name that is not valid UTF-8 comes back as
    // its own bytes. A directory that cannot be opened gives an empty list.
    QList<QByteArray> names;
    if (DIR *entries = ::opendir(directory.constData())) {
        while (const dirent *entry = ::readdir(entries)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(entries);
    }
    return names;
}
#endif

// Owner read, write and search. allowNewFiles uses these bits to give a directory back its usual
// rights.
const QFileDevice::Permissions WritableDirectory = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

// Makes directory refuse new files: by its permission bits, and where they do not hold (as
// for root) by the immutable flag, which still lets its files be written.
bool refuseNewFiles(const QString &directory)
{
    // Takes away write permission. If the probe can still create a file, the bits are not enforced
    // for this user, and the immutable flag is tried next.
    QFile::setPermissions(
        directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::ExeUser);
    if (!canCreateIn(directory))
        return true;
#ifdef Q_OS_LINUX
    // True only if the flag could be set and a fresh probe is then refused.
    return setImmutable(directory, true) && !canCreateIn(directory);
#else
    // With no other way to refuse new files here, false makes the calling tests skip.
    return false;
#endif
}

// Clears the immutable flag before restoring the bits, because the permissions of an immutable
// inode cannot be changed. Callers run it from scope guards, so it also runs when a test fails or
// skips, and the temporary directory can then be removed.
void allowNewFiles(const QString &directory)
{
#ifdef Q_OS_LINUX
    setImmutable(directory, false);
#endif
    QFile::setPermissions(directory, WritableDirectory);
}

} // namespace

// Tests how the report is rendered into bytes and how it is saved. The Linux rows cover FIFOs,
// symbolic links, a deleted working directory and working directories with unusual names.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void exampleMatchesFixture_data();
    void exampleMatchesFixture();
    void zonePaddingOfLine11_data();
    void zonePaddingOfLine11();
    void declinedListingLeavesOneEmptyLine();
    void charactersOutsideCodePage936BecomeQuestionMarks();
    void listIsWrittenInRunsThatJoinUp_data();
    void listIsWrittenInRunsThatJoinUp();
    void writtenReportMatchesRenderedOne();
    void writeReplacesLongerReportWhole();
    void failedWriteKeepsPreviousReport_data();
    void failedWriteKeepsPreviousReport();
    void replacedFileKeepsItsPermissions();
    void directoryWithoutNewFilesRewritesReportInPlace();
    void failedWriteInPlaceSaysSo();
    void directoryWithoutNewFilesAndNoReportFails();
#ifdef Q_OS_LINUX
    void onlyRegularFileIsRewritten_data();
    void onlyRegularFileIsRewritten();
    void linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould_data();
    void linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould();
    void deletedWorkingDirectoryFails();
    void workingDirectoryIsUsedByItsOwnBytes_data();
    void workingDirectoryIsUsedByItsOwnBytes();
#endif
};

void TestReport::exampleMatchesFixture_data()
{
    QTest::addColumn<QByteArray>("codePage"); // empty: the system's
    QTest::addColumn<QByteArray>("locale");   // LC_ALL while rendering; empty: as it is
    QTest::addColumn<QString>("fixture");
    const QString cp936 = QStringLiteral("fixtures/report-192.168.1.0-4-subnets.txt");
    const QString utf8 = QStringLiteral("fixtures/report-192.168.1.0-4-subnets.utf8.txt");
    QTest::newRow("code page 936 (Windows)") << QByteArray("windows-936") << QByteArray() << cp936;
#ifndef Q_OS_WIN
    // A superset of 936, with the same bytes for every character of the report (a Linux
    // locale's; Wine has no converter for it).
    QTest::newRow("GB18030") << QByteArray("GB18030") << QByteArray() << cp936;
#endif
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << QByteArray() << utf8;
    QTest::newRow("the system's in a UTF-8 locale") << QByteArray() << QByteArray("C.UTF-8") << utf8;
    QTest::newRow("the system's in the C locale is UTF-8") << QByteArray() << QByteArray("C") << utf8;
    QTest::newRow("the system's in a GB18030 locale") << QByteArray() << QByteArray("zh_CN.GB18030") << cp936;
#ifdef Q_OS_WIN
    // Under Wine with LANG=zh_CN.UTF-8, as on a Chinese Windows.
    if (GetACP() == 936)
        QTest::newRow("the system's on a Chinese Windows is code page 936") << QByteArray() << QByteArray() << cp936;
#endif
}

void TestReport::exampleMatchesFixture()
{
    QFETCH(QByteArray, codePage);
    QFETCH(QByteArray, locale);
    QFETCH(QString, fixture);
    // QFINDTESTDATA finds the fixture relative to this source or the test binary. An empty result
    // fails the next line.
    QByteArray expected = readFile(QFINDTESTDATA(fixture));
    QVERIFY(!expected.isEmpty());
    // The fixture holds the default home page and version 1.8 in its title; a build may set
    // others. Both are ASCII, the same bytes in every code page.
    expected.replace("http://www.example.com/", SiteConfig::HomeUrl.toLatin1());
    // The title must hold the version text exactly once, so the replacement below changes that one
    // place and nothing else.
    QCOMPARE(expected.count("v1.8  "), 1);
    expected.replace("v1.8  ", "v" QINGSHU_VERSION "  ");
    if (!locale.isEmpty() && !localeInstalled(locale))
        QSKIP("the locale is not installed on this system");
    // Records whether LC_ALL was set at all, not just its value. The guard can then unset it again
    // instead of leaving it set to an empty value.
    const bool hadLocale = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray previousLocale = qgetenv("LC_ALL");
    const auto restore = qScopeGuard([&] { hadLocale ? qputenv("LC_ALL", previousLocale) : qunsetenv("LC_ALL"); });
    if (!locale.isEmpty())
        qputenv("LC_ALL", locale);

    // An empty codePage passes nullptr, which lets renderReport use the system's code page. On
    // Linux the LC_ALL set above chooses that code page.
    const QByteArray bytes = report::renderReport(exampleFields(), codePage.isEmpty() ? nullptr : codePage.constData());
    QCOMPARE(bytes, expected);
    // 24 lines for this example with four subnets. Compare the 20 lines in
    // declinedListingLeavesOneEmptyLine.
    QCOMPARE(linesOf(bytes).size(), 24);
    // No UTF-8 byte order mark at the start, even in the UTF-8 rows.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
}

void TestReport::zonePaddingOfLine11_data()
{
    QTest::addColumn<QString>("maxSubnets");
    QTest::addColumn<QString>("line11");

    // The count and the blanks after it fill nine characters. One digit is followed by 8 blanks (1
    // + 8 = 9), and seven digits by 2 (7 + 2 = 9).
    QTest::newRow("one digit is followed by 8 blanks") << QStringLiteral(
        "4") << QStringLiteral("子网最多：4        （本程序在计算子网时不减2，即启用子网位全0和全1）");
    QTest::newRow("seven digits are followed by 2 blanks") << QStringLiteral(
        "4194304") << QStringLiteral("子网最多：4194304  （本程序在计算子网时不减2，即启用子网位全0和全1）");
}

void TestReport::zonePaddingOfLine11()
{
    QFETCH(QString, maxSubnets);
    QFETCH(QString, line11);

    report::ReportFields fields = exampleFields();
    fields.maxSubnets = maxSubnets;
    // at(10) is the eleventh line. It still ends with the CR of its CRLF, which is checked and
    // chopped before decoding.
    const QByteArray line = linesOf(report::renderReport(fields, Cp936)).at(10);
    QVERIFY(line.endsWith('\r'));
    QCOMPARE(fromCodePage936(line.chopped(1)), line11);
}

void TestReport::declinedListingLeavesOneEmptyLine()
{
    report::ReportFields fields = exampleFields();
    // With an empty list, the report ends with a line ending in a colon, a short rule, one empty
    // line and the short rule again.
    fields.subnetList = arith::SubnetList();
    const QByteArray bytes = report::renderReport(fields, Cp936);
    const QByteArray shortRule = QByteArray("\xA1\xAA").repeated(8);
    QVERIFY(bytes.endsWith(
        "\xD2\xD4\xCF\xC2\xCA\xC7\xCB\xF9\xD3\xD0\xD7\xD3\xCD\xF8:\r\n" + shortRule + "\r\n\r\n" + shortRule + "\r\n"));
    // Four fewer lines than the example's 24: the four subnet lines go, while the empty line after
    // them stays.
    QCOMPARE(linesOf(bytes).size(), 20);
}

void TestReport::charactersOutsideCodePage936BecomeQuestionMarks()
{
    report::ReportFields fields = exampleFields();
    fields.requestedCount = QStringLiteral("4\U0001F600\u0250");
    // A list made from octets that are not ASCII goes through the same conversion: "１" is
    // A3 B1 in code page 936.
    fields.subnetList
        = arith::SubnetList({ QStringLiteral("\uFF11\U0001F600").toStdString(), "0", "0" }, arith::AddressClass::A, 0);
    const QList<QByteArray> lines = linesOf(report::renderReport(fields, Cp936));
    // 要划分的子网数为：
    QCOMPARE(lines.at(6),
        QByteArray("\xD2\xAA\xBB\xAE\xB7\xD6\xB5\xC4\xD7\xD3\xCD\xF8\xCA\xFD\xCE\xAA\xA3\xBA"
                   "4??\r"));
    // Class A with 0 subnet bits lists one subnet, which appears as the nineteenth line.
    QCOMPARE(lines.at(18), QByteArray("\xA3\xB1?.0.0.0\r"));
}

void TestReport::listIsWrittenInRunsThatJoinUp_data()
{
    QTest::addColumn<arith::AddressClass>("addressClass");
    QTest::addColumn<int>("subnetBits");

    // The rows list 1, 64 (2^6), 65536 (2^16) and 4194304 (2^22) subnets. The last is the
    // seven-digit count used in zonePaddingOfLine11.
    QTest::newRow("one line") << arith::AddressClass::C << 0;
    QTest::newRow("a few lines in one run") << arith::AddressClass::B << 6;
    QTest::newRow("65536 lines in several runs") << arith::AddressClass::A << 16;
    QTest::newRow("the largest list") << arith::AddressClass::A << 22;
}

void TestReport::listIsWrittenInRunsThatJoinUp()
{
    QFETCH(arith::AddressClass, addressClass);
    QFETCH(int, subnetBits);

    const arith::SubnetList list({ "10", "172", "16" }, addressClass, subnetBits);
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(report::writeSubnetLines(buffer, list));
    // The runs, joined together, must equal list.text() byte for byte, with no gap or repeat where
    // one run meets the next.
    QVERIFY(buffer.data() == QByteArray::fromStdString(list.text()));
}

void TestReport::writtenReportMatchesRenderedOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    report::ReportFields fields = exampleFields();
    fields.subnetList = arith::SubnetList({ "010", "0", "0" }, arith::AddressClass::A, 16);

    QCOMPARE(report::writeReport(path, fields, Cp936), std::nullopt);
    const QByteArray bytes = readFile(path);
    QVERIFY(bytes == report::renderReport(fields, Cp936));
    QVERIFY(bytes.contains("\r\n010.0.0.0\r\n010.0.1.0\r\n"));
    QVERIFY(bytes.contains("\r\n010.255.255.0\r\n\r\n\xA1\xAA"));
}

void TestReport::writeReplacesLongerReportWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    // The existing file is longer than the new report, so any bytes left over from it would show
    // in the comparison below.
    QVERIFY(writeFile(path, QByteArray(4096, 'x')));

    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    // Only the report is left, with no temporary or backup file beside it.
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::failedWriteKeepsPreviousReport_data()
{
    QTest::addColumn<bool>("targetIsDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("a read-only report is kept") << false << std::optional(SaveError::ReadOnlyFile);
    QTest::newRow("a directory of the report's name is kept") << true << std::optional(SaveError::DirectoryOfThatName);
}

void TestReport::failedWriteKeepsPreviousReport()
{
    QFETCH(bool, targetIsDirectory);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    if (targetIsDirectory) {
        // The report's name is taken by a directory, so saving must fail with DirectoryOfThatName
        // and leave the directory in place.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("子网划分结果.txt")));
    } else {
        QVERIFY(writeFile(path, "previous report\r\n"));
        // Read-only for everyone, so the save must give ReadOnlyFile and keep the previous
        // contents.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    }

    QCOMPARE(saveBytes(path, "new report\r\n"), error);
    if (!targetIsDirectory)
        QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    // The failed save leaves nothing else in the directory.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::replacedFileKeepsItsPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows files keep only a read-only mark, tested with the read-only report");
#endif
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    // Others may read while the group may not. This uncommon mix is what the file must still have
    // after it is replaced.
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, permissions));

    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(QFile::permissions(path), permissions);
}

void TestReport::directoryWithoutNewFilesRewritesReportInPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    // Again longer than the new report, so a rewrite in place must also cut the file down to the
    // new length.
    QVERIFY(writeFile(path, QByteArray(4096, 'x')));
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    // The guard is set before refuseNewFiles runs, so any change it makes, even a partial one, is
    // undone when the test fails or skips.
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    // No new file can be created here, so saveFile must write into the existing file, which keeps
    // its permissions.
    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(QFile::permissions(path), permissions);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestReport::failedWriteInPlaceSaysSo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    // Writes part of the report and then always returns false, because of && false, so the rewrite
    // in place fails after it has begun.
    const auto failingWrite = [](QIODevice &file) { return report::writeAll(file, "new") && false; };
    QCOMPARE(report::saveFile(path, failingWrite), std::optional(SaveError::CannotWriteInPlace));
}

void TestReport::directoryWithoutNewFilesAndNoReportFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (!refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the case cannot be made");

    // With no report to rewrite and no way to create one, the result is CannotCreate and no file
    // appears.
    QCOMPARE(saveBytes(path, "new report\r\n"), std::optional(SaveError::CannotCreate));
    QVERIFY(!QFile::exists(path));
}

#ifdef Q_OS_LINUX
void TestReport::onlyRegularFileIsRewritten_data()
{
    QTest::addColumn<bool>("refuseNew");
    QTest::newRow("a FIFO in a directory that refuses new files") << true;
    QTest::newRow("a FIFO in a writable directory") << false;
}

// A reader holds the FIFO open, so an open for writing would not block but write into it.
void TestReport::onlyRegularFileIsRewritten()
{
    QFETCH(bool, refuseNew);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("子网划分结果.txt")));
    // A FIFO takes the report's name.
    QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    // O_NONBLOCK lets this open return without waiting for a writer.
    const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (refuseNew && !refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    // The result is NotRegularFile, whether or not the directory accepts new files.
    QCOMPARE(saveBytes(QFile::decodeName(path), "new report\r\n"), std::optional(SaveError::NotRegularFile));
    char byte = 0;
    // Nothing reached the FIFO. Without a writer, read gives 0 or -1, never a byte.
    QVERIFY(::read(reader, &byte, 1) <= 0);
    struct stat entry {};
    QCOMPARE(::lstat(path.constData(), &entry), 0);
    // lstat shows that the FIFO itself is still there and was not replaced by a regular file.
    QVERIFY(S_ISFIFO(entry.st_mode));
}

void TestReport::linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould_data()
{
    QTest::addColumn<bool>("foreignLink");
    QTest::addColumn<bool>("sharedDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("another user's link in a shared sticky directory is refused")
        << true << true << std::optional(SaveError::ForeignLink);
    QTest::newRow("this user's link in a shared sticky directory is followed")
        << false << true << std::optional<SaveError>();
    QTest::newRow("another user's link in a private directory is followed")
        << true << false << std::optional<SaveError>();
}

void TestReport::linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould()
{
    QFETCH(bool, foreignLink);
    QFETCH(bool, sharedDirectory);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir elsewhere;
    QTemporaryDir shared;
    const QString victim = elsewhere.filePath(QStringLiteral("own.txt"));
    QVERIFY(writeFile(victim, "the user's own file\r\n"));
    const QString link = shared.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(QFile::link(victim, link));
    // 01777 makes the directory writable by everyone and sets the sticky bit, as in a shared
    // temporary directory.
    if (sharedDirectory)
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    // Giving the link to the user id above this one works only with administrator rights, so the
    // row is skipped without them.
    if (foreignLink && ::lchown(QFile::encodeName(link).constData(), ::geteuid() + 1, uid_t(-1)) != 0)
        QSKIP("Only an administrator can make a link of another user's");

    // Only another user's link in a sticky shared directory is refused. In both other rows, the
    // link is followed.
    QCOMPARE(saveBytes(link, "new report\r\n"), error);
    // When the save is refused, the victim keeps its text. When the link is followed, the victim
    // receives the new report.
    QCOMPARE(readFile(victim), error ? QByteArray("the user's own file\r\n") : QByteArray("new report\r\n"));
    // In every row, the link itself stays and still points to the victim.
    QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
}

void TestReport::deletedWorkingDirectoryFails()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    const QByteArray gone = QFile::encodeName(dir.filePath(QStringLiteral("gone")));
    QCOMPARE(::mkdir(gone.constData(), 0755), 0);
    QCOMPARE(::chdir(gone.constData()), 0);
    // After rmdir, the process's working directory no longer exists.
    QCOMPARE(::rmdir(gone.constData()), 0);
    // The file is checked at the root, and the guard removes it only if it was not already there
    // before the test.
    const QString rootReport = QStringLiteral("/子网划分结果.txt");
    const bool rootHadReport = QFile::exists(rootReport);
    const auto removeStray = qScopeGuard([&] {
        if (!rootHadReport)
            QFile::remove(rootReport);
    });

    // A relative name in a deleted working directory must give DirectoryGone and must not create
    // the report at the root.
    QCOMPARE(saveBytes(QStringLiteral("子网划分结果.txt"), "new report\r\n"), std::optional(SaveError::DirectoryGone));
    QCOMPARE(QFile::exists(rootReport), rootHadReport);
}

void TestReport::workingDirectoryIsUsedByItsOwnBytes_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<int>("depth");

    // In the second row, 30 levels of 200-byte names make a path of over 6000 bytes, longer than
    // the 4096 that Linux allows for a whole path.
    QTest::newRow("a name that is not valid UTF-8") << QByteArray("\xff\xfe-\xc3") << 1;
    QTest::newRow("a path longer than the system allows") << QByteArray(200, 'd') << 30;
}

// The report goes into the working directory itself, read back by a relative name.
void TestReport::workingDirectoryIsUsedByItsOwnBytes()
{
    QFETCH(QByteArray, component);
    QFETCH(int, depth);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QCOMPARE(::chdir(QFile::encodeName(dir.path()).constData()), 0);
    // The guard goes back up depth levels, removing the report and then each directory, and
    // finally returns to the previous working directory. It also runs when a check fails.
    const auto back = qScopeGuard([&] {
        for (int level = 0; level < depth; ++level) {
            ::unlink("子网划分结果.txt");
            if (::chdir("..") == 0)
                ::rmdir(component.constData());
        }
        QDir::setCurrent(previous);
    });
    for (int level = 0; level < depth; ++level) {
        // Each mkdir and chdir uses a relative name, so the long path is never passed whole in a
        // single call.
        QCOMPARE(::mkdir(component.constData(), 0755), 0);
        QCOMPARE(::chdir(component.constData()), 0);
    }

    QCOMPARE(saveBytes(QStringLiteral("子网划分结果.txt"), "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(QStringLiteral("子网划分结果.txt")), QByteArray("new report\r\n"));
    // Nothing beside the working directory, such as a look-alike of its name.
    QCOMPARE(entryNames(QFile::encodeName(dir.path())), QList<QByteArray> { component });
}
#endif

// Needs no GUI application, so the tests run without a display.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
