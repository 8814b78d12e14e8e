#include "weblink/HomePageLink.h"

#include "weblink/PageFile.h"
#include "weblink/ProgramFolder.h"
#include "weblink/ShellOpener.h"
#include "weblink/Unit2.h"
#include "weblink/UserDataFolder.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

QStringList bufferLines(const QPlainTextEdit &memo)
{
    QStringList lines;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

} // namespace

QString HomePageLink::follow(QWidget *owner)
{
    // The package's folder is read-only by design and is the package's alone:
    // even root writes nothing there.
    return follow(owner, ProgramFolder::isInstalledCopy() ? UserDataFolder::path() : ProgramFolder::path());
}

QString HomePageLink::follow(QWidget *owner, const QByteArray &folder)
{
    // Form2 is made at start-up, before any click can arrive; a missing buffer
    // is a wiring fault, so say so rather than crash on it.
    if (!Form2)
        return tr("The page buffer is missing");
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
