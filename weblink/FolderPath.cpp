/*
 * Opens or creates a folder, reporting failure through errno. The walks hold one descriptor at a
 * time and open each name relative to it, so no single call sees the whole path.
 */
#include "weblink/FolderPath.h"

#include <QByteArrayList>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int FolderPath::open(const QByteArray &path)
{
    constexpr int Flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (path.isEmpty()) {
        errno = ENOENT;
        return -1;
    }
    // PATH_MAX counts the terminating null, so a path of exactly that length must be walked.
    if (path.size() < PATH_MAX)
        return ::open(path.constData(), Flags);

    // Symlinks on the way are followed as the kernel would follow them.
    int folder = ::open(path.startsWith('/') ? "/" : ".", Flags);
    for (const QByteArray &name : path.split('/')) {
        // Doubled or trailing slashes give empty names; after a failure the remaining names are
        // skipped.
        if (folder < 0 || name.isEmpty())
            continue;
        const int next = ::openat(folder, name.constData(), Flags);
        // Saved because close may overwrite it.
        const int error = errno;
        ::close(folder);
        folder = next;
        errno = error;
    }
    return folder;
}

bool FolderPath::make(const QByteArray &path, mode_t mode)
{
    constexpr int Flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    if (!path.startsWith('/')) {
        errno = ENOENT;
        return false;
    }
    // A name at a time, so a path of any length is made.
    int folder = ::open("/", Flags);
    for (const QByteArray &name : path.split('/')) {
        if (folder < 0 || name.isEmpty())
            continue;
        // An existing name passes here even if it is a file; O_DIRECTORY then makes openat fail.
        if (::mkdirat(folder, name.constData(), mode) != 0 && errno != EEXIST) {
            const int error = errno;
            ::close(folder);
            errno = error;
            return false;
        }
        const int next = ::openat(folder, name.constData(), Flags);
        const int error = errno;
        ::close(folder);
        folder = next;
        errno = error;
    }
    if (folder < 0)
        return false;
    ::close(folder);
    return true;
}
