#pragma once

#include <QByteArray>

#include <sys/types.h>

// A folder named by a path of any length. The kernel takes at most PATH_MAX
// bytes in one path, but a folder may lie deeper: such a path is walked a
// name at a time from the last folder opened.
class FolderPath
{
public:
    // An O_PATH descriptor of the folder (close-on-exec), or -1 with errno set.
    static int open(const QByteArray &path);
    // Makes each folder on an absolute path that is missing, with the given
    // mode; one that cannot be made stops it, and errno says why.
    static bool make(const QByteArray &path, mode_t mode);
};
