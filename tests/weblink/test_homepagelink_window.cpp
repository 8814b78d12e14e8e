// The running program under X: a real click on the logo writes the page next
// to the executable and asks the desktop's opener, here a fake xdg-open; at
// the installed program's path, into the user's own data folder instead.
#include "ProgramRun.h"
#include "StopProcess.h"
#include "TmpfsMount.h"
#include "XClient.h"

#include "layout/WindowLayout.h"
#include "weblink/HomePageLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace ProgramRun;

// Folder names are bytes to the kernel, and a path may be deeper than any one
// call takes, so these walk a folder at a time from an open folder.
class Folder
{
public:
    Folder(int parent, const QByteArray &name, bool create)
    {
        if (create)
            ::mkdirat(parent, name.constData(), 0755);
        m_fd = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    ~Folder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    int fd() const { return m_fd; }

    bool write(const char *name, const QByteArray &bytes, mode_t mode) const
    {
        const int file = ::openat(m_fd, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        const bool whole = file >= 0 && ::write(file, bytes.constData(), bytes.size()) == bytes.size();
        return ::close(file) == 0 && whole;
    }
    QByteArray read(const char *name) const
    {
        QByteArray bytes;
        const int file = ::openat(m_fd, name, O_RDONLY | O_CLOEXEC);
        char buffer[4096];
        for (ssize_t got; file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        if (file >= 0)
            ::close(file);
        return bytes;
    }
    QByteArrayList entries() const
    {
        QByteArrayList names;
        DIR *list = ::fdopendir(::dup(m_fd));
        // The copy shares the folder's read position with every earlier listing.
        if (list)
            ::rewinddir(list);
        while (const dirent *entry = list ? ::readdir(list) : nullptr)
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << entry->d_name;
        if (list)
            ::closedir(list);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Empties the folder, however deep, for names no path can reach.
    void clear() const
    {
        for (const QByteArray &name : entries()) {
            if (::unlinkat(m_fd, name.constData(), 0) == 0)
                continue;
            Folder(m_fd, name, false).clear();
            ::unlinkat(m_fd, name.constData(), AT_REMOVEDIR);
        }
    }

private:
    int m_fd = -1;
};

// The page in the root folder, where a program that loses its folder writes it.
QByteArray rootPage()
{
    return readFile(QStringLiteral("/home.htm"));
}

// Each name in the folder, hidden ones too, with its bytes.
QByteArrayList contents(const Folder &folder)
{
    QByteArrayList files;
    for (const QByteArray &name : folder.entries())
        files << name + " = " + folder.read(name.constData()).toPercentEncoding();
    return files;
}

enum class Loss { DiskDetached, FolderCovered };

// What lies at the installed program's path.
enum class AtInstalledPath { TheCopy, LinkToABuild };

mode_t modeOf(const QString &path)
{
    struct stat info
    {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

} // namespace

Q_DECLARE_METATYPE(AtInstalledPath)

class TestHomePageLinkWindow : public QObject
{
    Q_OBJECT

private slots:
    // The page's bytes are the same whatever language the program speaks.
    void clickOnTheLogoOpensThePageBesideTheProgram_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("no language set") << QString();
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
        QTest::newRow("Japanese") << QStringLiteral("ja_JP.UTF-8");
        QTest::newRow("Russian") << QStringLiteral("ru_RU.UTF-8");
    }

    void clickOnTheLogoOpensThePageBesideTheProgram()
    {
        QFETCH(QString, language);
        QTemporaryDir base;
        QVERIFY(base.isValid());

        // Qt's desktop services start the first xdg-open on PATH; its folder has no spaces.
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        const QString record = fakeBin + QStringLiteral("opened");
        QVERIFY(makeRecordingOpener(fakeBin));

        // The page lands beside the executable, so the program runs from a copy
        // in an odd folder whose page path is far longer than 79 characters.
        const QString folder
            = base.path() + QStringLiteral("/Tumble box \u00e9 100% #1 in a folder with a name long enough to matter/");
        const QString page = folder + QStringLiteral("home.htm");
        QVERIFY(page.size() > 79);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("tumblebox");
        QVERIFY(placeCopy(program));

        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QProcessEnvironment environment;
        QVERIFY(prepareRun(base.path(), fakeBin, elsewhere, &environment));
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANG"), language);
        XClient tumblebox;
        QVERIFY2(tumblebox.launch(program, {}, environment, elsewhere),
                 "no window of the program showed (is the art built in?)");
        const QRect window = tumblebox.geometry();

        const QPoint logo = window.topLeft() + WindowLayout::LogoRect.center();
        // No --sync: it waits for the pointer to move, forever when it already
        // sits there; the server handles the move before the click anyway.
        xdotool({QStringLiteral("mousemove"), QString::number(logo.x()), QString::number(logo.y()),
                 QStringLiteral("click"), QStringLiteral("1")});

        QTRY_VERIFY_WITH_TIMEOUT(readFile(record).endsWith('\n'), 20000);
        const QList<QByteArray> asked = readFile(record).split('\n');
        QCOMPARE(asked.size(), 2); // one request, then the final line end
        QCOMPARE(QUrl::fromEncoded(asked.first()).toLocalFile(), page);
        QCOMPARE(readFile(page), expectedPage());
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/home.htm")));
        QCOMPARE(tumblebox.process().state(), QProcess::Running);
    }

    // The program's folder as the kernel names it: bytes that are not UTF-8,
    // or more of them than any path a call takes. The page lands there and
    // its full path goes to the opener, even where no browser could open a
    // path that long.
    void pageStaysInTheProgramsFolder_data()
    {
        QTest::addColumn<QByteArrayList>("parts");
        QTest::newRow("a folder name that is not UTF-8, beside its U+FFFD look-alike") << QByteArrayList{"bad\xff\xfe"};
        QTest::newRow("a folder deeper than PATH_MAX") << QByteArrayList(20, QByteArray(250, 'd'));
    }
    void pageStaysInTheProgramsFolder()
    {
        QFETCH(QByteArrayList, parts);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        QVERIFY(makeRecordingOpener(fakeBin));
        const QString record = fakeBin + QStringLiteral("opened");

        // The look-alike is where a name decoded to text and encoded again leads.
        const Folder top(AT_FDCWD, QFile::encodeName(base.path()), false);
        auto emptied = qScopeGuard([&top] { top.clear(); });
        const Folder lookAlike(top.fd(), "bad\xef\xbf\xbd\xef\xbf\xbd", true);
        QVERIFY(lookAlike.write("tumblebox", "not the program", 0755));
        std::vector<std::unique_ptr<Folder>> chain;
        QByteArray folderPath = QFile::encodeName(base.path()) + '/';
        for (const QByteArray &part : std::as_const(parts)) {
            chain.push_back(std::make_unique<Folder>(chain.empty() ? top.fd() : chain.back()->fd(), part, true));
            QVERIFY(chain.back()->fd() >= 0);
            folderPath += part + '/';
        }
        const Folder &folder = *chain.back();
        QVERIFY(folder.write("tumblebox", readFile(QStringLiteral(TUMBLEBOX_EXE)), 0755));
        const QByteArray rootPageBefore = rootPage();
        const bool rootPageExisted = QFile::exists(QStringLiteral("/home.htm"));
        auto clearRoot = qScopeGuard([rootPageExisted] {
            if (!rootPageExisted)
                QFile::remove(QStringLiteral("/home.htm")); // left by a program that lost its folder
        });

        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QProcessEnvironment environment;
        QVERIFY(prepareRun(base.path(), fakeBin, elsewhere, &environment));
        // Started through the open folder: neither name can be given as one path.
        const int reach = ::dup(folder.fd());
        QVERIFY(reach >= 0);
        auto closeReach = qScopeGuard([reach] { ::close(reach); });
        XClient tumblebox;
        QVERIFY2(tumblebox.launch(QStringLiteral("/proc/self/fd/%1/tumblebox").arg(reach), {}, environment, elsewhere),
                 "no window of the program showed (is the art built in?)");
        const QRect window = tumblebox.geometry();
        const QPoint logo = window.topLeft() + WindowLayout::LogoRect.center();
        // Off again at once, so the logo's balloon has no time to show.
        xdotool({QStringLiteral("mousemove"), QString::number(logo.x()), QString::number(logo.y()),
                 QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("0"),
                 QStringLiteral("0")});

        // Either the desktop is asked to open something or the error box shows.
        const auto boxesShown = [&tumblebox] { return dialogsShown(tumblebox.process().processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(readFile(record).endsWith('\n') || boxesShown() > 0, 20000);
        QCOMPARE(boxesShown(), 0);
        const QByteArrayList asked = readFile(record).split('\n');
        QCOMPARE(asked.size(), 2); // one request, then the final line end
        QVERIFY2(asked.first().startsWith("file:///"), asked.first().constData());
        QCOMPARE(QByteArray::fromPercentEncoding(asked.first().mid(7)), folderPath + "home.htm");
        QCOMPARE(folder.read("home.htm"), expectedPage());
        QCOMPARE(folder.entries(), QByteArrayList({"home.htm", "tumblebox"}));
        QCOMPARE(lookAlike.entries(), QByteArrayList{"tumblebox"});
        QCOMPARE(QFile::exists(QStringLiteral("/home.htm")), rootPageExisted);
        QCOMPARE(rootPage(), rootPageBefore);
        QCOMPARE(tumblebox.process().state(), QProcess::Running);
    }

    // After umount -l the kernel names the running program by its path inside
    // the detached disk, as if from the root folder; a tmpfs mounted over its
    // folder leaves the right path naming an empty folder. Either way nothing
    // on that path is the program, so its folder is unknown: the error box
    // shows, no page is written anywhere and nothing is opened.
    void lostFolderOpensNothing_data()
    {
        QTest::addColumn<Loss>("loss");
        QTest::addColumn<QString>("within");
        QTest::addColumn<bool>("asUser");
        QTest::newRow("root's program at the top of a disk detached with umount -l")
            << Loss::DiskDetached << QString() << false;
        QTest::newRow("a user's program in the tmp folder of a detached disk")
            << Loss::DiskDetached << QStringLiteral("tmp/") << true;
        QTest::newRow("a tmpfs mounted over the program's folder") << Loss::FolderCovered << QString() << false;
    }
    void lostFolderOpensNothing()
    {
        QFETCH(Loss, loss);
        QFETCH(QString, within);
        QFETCH(bool, asUser);
        if (!TmpfsMount::inPrivateNamespace())
            QSKIP("Mounting a disk under the program needs root");
        QTemporaryDir base;
        QVERIFY(base.isValid());
        QVERIFY(QFile::setPermissions(base.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        QVERIFY(makeRecordingOpener(fakeBin));
        const QString record = fakeBin + QStringLiteral("opened");

        const QString disk = base.path() + QStringLiteral("/disk/");
        QVERIFY(QDir().mkpath(disk));
        std::optional<TmpfsMount> diskMount;
        if (loss == Loss::DiskDetached) {
            diskMount.emplace(disk, "1g");
            QVERIFY2(diskMount->isMounted(), qPrintable(diskMount->error()));
        }
        const QString folder = disk + within;
        QVERIFY(QDir().mkpath(folder));
        if (!within.isEmpty())
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
        const QString program = folder + QStringLiteral("tumblebox");
        QVERIFY(placeCopy(program, true));
        // Where the page lands when the path is trusted: the covering tmpfs,
        // or the program's place on the disk taken from the root folder.
        const QString misplaced
            = (loss == Loss::FolderCovered ? folder : QStringLiteral("/") + within) + QStringLiteral("home.htm");
        const bool misplacedExisted = QFile::exists(misplaced);
        const QByteArray misplacedBefore = readFile(misplaced);
        auto clearMisplaced = qScopeGuard([misplacedExisted, misplaced] {
            if (!misplacedExisted)
                QFile::remove(misplaced);
        });

        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QProcessEnvironment environment;
        QVERIFY(prepareRun(base.path(), fakeBin, elsewhere, &environment));
        if (asUser)
            QVERIFY(shareRunWithUser(base.path(), &environment));
        XClient tumblebox;
        QVERIFY2(tumblebox.launch(asUser ? QStringLiteral("setpriv") : program,
                                  asUser ? runAsUser(program) : QStringList(), environment, elsewhere),
                 "no window of the program showed (is the art built in?)");
        std::optional<TmpfsMount> cover;
        if (loss == Loss::DiskDetached) {
            QVERIFY2(diskMount->detach(), qPrintable(diskMount->error()));
        } else {
            cover.emplace(folder, "64k");
            QVERIFY2(cover->isMounted(), qPrintable(cover->error()));
        }
        clickLogo(tumblebox);

        const auto boxesShown = [&tumblebox] { return dialogsShown(tumblebox.process().processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(readFile(record).endsWith('\n') || boxesShown() > 0, 20000);
        QCOMPARE(readFile(record), QByteArray());
        QCOMPARE(boxesShown(), 1);
        QCOMPARE(QFile::exists(misplaced), misplacedExisted);
        QCOMPARE(readFile(misplaced), misplacedBefore);
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/home.htm")));
        QCOMPARE(tumblebox.process().state(), QProcess::Running);
    }

    // The package's copy at its installed path (a tmpfs over that folder
    // here), run as a plain user without XDG_DATA_HOME: its page goes to the
    // user's own folder, made private on the way; with a relative HOME, to the
    // account's home, never to a folder under the working folder. A build
    // that a symlink at that path leads to is no installed copy, and writes
    // beside itself.
    void theInstalledPath_data()
    {
        QTest::addColumn<AtInstalledPath>("there");
        QTest::addColumn<bool>("relativeHome");
        QTest::newRow("the copy there: ~/.local/share/tumblebox, made 0700 all the way")
            << AtInstalledPath::TheCopy << false;
        QTest::newRow("the copy there, HOME relative: the account's home, not the working folder's")
            << AtInstalledPath::TheCopy << true;
        QTest::newRow("a symlink there to a build: beside the build") << AtInstalledPath::LinkToABuild << false;
    }
    void theInstalledPath()
    {
        QFETCH(AtInstalledPath, there);
        QFETCH(bool, relativeHome);
        if (!TmpfsMount::inPrivateNamespace())
            QSKIP("Putting a program at the installed path needs root");
        const QString installed = QStringLiteral(TUMBLEBOX_INSTALLED_PROGRAM);
        const QString installedFolder = QFileInfo(installed).path();
        if (!QFileInfo(installedFolder).isDir())
            QSKIP("The installed program's folder is missing on this machine");
        const passwd *account = ::getpwuid(UserId);
        QVERIFY(account);
        const QString accountHome = QFile::decodeName(account->pw_dir);
        if (relativeHome && QFileInfo::exists(accountHome))
            QSKIP("The plain user's account has a home here, which the program would write into");

        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        QVERIFY(makeRecordingOpener(fakeBin));
        const QString record = fakeBin + QStringLiteral("opened");
        const QString home = base.path() + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(home));
        const QString build = base.path() + QStringLiteral("/build/tumblebox");
        QVERIFY(placeCopy(build));
        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QProcessEnvironment environment;
        QVERIFY(prepareRun(base.path(), fakeBin, elsewhere, &environment));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        // Taken from the working folder, a relative home would land here.
        const QString relative = QStringLiteral("home");
        QVERIFY(QDir().mkpath(elsewhere + QLatin1Char('/') + relative + QStringLiteral("/.local/share")));
        environment.insert(QStringLiteral("HOME"), relativeHome ? relative : home);
        // The error box's text, recorded by a library of the test's, copied where the user can read it.
        const QString preload = base.path() + QStringLiteral("/box_texts.so");
        const QString boxTexts = base.path() + QStringLiteral("/boxes");
        QVERIFY(QFile::copy(QStringLiteral(BOX_TEXTS), preload));
        environment.insert(QStringLiteral("LD_PRELOAD"), preload);
        environment.insert(QStringLiteral("TUMBLEBOX_BOX_TEXTS"), boxTexts);
        // A sanitized program wants its runtime first, before any preloaded library.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                                   + QStringLiteral(":verify_asan_link_order=0"));
        QVERIFY(shareRunWithUser(base.path(), &environment));

        TmpfsMount place(installedFolder, "64m");
        QVERIFY2(place.isMounted(), qPrintable(place.error()));
        if (there == AtInstalledPath::TheCopy) {
            QVERIFY(placeCopy(installed, true));
        } else {
            QVERIFY(QFile::link(build, installed));
        }
        // A umask that keeps nothing back, so only the program's own modes count.
        const mode_t umaskWas = ::umask(0);
        auto umaskBack = qScopeGuard([umaskWas] { ::umask(umaskWas); });
        XClient tumblebox;
        QVERIFY2(tumblebox.launch(QStringLiteral("setpriv"), runAsUser(installed), environment, elsewhere),
                 "no window of the program showed (is the art built in?)");
        clickLogo(tumblebox);

        const auto boxesShown = [&tumblebox] { return dialogsShown(tumblebox.process().processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(readFile(record).endsWith('\n') || boxesShown() > 0, 20000);
        const QStringList nothing;
        QCOMPARE(QDir(elsewhere + QLatin1Char('/') + relative + QStringLiteral("/.local/share"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 nothing);
        QVERIFY(!QFile::exists(elsewhere + QStringLiteral("/home.htm")));
        QCOMPARE(QDir(installedFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(installed).fileName()});
        if (relativeHome) {
            QCOMPARE(readFile(record), QByteArray());
            QCOMPARE(boxesShown(), 1);
            QCOMPARE(QString::fromUtf8(readFile(boxTexts)),
                     QStringLiteral("Cannot create file %1/.local/share/tumblebox/home.htm.\n").arg(accountHome));
            QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), nothing);
        } else if (there == AtInstalledPath::TheCopy) {
            const QString page = home + QStringLiteral("/.local/share/tumblebox/home.htm");
            QCOMPARE(boxesShown(), 0);
            QCOMPARE(QUrl::fromEncoded(readFile(record).trimmed()).toLocalFile(), page);
            QCOMPARE(readFile(page), expectedPage());
            for (const char *made : {"/.local", "/.local/share", "/.local/share/tumblebox"})
                QCOMPARE(QString::number(modeOf(home + QLatin1String(made)), 8), QStringLiteral("700"));
        } else {
            const QString page = QFileInfo(build).path() + QStringLiteral("/home.htm");
            QCOMPARE(boxesShown(), 0);
            QCOMPARE(QUrl::fromEncoded(readFile(record).trimmed()).toLocalFile(), page);
            QCOMPARE(readFile(page), expectedPage());
            QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), nothing);
        }
        QCOMPARE(tumblebox.process().state(), QProcess::Running);
    }

    // Past the file-size limit a write raises SIGXFSZ, which ends a program
    // that does not ignore it. The page is longer than the limit: the error
    // box shows, the older page stays as it was and no part-written file is
    // left, also where the temporary file has to have a name.
    void fileSizeLimitKeepsTheOlderPage_data()
    {
        QTest::addColumn<bool>("unnamedFiles");
        QTest::newRow("a file system with unnamed temporary files") << true;
        QTest::newRow("a file system without them, as vfat") << false;
    }
    void fileSizeLimitKeepsTheOlderPage()
    {
        QFETCH(bool, unnamedFiles);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        QVERIFY(makeRecordingOpener(fakeBin));
        const QString record = fakeBin + QStringLiteral("opened");
        const QString folder = base.path() + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/tumblebox");
        QVERIFY(placeCopy(program));
        const Folder programFolder(AT_FDCWD, QFile::encodeName(folder), false);
        QVERIFY(programFolder.write("home.htm", "<HTML>an older page</HTML>\r\n", 0644));
        const QByteArrayList before = contents(programFolder);
        constexpr int Limit = 50;
        QVERIFY(expectedPage().size() > Limit);

        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        QProcessEnvironment environment;
        QVERIFY(prepareRun(base.path(), fakeBin, elsewhere, &environment));
        XClient tumblebox;
        QVERIFY2(tumblebox.launch(QStringLiteral("prlimit"),
                                  {QStringLiteral("--fsize=%1").arg(Limit), QStringLiteral("--"), program}, environment,
                                  elsewhere),
                 "no window of the program showed (is the art built in?)");
        // strace refuses the unnamed file, as vfat does: the second call that
        // opens anything in the folder, after the older page's. It joins the
        // running program, so the window is found by the program's pid.
        QProcess strace;
        auto detached = qScopeGuard([&strace] { stopProcess(strace); });
        if (!unnamedFiles) {
            strace.start(QStringLiteral("strace"),
                         {QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-p"),
                          QString::number(tumblebox.process().processId()), QStringLiteral("-P"), folder,
                          QStringLiteral("-e"), QStringLiteral("trace=openat"), QStringLiteral("-e"),
                          QStringLiteral("inject=openat:error=EOPNOTSUPP:when=2")});
            QByteArray said;
            QTRY_VERIFY_WITH_TIMEOUT((said += strace.readAllStandardError()).contains(" attached")
                                         || strace.state() == QProcess::NotRunning,
                                     20000);
            if (!said.contains(" attached"))
                QSKIP(qPrintable(QStringLiteral("strace cannot trace the program here: ")
                                 + QString::fromLocal8Bit(said)));
        }
        clickLogo(tumblebox);

        const auto boxesShown = [&tumblebox] { return dialogsShown(tumblebox.process().processId()); };
        QTRY_VERIFY_WITH_TIMEOUT(readFile(record).endsWith('\n') || tumblebox.process().state() != QProcess::Running
                                     || boxesShown() > 0,
                                 20000);
        QCOMPARE(contents(programFolder), before);
        QVERIFY2(tumblebox.process().state() == QProcess::Running,
                 qPrintable(QStringLiteral("the program ended, %1 %2")
                                .arg(tumblebox.process().exitStatus() == QProcess::CrashExit ? "by signal" : "with",
                                     QString::number(tumblebox.process().exitCode()))));
        QCOMPARE(boxesShown(), 1);
        QCOMPARE(readFile(record), QByteArray());
    }
};

int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a process with more than one may not unshare.
    TmpfsMount::enterPrivateNamespace();
    QCoreApplication app(argc, argv);
    TestHomePageLinkWindow test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_homepagelink_window.moc"
