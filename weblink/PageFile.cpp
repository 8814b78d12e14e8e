#include "weblink/PageFile.h"

#include "language/Translations.h"
#include "weblink/FolderPath.h"

#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

PageFile::NameSource g_names;

// Names taken by someone else are passed over this many times.
constexpr int NameAttempts = 16;

QString cannotCreate(const QByteArray &path)
{
    // Bytes that are not UTF-8 show as U+FFFD, as file managers show them.
    return PageFile::tr("Cannot create file %1").arg(Translations::isolated(QFile::decodeName(path)));
}

QString streamWriteError()
{
    return PageFile::tr("Stream write error");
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

QByteArray pageBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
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
    // Keeps errno, so the call that made the new descriptor can be asked why it failed.
    void reset(int fd)
    {
        const int error = errno;
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
        errno = error;
    }
    bool isValid() const { return m_fd >= 0; }
    operator int() const { return m_fd; }

private:
    int m_fd;
};

// Past the file-size limit a write raises SIGXFSZ, which ends the program by
// default. Ignored while the page is written, the write fails with EFBIG
// instead and the page fails as it would on a full disk.
class FileSizeSignalIgnored
{
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        m_saved = ::sigaction(SIGXFSZ, &ignore, &m_before) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (m_saved)
            ::sigaction(SIGXFSZ, &m_before, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    struct sigaction m_before = {};
    bool m_saved = false;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const FileSizeSignalIgnored ignored;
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

// The folder the page goes in, held open: everything below works from it, so
// neither the page's path nor the temporary file's has to fit in one call,
// and the folder cannot change under us.
struct PagePlace
{
    Descriptor folder;
    QByteArray name;
};

bool openPlace(const QByteArray &path, PagePlace &place)
{
    const qsizetype slash = path.lastIndexOf('/');
    place.name = path.mid(slash + 1);
    if (slash < 0 || place.name.isEmpty())
        return false;
    place.folder.reset(FolderPath::open(path.left(slash + 1)));
    return place.folder.isValid();
}

// What creating or emptying the file would meet: a folder in its place, or a
// file the user may not write, stops it (false). An older page is held open
// for writing, with its owner and mode in `existing`. A symlink is replaced,
// never written through, so the page cannot land wherever it points.
bool openOlderPage(const PagePlace &place, Descriptor &older, struct stat &existing)
{
    if (::fstatat(place.folder, place.name.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    if (S_ISDIR(existing.st_mode))
        return false;
    if (!S_ISREG(existing.st_mode))
        return true;
    older.reset(
        ::openat(place.folder, place.name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return older.isValid() && ::fstat(older, &existing) == 0;
}

// The page's next content, beside the page until it takes the page's name.
// Whatever stops it before then leaves nothing behind: an unnamed file
// vanishes with its descriptor, a named one is removed.
class TemporaryFile
{
public:
    explicit TemporaryFile(const PagePlace &place)
        : m_place(place)
    {
    }
    ~TemporaryFile()
    {
        if (!m_name.isEmpty())
            ::unlinkat(m_place.folder, m_name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // False with errno set where the folder takes no new file.
    bool open()
    {
        m_fd.reset(::openat(m_place.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (m_fd.isValid() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
            return m_fd.isValid();
        // File systems without unnamed files get a hidden, named one.
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const QByteArray candidate = nextName();
            m_fd.reset(::openat(m_place.folder, candidate.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (m_fd.isValid()) {
                m_name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    // An emptied file would have kept its owner and mode. Only root may give
    // a file away, so for anyone else the owner stays theirs.
    void takeOwnerAndMode(const struct stat &existing)
    {
        if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) [[maybe_unused]]
            const int given = ::fchown(m_fd, existing.st_uid, existing.st_gid);
        ::fchmod(m_fd, existing.st_mode & 07777);
    }

    bool write(const QByteArray &bytes) { return writeAndFlush(m_fd, bytes); }

    // renameat swaps the name in one step, and a symlink under that name is
    // itself replaced.
    bool replacePage()
    {
        if (!giveName()
            || ::renameat(m_place.folder, m_name.constData(), m_place.folder, m_place.name.constData()) != 0)
            return false;
        m_name.clear();
        return true;
    }

private:
    // A file opened unnamed is given a name through its /proc link, which
    // needs no privilege, unlike linking the descriptor itself.
    bool giveName()
    {
        if (!m_name.isEmpty())
            return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(int(m_fd));
        for (int attempt = 0; attempt < NameAttempts; ++attempt) {
            const QByteArray candidate = nextName();
            if (::linkat(AT_FDCWD, self.constData(), m_place.folder, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_name = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    const PagePlace &m_place;
    Descriptor m_fd;
    QByteArray m_name;
};

// A folder the user may not write, holding a page they may: it is emptied and
// written in place, the one case that cannot be whole-or-nothing. A page past
// the file-size limit could never be written whole, so it is refused before
// the older page is emptied.
QString writeInPlace(const QByteArray &path, int older, const QByteArray &bytes)
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && rlim_t(bytes.size()) > limit.rlim_cur)
        return streamWriteError();
    if (::ftruncate(older, 0) != 0)
        return cannotCreate(path);
    if (!writeAndFlush(older, bytes))
        return streamWriteError();
    return {};
}

} // namespace

void PageFile::setNameSource(NameSource source)
{
    g_names = std::move(source);
}

QString PageFile::save(const QByteArray &path, const QStringList &lines)
{
    const QByteArray bytes = pageBytes(lines);
    PagePlace place;
    if (!openPlace(path, place))
        return cannotCreate(path);
    Descriptor older;
    struct stat existing = {};
    if (!openOlderPage(place, older, existing))
        return cannotCreate(path);

    TemporaryFile page(place);
    if (!page.open()) {
        if (older.isValid() && (errno == EACCES || errno == EPERM))
            return writeInPlace(path, older, bytes);
        return cannotCreate(path);
    }
    if (older.isValid())
        page.takeOwnerAndMode(existing);
    if (!page.write(bytes))
        return streamWriteError();
    if (!page.replacePage())
        return cannotCreate(path);
    return {};
}
