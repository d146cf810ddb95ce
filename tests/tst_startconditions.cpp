// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself started as a careless or hostile shell starts it: standard descriptors
// closed or a pipe nobody reads, a display that accepts and never answers, a umask that
// takes the owner's rights, a file-size limit. The main window has appeared once the support
// files, written right after it is shown, are all there.

#include "resources/texts.h"
#include "startup/supportfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

using Startup::SupportFileTable;

namespace {

constexpr int Generous = 60000; // ms; a loaded machine with the sanitizers starts slowly
// A child that could not set up what its row needs.
constexpr int CannotPrepare = 77;

const QByteArray NoDisplay = "qingshu: 青枢需要图形桌面，但无法打开显示器。/ qingshu needs a graphical desktop, "
                             "but no display could be opened.\n";

// How the child is started, set up between fork and exec.
enum class Start {
    Plainly,
    StandardErrorClosed,
    AllStandardDescriptorsClosed,
    StandardErrorToAPipeNobodyReads,
    UnderUmask0277WithATmpOfItsOwn,
    UnderFileSizeLimit,
};

constexpr qint64 FileSizeLimit = 64 * 1024;

// Whether the support files the window's start writes are there, as many as fit under limit.
bool supportFilesWritten(const QString &directory, qint64 limit)
{
    for (const auto &file : SupportFileTable) {
        const QFileInfo written(QDir(directory).filePath(file.fileName.toString()));
        if (file.size <= limit && written.size() != file.size)
            return false;
    }
    return true;
}

// A TCP port on 127.0.0.1 that takes connections into its queue and never answers them: an X
// display number whose server greets no one.
class SilentDisplay {
public:
    SilentDisplay()
    {
        for (int display = 391; display < 500 && m_socket < 0; ++display) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(quint16(6000 + display));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 && ::listen(fd, 8) == 0) {
                m_socket = fd;
                m_display = display;
            } else {
                ::close(fd);
            }
        }
    }
    ~SilentDisplay()
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    bool isListening() const { return m_socket >= 0; }
    QString name() const { return QStringLiteral("127.0.0.1:%1").arg(m_display); }

private:
    int m_socket = -1;
    int m_display = 0;
};

} // namespace

class TestStartConditions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void windowAppearsWhateverTheDescriptors_data();
    void windowAppearsWhateverTheDescriptors();
    void silentDisplayIsGivenUpWithinABound();
    void supportFolderIsMadeForItsFilesWhateverTheUmask_data();
    void supportFolderIsMadeForItsFilesWhateverTheUmask();
    void fileSizeLimitAtStartEndsNothing();

private:
    QProcessEnvironment environment(const QByteArray &platform) const;
    void start(Start how, const QProcessEnvironment &environment);
    // Waits for the support files under limit, then ends the program; whether they came.
    bool windowAppeared(const QString &directory, qint64 limit = std::numeric_limits<qint64>::max());

    QProcess m_xServer;
    QString m_display;
    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<QTemporaryDir> m_privateTmp;
    QProcess m_program;
};

void TestStartConditions::initTestCase()
{
    // An X server of the test's own, if there is one to start: its number comes on a pipe.
    m_xServer.start(QStringLiteral("Xvfb"),
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
            QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24") });
    if (m_xServer.waitForStarted(Generous) && m_xServer.waitForReadyRead(Generous))
        m_display = u':' + QString::fromLatin1(m_xServer.readLine().trimmed());
}

void TestStartConditions::cleanupTestCase()
{
    m_xServer.terminate();
    m_xServer.waitForFinished(Generous);
}

void TestStartConditions::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
}

void TestStartConditions::cleanup()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(Generous);
    }
    m_privateTmp.reset();
    m_temp.reset();
}

QProcessEnvironment TestStartConditions::environment(const QByteArray &platform) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "LANGUAGE" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("TMPDIR"), m_temp->path());
    environment.insert(QStringLiteral("HOME"), m_temp->path());
    return environment;
}

void TestStartConditions::start(Start how, const QProcessEnvironment &environment)
{
    const QByteArray privateTmp = m_privateTmp ? QFile::encodeName(m_privateTmp->path()) : QByteArray();
    // A build under /tmp (a checkout there) stays in reach of the program when /tmp is
    // replaced: its top folder is bound at the same place inside the replacement.
    QByteArray buildTop;
    QByteArray buildTopInside;
    const QStringList programPath = QStringLiteral(QINGSHU_PROGRAM).split(u'/', Qt::SkipEmptyParts);
    if (!privateTmp.isEmpty() && programPath.size() > 2 && programPath.first() == QLatin1String("tmp")) {
        buildTop = QFile::encodeName(QStringLiteral("/tmp/") + programPath.at(1));
        buildTopInside = privateTmp + '/' + QFile::encodeName(programPath.at(1));
        QDir().mkpath(QFile::decodeName(buildTopInside));
    }
    m_program.setProcessEnvironment(environment);
    m_program.setWorkingDirectory(m_temp->path());
    m_program.setChildProcessModifier([how, privateTmp, buildTop, buildTopInside] {
        // As a shell leaves them, not as the test runner has them.
        for (const int signal : { SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGXFSZ })
            ::signal(signal, SIG_DFL);
        switch (how) {
        case Start::Plainly:
            break;
        case Start::StandardErrorClosed:
            ::close(STDERR_FILENO);
            break;
        case Start::AllStandardDescriptorsClosed:
            for (const int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
                ::close(fd);
            break;
        case Start::StandardErrorToAPipeNobodyReads: {
            int ends[2];
            if (::pipe(ends) != 0 || ::dup2(ends[1], STDERR_FILENO) < 0)
                ::_exit(CannotPrepare);
            ::close(ends[0]);
            ::close(ends[1]);
            break;
        }
        case Start::UnderUmask0277WithATmpOfItsOwn:
            // /tmp is the test's folder, in a mount namespace of the child's own.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || (!buildTop.isEmpty()
                    && ::mount(buildTop.constData(), buildTopInside.constData(), nullptr, MS_BIND, nullptr) != 0)
                || ::mount(privateTmp.constData(), "/tmp", nullptr, MS_BIND | MS_REC, nullptr) != 0)
                ::_exit(CannotPrepare);
            ::umask(0277);
            break;
        case Start::UnderFileSizeLimit: {
            const rlimit limit { rlim_t(FileSizeLimit), rlim_t(FileSizeLimit) };
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(CannotPrepare);
            break;
        }
        }
    });
    m_program.start(QStringLiteral(QINGSHU_PROGRAM), {});
}

bool TestStartConditions::windowAppeared(const QString &directory, qint64 limit)
{
    (void)QTest::qWaitFor(
        [&] { return supportFilesWritten(directory, limit) || m_program.state() == QProcess::NotRunning; }, Generous);
    const bool appeared = supportFilesWritten(directory, limit) && m_program.state() == QProcess::Running;
    m_program.terminate();
    m_program.waitForFinished(Generous);
    return appeared;
}

void TestStartConditions::windowAppearsWhateverTheDescriptors_data()
{
    QTest::addColumn<Start>("how");
    QTest::addColumn<QByteArray>("platform");

    // Without XDG_RUNTIME_DIR Qt warns at start; the X connection must not be where it writes.
    QTest::newRow("standard error closed, on an X display") << Start::StandardErrorClosed << QByteArray("xcb");
    QTest::newRow("all three closed, on an X display") << Start::AllStandardDescriptorsClosed << QByteArray("xcb");
    QTest::newRow("standard error a pipe nobody reads, on an X display")
        << Start::StandardErrorToAPipeNobodyReads << QByteArray("xcb");
    QTest::newRow("standard error a pipe nobody reads, headless")
        << Start::StandardErrorToAPipeNobodyReads << QByteArray("offscreen");
}

void TestStartConditions::windowAppearsWhateverTheDescriptors()
{
    QFETCH(Start, how);
    QFETCH(QByteArray, platform);
    QProcessEnvironment variables = environment(platform);
    if (platform == "xcb") {
        if (m_display.isEmpty())
            QSKIP("No X server (Xvfb) to start");
        variables.insert(QStringLiteral("DISPLAY"), m_display);
    }
    // Qt's plugin messages: diagnostics written for certain.
    variables.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    start(how, variables);

    QVERIFY2(windowAppeared(m_temp->path()), "the main window did not appear, or the program ended");
}

// Connected, the program waits for the server's greeting at most Startup::DisplayAnswerBound,
// then says in its one line that it needs a graphical desktop.
void TestStartConditions::silentDisplayIsGivenUpWithinABound()
{
    const SilentDisplay display;
    if (!display.isListening())
        QSKIP("No free port for a display on 127.0.0.1");
    QProcessEnvironment variables = environment("xcb");
    variables.insert(QStringLiteral("DISPLAY"), display.name());
    start(Start::Plainly, variables);

    QVERIFY(m_program.waitForFinished(Generous));
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 1);
    QCOMPARE(m_program.readAllStandardError(), NoDisplay);
    QCOMPARE(m_program.readAllStandardOutput(), QByteArray());
}

void TestStartConditions::supportFolderIsMadeForItsFilesWhateverTheUmask_data()
{
    QTest::addColumn<bool>("narrowFolderThere");
    QTest::newRow("no folder yet") << false;
    QTest::newRow("a folder of ours left 0500 by an earlier start") << true;
}

// With neither TMPDIR nor XDG_RUNTIME_DIR the files go to /tmp/qingshu-<uid>; here /tmp is a
// folder of the test's.
void TestStartConditions::supportFolderIsMadeForItsFilesWhateverTheUmask()
{
    QFETCH(bool, narrowFolderThere);
    m_privateTmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_privateTmp->isValid());
    const QString folder = m_privateTmp->filePath(QStringLiteral("qingshu-%1").arg(::geteuid()));
    if (narrowFolderThere) {
        QVERIFY(QDir().mkdir(folder));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    }
    QProcessEnvironment variables = environment("offscreen");
    variables.remove(QStringLiteral("TMPDIR"));
    start(Start::UnderUmask0277WithATmpOfItsOwn, variables);

    const bool appeared = windowAppeared(folder);
    if (m_program.exitStatus() == QProcess::NormalExit && m_program.exitCode() == CannotPrepare)
        QSKIP("Only an administrator can give a process a /tmp of its own");
    QVERIFY2(appeared, "the support files did not arrive");
    struct stat status { };
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0700));
    for (const auto &file : SupportFileTable) {
        QCOMPARE(::stat(QFile::encodeName(QDir(folder).filePath(file.fileName.toString())).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
    }
}

// As under `ulimit -f 64`: the files the limit lets through are written, the window stays,
// and no hidden half-written file is left in the temporary directory.
void TestStartConditions::fileSizeLimitAtStartEndsNothing()
{
    start(Start::UnderFileSizeLimit, environment("offscreen"));

    QVERIFY2(windowAppeared(m_temp->path(), FileSizeLimit), "the program ended or the files did not arrive");
    QStringList fitting;
    for (const auto &file : SupportFileTable) {
        if (file.size <= FileSizeLimit)
            fitting.append(file.fileName.toString());
    }
    fitting.sort(Qt::CaseInsensitive);
    QStringList found = QDir(m_temp->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    found.sort(Qt::CaseInsensitive);
    QCOMPARE(found, fitting);
}

QTEST_GUILESS_MAIN(TestStartConditions)
#include "tst_startconditions.moc"
