// The .deb installed on this machine, its program run as a plain user: the
// logo's page goes into the user's own data folder and nothing into the
// program's, which the package owns; every other copy writes beside itself.
#include "ProgramRun.h"
#include "XClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ProgramRun;

constexpr const char *Package = "tumblebox";
// Held while the package is on the machine, so that builds side by side take turns.
constexpr const char *LockFile = "/run/lock/tumblebox-package-test.lock";
// There while the package this test installed is on the machine: a run that
// died before purging it leaves the mark, and the next run purges first.
constexpr const char *InstalledMark = "/run/lock/tumblebox-package-test.installed";

int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    p.setProcessEnvironment(environment);
    p.start(program, arguments);
    const bool done = p.waitForFinished(280000);
    if (output)
        *output = p.readAll();
    return done && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// apt waits for a dpkg lock that another install on the machine holds.
bool apt(QStringList arguments, QByteArray *output)
{
    arguments.prepend(QStringLiteral("DPkg::Lock::Timeout=240"));
    arguments.prepend(QStringLiteral("-o"));
    return run(QStringLiteral("apt-get"), arguments, output) == 0;
}

bool isInstalled()
{
    QByteArray status;
    run(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), Package}, &status);
    return status.contains("install ok installed");
}

// Each name in the folder, hidden ones too.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A folder's names and its change times: a file made and removed again moves them too.
QString state(const QString &folder)
{
    struct stat info
    {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1 mtime %2.%3 ctime %4.%5")
        .arg(entries(folder).join(QLatin1Char(' ')))
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}

// A run of one program in its own temporary folder, with the recording
// opener, a home and a data folder of its own.
struct Run
{
    QTemporaryDir base;
    QString fakeBin = base.path() + QStringLiteral("/fakebin/");
    QString record = fakeBin + QStringLiteral("opened");
    QString elsewhere = base.path() + QStringLiteral("/elsewhere");
    QString home = base.path() + QStringLiteral("/home");
    QString dataHome = base.path() + QStringLiteral("/data");
    QString boxTexts = base.path() + QStringLiteral("/boxes");
    QProcessEnvironment environment;
    XClient tumblebox;

    bool prepare()
    {
        if (!base.isValid() || !makeRecordingOpener(fakeBin) || !QDir().mkpath(home)
            || !prepareRun(base.path(), fakeBin, elsewhere, &environment))
            return false;
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        // Where the user can read it, as the build folder may not be.
        const QString preload = base.path() + QStringLiteral("/box_texts.so");
        if (!QFile::copy(QStringLiteral(BOX_TEXTS), preload))
            return false;
        environment.insert(QStringLiteral("LD_PRELOAD"), preload);
        environment.insert(QStringLiteral("TUMBLEBOX_BOX_TEXTS"), boxTexts);
        // A sanitized program wants its runtime first, before any preloaded library.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                                   + QStringLiteral(":verify_asan_link_order=0"));
        return true;
    }
    bool launch(const QString &program, bool asUser)
    {
        if (asUser && !shareRunWithUser(base.path(), &environment))
            return false;
        return tumblebox.launch(asUser ? QStringLiteral("setpriv") : program,
                                asUser ? runAsUser(program) : QStringList(), environment, elsewhere);
    }
    // Clicks the logo and waits until the desktop is asked to open something or the error box shows.
    void clickLogo()
    {
        ProgramRun::clickLogo(tumblebox);
        [[maybe_unused]] const bool answered
            = QTest::qWaitFor([this] { return readFile(record).endsWith('\n') || boxes() > 0; }, 20000);
    }
    int boxes() { return dialogsShown(tumblebox.process().processId()); }
    // The texts of the message boxes the program made, one a line.
    QString boxesMade() const { return QString::fromUtf8(readFile(boxTexts)); }
    // The one path the desktop was asked to open; empty unless exactly one.
    QString opened() const
    {
        const QByteArrayList asked = readFile(record).split('\n');
        return asked.size() == 2 ? QUrl::fromEncoded(asked.first()).toLocalFile() : QString();
    }
};

enum class DataHome { Set, Unset, Relative };

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

Q_DECLARE_METATYPE(DataHome)

class TestInstalledLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("Installing the package on this machine needs root");
        if (!QFileInfo(QFileInfo(QLatin1String(LockFile)).path()).isDir())
            QSKIP("The machine-wide lock between package tests needs /run/lock, which this machine lacks");
        m_lock = ::open(LockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        QVERIFY(m_lock >= 0);
        QCOMPARE(::flock(m_lock, LOCK_EX), 0);
        QByteArray said;
        if (QFile::exists(QLatin1String(InstalledMark))) {
            QVERIFY2(apt({QStringLiteral("purge"), QStringLiteral("-y"), Package}, &said), said.constData());
            QVERIFY(QFile::remove(QLatin1String(InstalledMark)));
        }
        if (isInstalled())
            QSKIP("A tumblebox package is installed on this machine already, which the test would replace");

        QVERIFY(m_work.isValid());
        QVERIFY2(run(QStringLiteral(TUMBLEBOX_CPACK),
                     {QStringLiteral("--config"), QStringLiteral(TUMBLEBOX_CPACK_CONFIG), QStringLiteral("-B"),
                      m_work.path()},
                     &said)
                     == 0,
                 said.constData());
        const QStringList debs = QDir(m_work.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        QFile mark{QLatin1String(InstalledMark)};
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.close();
        m_installed = true;
        QVERIFY2(apt({QStringLiteral("install"), QStringLiteral("-y"), QStringLiteral("--no-install-recommends"),
                      m_work.filePath(debs.first())},
                     &said),
                 said.constData());

        QByteArray listed;
        QCOMPARE(run(QStringLiteral("dpkg"), {QStringLiteral("-L"), Package}, &listed), 0);
        for (const QByteArray &line : listed.split('\n')) {
            const QFileInfo file(QString::fromLocal8Bit(line));
            if (!file.isFile())
                continue;
            m_shipped << file.filePath();
            if (file.fileName() == QLatin1String("tumblebox") && file.isExecutable())
                m_program = file.filePath();
        }
        QVERIFY2(!m_program.isEmpty(), listed.constData());
        m_programFolder = QFileInfo(m_program).path();
        m_programFolderBefore = state(m_programFolder);
    }

    void cleanupTestCase()
    {
        if (!m_installed)
            return;
        QByteArray said;
        QVERIFY2(apt({QStringLiteral("purge"), QStringLiteral("-y"), Package}, &said), said.constData());
        QVERIFY(QFile::remove(QLatin1String(InstalledMark)));
        QVERIFY(!isInstalled());
        for (const QString &file : std::as_const(m_shipped))
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    }

    // The installed program's page lands in the data folder of whoever runs
    // it, which is made when missing, and goes from there to the desktop. Root
    // could write the program's folder, and does not either.
    void installedCopyWritesIntoTheUsersDataFolder_data()
    {
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<DataHome>("dataHome");
        QTest::newRow("a user with XDG_DATA_HOME set, ending in slashes") << true << DataHome::Set;
        QTest::newRow("a user without XDG_DATA_HOME: ~/.local/share, made as well") << true << DataHome::Unset;
        QTest::newRow("a user whose XDG_DATA_HOME is relative, which counts as none") << true << DataHome::Relative;
        QTest::newRow("root, who may write the program's folder, XDG_DATA_HOME set") << false << DataHome::Set;
    }
    void installedCopyWritesIntoTheUsersDataFolder()
    {
        QFETCH(bool, asUser);
        QFETCH(DataHome, dataHome);
        Run run;
        QVERIFY(run.prepare());
        QString expectedHome = run.home + QStringLiteral("/.local/share");
        switch (dataHome) {
        case DataHome::Set:
            QVERIFY(QDir().mkpath(run.dataHome));
            run.environment.insert(QStringLiteral("XDG_DATA_HOME"), run.dataHome + QStringLiteral("//"));
            expectedHome = run.dataHome;
            break;
        case DataHome::Unset:
            run.environment.remove(QStringLiteral("XDG_DATA_HOME"));
            break;
        case DataHome::Relative:
            // Taken from the working folder it would land beside the run.
            QVERIFY(QDir().mkpath(run.elsewhere + QStringLiteral("/data")));
            run.environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
            break;
        }
        QVERIFY2(run.launch(m_program, asUser), "no window of the installed program showed");
        run.clickLogo();

        QCOMPARE(run.boxes(), 0);
        QCOMPARE(run.boxesMade(), QString());
        const QString folder = expectedHome + QStringLiteral("/tumblebox");
        const QString page = folder + QStringLiteral("/home.htm");
        QCOMPARE(run.opened(), page);
        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(entries(folder), QStringList{QStringLiteral("home.htm")});
        QCOMPARE(QFileInfo(folder).ownerId(), asUser ? UserId : 0);
        QCOMPARE(state(m_programFolder), m_programFolderBefore);
        QCOMPARE(entries(run.elsewhere),
                 dataHome == DataHome::Relative ? QStringList{QStringLiteral("data")} : QStringList());
        QCOMPARE(entries(run.elsewhere + QStringLiteral("/data")), QStringList());
        QCOMPARE(run.tumblebox.process().state(), QProcess::Running);
    }

    // Where the user may not write their own data folder, the error box names
    // the page there; nothing is opened and nothing lands anywhere else.
    void installedCopyNamesTheDataFolderItCannotWrite_data()
    {
        QTest::addColumn<bool>("pageThere");
        QTest::newRow("the data folder read-only, holding an older page the user may not write") << true;
        QTest::newRow("a read-only XDG_DATA_HOME with no folder of ours in it yet") << false;
    }
    void installedCopyNamesTheDataFolderItCannotWrite()
    {
        QFETCH(bool, pageThere);
        Run run;
        QVERIFY(run.prepare());
        const QString folder = run.dataHome + QStringLiteral("/tumblebox");
        const QString page = folder + QStringLiteral("/home.htm");
        QVERIFY(QDir().mkpath(pageThere ? folder : run.dataHome));
        const QByteArray olderPage = "<HTML>an older page</HTML>\r\n";
        if (pageThere) {
            QFile older(page);
            QVERIFY(older.open(QIODevice::WriteOnly) && older.write(olderPage) == olderPage.size());
        }
        QVERIFY(shareRunWithUser(run.base.path(), &run.environment));
        if (pageThere)
            QVERIFY(setMode(page, 0444) && setMode(folder, 0555));
        else
            QVERIFY(setMode(run.dataHome, 0555));
        QVERIFY2(run.launch(m_program, true), "no window of the installed program showed");
        const QString dataBefore = state(run.dataHome) + state(folder);
        run.clickLogo();

        QCOMPARE(run.boxes(), 1);
        QCOMPARE(run.boxesMade(), QStringLiteral("Cannot create file %1.\n").arg(page));
        QCOMPARE(readFile(run.record), QByteArray());
        QCOMPARE(state(run.dataHome) + state(folder), dataBefore);
        QCOMPARE(readFile(page), pageThere ? olderPage : QByteArray());
        QCOMPARE(state(m_programFolder), m_programFolderBefore);
        QCOMPARE(run.tumblebox.process().state(), QProcess::Running);
    }

    // Only the package's own copy, where the package put it, writes into the
    // user's folder. A copy anywhere else keeps writing beside itself, and one
    // in a folder it may not write names that folder.
    void otherCopiesWriteBesideThemselves_data()
    {
        QTest::addColumn<bool>("installedBytes");
        QTest::addColumn<bool>("folderWritable");
        QTest::newRow("the built program in a read-only folder") << false << false;
        QTest::newRow("the installed program copied into the user's own folder") << true << true;
    }
    void otherCopiesWriteBesideThemselves()
    {
        QFETCH(bool, installedBytes);
        QFETCH(bool, folderWritable);
        Run run;
        QVERIFY(run.prepare());
        QVERIFY(QDir().mkpath(run.dataHome));
        const QString folder = run.base.path() + QStringLiteral("/portable");
        const QString program = folder + QStringLiteral("/tumblebox");
        const QString page = folder + QStringLiteral("/home.htm");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(installedBytes ? m_program : QStringLiteral(TUMBLEBOX_EXE), program));
        QVERIFY(setMode(program, 0755));
        QVERIFY(shareRunWithUser(run.base.path(), &run.environment));
        if (!folderWritable)
            QVERIFY(setMode(folder, 0555));
        QVERIFY2(run.launch(program, true), "no window of the copy showed");
        run.clickLogo();

        if (folderWritable) {
            QCOMPARE(run.boxes(), 0);
            QCOMPARE(run.boxesMade(), QString());
            QCOMPARE(run.opened(), page);
            QCOMPARE(readFile(page), expectedPage());
        } else {
            QCOMPARE(run.boxes(), 1);
            QCOMPARE(run.boxesMade(), QStringLiteral("Cannot create file %1.\n").arg(page));
            QCOMPARE(readFile(run.record), QByteArray());
            QVERIFY(!QFile::exists(page));
        }
        QCOMPARE(entries(run.dataHome), QStringList());
        QCOMPARE(state(m_programFolder), m_programFolderBefore);
        QCOMPARE(run.tumblebox.process().state(), QProcess::Running);
    }

private:
    int m_lock = -1;
    QTemporaryDir m_work;
    bool m_installed = false;
    QStringList m_shipped;
    QString m_program;
    QString m_programFolder;
    QString m_programFolderBefore;
};

QTEST_GUILESS_MAIN(TestInstalledLink)

#include "test_installed_link.moc"
