#include "weblink/PageFile.h"

#include "weblink/FolderPath.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PageFile::NameSource g_names;

// Names taken by someone else are passed over this many times.
constexpr int NameAttempts = 16;

QString cannotCreate(const QByteArray &path)
{
    // Bytes that are not UTF-8 show as U+FFFD, as file managers show them.
    return QStringLiteral("Cannot create file %1").arg(QFile::decodeName(path));
}

QString streamWriteError()
{
    return QStringLiteral("Stream write error");
}

// Hidden, and no longer than the page's own name.
QByteArray nextName()
{
    if (g_names)
        return g_names();
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name(".");
    for (int i = 0; i < 7; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
    return name;
}

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    bool isValid() const { return m_fd >= 0; }
    operator int() const { return m_fd; }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// fsync brings out errors that some file systems only report at write-back
// (a full disk under delayed allocation), before the file takes the page's name.
bool writeAndFlush(int fd, const QByteArray &bytes)
{
    return writeAll(fd, bytes) && ::fsync(fd) == 0;
}

} // namespace

void PageFile::setNameSource(NameSource source)
{
    g_names = std::move(source);
}

QString PageFile::save(const QByteArray &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }

    // Everything below works from the open folder, so neither the page's path
    // nor the temporary file's has to fit in one call, and the folder cannot
    // change under us.
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0 || name.isEmpty())
        return cannotCreate(path);
    const Descriptor folder(FolderPath::open(path.left(slash + 1)));
    if (!folder.isValid())
        return cannotCreate(path);

    // What creating or emptying the file would meet: a folder in its place,
    // or a file the user may not write, stops it. A symlink is replaced, never
    // written through, so the page cannot land wherever it points.
    struct stat existing
    {};
    Descriptor older;
    if (::fstatat(folder, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(existing.st_mode))
            return cannotCreate(path);
        if (S_ISREG(existing.st_mode)) {
            older.reset(::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (!older.isValid() || ::fstat(older, &existing) != 0)
                return cannotCreate(path);
        }
    }

    // Unnamed until written in full: a program stopped half-way leaves nothing.
    Descriptor page(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    QByteArray temporaryName;
    if (!page.isValid() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // File systems without unnamed files get a hidden, named one.
        for (int attempt = 0; attempt < NameAttempts && !page.isValid(); ++attempt) {
            temporaryName = nextName();
            page.reset(::openat(folder, temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                0666));
            if (!page.isValid() && errno != EEXIST)
                break;
        }
        if (!page.isValid())
            temporaryName.clear();
    }
    if (!page.isValid()) {
        const int refusal = errno;
        if (older.isValid() && (refusal == EACCES || refusal == EPERM)) {
            // A folder the user may not write, holding a page they may: it is
            // emptied and written in place, the one case that cannot be whole-or-nothing.
            if (::ftruncate(older, 0) != 0)
                return cannotCreate(path);
            if (!writeAndFlush(older, bytes))
                return streamWriteError();
            return {};
        }
        return cannotCreate(path);
    }

    if (older.isValid()) {
        // An emptied file would have kept its owner and mode. Only root may
        // give a file away, so for anyone else the owner stays theirs.
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) [[maybe_unused]]
            const int given = ::fchown(page, existing.st_uid, existing.st_gid);
        ::fchmod(page, existing.st_mode & 07777);
    }
    if (!writeAndFlush(page, bytes)) {
        if (!temporaryName.isEmpty())
            ::unlinkat(folder, temporaryName.constData(), 0);
        return streamWriteError();
    }

    if (temporaryName.isEmpty()) {
        // A file opened unnamed is given a name through its /proc link, which
        // needs no privilege, unlike linking the descriptor itself.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(int(page));
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const QByteArray candidate = nextName();
            if (::linkat(AT_FDCWD, self.constData(), folder, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
                temporaryName = candidate;
                break;
            }
            if (errno != EEXIST)
                break;
        }
        if (temporaryName.isEmpty())
            return cannotCreate(path);
    }

    // renameat swaps the name in one step, and a symlink under that name is
    // itself replaced.
    if (::renameat(folder, temporaryName.constData(), folder, name.constData()) != 0) {
        ::unlinkat(folder, temporaryName.constData(), 0);
        return cannotCreate(path);
    }
    return {};
}
