#pragma once

#include <QByteArray>
#include <QString>

// A small tmpfs mounted over a folder for the life of the object, to make a
// program folder that is full or read-only. Root can write anywhere, so a
// mount is the only way to show those faults to a test running as root.
class TmpfsMount
{
public:
    // Moves this process into a mount namespace of its own, so its mounts are
    // seen by no other process and vanish with it even if the test crashes.
    // Must run before any thread starts. False when this process may not mount.
    static bool enterPrivateNamespace();
    static bool inPrivateNamespace();

    TmpfsMount(const QString &folder, const QByteArray &size);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }
    bool remountReadOnly();
    // umount -l: gone from the folder at once, while a program started from it
    // runs on from the detached file system.
    bool detach();

private:
    QByteArray m_folder;
    QByteArray m_options;
    bool m_mounted = false;
    QString m_error;
};
