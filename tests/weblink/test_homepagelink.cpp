// The logo's link: the redirect page on disk, what the desktop is asked to
// open, and the failures the user sees.
#include "TmpfsMount.h"

#include "app/ErrorBox.h"
#include "app/TumbleboxApp.h"
#include "ui/HandlerGuard.h"
#include "weblink/HomePageLink.h"
#include "weblink/Unit2.h"

#include <QDesktopServices>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <optional>

#include <unistd.h>

namespace {

// Stands in for the desktop's opener: Qt hands it every file URL it is asked to open.
class OpenRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList files;
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url)
    {
        urls << url;
        files << url.toLocalFile();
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
    while (filler.write(block) == block.size()) {
    }
    return true;
}

enum class Fault { FolderInPagesPlace, ReadOnlyFolder, FullDisk, FolderRemoved };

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
    // gone on to the next event.
    bool clickInLoop(const QString &folder)
    {
        bool carriedOn = false;
        QTimer::singleShot(0, this, [this, folder] {
            HandlerGuard::run([this, folder] { return HomePageLink::follow(&m_owner, folder); });
        });
        QTimer::singleShot(0, this, [&carriedOn] { carriedOn = true; });
        return QTest::qWaitFor([&carriedOn] { return carriedOn; });
    }

private slots:
    void init()
    {
        m_form2 = new TForm2;
        Form2 = m_form2;
        m_opened.urls.clear();
        m_opened.files.clear();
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
            QCOMPARE(HomePageLink::follow(&m_owner, folder), QString());

        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(readFile(page).size(), 64 + HomePageUrl.size());
        QCOMPARE(m_opened.files, QStringList(clicks, page));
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

        QCOMPARE(HomePageLink::follow(&m_owner, folder), QString());

        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
        const QUrl asked = m_opened.urls.value(0);
        QVERIFY(asked.isLocalFile() && !asked.hasQuery() && !asked.hasFragment());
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
        QVERIFY(QDir().mkpath(folder));

        std::optional<TmpfsMount> disk;
        // So the temporary folder can be removed after a read-only run as a plain user.
        auto writableAgain = qScopeGuard([&folder] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        switch (fault) {
        case Fault::FolderInPagesPlace:
            QVERIFY(QDir().mkpath(page));
            QVERIFY(writeFile(page + QStringLiteral("/kept.txt"), "kept"));
            break;
        case Fault::ReadOnlyFolder:
            if (::geteuid() != 0) {
                QVERIFY(writeFile(page, olderPage));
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

        const QString message = cannotCreate ? QStringLiteral("Cannot create file %1.").arg(page)
                                             : QStringLiteral("Stream write error.");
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

        QCOMPARE(HomePageLink::follow(&m_owner, folder), QString());

        QCOMPARE(snapshot(elsewhere), untouched);
        QVERIFY(!QFileInfo(page).isSymLink());
        QCOMPARE(readFile(page), expectedPage());
        QCOMPARE(m_opened.files, QStringList{page});
    }
};

int main(int argc, char *argv[])
{
    // Before Qt starts a thread: a process with more than one may not unshare.
    TmpfsMount::enterPrivateNamespace();
    TumbleboxApp app(argc, argv);
    TestHomePageLink test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_homepagelink.moc"
