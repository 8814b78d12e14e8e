#include "weblink/HomePageLink.h"

#include "app/Forms.h"
#include "weblink/PageFile.h"
#include "weblink/ShellOpener.h"
#include "weblink/Unit2.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <climits>
#include <stdexcept>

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
    if (length <= 0 || length >= path.size())
        return {};
    path.truncate(length);
    if (!path.startsWith('/'))
        return {};
    return path.left(path.lastIndexOf('/') + 1);
}

void HomePageLink::follow(QWidget *owner)
{
    follow(owner, programFolder());
}

void HomePageLink::follow(QWidget *owner, const QByteArray &folder)
{
    // Form2 is made at start-up, before any click can arrive; a missing buffer
    // is a wiring fault, so say so rather than crash on it.
    if (!Form2)
        throw std::logic_error("The page buffer is missing");
    QPlainTextEdit &memo = *Form2->WebSourceMemo();

    memo.clear();
    memo.appendPlainText(QStringLiteral("<HTML>"));
    memo.appendPlainText(QStringLiteral("<META HTTP-EQUIV=\"refresh\" content=\"1; URL=%1\">")
                             .arg(QLatin1String(HomePageUrl)));
    memo.appendPlainText(QStringLiteral("</HTML>"));

    // With no folder the page's name alone is given, which PageFile refuses:
    // the page must never land in some other folder instead.
    const QByteArray page = folder + PageName;
    PageFile::save(page, bufferLines(memo));
    ShellOpener::OpenWithShell(owner, page, QByteArray(), folder);
}
