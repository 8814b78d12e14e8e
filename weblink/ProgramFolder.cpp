#include "weblink/ProgramFolder.h"

#include "weblink/FolderPath.h"

#include <QByteArrayList>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray ProgramFolder::path()
{
    QByteArray executable = linkedExecutable();
    if (executable.isEmpty())
        executable = mappedExecutable();
    if (!executable.startsWith('/'))
        return {};
    const QByteArray folder = executable.left(executable.lastIndexOf('/') + 1);
    // Neither answer is sure to name this file today: the link keeps the name
    // the file had on a disk since detached, and the map's escaping cannot
    // always be undone. Either counts only where the file it names is this
    // very executable.
    if (!isThisExecutable(folder, executable.mid(folder.size())))
        return {};
    return folder;
}

bool ProgramFolder::isInstalledCopy()
{
    const QByteArray installed(TUMBLEBOX_INSTALLED_PROGRAM);
    const qsizetype slash = installed.lastIndexOf('/');
    return isThisExecutable(installed.left(slash + 1), installed.mid(slash + 1));
}

QByteArray ProgramFolder::linkedExecutable()
{
    // The name as bytes; decoded to text, a name that is not UTF-8 would come
    // back as another folder's.
    QByteArray link(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", link.data(), size_t(link.size()));
    if (length <= 0 || length >= link.size())
        return {};
    link.truncate(length);
    return link;
}

QByteArray ProgramFolder::mappedExecutable()
{
    QByteArray maps;
    const int file = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    char buffer[65536];
    for (ssize_t got; file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0;)
        maps.append(buffer, got);
    if (file >= 0)
        ::close(file);

    // The line whose range holds this very code: "start-end perms offset device inode path".
    const auto here = reinterpret_cast<quintptr>(&ProgramFolder::mappedExecutable);
    for (const QByteArray &line : maps.split('\n')) {
        const QByteArrayList fields = line.split(' ');
        const QByteArrayList range = fields.value(0).split('-');
        bool startOk = false;
        bool endOk = false;
        const quintptr start = range.value(0).toULongLong(&startOk, 16);
        const quintptr end = range.value(1).toULongLong(&endOk, 16);
        if (!startOk || !endOk || here < start || here >= end)
            continue;
        // After the five fields and the padding comes the path, to the line's end.
        qsizetype at = 0;
        for (int field = 0; field < 5 && at >= 0; ++field)
            at = line.indexOf(' ', at) + 1;
        while (at > 0 && at < line.size() && line.at(at) == ' ')
            ++at;
        return at > 0 ? line.mid(at).replace("\\012", "\n") : QByteArray();
    }
    return {};
}

bool ProgramFolder::isThisExecutable(const QByteArray &folder, const QByteArray &name)
{
    // stat on /proc/self/exe reaches the running file itself, wherever it now
    // lies; the name found must lead to that same file, not through a link.
    struct stat self = {};
    struct stat found = {};
    const int fd = FolderPath::open(folder);
    const bool same = fd >= 0 && ::stat("/proc/self/exe", &self) == 0
                      && ::fstatat(fd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0
                      && self.st_dev == found.st_dev && self.st_ino == found.st_ino;
    if (fd >= 0)
        ::close(fd);
    return same;
}
