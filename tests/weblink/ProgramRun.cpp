/*
 * Prepares runs of the real program on an X display and reads back what they did. A test places a
 * copy and the recording opener, then has prepareRun build the environment. For a run as the plain
 * user, shareRunWithUser comes after these, since it edits that environment and changes the owner
 * of just what already lies under the base folder. Nothing is kept between calls, and failures
 * come back as false or as empty bytes.
 */
#include "ProgramRun.h"
#include "XClient.h"

#include "layout/WindowLayout.h"
#include "weblink/HomePageLink.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <unistd.h>

namespace ProgramRun {

QByteArray expectedPage()
{
    // Only the URL is taken from the program; the markup and its CRLF line ends are spelled out
    // here, so a change in either shows.
    return QByteArray("<HTML>\r\n<META HTTP-EQUIV=\"refresh\" content=\"1; URL=") + HomePageLink::HomePageUrl
           + "\">\r\n</HTML>\r\n";
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString xdotool(const QStringList &arguments)
{
    return XClient::xdotool(arguments);
}

int dialogsShown(qint64 pid)
{
    int dialogs = 0;
    // One id comes per line; skipping empty parts drops the piece after the last newline, so no
    // match counts as 0.
    const QStringList ids = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                     QString::number(pid)})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &id : ids) {
        QProcess info;
        info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        info.waitForFinished();
        const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
        const bool framed = text.contains(QRegularExpression(QStringLiteral("Override Redirect State:\\s+no")));
        // The \b keeps a side of, say, 460 from matching 4600. Both sides must match, so a box
        // merely as wide as the main window still counts.
        const bool main
            = text.contains(QRegularExpression(QStringLiteral("Width:\\s+%1\\b").arg(WindowLayout::BackgroundSide)))
              && text.contains(
                  QRegularExpression(QStringLiteral("Height:\\s+%1\\b").arg(WindowLayout::BackgroundSide)));
        dialogs += framed && !main;
    }
    return dialogs;
}

bool placeCopy(const QString &path, bool othersMayRun)
{
    // Gives mode 0700, or 0705 where others may run it.
    QFileDevice::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    if (othersMayRun)
        permissions |= QFile::ReadOther | QFile::ExeOther;
    // QFile::copy does not overwrite, so a file already at path makes this false.
    return QDir().mkpath(QFileInfo(path).path()) && QFile::copy(QStringLiteral(TUMBLEBOX_EXE), path)
           && QFile::setPermissions(path, permissions);
}

bool makeRecordingOpener(const QString &fakeBin)
{
    // The name is appended directly, so fakeBin must end in a slash: "/x/bin" would give
    // "/x/binxdg-open".
    QFile opener(fakeBin + QStringLiteral("xdg-open"));
    return QDir().mkpath(fakeBin) && opener.open(QIODevice::WriteOnly)
           && opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/opened\"\n") > 0
           && opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool prepareRun(const QString &base, const QString &fakeBin, const QString &elsewhere, QProcessEnvironment *environment)
{
    const QString runtime = base + QStringLiteral("/runtime");
    if (!QDir().mkpath(elsewhere) || !QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    *environment = QProcessEnvironment::systemEnvironment();
    // The old PATH stays behind fakeBin because the opener's script still needs dirname from it.
    environment->insert(QStringLiteral("PATH"),
                        fakeBin + QLatin1Char(':') + environment->value(QStringLiteral("PATH")));
    environment->insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // xdotool and xwininfo see only X windows.
    environment->insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return true;
}

void clickLogo(const XClient &tumblebox)
{
    const QPoint logo = tumblebox.geometry().topLeft() + WindowLayout::LogoRect.center();
    xdotool({QStringLiteral("mousemove"), QString::number(logo.x()), QString::number(logo.y()), QStringLiteral("click"),
             QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

QStringList runAsUser(const QString &program)
{
    // Clearing the groups drops root's supplementary ones, and "--" ends setpriv's own options
    // before the program's name.
    return {QStringLiteral("--reuid=%1").arg(UserId), QStringLiteral("--regid=%1").arg(UserGroup),
            QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
}

bool shareRunWithUser(const QString &base, QProcessEnvironment *environment)
{
    const QString cookie = environment->value(QStringLiteral("XAUTHORITY"));
    if (!cookie.isEmpty()) {
        const QString copy = base + QStringLiteral("/Xauthority");
        // Copied before the walk below, which then hands the copy over too.
        if (!QFile::copy(cookie, copy))
            return false;
        environment->insert(QStringLiteral("XAUTHORITY"), copy);
    }
    // The iterator yields only what is inside base, so base itself is done first.
    bool given = ::chown(QFile::encodeName(base).constData(), UserId, UserGroup) == 0;
    QDirIterator it(base, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        given = ::lchown(QFile::encodeName(it.next()).constData(), UserId, UserGroup) == 0 && given;
    return given;
}

} // namespace ProgramRun
