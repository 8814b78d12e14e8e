#include "weblink/HomePageLink.h"

#include "weblink/PageFile.h"
#include "weblink/ShellOpener.h"
#include "weblink/Unit2.h"

#include <QCoreApplication>
#include <QDir>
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

QString HomePageLink::programFolder()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    return folder;
}

QString HomePageLink::follow(QWidget *owner)
{
    return follow(owner, programFolder());
}

QString HomePageLink::follow(QWidget *owner, const QString &folder)
{
    // Form2 is made at start-up, before any click can arrive; a missing buffer
    // is a wiring fault, so say so rather than crash on it.
    if (!Form2)
        return QStringLiteral("The page buffer is missing");
    QPlainTextEdit &memo = *Form2->WebSourceMemo();

    memo.clear();
    memo.appendPlainText(QStringLiteral("<HTML>"));
    memo.appendPlainText(QStringLiteral("<META HTTP-EQUIV=\"refresh\" content=\"1; URL=%1\">")
                             .arg(QLatin1String(HomePageUrl)));
    memo.appendPlainText(QStringLiteral("</HTML>"));

    const QString page = folder + QLatin1String(PageName);
    if (QString error = PageFile::save(page, bufferLines(memo)); !error.isEmpty())
        return error;
    ShellOpener::OpenWithShell(owner, page, QString(), folder);
    return {};
}
