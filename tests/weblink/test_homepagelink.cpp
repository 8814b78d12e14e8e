// The logo's link: the redirect page on disk, what the desktop is asked to
// open, and the failures the user sees.
#include "TmpfsMount.h"

#include "app/ErrorBox.h"
#include "app/TumbleboxApp.h"
#include "ui/HandlerGuard.h"
#include "weblink/HomePageLink.h"
#include "weblink/PageFile.h"
#include "weblink/ProgramFolder.h"
#include "weblink/Unit2.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands in for the desktop's opener: Qt hands it every file URL it is asked to open.
// What SIGXFSZ does in this process now: the desktop's opener, and the
// browser it starts, inherit an ignored one.
bool fileSizeSignalIgnored()
{
    struct sigaction now
    {};
    ::sigaction(SIGXFSZ, nullptr, &now);
    return now.sa_handler == SIG_IGN;
}

class OpenRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList files;
    QList<QUrl> urls;
    int withFileSizeSignalIgnored = 0; // openings asked while SIGXFSZ was ignored

public slots:
    void open(const QUrl &url)
    {
        urls << url;
        files << url.toLocalFile();
        if (fileSizeSignalIgnored())
            ++withFileSizeSignalIgnored;
    }
};

const QByteArray HomePageUrl(HomePageLink::HomePageUrl);

QByteArray expectedPage()
{
    return "<HTML>\r\n<META HTTP-EQUIV=\"refresh\" content=\"1; URL=" + HomePageUrl + "\">\r\n</HTML>\r\n";
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A "program/" folder inside dir, which a plain user may reach; empty if it cannot be made.
QString folderOthersReach(const QTemporaryDir &dir)
{
    const QString folder = dir.path() + QStringLiteral("/program/");
    const bool made = dir.isValid()
                      && QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                               | QFile::ReadOther | QFile::ExeOther)
                      && QDir().mkpath(folder);
    return made ? folder : QString();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything under a folder, hidden entries included, with each file's bytes:
// equal snapshots mean nothing was added, removed or changed.
QStringList snapshot(const QString &folder)
{
    QStringList tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QString line = QDir(folder).relativeFilePath(entry.filePath()) + QStringLiteral(" = ");
        if (entry.isSymLink())
            line += QStringLiteral("link to ") + entry.symLinkTarget();
        else if (entry.isDir())
            line += QStringLiteral("folder");
        else
            line += QString::fromLatin1(readFile(entry.filePath()).toPercentEncoding());
        tree << line;
    }
    tree.sort();
    return tree;
}

// Writes until the disk refuses; true when it did refuse.
bool fillUp(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
    return true;
}

enum class Fault { FolderInPagesPlace, ReadOnlyFolder, FullDisk, FolderRemoved };
enum class Owner { Root, User };

// The user that root's tests act as: root may write whatever the mode bits say.
constexpr uid_t UserId = 65534;
constexpr gid_t UserGroup = 65534;

uid_t idOf(Owner owner)
{
    return owner == Owner::Root ? 0 : UserId;
}

// Acts as the plain user until destroyed. Only the effective ids change, so
// root takes its own back afterwards.
class AsUser
{
public:
    AsUser()
    {
        m_groups.resize(::getgroups(0, nullptr));
        m_groups.resize(std::max(0, ::getgroups(int(m_groups.size()), m_groups.data())));
        m_active = ::setgroups(0, nullptr) == 0 && ::setegid(UserGroup) == 0 && ::seteuid(UserId) == 0;
    }
    ~AsUser()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_groups.size(), m_groups.data()) != 0)
            std::abort(); // a test process stuck as another user would wreck every later test
    }
    bool isActive() const { return m_active; }

private:
    std::vector<gid_t> m_groups;
    bool m_active = false;
};

// The child's side of a run in a process of its own: one click of the link,
// with what the user sees and what the desktop is asked to open on stdout.
constexpr const char *ChildFolderVariable = "TUMBLEBOX_TEST_LINK_FOLDER";
// Comma-separated temporary names for the child to try first.
constexpr const char *ChildNamesVariable = "TUMBLEBOX_TEST_LINK_NAMES";
// A disk the child detaches (umount -l) before it clicks the link of its own folder.
constexpr const char *ChildDetachVariable = "TUMBLEBOX_TEST_LINK_DETACH";

int runLinkChild(int argc, char *argv[])
{
    TumbleboxApp app(argc, argv);
    TForm2 form2;
    Form2 = &form2;
    QWidget owner;
    OpenRecorder opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    ErrorBox::setPresenter([](const QString &text) {
        std::printf("shown %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    const QByteArray folder = qgetenv(ChildFolderVariable);
    QByteArrayList names = qgetenv(ChildNamesVariable).split(',');
    if (qEnvironmentVariableIsSet(ChildNamesVariable))
        PageFile::setNameSource([&names] { return names.isEmpty() ? QByteArray(".spare") : names.takeFirst(); });
    const QByteArray detached = qgetenv(ChildDetachVariable);
    if (!detached.isEmpty() && ::umount2(detached.constData(), MNT_DETACH) != 0)
        std::printf("could not detach %s\n", detached.constData());
    QTimer::singleShot(0, &app, [&owner, folder, detached] {
        HandlerGuard::run([&owner, folder, detached] {
            return detached.isEmpty() ? HomePageLink::follow(&owner, folder) : HomePageLink::follow(&owner);
        });
    });
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    for (const QUrl &url : std::as_const(opened.urls))
        std::printf("opened %s\n", url.toEncoded().constData());
    std::fflush(stdout);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ErrorBox::setPresenter(nullptr);
    PageFile::setNameSource(nullptr);
    Form2 = nullptr;
    return 0;
}

} // namespace

class TestHomePageLink : public QObject
{
    Q_OBJECT

private:
    QWidget m_owner; // stands in for the main window
    TForm2 *m_form2 = nullptr;
    OpenRecorder m_opened;
    QStringList m_shown;

    // Runs the link from the event loop, as the logo's click does, so a
    // failure travels to the application's error box; true once the loop has
    // gone on to the next event. With no folder, the program's own.
    bool clickInLoop(const std::optional<QByteArray> &folder)
    {
        bool carriedOn = false;
        QTimer::singleShot(0, this, [this, folder] {
            HandlerGuard::run([this, folder] {
                return folder ? HomePageLink::follow(&m_owner, *folder) : HomePageLink::follow(&m_owner);
            });
        });
        QTimer::singleShot(0, this, [&carriedOn] { carriedOn = true; });
        return QTest::qWaitFor([&carriedOn] { return carriedOn; });
    }
    bool clickInLoop(const QString &folder) { return clickInLoop(std::optional(QFile::encodeName(folder))); }

private slots:
    void init()
    {
        m_form2 = new TForm2;
        Form2 = m_form2;
        m_opened.urls.clear();
        m_opened.files.clear();
        m_opened.withFileSizeSignalIgnored = 0;
        // As a desktop starts the program: a SIGXFSZ left ignored by the page shows from here.
        struct sigaction byDefault
        {};
        byDefault.sa_handler = SIG_DFL;
        QCOMPARE(::sigaction(SIGXFSZ, &byDefault, nullptr), 0);
        m_shown.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
        ErrorBox::setPresenter([this](const QString &text) { m_shown << text; });
    }
    void cleanup()
    {
        ErrorBox::setPresenter(nullptr);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        Form2 = nullptr;
        delete m_form2;
        m_form2 = nullptr;
    }

    void homePageUrlIsSchemeAndHostOnly()
    {
        const QUrl url(QString::fromLatin1(HomePageUrl), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("http"));
        QVERIFY(!url.host().isEmpty());
        QVERIFY(url.userInfo().isEmpty() && url.port() == -1 && url.path().isEmpty() && !url.hasQuery()
                && !url.hasFragment());
        QCOMPARE(url.toEncoded(), HomePageUrl);
        // A reserved top-level name (RFC 2606), so the link can never lead to a real maker's site.
        const QString topLevel = url.host().section(QLatin1Char('.'), -1);
        QVERIFY2(QStringList({"example", "invalid", "test"}).contains(topLevel), qPrintable(url.host()));
    }

    void writesThePage_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<int>("clicks");
        QTest::newRow("into an empty folder") << QByteArray() << 1;
        QTest::newRow("over an older, longer home.htm") << QByteArray(300, 'x') << 1;
        QTest::newRow("twice over its own page") << QByteArray() << 2;
    }
    void writesThePage()
    {
        QFETCH(QByteArray, existing);
        QFETCH(int, clicks);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        const QString page = folder + QStringLiteral("home.htm");
        if (!existing.isNull())
            QVERIFY(writeFile(page, existing));

        for (int click = 0; click < clicks; ++click)
            QCOMPARE(HomePageLink::follow(&m_owner, QFile::encodeName(folder)), QString());

        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(readFile(page).size(), 64 + HomePageUrl.size());
        QCOMPARE(m_opened.files, QStringList(clicks, page));
        // Ignored only while the page was written: the opener, and the browser, get it as it was.
        QCOMPARE(m_opened.withFileSizeSignalIgnored, 0);
        QVERIFY(!fileSizeSignalIgnored());
        // The temporary file beside it is gone.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("home.htm")});
        // The page went through Form2's buffer, emptied of its stored line first.
        QCOMPARE(m_form2->WebSourceMemo()->toPlainText() + QLatin1Char('\n'),
                 QString::fromLatin1(expectedPage()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

    void oddFoldersReachTheOpenerWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces") << QStringLiteral("Tumble Box  Dice ");
        QTest::newRow("non-ASCII") << QStringLiteral("W\u00fcrfel \u00c6\u00d8\u00c5 \u30c0\u30a4\u30b9");
        QTest::newRow("percent signs") << QStringLiteral("100% dice %20%41");
        QTest::newRow("hash and question marks") << QStringLiteral("dice #5 ?roll=1");
        QTest::newRow("deeper than 79 characters")
            << QStringLiteral("a-folder-name-long-enough/to-push-the-page-path/well-past-seventy-nine-characters");
        QTest::newRow("all at once") << QStringLiteral("Sp\u00e9cial 50% #1 ?x/") + QString(90, QLatin1Char('d'));
    }
    void oddFoldersReachTheOpenerWhole()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/') + name + QLatin1Char('/');
        QVERIFY(QDir().mkpath(folder));
        const QString page = folder + QStringLiteral("home.htm");

        QCOMPARE(HomePageLink::follow(&m_owner, QFile::encodeName(folder)), QString());

        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
        const QUrl asked = m_opened.urls.value(0);
        QVERIFY(asked.isLocalFile() && !asked.hasQuery() && !asked.hasFragment());
    }

    // The folder's name is the file system's bytes, UTF-8 or not: the page is
    // written under exactly those bytes and the opener gets them back from its
    // URL. In the error box, bytes that are not UTF-8 show as U+FFFD.
    void folderNamedInBytes_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("a folder name that is not UTF-8") << true;
        QTest::newRow("such a folder, removed") << false;
    }
    void folderNamedInBytes()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray folder = QFile::encodeName(dir.path()) + "/bad\xff\xfe #%/";
        const QByteArray page = folder + "home.htm";
        if (exists)
            QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        auto removed = qScopeGuard([&] {
            ::unlink(page.constData());
            ::rmdir(folder.constData());
        });
        QVERIFY(clickInLoop(std::optional(folder)));

        if (!exists) {
            QCOMPARE(m_shown, QStringList{QStringLiteral("Cannot create file ") + dir.path()
                                          + QStringLiteral("/bad\ufffd\ufffd #%/home.htm.")});
            QVERIFY(m_opened.urls.isEmpty());
            return;
        }
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(QLatin1Char('\n'))));
        QFile written;
        const int fd = ::open(page.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0 && written.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), expectedPage());
        QCOMPARE(m_opened.urls.size(), 1);
        const QByteArray asked = m_opened.urls.first().toEncoded();
        QVERIFY2(asked.startsWith("file:///") && !asked.contains('#') && !asked.contains('?'), asked.constData());
        QCOMPARE(QByteArray::fromPercentEncoding(asked.mid(7)), page);
    }

    void desktopThatCannotOpenThePageIsNotReported()
    {
        // Offscreen has no opener at all, so Qt's own refusal is what the link meets.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());

        QVERIFY(clickInLoop(dir.path() + QLatin1Char('/')));

        QVERIFY(m_shown.isEmpty());
        QCOMPARE(readFile(dir.filePath(QStringLiteral("home.htm"))), expectedPage());
    }

    // Each fault shows its message, opens nothing, changes nothing on disk and
    // leaves the program able to write a page elsewhere.
    void faults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("cannotCreate");
        QTest::newRow("a folder named home.htm in the page's place") << Fault::FolderInPagesPlace << true;
        QTest::newRow("a read-only folder holding an older page") << Fault::ReadOnlyFolder << true;
        QTest::newRow("a program folder that was removed") << Fault::FolderRemoved << true;
        QTest::newRow("a full disk under an older page") << Fault::FullDisk << false;
    }
    void faults()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, cannotCreate);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/program/");
        const QString page = folder + QStringLiteral("home.htm");
        const QByteArray olderPage = "<HTML>an older page</HTML>\r\n";

        std::optional<TmpfsMount> disk;
        // So the temporary folder can be removed after a read-only run as a plain user.
        auto writableAgain = qScopeGuard(
            [&folder] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
        switch (fault) {
        case Fault::FolderInPagesPlace:
            QVERIFY(QDir().mkpath(page));
            QVERIFY(writeFile(page + QStringLiteral("/kept.txt"), "kept"));
            break;
        case Fault::ReadOnlyFolder:
            if (::geteuid() != 0) {
                // A page the user may write would be written in place.
                QVERIFY(writeFile(page, olderPage));
                QVERIFY(QFile::setPermissions(page, QFile::ReadOwner));
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
                break;
            }
            disk.emplace(folder, "64k");
            if (!disk->isMounted())
                QSKIP(qPrintable(QStringLiteral("Root writes anywhere, and a read-only mount is not possible here: ")
                                 + disk->error()));
            QVERIFY(writeFile(page, olderPage));
            QVERIFY2(disk->remountReadOnly(), qPrintable(disk->error()));
            break;
        case Fault::FolderRemoved:
            QVERIFY(QDir(folder).removeRecursively());
            break;
        case Fault::FullDisk:
            disk.emplace(folder, "16k");
            if (!disk->isMounted())
                QSKIP(qPrintable(QStringLiteral("A small full disk needs a tmpfs mount: ") + disk->error()));
            QVERIFY(writeFile(page, olderPage));
            QVERIFY(fillUp(folder + QStringLiteral("filler")));
            break;
        }
        const QStringList before = snapshot(folder);

        QVERIFY(clickInLoop(folder));

        const QString message
            = cannotCreate ? QStringLiteral("Cannot create file %1.").arg(page) : QStringLiteral("Stream write error.");
        QCOMPARE(m_shown, QStringList{message});
        QVERIFY(m_opened.files.isEmpty());
        QCOMPARE(snapshot(folder), before);

        const QString healthy = dir.path() + QStringLiteral("/healthy/");
        QVERIFY(QDir().mkpath(healthy));
        QVERIFY(clickInLoop(healthy));
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_opened.files, QStringList{healthy + QStringLiteral("home.htm")});
        QCOMPARE(readFile(healthy + QStringLiteral("home.htm")), expectedPage());
    }

    // An older home.htm is emptied and rewritten where the user may write it,
    // and refused where they may not, whatever the folder allows.
    void existingPage_data()
    {
        QTest::addColumn<bool>("asUser");
        QTest::addColumn<Owner>("fileOwner");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<Owner>("folderOwner");
        QTest::addColumn<bool>("written");
        QTest::newRow("the user's own read-only page in their folder")
            << true << Owner::User << 0444 << Owner::User << false;
        QTest::newRow("root's page in the user's folder") << true << Owner::Root << 0644 << Owner::User << false;
        QTest::newRow("a writable page in a folder the user may not write")
            << true << Owner::User << 0644 << Owner::Root << true;
        QTest::newRow("a private page keeps its mode") << false << Owner::Root << 0600 << Owner::Root << true;
        QTest::newRow("the user's page written by root keeps its owner and mode")
            << false << Owner::User << 0640 << Owner::User << true;
    }
    void existingPage()
    {
        QFETCH(bool, asUser);
        QFETCH(Owner, fileOwner);
        QFETCH(int, fileMode);
        QFETCH(Owner, folderOwner);
        QFETCH(bool, written);
        if (::geteuid() != 0)
            QSKIP("Setting owners and acting as another user needs root");
        QTemporaryDir dir;
        const QString folder = folderOthersReach(dir);
        QVERIFY(!folder.isEmpty());
        const QString page = folder + QStringLiteral("home.htm");
        const QByteArray olderPage = "<HTML>an older page</HTML>\r\n";
        QVERIFY(writeFile(page, olderPage));
        QCOMPARE(::chown(QFile::encodeName(page).constData(), idOf(fileOwner), idOf(fileOwner)), 0);
        QCOMPARE(::chmod(QFile::encodeName(page).constData(), mode_t(fileMode)), 0);
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), idOf(folderOwner), idOf(folderOwner)), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
        struct stat before
        {};
        QCOMPARE(::stat(QFile::encodeName(page).constData(), &before), 0);
        const QStringList tree = snapshot(folder);

        {
            std::optional<AsUser> user;
            if (asUser) {
                user.emplace();
                QVERIFY(user->isActive());
                if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) != 0)
                    QSKIP("The plain user cannot reach the temporary folder (a private TMPDIR?)");
            }
            QVERIFY(clickInLoop(folder));
        }

        struct stat after
        {};
        QCOMPARE(::stat(QFile::encodeName(page).constData(), &after), 0);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        if (!written) {
            QCOMPARE(m_shown, QStringList{QStringLiteral("Cannot create file %1.").arg(page)});
            QVERIFY(m_opened.files.isEmpty());
            QCOMPARE(snapshot(folder), tree);
            return;
        }
        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(QLatin1Char('\n'))));
        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("home.htm")});
    }

    // Written in place, a page longer than the file-size limit could only be
    // written in part, so the older page is kept whole.
    void fileSizeLimitOnAPageWrittenInPlace()
    {
        if (::geteuid() != 0)
            QSKIP("Setting owners and acting as another user needs root");
        QTemporaryDir dir;
        const QString folder = folderOthersReach(dir);
        QVERIFY(!folder.isEmpty());
        const QString page = folder + QStringLiteral("home.htm");
        QVERIFY(writeFile(page, "<HTML>an older page</HTML>\r\n"));
        QCOMPARE(::chown(QFile::encodeName(page).constData(), UserId, UserGroup), 0);
        const QStringList tree = snapshot(folder);
        struct rlimit limit
        {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        const struct rlimit shorter = {50, limit.rlim_max};
        QVERIFY(rlim_t(expectedPage().size()) > shorter.rlim_cur);

        {
            AsUser user;
            QVERIFY(user.isActive());
            if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), X_OK, AT_EACCESS) != 0)
                QSKIP("The plain user cannot reach the temporary folder (a private TMPDIR?)");
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &shorter), 0);
            const bool clicked = clickInLoop(folder);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            QVERIFY(clicked);
        }

        QCOMPARE(m_shown, QStringList{QStringLiteral("Stream write error.")});
        QVERIFY(m_opened.files.isEmpty());
        QCOMPARE(snapshot(folder), tree);
        QVERIFY2(!fileSizeSignalIgnored(), "SIGXFSZ is as it was once the page failed");
    }

    void temporaryNameAlreadyTakenIsPassedOver()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/');
        const QString page = folder + QStringLiteral("home.htm");
        QVERIFY(writeFile(folder + QStringLiteral(".taken"), "someone else's"));
        QByteArrayList names{".taken", ".fresh"};
        PageFile::setNameSource([&names] { return names.isEmpty() ? QByteArray(".spare") : names.takeFirst(); });
        auto randomAgain = qScopeGuard([] { PageFile::setNameSource(nullptr); });

        QVERIFY(clickInLoop(folder));

        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(QLatin1Char('\n'))));
        // Read from the open folder: the page's own path may be too long to open.
        const int folderFd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folderFd >= 0);
        QFile written;
        const int pageFd = ::openat(folderFd, "home.htm", O_RDONLY | O_CLOEXEC);
        ::close(folderFd);
        QVERIFY(pageFd >= 0 && written.open(pageFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
        QCOMPARE(snapshot(folder), QStringList({QStringLiteral(".taken = someone%20else%27s"),
                                                QStringLiteral("home.htm = ")
                                                    + QString::fromLatin1(expectedPage().toPercentEncoding())}));
    }

    // Folders whose page path fits within PATH_MAX, however little room is left.
    void longFolders_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("folder of 4078 characters") << 4078;
        QTest::newRow("folder of 4086 characters") << 4086;
        QTest::newRow("page path of exactly 4095 characters") << 4087;
        // The page is written and handed on; whether a browser can open a
        // path that long is its own affair.
        QTest::newRow("page path past PATH_MAX, folder within it") << 4090;
    }
    void longFolders()
    {
        QFETCH(int, length);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder = dir.path() + QLatin1Char('/');
        while (folder.size() < length) {
            const int room = length - int(folder.size()) - 1;
            // Never leave a last part too short to be a name of its own.
            const int part = room > 400 ? 200 : room > 200 ? room / 2 : room;
            folder += QString(part, QLatin1Char('d')) + QLatin1Char('/');
        }
        QCOMPARE(folder.size(), length);
        QVERIFY(QDir().mkpath(folder));
        const QString page = folder + QStringLiteral("home.htm");
        // Read and removed from the open folder: the page's own path may be too long to name.
        const int folderFd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folderFd >= 0);
        auto removed = qScopeGuard([folderFd] {
            ::unlinkat(folderFd, "home.htm", 0);
            ::close(folderFd);
        });

        QVERIFY(clickInLoop(folder));

        QVERIFY2(m_shown.isEmpty(), qPrintable(m_shown.join(QLatin1Char('\n'))));
        QFile written;
        const int pageFd = ::openat(folderFd, "home.htm", O_RDONLY | O_CLOEXEC);
        QVERIFY(pageFd >= 0 && written.open(pageFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        QCOMPARE(written.readAll(), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("home.htm")});
    }

    void unknownFolderIsNoFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString workingFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        auto back = qScopeGuard([&workingFolder] { QDir::setCurrent(workingFolder); });

        QVERIFY(clickInLoop(QString()));

        QCOMPARE(m_shown, QStringList{QStringLiteral("Cannot create file home.htm.")});
        QVERIFY(m_opened.files.isEmpty());
        QCOMPARE(snapshot(dir.path()), QStringList());
    }

    // The program's own folder, until another file system is mounted over it:
    // then no path names the program, so the page goes nowhere. Not even when
    // a file of the program's name lies on the disk over it: that file is not
    // the program.
    void coveredProgramFolderIsNoFolder_data()
    {
        QTest::addColumn<bool>("strayFile");
        QTest::newRow("an empty disk over the folder") << false;
        QTest::newRow("a file of the program's name on the disk over the folder") << true;
    }
    void coveredProgramFolderIsNoFolder()
    {
        QFETCH(bool, strayFile);
        const QString own = QCoreApplication::applicationDirPath();
        QCOMPARE(ProgramFolder::path(), QFile::encodeName(own) + '/');
        TmpfsMount cover(own, "64k");
        if (!cover.isMounted())
            QSKIP(qPrintable(QStringLiteral("Covering the program's folder needs a tmpfs mount: ") + cover.error()));
        QStringList before;
        if (strayFile) {
            const QString stray = QCoreApplication::applicationFilePath();
            QVERIFY(!QFile::exists(stray));
            QVERIFY(writeFile(stray, "not the program"));
            QVERIFY(QFile::setPermissions(stray, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            before = snapshot(own);
            QCOMPARE(before.size(), 1);
        }
        QCOMPARE(ProgramFolder::path(), QByteArray());

        QVERIFY(clickInLoop(std::nullopt));

        QCOMPARE(m_shown, QStringList{QStringLiteral("Cannot create file home.htm.")});
        QVERIFY(m_opened.files.isEmpty());
        QCOMPARE(snapshot(own), before);
    }

    // A program started from a disk that is then detached with umount -l:
    // the kernel names it by its path inside the detached disk, as if from
    // the root folder, where the page must not go.
    void detachedDiskIsNoFolder()
    {
        if (!TmpfsMount::inPrivateNamespace())
            QSKIP("Mounting a disk under the program needs root");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString disk = dir.path() + QStringLiteral("/disk");
        QVERIFY(QDir().mkpath(disk));
        TmpfsMount mount(disk, "1g");
        QVERIFY2(mount.isMounted(), qPrintable(mount.error()));
        const QString copy = disk + QStringLiteral("/test_homepagelink");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString misplaced = QStringLiteral("/home.htm");
        const bool misplacedExisted = QFile::exists(misplaced);
        const QByteArray misplacedBefore = readFile(misplaced);
        auto clearMisplaced = qScopeGuard([misplacedExisted, misplaced] {
            if (!misplacedExisted)
                QFile::remove(misplaced);
        });

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildDetachVariable), disk);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(copy, QStringList());
        QVERIFY(child.waitForFinished(120000));

        QCOMPARE(child.readAllStandardOutput(), QByteArray("shown Cannot create file home.htm.\n"));
        QCOMPARE(QFile::exists(misplaced), misplacedExisted);
        QCOMPARE(readFile(misplaced), misplacedBefore);
    }

    // Faults made by strace in a child that clicks the link once: the disk
    // takes the page but fails when it is flushed, the program dies right
    // then, or the folder's file system has no unnamed files (as vfat). Some
    // children run under a file-size limit shorter than the page. The
    // folder's name stands for it in the strace arguments and the output.
    // Without an older page, the first call that opens anything in the
    // folder is the one that makes the unnamed file.
    void injectedFaults_data()
    {
        QTest::addColumn<QStringList>("strace");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<bool>("olderPage");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("takenName");
        QTest::addColumn<int>("sizeLimit");
        const QStringList failedFlush{"-e", "trace=fsync", "-e", "inject=fsync:error=EIO:when=1"};
        const QStringList noUnnamedFiles{"-P",           "FOLDER", "-e",
                                         "trace=openat", "-e",     "inject=openat:error=EOPNOTSUPP:when=1"};
        QTest::newRow("the disk reports an error only at write-back")
            << failedFlush << false << true << QByteArray("shown Stream write error.\n") << false << QString() << 0;
        QTest::newRow("the program is killed before the page is in place")
            << QStringList{"-e", "trace=fsync", "-e", "inject=fsync:signal=SIGKILL:when=1"} << false << true
            << QByteArray() << false << QString() << 0;
        QTest::newRow("a file system without unnamed files")
            << noUnnamedFiles << false << false << QByteArray("opened file://FOLDER/home.htm\n") << true << QString()
            << 0;
        QTest::newRow("a taken temporary name on a file system without unnamed files")
            << noUnnamedFiles << false << false << QByteArray("opened file://FOLDER/home.htm\n") << true
            << QStringLiteral(".taken") << 0;
        QTest::newRow("a full disk without unnamed files")
            << noUnnamedFiles << true << false << QByteArray("shown Stream write error.\n") << false << QString() << 0;
        QTest::newRow("a file-size limit under an older page")
            << QStringList{"-e", "trace=none"} << false << true << QByteArray("shown Stream write error.\n") << false
            << QString() << 50;
        QTest::newRow("a file-size limit without unnamed files")
            << noUnnamedFiles << false << false << QByteArray("shown Stream write error.\n") << false << QString()
            << 50;
    }
    void injectedFaults()
    {
        QFETCH(QStringList, strace);
        QFETCH(bool, fullDisk);
        QFETCH(bool, olderPage);
        QFETCH(QByteArray, output);
        QFETCH(bool, replaced);
        QFETCH(QString, takenName);
        QFETCH(int, sizeLimit);
        QProcess probe;
        probe.start(QStringLiteral("strace"), {"-f", "-qq", "-o", "/dev/null", "true"});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            QSKIP("strace cannot trace processes here");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/program");
        QVERIFY(QDir().mkpath(folder));
        std::optional<TmpfsMount> disk;
        if (fullDisk) {
            disk.emplace(folder, "16k");
            if (!disk->isMounted())
                QSKIP(qPrintable(QStringLiteral("A small full disk needs a tmpfs mount: ") + disk->error()));
        }
        if (olderPage)
            QVERIFY(writeFile(folder + QStringLiteral("/home.htm"), "<HTML>an older page</HTML>\r\n"));
        if (fullDisk)
            QVERIFY(fillUp(folder + QStringLiteral("/filler")));
        if (!takenName.isEmpty())
            QVERIFY(writeFile(folder + QLatin1Char('/') + takenName, "someone else's"));
        const QStringList before = snapshot(folder);
        strace.replaceInStrings(QStringLiteral("FOLDER"), folder);
        output.replace("FOLDER", QFile::encodeName(folder).toPercentEncoding("/"));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(ChildFolderVariable), folder + QLatin1Char('/'));
        if (!takenName.isEmpty())
            environment.insert(QLatin1String(ChildNamesVariable), takenName + QStringLiteral(",.fresh"));
        // LeakSanitizer cannot run under ptrace; the same code runs leak-checked in-process.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList command = QStringList{"strace", "-f", "-qq", "-o", "/dev/null"} + strace
                              + QStringList{QCoreApplication::applicationFilePath()};
        if (sizeLimit > 0)
            command = QStringList{"prlimit", QStringLiteral("--fsize=%1").arg(sizeLimit), "--"} + command;
        child.start(command.takeFirst(), command);
        QVERIFY(child.waitForFinished(120000));

        QCOMPARE(child.readAllStandardOutput(), output);
        QStringList after = before;
        if (replaced) {
            after.removeIf([](const QString &line) { return line.startsWith(QLatin1String("home.htm = ")); });
            after << QStringLiteral("home.htm = ") + QString::fromLatin1(expectedPage().toPercentEncoding());
            after.sort();
        }
        QCOMPARE(snapshot(folder), after);
    }

    // A link named home.htm is replaced by the page itself: writing through it
    // would put the page, or an empty file, wherever the link points.
    void symlinkInThePagesPlace_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("link to a file elsewhere") << QStringLiteral("precious.htm");
        QTest::newRow("dangling link to a file elsewhere") << QStringLiteral("missing.htm");
        QTest::newRow("link to a folder elsewhere") << QStringLiteral("folder");
    }
    void symlinkInThePagesPlace()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/program/");
        const QString elsewhere = dir.path() + QStringLiteral("/elsewhere/");
        const QString page = folder + QStringLiteral("home.htm");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("folder")));
        QVERIFY(writeFile(elsewhere + QStringLiteral("precious.htm"), "precious"));
        QVERIFY(QFile::link(elsewhere + target, page));
        const QStringList untouched = snapshot(elsewhere);

        QCOMPARE(HomePageLink::follow(&m_owner, QFile::encodeName(folder)), QString());

        QCOMPARE(snapshot(elsewhere), untouched);
        QVERIFY(!QFileInfo(page).isSymLink());
        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
    }
};

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet(ChildFolderVariable) || qEnvironmentVariableIsSet(ChildDetachVariable))
        return runLinkChild(argc, argv);
    // Before Qt starts a thread: a process with more than one may not unshare.
    TmpfsMount::enterPrivateNamespace();
    TumbleboxApp app(argc, argv);
    TestHomePageLink test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_homepagelink.moc"
