// The running program under X: a real click on the logo writes the page next
// to the executable and asks the desktop's opener, here a fake xdg-open.
#include "layout/WindowLayout.h"
#include "weblink/HomePageLink.h"

#include <QDir>
#include <QProcess>
#include <QRect>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {

constexpr QSize WindowSize{460, 460};

QByteArray expectedPage()
{
    return QByteArray("<HTML>\r\n<META HTTP-EQUIV=\"refresh\" content=\"1; URL=") + HomePageLink::HomePageUrl
           + "\">\r\n</HTML>\r\n";
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished();
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The program's visible top-level window of the main window's size, if it is up yet.
std::optional<QRect> mainWindow(qint64 pid)
{
    const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        QMap<QString, int> shell;
        for (const QString &line : xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id})
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            shell[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1).toInt();
        const QRect geometry(shell.value(QStringLiteral("X")), shell.value(QStringLiteral("Y")),
                             shell.value(QStringLiteral("WIDTH")), shell.value(QStringLiteral("HEIGHT")));
        if (geometry.size() == WindowSize)
            return geometry;
    }
    return std::nullopt;
}

} // namespace

class TestHomePageLinkWindow : public QObject
{
    Q_OBJECT

private slots:
    void clickOnTheLogoOpensThePageBesideTheProgram()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());

        // Qt's desktop services start the first xdg-open on PATH; its folder has no spaces.
        const QString fakeBin = base.path() + QStringLiteral("/fakebin/");
        const QString record = fakeBin + QStringLiteral("opened");
        QVERIFY(QDir().mkpath(fakeBin));
        QFile opener(fakeBin + QStringLiteral("xdg-open"));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/opened\"\n");
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // The page lands beside the executable, so the program runs from a copy
        // in an odd folder whose page path is far longer than 79 characters.
        const QString folder = base.path()
                               + QStringLiteral("/Tumble box \u00e9 100% #1 in a folder with a name long enough to matter/");
        const QString page = folder + QStringLiteral("home.htm");
        QVERIFY(page.size() > 79);
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("tumblebox");
        QVERIFY(QFile::copy(QStringLiteral(TUMBLEBOX_EXE), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QString elsewhere = base.path() + QStringLiteral("/elsewhere");
        const QString runtime = base.path() + QStringLiteral("/runtime");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(runtime));
        QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"), fakeBin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess tumblebox;
        tumblebox.setProcessEnvironment(environment);
        tumblebox.setWorkingDirectory(elsewhere);
        tumblebox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tumblebox.start(program, {});
        QVERIFY2(tumblebox.waitForStarted(), qPrintable(tumblebox.errorString()));
        auto stop = qScopeGuard([&tumblebox] {
            tumblebox.kill();
            tumblebox.waitForFinished();
        });

        std::optional<QRect> window;
        QTRY_VERIFY2_WITH_TIMEOUT((window = mainWindow(tumblebox.processId())).has_value(),
                                  "no 460 x 460 window of the program showed (is the art built in?)", 30000);

        const QPoint logo = window->topLeft() + WindowLayout::LogoRect.center();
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
        QCOMPARE(tumblebox.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestHomePageLinkWindow)

#include "test_homepagelink_window.moc"
