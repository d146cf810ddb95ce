// SPDX-License-Identifier: GPL-3.0-or-later
// The save policy where only Linux can put it to the test: modes and owners, links, FIFOs,
// names as bytes, deleted directories, signals in the middle of a save, the file-size limit
// and small file systems that run out of room or of inodes.
#include "report/savefile.h"
#include "tests/support/savefixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using report::SaveError;
using namespace SaveFixtures;

namespace {

constexpr int Generous = 60000; // ms; a loaded machine with the sanitizers is slow
constexpr qsizetype MiB = 1024 * 1024;
// A child that could not set up what its row needs.
constexpr int CannotPrepare = 77;

// The names in a directory as the system's bytes.
QList<QByteArray> entryNames(const QByteArray &directory)
{
    // Names are kept as the raw bytes readdir gives, so a name that is not valid UTF-8 still
    // compares exactly.
    QList<QByteArray> names;
    if (DIR *entries = ::opendir(directory.constData())) {
        while (const dirent *entry = ::readdir(entries)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(entries);
    }
    // If the directory cannot be opened, the list is empty.
    return names;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// A small file system of its own mounted on directory for as long as this lives.
class SmallFileSystem {
public:
    // Members are initialised in declaration order, so m_directory is set before mount reads it;
    // reversing the fields would pass an empty path.
    SmallFileSystem(const QString &directory, const QByteArray &options)
        : m_directory(QFile::encodeName(directory))
        , m_mounted(::mount("qingshu-test", m_directory.constData(), "tmpfs", 0, options.constData()) == 0)
    {
    }
    ~SmallFileSystem()
    {
        // MNT_DETACH detaches the mount even while files on it are still open.
        if (m_mounted)
            ::umount2(m_directory.constData(), MNT_DETACH);
    }
    bool isMounted() const { return m_mounted; }

private:
    QByteArray m_directory;
    bool m_mounted;
};

// Files until the file system has no inode left; how many were made.
int takeEveryInode(const QByteArray &directory)
{
    for (int made = 0;; ++made) {
        const QByteArray name = directory + "/filler" + QByteArray::number(made);
        // O_EXCL makes each name a fresh file, so every success uses one more inode.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return errno == ENOSPC ? made : -1;
        ::close(fd);
    }
}

// In a child: from here on /proc is an empty file system, so an unnamed file cannot be
// linked into place and the save falls back to a hidden name.
bool hideProcessFiles()
{
    // The root is made recursively private before the tmpfs is mounted; otherwise the empty /proc
    // could propagate out of the child's namespace.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("qingshu-test", "/proc", "tmpfs", 0, nullptr) == 0;
}

// Blocks until fd has a byte to read or the time is up; whether it had.
bool waitForByte(int fd)
{
    pollfd ready { fd, POLLIN, 0 };
    char byte = 0;
    // True only when poll reports the fd ready within Generous ms and one byte is read; a timeout
    // or an error gives false.
    return ::poll(&ready, 1, Generous) == 1 && ::read(fd, &byte, 1) == 1;
}

} // namespace

class TestSaveFileLinux : public QObject {
    Q_OBJECT
private slots:
    void replacedFileKeepsItsPermissions();
    void onlyRegularFileIsRewritten_data();
    void onlyRegularFileIsRewritten();
    void linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould_data();
    void linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould();
    void linkOnThePathIsFollowedOnlyAsTheSystemWould_data();
    void linkOnThePathIsFollowedOnlyAsTheSystemWould();
    void deletedWorkingDirectoryFails();
    void workingDirectoryIsUsedByItsOwnBytes_data();
    void workingDirectoryIsUsedByItsOwnBytes();
    void othersFileInASharedDirectoryIsLeftAlone_data();
    void othersFileInASharedDirectoryIsLeftAlone();
    void killedSaveLeavesNothingBehind_data();
    void killedSaveLeavesNothingBehind();
    void fileSizeLimitFailsTheSave_data();
    void fileSizeLimitFailsTheSave();
    void fullFileSystemSaysWhatRanOut_data();
    void fullFileSystemSaysWhatRanOut();
};

void TestSaveFileLinux::replacedFileKeepsItsPermissions()
{
    // The scratch directory is removed when this goes out of scope, so each row starts from an
    // empty folder.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, permissions));

    QCOMPARE(saveBytes(path, "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(path), QByteArray("new report\r\n"));
    QCOMPARE(QFile::permissions(path), permissions);
}

void TestSaveFileLinux::onlyRegularFileIsRewritten_data()
{
    // True sends the save down its in-place fallback, because no new file can be made beside the
    // target; false lets it try a new file first.
    QTest::addColumn<bool>("refuseNew");
    QTest::newRow("a FIFO in a directory that refuses new files") << true;
    QTest::newRow("a FIFO in a writable directory") << false;
}

// A reader holds the FIFO open, so an open for writing would not block but write into it.

void TestSaveFileLinux::onlyRegularFileIsRewritten()
{
    QFETCH(bool, refuseNew);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("子网划分结果.txt")));
    QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    // O_NONBLOCK lets this open return at once instead of waiting for a writer, so the test itself
    // holds the read end.
    const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    // The guards are declared before any QSKIP, so the reader is closed and the directory is made
    // writable again on every exit path; allowNewFiles runs first, being destroyed first.
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    // A user whose directory permissions are not enforced can still create files, so the refusing
    // row would only repeat the writable one.
    if (refuseNew && !refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");

    QCOMPARE(saveBytes(QFile::decodeName(path), "new report\r\n"), std::optional(SaveError::NotRegularFile));
    char byte = 0;
    // With no writer ever attached, the read gives 0; with a writer still open but silent, it
    // gives -1. Either way no byte of the report went into the FIFO.
    QVERIFY(::read(reader, &byte, 1) <= 0);
    struct stat entry { };
    // lstat, not stat, so a FIFO that had been swapped for a regular file or a link would fail the
    // check.
    QCOMPARE(::lstat(path.constData(), &entry), 0);
    QVERIFY(S_ISFIFO(entry.st_mode));
}

void TestSaveFileLinux::linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould_data()
{
    QTest::addColumn<bool>("foreignLink");
    QTest::addColumn<bool>("sharedDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    // Only a link owned by someone else, in a sticky directory that everyone may write, is
    // refused; either condition alone leaves the link followed.
    QTest::newRow("another user's link in a shared sticky directory is refused")
        << true << true << std::optional(SaveError::ForeignLink);
    QTest::newRow("this user's link in a shared sticky directory is followed")
        << false << true << std::optional<SaveError>();
    QTest::newRow("another user's link in a private directory is followed")
        << true << false << std::optional<SaveError>();
}

void TestSaveFileLinux::linkInSharedDirectoryIsFollowedOnlyAsTheSystemWould()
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
    if (sharedDirectory)
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    // geteuid() + 1 is simply some uid other than the test's own; without privilege lchown fails
    // and the row is skipped.
    if (foreignLink && ::lchown(QFile::encodeName(link).constData(), ::geteuid() + 1, uid_t(-1)) != 0)
        QSKIP("Only an administrator can make a link of another user's");

    QCOMPARE(saveBytes(link, "new report\r\n"), error);
    // A refused save leaves the victim untouched, while a followed link gets the new bytes written
    // through it into the victim.
    QCOMPARE(readFile(victim), error ? QByteArray("the user's own file\r\n") : QByteArray("new report\r\n"));
    // Either way the link itself is still a link to the victim, not a regular file put in its
    // place.
    QCOMPARE(QFileInfo(link).symLinkTarget(), victim);
}

void TestSaveFileLinux::deletedWorkingDirectoryFails()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    // Creating, entering and then removing the folder leaves the process in a working directory
    // that no longer exists.
    const QByteArray gone = QFile::encodeName(dir.filePath(QStringLiteral("gone")));
    QCOMPARE(::mkdir(gone.constData(), 0755), 0);
    QCOMPARE(::chdir(gone.constData()), 0);
    QCOMPARE(::rmdir(gone.constData()), 0);
    const QString rootReport = QStringLiteral("/子网划分结果.txt");
    // The guard deletes a report at the root only when it was not there before, so a file it did
    // not make is never removed.
    const bool rootHadReport = QFile::exists(rootReport);
    const auto removeStray = qScopeGuard([&] {
        if (!rootHadReport)
            QFile::remove(rootReport);
    });

    // A relative name must not resolve anywhere else once its directory is gone.
    QCOMPARE(saveBytes(QStringLiteral("子网划分结果.txt"), "new report\r\n"), std::optional(SaveError::DirectoryGone));
    // The check is that nothing was written at the root of the file system.
    QCOMPARE(QFile::exists(rootReport), rootHadReport);
}

void TestSaveFileLinux::workingDirectoryIsUsedByItsOwnBytes_data()
{
    QTest::addColumn<QByteArray>("component");
    QTest::addColumn<int>("depth");

    // Used as raw bytes for mkdir and chdir, so no text conversion can alter it.
    QTest::newRow("a name that is not valid UTF-8") << QByteArray("\xff\xfe-\xc3") << 1;
    // 30 levels of 200 bytes plus a separator each come to 6030 bytes, past Linux's 4096-byte
    // PATH_MAX, so the full path of the working directory cannot be spelled out.
    QTest::newRow("a path longer than the system allows") << QByteArray(200, 'd') << 30;
}

// The report goes into the working directory itself, read back by a relative name.

void TestSaveFileLinux::workingDirectoryIsUsedByItsOwnBytes()
{
    QFETCH(QByteArray, component);
    QFETCH(int, depth);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QCOMPARE(::chdir(QFile::encodeName(dir.path()).constData()), 0);
    // This unwinds depth levels with relative names, because the absolute path may be too long. At
    // each level it unlinks the report, climbs one level and removes the folder it left; only the
    // deepest folder holds a report.
    const auto back = qScopeGuard([&] {
        for (int level = 0; level < depth; ++level) {
            ::unlink("子网划分结果.txt");
            if (::chdir("..") == 0)
                ::rmdir(component.constData());
        }
        QDir::setCurrent(previous);
    });
    // Each level is made and entered relative to the one before, so no call ever needs the whole
    // path.
    for (int level = 0; level < depth; ++level) {
        QCOMPARE(::mkdir(component.constData(), 0755), 0);
        QCOMPARE(::chdir(component.constData()), 0);
    }

    // The relative name is resolved against the working directory as it stands, not against a
    // rebuilt absolute path.
    QCOMPARE(saveBytes(QStringLiteral("子网划分结果.txt"), "new report\r\n"), std::nullopt);
    QCOMPARE(readFile(QStringLiteral("子网划分结果.txt")), QByteArray("new report\r\n"));
    // Nothing beside the working directory, such as a look-alike of its name.
    QCOMPARE(entryNames(QFile::encodeName(dir.path())), QList<QByteArray> { component });
}

void TestSaveFileLinux::linkOnThePathIsFollowedOnlyAsTheSystemWould_data()
{
    QTest::addColumn<bool>("foreignLink");
    QTest::addColumn<bool>("sharedDirectory");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("another user's link to a folder in a shared sticky directory is refused")
        << true << true << std::optional(SaveError::ForeignLink);
    QTest::newRow("this user's link to a folder in a shared sticky directory is followed")
        << false << true << std::optional<SaveError>();
    QTest::newRow("another user's link to a folder in a private directory is followed")
        << true << false << std::optional<SaveError>();
}

// A folder of the path, not the file's name, is the planted link: <shared>/folder -> elsewhere.
void TestSaveFileLinux::linkOnThePathIsFollowedOnlyAsTheSystemWould()
{
    QFETCH(bool, foreignLink);
    QFETCH(bool, sharedDirectory);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir elsewhere;
    QTemporaryDir shared;
    // The link named folder points at the other temporary directory.
    const QString link = shared.filePath(QStringLiteral("folder"));
    QVERIFY(QFile::link(elsewhere.path(), link));
    if (sharedDirectory)
        QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    // Any uid other than the test's own; only an administrator may give the link away.
    if (foreignLink && ::lchown(QFile::encodeName(link).constData(), ::geteuid() + 1, gid_t(-1)) != 0)
        QSKIP("Only an administrator can make a link of another user's");

    QCOMPARE(saveBytes(link + QStringLiteral("/子网划分结果.txt"), "new report\r\n"), error);
    // The report appears in the target directory only when the link was followed.
    QCOMPARE(entries(elsewhere.path()), error ? QStringList() : QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestSaveFileLinux::othersFileInASharedDirectoryIsLeftAlone_data()
{
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("another user's writable report in a shared sticky directory")
        << true << std::optional(SaveError::OthersFile);
    QTest::newRow("another user's writable report in a directory without the sticky bit")
        << false << std::optional<SaveError>();
}

// The system lets only the owner replace a file in a sticky directory that everyone may
// write: the save says so before it writes anything, for an administrator too.
void TestSaveFileLinux::othersFileInASharedDirectoryIsLeftAlone()
{
    QFETCH(bool, sticky);
    QFETCH(std::optional<SaveError>, error);
    // The rows need chown to hand the report to another user, which only an effective uid of 0 may
    // do.
    if (!runningAsRoot())
        QSKIP("Only an administrator can give a file to another user");

    QTemporaryDir shared;
    const QString path = shared.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "another user's report\r\n"));
    const QByteArray native = QFile::encodeName(path);
    // 0666 lets everyone write the file, so its mode alone would not stop the save.
    QCOMPARE(::chmod(native.constData(), 0666), 0);
    // The file and its group now belong to an id other than root's, so the saving process is not
    // the owner.
    QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
    // The two rows differ only in the sticky bit on an otherwise world-writable directory.
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), sticky ? 01777 : 0777), 0);

    QCOMPARE(saveBytes(path, "new report\r\n"), error);
    QCOMPARE(readFile(path), error ? QByteArray("another user's report\r\n") : QByteArray("new report\r\n"));
    // No temporary or hidden file is left beside the report in either row.
    QCOMPARE(entries(shared.path()), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestSaveFileLinux::killedSaveLeavesNothingBehind_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unnamed"); // the file system can link an unnamed file into place

    // Both unnamed rows let the child save normally; the hidden rows go through hideProcessFiles
    // first.
    QTest::newRow("SIGKILL during an unnamed new file") << int(SIGKILL) << true;
    QTest::newRow("SIGTERM during an unnamed new file") << int(SIGTERM) << true;
    QTest::newRow("SIGTERM during a hidden new file") << int(SIGTERM) << false;
    QTest::newRow("SIGINT during a hidden new file") << int(SIGINT) << false;
    QTest::newRow("SIGHUP during a hidden new file") << int(SIGHUP) << false;
}

// A child saves, says when a megabyte is written and waits there; then the signal. The
// signal still ends it, and what stood there is all that is left.
void TestSaveFileLinux::killedSaveLeavesNothingBehind()
{
    QFETCH(int, signal);
    QFETCH(bool, unnamed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    // The child writes one byte on this pipe once the first MiB of the report is written.
    int written[2];
    // Nothing is ever written here, and the parent keeps the write end open, so the child's read
    // blocks and holds the save halfway.
    int never[2];
    QCOMPARE(::pipe(written), 0);
    QCOMPARE(::pipe(never), 0);
    const auto closePipes = qScopeGuard([&] {
        for (const int fd : { written[0], written[1], never[0], never[1] })
            ::close(fd);
    });

    // The child ends with _exit so that it never returns into the test runner or runs its exit
    // handlers.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // As a program starts, not with the test runner's own handlers.
        for (const int each : { SIGTERM, SIGINT, SIGHUP })
            ::signal(each, SIG_DFL);
        if (!unnamed && !hideProcessFiles())
            ::_exit(CannotPrepare);
        // The writer returns only after the parent's signal; if the read ever succeeded, the save
        // would go on and the child would exit 0.
        report::saveFile(path, [&](QIODevice &file) {
            report::writeAll(file, QByteArray(MiB, 'x'));
            char byte = 'w';
            char answer = 0;
            return ::write(written[1], &byte, 1) == 1 && ::read(never[0], &answer, 1) == 1;
        });
        ::_exit(0);
    }
    const bool reachedTheMiddle = waitForByte(written[0]);
    // SIGKILL is sent when the child never reached the middle, so waitpid below cannot hang.
    if (reachedTheMiddle)
        ::kill(child, signal);
    else
        ::kill(child, SIGKILL);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Checked before reachedTheMiddle, because a child that could not prepare exits before ever
    // signalling.
    if (WIFEXITED(status) && WEXITSTATUS(status) == CannotPrepare)
        QSKIP("Only an administrator can give a process a /proc of its own");
    QVERIFY(reachedTheMiddle);

    // The child died of the row's own signal rather than catching it and exiting.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), signal);
    // Only the old report is left in the directory, with its old bytes.
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("子网划分结果.txt") });
    QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
}

void TestSaveFileLinux::fileSizeLimitFailsTheSave_data()
{
    QTest::addColumn<bool>("refuseNew");
    QTest::addColumn<std::optional<SaveError>>("error");

    // On the new-file path the 2 MiB write fails past the 1 MiB limit and the old file survives.
    QTest::newRow("a new file past the limit: the old one is kept") << false << std::optional(SaveError::FileTooLarge);
    QTest::newRow("in place, in a directory that refuses new files")
        << true << std::optional(SaveError::CannotWriteInPlace);
}

// As under `ulimit -f 1024`: the write past the limit fails instead of ending the program.
void TestSaveFileLinux::fileSizeLimitFailsTheSave()
{
    QFETCH(bool, refuseNew);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    const auto restore = qScopeGuard([&dir] { allowNewFiles(dir.path()); });
    if (refuseNew && !refuseNewFiles(dir.path()))
        QSKIP("This file system lets this user create files in any directory, so the fallback cannot be reached");
    rlimit previous {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const rlimit limited { rlim_t(MiB), previous.rlim_max };
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is stored and compared only after the limit is restored, so a failed comparison
    // cannot return with the limit still in force.
    const std::optional<SaveError> saved = saveBytes(path, QByteArray(2 * MiB, 'x'));
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &previous), 0);

    QCOMPARE(saved, error);
    // In place, the old bytes may already be partly overwritten, so only the absence of leftovers
    // is checked.
    if (!refuseNew)
        QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("子网划分结果.txt") });
}

void TestSaveFileLinux::fullFileSystemSaysWhatRanOut_data()
{
    QTest::addColumn<QByteArray>("options"); // of the tmpfs
    QTest::addColumn<bool>("takeInodes");
    QTest::addColumn<std::optional<SaveError>>("error");

    QTest::newRow("no free inodes: no new file can be made")
        << QByteArray("size=1m,nr_inodes=8") << true << std::optional(SaveError::NoFreeEntries);
    QTest::newRow("no free blocks: the new file cannot be written")
        << QByteArray("size=64k") << false << std::optional(SaveError::CannotWrite);
}

void TestSaveFileLinux::fullFileSystemSaysWhatRanOut()
{
    QFETCH(QByteArray, options);
    QFETCH(bool, takeInodes);
    QFETCH(std::optional<SaveError>, error);

    QTemporaryDir dir;
    // Declared after dir, so it is unmounted before QTemporaryDir deletes the folder it covers.
    const SmallFileSystem disk(dir.path(), options);
    if (!disk.isMounted())
        QSKIP("Only an administrator can mount a file system");
    const QString path = dir.filePath(QStringLiteral("子网划分结果.txt"));
    QVERIFY(writeFile(path, "previous report\r\n"));
    if (takeInodes)
        QVERIFY(takeEveryInode(QFile::encodeName(dir.path())) > 0);
    // The fillers are in this list, so the later comparison shows that the failed save left no
    // file of its own.
    const QStringList before = entries(dir.path());

    QCOMPARE(saveBytes(path, QByteArray(MiB, 'x')), error);
    QCOMPARE(readFile(path), QByteArray("previous report\r\n"));
    QCOMPARE(entries(dir.path()), before);
}

QTEST_GUILESS_MAIN(TestSaveFileLinux)
#include "tst_savefile_linux.moc"
