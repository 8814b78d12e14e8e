#include "weblink/ShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpener::OpenWithShell(QWidget *, const QByteArray &document, const QByteArray &, const QByteArray &)
{
    // The desktop's opener (xdg-open, or the portal inside a sandbox) takes one
    // URL and starts the associated program itself: it has no place for
    // parameters, a working folder or an owner window. The link's parameters
    // are empty and its document path is absolute, so neither is missed.
    // Every byte but the letters, digits, "-._~" and "/" is percent-encoded,
    // so "#", "%", spaces and bytes that are not UTF-8 stay part of the name.
    QDesktopServices::openUrl(QUrl::fromEncoded("file://" + document.toPercentEncoding("/")));
}
