#pragma once

#include <QByteArray>

// The folder of the running executable, found through /proc.
class ProgramFolder
{
public:
    // The folder as the file system names it now (bytes, not necessarily
    // UTF-8, and maybe longer than PATH_MAX), ending with a separator. Empty
    // where no path names this very executable: the system cannot name it, its
    // disk was detached with umount -l (the kernel then names it from the
    // detached disk's top, as if from the root folder), or another file system
    // is mounted over its folder.
    static QByteArray path();

    // Whether this is the package's own copy, at the place the build installs
    // it (TUMBLEBOX_INSTALLED_PROGRAM, from the packaging), where the package
    // alone may change the folder.
    static bool isInstalledCopy();

private:
    // The kernel's own link; empty where it cannot give the whole name.
    static QByteArray linkedExecutable();
    // The executable's path from the process's memory map, which names files
    // past PATH_MAX where the link cannot; '\n' comes escaped as "\012".
    static QByteArray mappedExecutable();
    static bool isThisExecutable(const QByteArray &folder, const QByteArray &name);
};
