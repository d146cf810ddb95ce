#include "startup/supportfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using Startup::SupportFileTable;

namespace {

QByteArray payload(int id)
{
    QFile resource(QStringLiteral(":/CUSTOM/%1").arg(id));
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList tableNames()
{
    QStringList names;
    for (const auto &row : SupportFileTable)
        names.append(row.fileName.toString());
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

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
    void noDirectoryWritesNothingIntoTheWorkingDirectory();

private:
    QString target(QStringView name) const { return m_dir->filePath(name.toString()); }
    // Every name in the directory, hidden ones too (a leftover partial file would be hidden).
    QStringList entries() const
    {
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void verifyWrittenExcept(QStringView skipped) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSupportFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSupportFiles::cleanup()
{
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TestSupportFiles::verifyWrittenExcept(QStringView skipped) const
{
    for (const auto &row : SupportFileTable) {
        if (row.fileName == skipped)
            continue;
        QVERIFY2(contents(target(row.fileName)) == payload(row.id), qPrintable(row.fileName.toString()));
    }
}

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

void TestSupportFiles::writesEveryFileAgainOnEveryStart()
{
    Startup::writeSupportFiles(m_dir->path());
    QCOMPARE(entries(), tableNames());
    verifyWrittenExcept({});

    Startup::writeSupportFiles(m_dir->path());
    QCOMPARE(entries(), tableNames());
    verifyWrittenExcept({});
}

void TestSupportFiles::replacesStaleFiles_data()
{
    QTest::addColumn<int>("staleSize");
    QTest::newRow("a longer stale file is cut to the payload") << 1386496 + 1000;
    QTest::newRow("a shorter stale file grows to the payload") << 10;
}

void TestSupportFiles::replacesStaleFiles()
{
    QFETCH(int, staleSize);
    QVERIFY(writeFile(target(u"msvbvm60.dll"), QByteArray(staleSize, 'x')));

    Startup::writeSupportFiles(m_dir->path());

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

void TestSupportFiles::replacesPlantedLinkWithoutFollowingIt()
{
    QFETCH(bool, victimExists);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    if (victimExists)
        QVERIFY(writeFile(victim, "keep me"));
    QVERIFY(QFile::link(victim, target(u"COMCAT.dll")));

    Startup::writeSupportFiles(m_dir->path());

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
    QVERIFY(QFile::setPermissions(target(u"COMCAT.dll"), QFile::ReadOwner));

    Startup::writeSupportFiles(m_dir->path());

    QCOMPARE(contents(target(u"COMCAT.dll")), QByteArray("old"));
    verifyWrittenExcept(u"COMCAT.dll");
    QCOMPARE(entries(), tableNames());
}

void TestSupportFiles::skipsTargetTakenByDirectory()
{
    // A name that no one can open as a file for writing, root included.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("COMCAT.dll/inside")));

    Startup::writeSupportFiles(m_dir->path());

    QVERIFY(QFileInfo(target(u"COMCAT.dll/inside")).isDir());
    verifyWrittenExcept(u"COMCAT.dll");
    QCOMPARE(entries(), tableNames());
}

void TestSupportFiles::unwritableDirectoryGetsNothing()
{
    if (runningAsRoot())
        QSKIP("root may write into any directory; a file in the directory's place covers the failure");
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));

    Startup::writeSupportFiles(m_dir->path());

    QCOMPARE(entries(), QStringList());
}

void TestSupportFiles::directoryThatIsAFileGetsNothing()
{
    const QString notADirectory = target(u"temp");
    QVERIFY(writeFile(notADirectory, "a file"));

    Startup::writeSupportFiles(notADirectory);

    QCOMPARE(entries(), QStringList { QStringLiteral("temp") });
    QCOMPARE(contents(notADirectory), QByteArray("a file"));
}

void TestSupportFiles::missingPayloadLeavesTargetAlone()
{
    QVERIFY(writeFile(target(u"other.dll"), "old"));
    QVERIFY(!Startup::extractSupportFile(120, u"CUSTOM", target(u"other.dll")));
    QVERIFY(!Startup::extractSupportFile(101, u"RCDATA", target(u"other.dll")));
    QCOMPARE(contents(target(u"other.dll")), QByteArray("old"));
    QCOMPARE(entries(), QStringList { QStringLiteral("other.dll") });
}

void TestSupportFiles::temporaryDirectoryIsAnExistingAbsoluteOneOrNone_data()
{
    QTest::addColumn<QByteArray>("variable"); // $TMPDIR, beneath the test's directory
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("an existing directory") << QByteArray("dir") << true << true;
    QTest::newRow("a missing directory") << QByteArray("missing") << true << false;
    QTest::newRow("a file") << QByteArray("file") << true << false;
    QTest::newRow("a relative path to an existing directory") << QByteArray("dir") << false << false;
    QTest::newRow("a path not valid as text") << QByteArray("\xff\xfe") << true << false;
}

void TestSupportFiles::temporaryDirectoryIsAnExistingAbsoluteOneOrNone()
{
    QFETCH(QByteArray, variable);
    QFETCH(bool, absolute);
    QFETCH(bool, accepted);
    const QByteArray base = QFile::encodeName(m_dir->path());
    QVERIFY(QDir().mkpath(target(u"dir")));
    QVERIFY(writeFile(target(u"file"), "a file"));
    // A directory whose name is no valid UTF-8: it exists, but not under any decoded name.
    QCOMPARE(::mkdir((base + "/\xff\xfe").constData(), 0700), 0);
    const QByteArray previousDirectory = QFile::encodeName(QDir::currentPath());
    const QByteArray previousVariable = qgetenv("TMPDIR");
    QVERIFY(QDir::setCurrent(m_dir->path()));
    qputenv("TMPDIR", absolute ? base + '/' + variable : variable);

    const QString directory = Startup::getTempDirectory();

    ::rmdir((base + "/\xff\xfe").constData());
    QDir::setCurrent(QFile::decodeName(previousDirectory));
    qputenv("TMPDIR", previousVariable);
    QCOMPARE(directory, accepted ? target(u"dir") : QString());
}

void TestSupportFiles::noDirectoryWritesNothingIntoTheWorkingDirectory()
{
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    Startup::writeSupportFiles(QString());
    Startup::writeSupportFiles(QStringLiteral("relative"));
    QDir::setCurrent(previous);
    QCOMPARE(entries(), QStringList());
}

QTEST_GUILESS_MAIN(TestSupportFiles)
#include "tst_supportfiles.moc"
