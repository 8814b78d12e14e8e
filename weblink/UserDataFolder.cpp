#include "weblink/UserDataFolder.h"

#include "weblink/FolderPath.h"

#include <pwd.h>
#include <unistd.h>

namespace {

// A relative path in these variables is no path at all, as the XDG base
// directory rules have it: it would depend on the working folder.
QByteArray absolute(const QByteArray &path)
{
    return path.startsWith('/') ? path : QByteArray();
}

QByteArray home()
{
    if (QByteArray fromEnvironment = absolute(qgetenv("HOME")); !fromEnvironment.isEmpty())
        return fromEnvironment;
    const passwd *user = ::getpwuid(::geteuid());
    return user ? absolute(user->pw_dir) : QByteArray();
}

} // namespace

QByteArray UserDataFolder::path()
{
    QByteArray dataHome = absolute(qgetenv("XDG_DATA_HOME"));
    if (dataHome.isEmpty()) {
        const QByteArray userHome = home();
        if (userHome.isEmpty())
            return {};
        dataHome = userHome + "/.local/share";
    }
    // "/data/" names the same folder as "/data"; the page's path shows one slash.
    while (dataHome.endsWith('/'))
        dataHome.chop(1);
    const QByteArray folder = dataHome + "/tumblebox/";
    // Made private, as the rules ask of a data folder made for the user. One
    // that cannot be made shows as the page's own error when it is written.
    FolderPath::make(folder, 0700);
    return folder;
}
