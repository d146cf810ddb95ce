// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/supportfiles.h"

#include "platform/linux/ownfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Startup::SupportFileTable;

namespace {

// Reads the Qt resource ":/CUSTOM/<id>". It returns an empty array when the resource is absent, so
// a missing payload would compare equal to an empty file.
QByteArray payload(int id)
{
    QFile resource(QStringLiteral(":/CUSTOM/%1").arg(id));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

// Returns empty when the file cannot be opened, so a missing file and an empty file look alike
// here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns true only if the open succeeded and every byte was written. WriteOnly truncates an
// existing file.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The table's file names, sorted ignoring case, which is the order entries() gets from a QDir
// built from a path (it sorts by name, ignoring case).
QStringList tableNames()
{
    QStringList names;
    for (const auto &row : SupportFileTable)
        names.append(row.fileName.toString());
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Converts a Qt path to the byte path that the Startup and platform functions take.
QByteArray native(const QString &path)
{
    return platform::nativePath(path);
}

// Root passes permission checks, so tests that rely on a refused write must skip or choose another
// case when this is true.
bool runningAsRoot()
{
    return geteuid() == 0;
}

// The names in a directory as bytes: Qt passes over names that are not valid text.
QByteArrayList rawEntries(const QByteArray &directory)
{
    // Lists through opendir/readdir so each name keeps its raw bytes. It returns empty if the
    // directory cannot be opened.
    QByteArrayList names;
    if (DIR *stream = ::opendir(directory.constData())) {
        while (const dirent *entry = ::readdir(stream)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(stream);
    }
    return names;
}

// The umask for as long as this lives.
class UmaskGuard {
public:
    // umask returns the previous mask, which is kept so the destructor restores it even when a
    // failing check returns early.
    explicit UmaskGuard(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~UmaskGuard() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

// Puts an environment variable back as it was, set or unset.
class EnvironmentGuard {
public:
    // Records both whether the variable was set and its value, because an unset variable and one
    // set to empty differ.
    explicit EnvironmentGuard(const char *name)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_value(qgetenv(name))
    {
    }
    ~EnvironmentGuard()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as the string literals passed
    // here do.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_value;
};

} // namespace

class TestSupportFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void payloadsMatchTheTable();
    void writesEveryFileAgainOnEveryStart();
    void replacesStaleFiles_data();
    void replacesStaleFiles();
    void replacesPlantedLinkWithoutFollowingIt_data();
    void replacesPlantedLinkWithoutFollowingIt();
    void skipsReadOnlyTarget();
    void skipsTargetTakenByDirectory();
    void unwritableDirectoryGetsNothing();
    void directoryThatIsAFileGetsNothing();
    void missingPayloadLeavesTargetAlone();
    void temporaryDirectoryIsAnExistingAbsoluteOneOrNone_data();
    void temporaryDirectoryIsAnExistingAbsoluteOneOrNone();
    void writesIntoTheDirectoryWhoseNameIsNotText();
    void withoutTmpdirTheFilesGoToAFolderOfTheUsersOwn_data();
    void withoutTmpdirTheFilesGoToAFolderOfTheUsersOwn();
    void ownFolderUnderASharedDirectory_data();
    void ownFolderUnderASharedDirectory();
    void noDirectoryWritesNothingIntoTheWorkingDirectory();
    void filesStayReplaceableWhateverTheUmask();
    void fileSizeLimitSkipsWhatItCannotHold();

private:
    // A path inside this test's temporary directory.
    QString target(QStringView name) const { return m_dir->filePath(name.toString()); }
    // Every name in the directory, hidden ones too (a leftover partial file would be hidden).
    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void verifyWrittenExcept(QStringView skipped) const;

    // A new temporary directory for each test function and data row, made in init and removed in
    // cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSupportFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSupportFiles::cleanup()
{
    // Gives the owner full rights back before removal, because unwritableDirectoryGetsNothing
    // takes away write permission.
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

// Compares every table row's file with its resource payload, except the named one. The QVERIFY2
// message names the file that differs, and callers pass {} to check all of them.
void TestSupportFiles::verifyWrittenExcept(QStringView skipped) const
{
    for (const auto &row : SupportFileTable) {
        if (row.fileName == skipped)
            continue;
        QVERIFY2(contents(target(row.fileName)) == payload(row.id), qPrintable(row.fileName.toString()));
    }
}

// Ids must run 101, 102 and so on in table order. Ending at 120 means 19 rows, 101 to 119. Each
// payload must match its row's size, begin with the bytes "MZ", read the same twice, and together
// total 6029264 bytes.
void TestSupportFiles::payloadsMatchTheTable()
{
    qint64 total = 0;
    int expectedId = 101;
    for (const auto &row : SupportFileTable) {
        QCOMPARE(row.id, expectedId++);
        const QByteArray bytes = payload(row.id);
        QCOMPARE(bytes.size(), row.size);
        QVERIFY(bytes.startsWith("MZ"));
        QCOMPARE(payload(row.id), bytes); // the same bytes every time
        total += bytes.size();
    }
    QCOMPARE(expectedId, 120);
    QCOMPARE(total, 6029264);
}

// A second run over files already in place must leave exactly the table's names, with identical
// contents and no leftover files.
void TestSupportFiles::writesEveryFileAgainOnEveryStart()
{
    Startup::writeSupportFiles(native(m_dir->path()));
    QCOMPARE(entries(), tableNames());
    verifyWrittenExcept({});

    Startup::writeSupportFiles(native(m_dir->path()));
    QCOMPARE(entries(), tableNames());
    verifyWrittenExcept({});
}

void TestSupportFiles::replacesStaleFiles_data()
{
    QTest::addColumn<int>("staleSize");
    // The stale file is 1000 bytes larger than the 1386496-byte payload checked below, so
    // overwriting in place without truncating would leave stale bytes at the end.
    QTest::newRow("a longer stale file is cut to the payload") << 1386496 + 1000;
    QTest::newRow("a shorter stale file grows to the payload") << 10;
}

void TestSupportFiles::replacesStaleFiles()
{
    QFETCH(int, staleSize);
    QVERIFY(writeFile(target(u"msvbvm60.dll"), QByteArray(staleSize, 'x')));

    Startup::writeSupportFiles(native(m_dir->path()));

    QCOMPARE(QFileInfo(target(u"msvbvm60.dll")).size(), 1386496);
    verifyWrittenExcept({});
    QCOMPARE(entries(), tableNames());
}

void TestSupportFiles::replacesPlantedLinkWithoutFollowingIt_data()
{
    QTest::addColumn<bool>("victimExists");
    QTest::newRow("a link to someone's file leaves that file as it was") << true;
    QTest::newRow("a dangling link does not create its target") << false;
}

// Puts a symbolic link under a table name that points into another temporary directory, either at
// an existing file or at nothing.
void TestSupportFiles::replacesPlantedLinkWithoutFollowingIt()
{
    QFETCH(bool, victimExists);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    if (victimExists)
        QVERIFY(writeFile(victim, "keep me"));
    QVERIFY(QFile::link(victim, target(u"COMCAT.dll")));

    Startup::writeSupportFiles(native(m_dir->path()));

    // After writing, the name must be a regular file rather than the link, and the link's target
    // must be neither changed nor created.
    QVERIFY(!QFileInfo(target(u"COMCAT.dll")).isSymLink());
    verifyWrittenExcept({});
    QCOMPARE(QFileInfo::exists(victim), victimExists);
    if (victimExists)
        QCOMPARE(contents(victim), QByteArray("keep me"));
}

// Also as root, who could write it.
void TestSupportFiles::skipsReadOnlyTarget()
{
    QVERIFY(writeFile(target(u"COMCAT.dll"), "old"));
    // Owner read-only: the write must pass this file over and still write every other one.
    QVERIFY(QFile::setPermissions(target(u"COMCAT.dll"), QFile::ReadOwner));

    Startup::writeSupportFiles(native(m_dir->path()));

    QCOMPARE(contents(target(u"COMCAT.dll")), QByteArray("old"));
    verifyWrittenExcept(u"COMCAT.dll");
    // Equal listings also show that no extra file was left beside the skipped one.
    QCOMPARE(entries(), tableNames());
}

void TestSupportFiles::skipsTargetTakenByDirectory()
{
    // A name that no one can open as a file for writing, root included.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("COMCAT.dll/inside")));

    Startup::writeSupportFiles(native(m_dir->path()));

    QVERIFY(QFileInfo(target(u"COMCAT.dll/inside")).isDir());
    verifyWrittenExcept(u"COMCAT.dll");
    QCOMPARE(entries(), tableNames());
}

void TestSupportFiles::unwritableDirectoryGetsNothing()
{
    if (runningAsRoot())
        QSKIP("root may write into any directory; a file in the directory's place covers the failure");
    // With owner read and execute only, nothing can be created, not even a temporary file, so the
    // listing must stay empty.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));

    Startup::writeSupportFiles(native(m_dir->path()));

    QCOMPARE(entries(), QStringList());
}

void TestSupportFiles::directoryThatIsAFileGetsNothing()
{
    // A regular file is passed as the directory. It must keep its bytes, and nothing may appear
    // beside it.
    const QString notADirectory = target(u"temp");
    QVERIFY(writeFile(notADirectory, "a file"));

    Startup::writeSupportFiles(native(notADirectory));

    QCOMPARE(entries(), QStringList { QStringLiteral("temp") });
    QCOMPARE(contents(notADirectory), QByteArray("a file"));
}

void TestSupportFiles::missingPayloadLeavesTargetAlone()
{
    QVERIFY(writeFile(target(u"other.dll"), "old"));
    // 120 is one past the last table id, and "RCDATA" is a resource type with no payloads. Both
    // must return false and leave the existing target's bytes as they were.
    QVERIFY(!Startup::extractSupportFile(120, u"CUSTOM", native(target(u"other.dll"))));
    QVERIFY(!Startup::extractSupportFile(101, u"RCDATA", native(target(u"other.dll"))));
    QCOMPARE(contents(target(u"other.dll")), QByteArray("old"));
    QCOMPARE(entries(), QStringList { QStringLiteral("other.dll") });
}

void TestSupportFiles::temporaryDirectoryIsAnExistingAbsoluteOneOrNone_data()
{
    QTest::addColumn<QByteArray>("variable"); // $TMPDIR, beneath the test's directory
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QByteArray>("expected"); // beneath the test's directory; empty: none
    QTest::newRow("an existing directory") << QByteArray("dir") << true << QByteArray("dir");
    QTest::newRow("with a trailing slash") << QByteArray("dir/") << true << QByteArray("dir");
    QTest::newRow("a missing directory") << QByteArray("missing") << true << QByteArray();
    QTest::newRow("a file") << QByteArray("file") << true << QByteArray();
    QTest::newRow("a relative path to an existing directory") << QByteArray("dir") << false << QByteArray();
    // Bytes 0xff 0xfe are not valid UTF-8, and the result must still name this directory by its
    // raw bytes.
    QTest::newRow("a name not valid as text is that directory")
        << QByteArray("\xff\xfe") << true << QByteArray("\xff\xfe");
}

void TestSupportFiles::temporaryDirectoryIsAnExistingAbsoluteOneOrNone()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, absolute);
    QFETCH(QByteArray, expected);
    // base is the byte form of the test directory, so it can be joined with the raw name.
    const QByteArray base = native(m_dir->path());
    QVERIFY(QDir().mkpath(target(u"dir")));
    QVERIFY(writeFile(target(u"file"), "a file"));
    // A directory whose name is no valid UTF-8: it exists, but not under any decoded name.
    QCOMPARE(::mkdir((base + "/\xff\xfe").constData(), 0700), 0);
    const QByteArray previousDirectory = native(QDir::currentPath());
    const EnvironmentGuard tmpdir("TMPDIR");
    // The current directory becomes the test directory, so the relative "dir" names a real
    // directory and can be refused only for being relative.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // In the absolute rows the variable is base + '/' + name. The trailing-slash row expects the
    // slash dropped.
    qputenv("TMPDIR", absolute ? base + '/' + variable : variable);

    const QByteArray directory = Startup::getTempDirectory();

    ::rmdir((base + "/\xff\xfe").constData());
    QDir::setCurrent(QFile::decodeName(previousDirectory));
    // An empty expected value means getTempDirectory returns an empty array.
    QCOMPARE(directory, expected.isEmpty() ? QByteArray() : base + '/' + expected);
}

void TestSupportFiles::writesIntoTheDirectoryWhoseNameIsNotText()
{
    const QByteArray base = native(m_dir->path());
    // The directory name ends in byte 0xff, which is not valid text.
    const QByteArray directory = base + "/temp\xff";
    QCOMPARE(::mkdir(directory.constData(), 0700), 0);
    const EnvironmentGuard tmpdir("TMPDIR");
    qputenv("TMPDIR", directory);

    Startup::writeSupportFiles(Startup::getTempDirectory());

    QStringList written;
    for (const auto &row : SupportFileTable) {
        struct stat status { };
        const QByteArray path = directory + '/' + row.fileName.toLatin1();
        // Each file is checked through stat on raw byte paths, and it counts only if it has its
        // table size.
        if (::stat(path.constData(), &status) == 0 && status.st_size == row.size)
            written.append(row.fileName.toString());
    }
    written.sort(Qt::CaseInsensitive);
    QCOMPARE(written, tableNames());
    // Nothing went to the name that decoding would have made of it (U+FFFD for the byte).
    QCOMPARE(rawEntries(base), QByteArrayList { "temp\xff" });
    // Removed here by the same raw byte paths used to check them.
    for (const auto &row : SupportFileTable)
        ::unlink((directory + '/' + row.fileName.toLatin1()).constData());
    QCOMPARE(::rmdir(directory.constData()), 0);
}

void TestSupportFiles::withoutTmpdirTheFilesGoToAFolderOfTheUsersOwn_data()
{
    QTest::addColumn<QByteArray>("runtime"); // $XDG_RUNTIME_DIR beneath the test's directory; empty: unset
    // Columns: the name given as XDG_RUNTIME_DIR under the test directory, and whether
    // getTempDirectory must return it.
    QTest::addColumn<bool>("runtimeUsed");   // or else /tmp/qingshu-<uid>
    QTest::newRow("the runtime directory, private") << QByteArray("private") << true;
    QTest::newRow("not a runtime directory open to others") << QByteArray("open") << false;
    QTest::newRow("not a link to a private directory") << QByteArray("link") << false;
    QTest::newRow("not a missing runtime directory") << QByteArray("missing") << false;
    QTest::newRow("no runtime directory") << QByteArray() << false;
}

// private is 0700, open is chmodded to 0755 (so the umask plays no part), and link points to
// private. TMPDIR is unset in every row, so only the runtime directory or the fallback can be
// chosen.
void TestSupportFiles::withoutTmpdirTheFilesGoToAFolderOfTheUsersOwn()
{
    QFETCH(QByteArray, runtime);
    QFETCH(bool, runtimeUsed);
    const QByteArray base = native(m_dir->path());
    QCOMPARE(::mkdir((base + "/private").constData(), 0700), 0);
    QCOMPARE(::mkdir((base + "/open").constData(), 0700), 0);
    QCOMPARE(::chmod((base + "/open").constData(), 0755), 0);
    QCOMPARE(::symlink((base + "/private").constData(), (base + "/link").constData()), 0);
    const EnvironmentGuard tmpdir("TMPDIR");
    const EnvironmentGuard runtimeDir("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", base + '/' + runtime);

    const QByteArray directory = Startup::getTempDirectory();

    // The fallback under /tmp, named with the effective user id.
    const QByteArray own = "/tmp/qingshu-" + QByteArray::number(::geteuid());
    QCOMPARE(directory, runtimeUsed ? base + '/' + runtime : own);
    struct stat status { };
    // lstat does not follow links, so whichever path is returned must itself be a directory owned
    // by the user with mode exactly 0700.
    QCOMPARE(::lstat(directory.constData(), &status), 0);
    QVERIFY(S_ISDIR(status.st_mode));
    QCOMPARE(status.st_uid, ::geteuid());
    QCOMPARE(status.st_mode & 0777, mode_t(0700));
}

void TestSupportFiles::ownFolderUnderASharedDirectory_data()
{
    // Columns: the octal mode strings name a directory made with that mode, "other" names one
    // handed to another id, and "link" and "file" name those kinds of entries.
    QTest::addColumn<QByteArray>("found"); // what stands at <parent>/qingshu-<uid> before
    QTest::addColumn<int>("mask");         // the umask
    QTest::addColumn<bool>("accepted");
    QTest::newRow("nothing: made owner-only") << QByteArray("nothing") << 022 << true;
    QTest::newRow("nothing, under umask 0277: made owner-only all the same") << QByteArray("nothing") << 0277 << true;
    QTest::newRow("a private directory of the user's") << QByteArray("0700") << 022 << true;
    QTest::newRow("a private directory of the user's that a umask left 0500: repaired")
        << QByteArray("0500") << 0277 << true;
    QTest::newRow("a private directory of the user's without any rights: repaired")
        << QByteArray("0000") << 022 << true;
    QTest::newRow("a directory open to the group") << QByteArray("0750") << 022 << false;
    QTest::newRow("a directory open to all") << QByteArray("0777") << 022 << false;
    QTest::newRow("a link to a private directory") << QByteArray("link") << 022 << false;
    QTest::newRow("a file") << QByteArray("file") << 022 << false;
    QTest::newRow("another user's directory") << QByteArray("other") << 022 << false;
}

void TestSupportFiles::ownFolderUnderASharedDirectory()
{
    QFETCH(QByteArray, found);
    QFETCH(int, mask);
    QFETCH(bool, accepted);
    const QByteArray parent = native(m_dir->path());
    const QByteArray folder = parent + "/qingshu-" + QByteArray::number(::geteuid());
    if (found == "other" && !runningAsRoot())
        QSKIP("only root can give a directory to another user");
    if (found.startsWith('0') || found == "other") {
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        // found.toUInt(nullptr, 8) reads the mode string as octal, so "0750" gives 0750. chmod
        // sets it regardless of the umask.
        QCOMPARE(::chmod(folder.constData(), mode_t(found == "other" ? 0700 : found.toUInt(nullptr, 8))), 0);
        if (found == "other")
            QCOMPARE(::chown(folder.constData(), 65534, 65534), 0);
    } else if (found == "link") {
        QCOMPARE(::mkdir((parent + "/elsewhere").constData(), 0700), 0);
        QCOMPARE(::symlink((parent + "/elsewhere").constData(), folder.constData()), 0);
    } else if (found == "file") {
        QVERIFY(writeFile(QFile::decodeName(folder), "a file"));
    }

    // The lambda scopes the UmaskGuard so the mask is back before the checks below.
    const QByteArray directory = [&] {
        const UmaskGuard umaskGuard { mode_t(mask) };
        return platform::ownFolderIn(parent);
    }();

    // An accepted folder's path is returned with mode 0700, even from 0500 or 0000 or under umask
    // 0277. Anything else gives an empty array.
    QCOMPARE(directory, accepted ? folder : QByteArray());
    if (accepted) {
        struct stat status { };
        QCOMPARE(::lstat(folder.constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }
}

void TestSupportFiles::noDirectoryWritesNothingIntoTheWorkingDirectory()
{
    const QString previous = QDir::currentPath();
    // With the test directory current, any write to an empty or relative path would land where
    // entries() sees it.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    Startup::writeSupportFiles({});
    Startup::writeSupportFiles("relative");
    QDir::setCurrent(previous);
    QCOMPARE(entries(), QStringList());
}

// Under umask 0277 a new file would be read-only to its owner, and the next start would have
// to pass it over; each is owner-only read and write whatever the umask.
void TestSupportFiles::filesStayReplaceableWhateverTheUmask()
{
    {
        // The block's scope restores the umask before the checks and before the second run.
        const UmaskGuard umaskGuard { 0277 };
        Startup::writeSupportFiles(native(m_dir->path()));
    }
    for (const auto &row : SupportFileTable) {
        struct stat status { };
        QCOMPARE(::stat(native(target(row.fileName)).constData(), &status), 0);
        // Masking with 07777 also takes in the setuid, setgid and sticky bits, so the mode must be
        // exactly owner read and write.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }
    // The file is made stale so the second run must really overwrite it, which only works if the
    // owner can write it.
    QVERIFY(writeFile(target(u"msvbvm60.dll"), "stale"));

    Startup::writeSupportFiles(native(m_dir->path()));
    verifyWrittenExcept({});
    QCOMPARE(entries(), tableNames());
}

// As under `ulimit -f 64`: the files the limit lets through are written, the others are
// passed over, the program goes on, and nothing is left half-written.
void TestSupportFiles::fileSizeLimitSkipsWhatItCannotHold()
{
    constexpr qint64 Limit = 64 * 1024;
    rlimit previous {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered, to 64 KiB, and the hard limit is kept, so the previous soft
    // limit can be set back without privilege.
    const rlimit limited { rlim_t(Limit), previous.rlim_max };
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    Startup::writeSupportFiles(native(m_dir->path()));
    // The limit is restored before any check that could return early.
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &previous), 0);

    QStringList fitting;
    for (const auto &row : SupportFileTable) {
        if (row.size <= Limit)
            fitting.append(row.fileName.toString());
    }
    fitting.sort(Qt::CaseInsensitive);
    // The case means something only if at least one file fits and at least one does not.
    QVERIFY(!fitting.isEmpty() && std::size_t(fitting.size()) < SupportFileTable.size());
    // An exact match shows that no partial file of an oversized payload remains, hidden ones
    // included.
    QCOMPARE(entries(), fitting);
    for (const auto &row : SupportFileTable) {
        if (row.size <= Limit)
            QCOMPARE(contents(target(row.fileName)), payload(row.id));
    }
}

// Creates a QCoreApplication with no GUI and runs the slots.
QTEST_GUILESS_MAIN(TestSupportFiles)
#include "tst_supportfiles.moc"
