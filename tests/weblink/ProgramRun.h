#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class XClient;

// What the tests that run the real program and click its logo share: the page
// it should write, a desktop opener that records what it is asked, and a run
// away from the program's folder, maybe as a plain user.
namespace ProgramRun {

// The plain user that root runs the program as.
constexpr uid_t UserId = 65534;
constexpr gid_t UserGroup = 65534;

QByteArray expectedPage();
QByteArray readFile(const QString &path);
QString xdotool(const QStringList &arguments);

// The program's visible windows that a window manager would frame, besides
// the main window: its message boxes. Balloons are override-redirect.
int dialogsShown(qint64 pid);

// A copy of the program built here at path, its folder made; the plain user
// may run it where othersMayRun.
bool placeCopy(const QString &path, bool othersMayRun = false);

// A fake xdg-open first on PATH that appends each URL it gets to "opened" beside it.
bool makeRecordingOpener(const QString &fakeBin);

// A run of the program away from it: a working folder of its own, a private
// runtime folder, the recording opener first on PATH, and X11.
bool prepareRun(const QString &base, const QString &fakeBin, const QString &elsewhere,
                QProcessEnvironment *environment);

// Onto the logo, a click, and off again at once, so its balloon has no time to show.
void clickLogo(const XClient &tumblebox);

// setpriv's arguments that start the program as the plain user.
QStringList runAsUser(const QString &program);

// Hands the run's folders to the plain user, with a copy of the X server's
// cookie where it asks for one: root's own is private to root.
bool shareRunWithUser(const QString &base, QProcessEnvironment *environment);

} // namespace ProgramRun
