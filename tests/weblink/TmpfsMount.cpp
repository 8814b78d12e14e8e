/*
 * Mounts a tmpfs over a folder and unmounts it again, guarded by one process-wide flag.
 * enterPrivateNamespace() must succeed first, or the constructor only records an error and mounts
 * nothing. From then on m_mounted tells the destructor whether there is anything to unmount.
 */
#include "TmpfsMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>

namespace {
bool g_private = false;

// Reads errno, so it must run straight after the failed call.
QString lastError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

bool TmpfsMount::enterPrivateNamespace()
{
    // Without MS_PRIVATE a shared root would carry our mounts back out.
    g_private = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return g_private;
}

bool TmpfsMount::inPrivateNamespace()
{
    return g_private;
}

TmpfsMount::TmpfsMount(const QString &folder, const QByteArray &size)
    : m_folder(QFile::encodeName(folder))
    , m_options("size=" + size + ",mode=0755")
{
    if (!g_private) {
        m_error = QStringLiteral("this test process could not get a mount namespace of its own (it needs root)");
        return;
    }
    m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, m_options.constData()) == 0;
    if (!m_mounted)
        m_error = lastError("mount tmpfs");
}

TmpfsMount::~TmpfsMount()
{
    if (m_mounted)
        ::umount2(m_folder.constData(), MNT_DETACH);
}

bool TmpfsMount::remountReadOnly()
{
    // A remount replaces the mount's flags, so MS_NOSUID and MS_NODEV are repeated to keep them.
    if (::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                m_options.constData())
        == 0)
        return true;
    m_error = lastError("remount read-only");
    return false;
}

bool TmpfsMount::detach()
{
    if (m_mounted && ::umount2(m_folder.constData(), MNT_DETACH) == 0) {
        // Keeps the destructor from unmounting again, which could remove another mount at the same
        // folder.
        m_mounted = false;
        return true;
    }
    m_error = lastError("umount -l");
    return false;
}
