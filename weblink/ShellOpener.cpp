#include "weblink/ShellOpener.h"

#include <QDesktopServices>
#include <QUrl>

void ShellOpener::OpenWithShell(QWidget *, const QString &document, const QString &, const QString &)
{
    // The desktop's opener (xdg-open, or the portal inside a sandbox) takes one
    // URL and starts the associated program itself: it has no place for
    // parameters, a working folder or an owner window. The link's parameters
    // are empty and its document path is absolute, so neither is missed.
    // fromLocalFile percent-encodes the path, so "#", "%" and spaces stay part
    // of the file name.
    QDesktopServices::openUrl(QUrl::fromLocalFile(document));
}
