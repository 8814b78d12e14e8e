#include "weblink/HomePageLink.h"

#include "weblink/FolderPath.h"
#include "weblink/PageFile.h"
#include "weblink/ShellOpener.h"
#include "weblink/Unit2.h"

#include <QByteArrayList>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList bufferLines(const QPlainTextEdit &memo)
{
    QStringList lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

} // namespace

QByteArray HomePageLink::programFolder()
{
    // The kernel's own link gives the name as bytes; decoded to text, a name
    // that is not UTF-8 would come back as another folder's.
    QByteArray path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
    const bool linked = length > 0 && length < path.size();
    if (linked)
        path.truncate(length);
    else
        path = mappedExecutable();
    if (!path.startsWith('/'))
        return {};
    const QByteArray folder = path.left(path.lastIndexOf('/') + 1);
    // The map's escaping is not reversible in every case, so its answer counts
    // only where the file it names is this very executable.
    if (!linked && !isThisExecutable(folder, path.mid(folder.size())))
        return {};
    return folder;
}

QByteArray HomePageLink::mappedExecutable()
{
    QByteArray maps;
    const int file = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    char buffer[65536];
    for (ssize_t got; file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0;)
        maps.append(buffer, got);
    if (file >= 0)
        ::close(file);

    // The line whose range holds this very code: "start-end perms offset device inode path".
    const auto here = reinterpret_cast<quintptr>(&HomePageLink::mappedExecutable);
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

bool HomePageLink::isThisExecutable(const QByteArray &folder, const QByteArray &name)
{
    struct stat self
    {};
    struct stat found
    {};
    const int fd = FolderPath::open(folder);
    const bool same = fd >= 0 && ::stat("/proc/self/exe", &self) == 0 && ::fstatat(fd, name.constData(), &found, 0) == 0
                      && self.st_dev == found.st_dev && self.st_ino == found.st_ino;
    if (fd >= 0)
        ::close(fd);
    return same;
}

QString HomePageLink::follow(QWidget *owner)
{
    return follow(owner, programFolder());
}

QString HomePageLink::follow(QWidget *owner, const QByteArray &folder)
{
    // Form2 is made at start-up, before any click can arrive; a missing buffer
    // is a wiring fault, so say so rather than crash on it.
    if (!Form2)
        return QStringLiteral("The page buffer is missing");
    QPlainTextEdit &memo = *Form2->WebSourceMemo();

    memo.clear();
    memo.appendPlainText(QStringLiteral("<HTML>"));
    memo.appendPlainText(
        QStringLiteral("<META HTTP-EQUIV=\"refresh\" content=\"1; URL=%1\">").arg(QLatin1String(HomePageUrl)));
    memo.appendPlainText(QStringLiteral("</HTML>"));

    // With no folder the page's name alone is given, which PageFile refuses:
    // the page must never land in some other folder instead.
    const QByteArray page = folder + PageName;
    if (QString error = PageFile::save(page, bufferLines(memo)); !error.isEmpty())
        return error;
    ShellOpener::OpenWithShell(owner, page, QByteArray(), folder);
    return {};
}
